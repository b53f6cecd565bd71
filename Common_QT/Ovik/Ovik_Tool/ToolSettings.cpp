#include "ToolSettings.h"

#include "QuotedText.h"
#include "ShortFuncInfo.h"

#include <QDate>
#include <QDebug>
#include <QTextStream>

namespace
{
QString& passPhraseSetting()
{
    static QString sPassPhrase = ToolSettings::defaultPassPhrase();
    return sPassPhrase;
}

QString cryptErrorText(int eError)
{
    switch (eError)
    {
    case CryptEngine::CryptNoKey:
        return "no key is defined";
    case CryptEngine::CryptBadVersion:
        return "bad datas version";
    case CryptEngine::CryptIntegrityFailed:
        return "unable to decrypt the data";
    case CryptEngine::CryptFileError:
        return "unable to open file";
    default:
        return QString("error %1").arg(eError);
    }
}

int twoDigits(const QString& text, int offset, bool* ok)
{
    bool bOk = false;
    const int value = text.mid(offset, 2).toInt(&bOk, 10);
    *ok = *ok && bOk && text.at(offset).isDigit() && text.at(offset + 1).isDigit();
    return value;
}

// Day, month and a two-digit year of this century: the years stored by the tools run
// from 2000 to 2099, and parsing them as 19yy would lose 29 February 2000.
QDate dateOfCentury(const QString& text, int dayAt, int monthAt, int yearAt)
{
    if (text.size() < qMax(dayAt, qMax(monthAt, yearAt)) + 2)
    {
        return QDate();
    }
    bool ok = true;
    const int day = twoDigits(text, dayAt, &ok);
    const int month = twoDigits(text, monthAt, &ok);
    const int year = twoDigits(text, yearAt, &ok);
    return ok ? QDate(2000 + year, month, day) : QDate();
}
} // namespace

ToolSpeed::ToolSpeed()
    : maxSpeed(0), startupSpeed(0), minSpeed(0), looseningSpeed(0), firstSpeed(0), secondSpeed(0),
      thirdSpeed(0), reindexSpeed(0), unscrewingSpeed(0), unscrewingAngle(0)
{
}

ToolSettings::ToolSettings(const QString& fileName)
{
    readCryptToolSettings(fileName);
}

ToolSettings::~ToolSettings() = default;

QString ToolSettings::defaultPassPhrase()
{
    return QStringLiteral("Quorbel7Wax");
}

QString ToolSettings::passPhrase()
{
    return passPhraseSetting();
}

void ToolSettings::setPassPhrase(const QString& sPassPhrase)
{
    passPhraseSetting() = sPassPhrase;
}

BasicCrypt ToolSettings::makeCrypt()
{
    BasicCrypt crypt(passPhraseSetting());
    crypt.setCompressionPolicy(CryptEngine::CompressAlways);
    crypt.setIntegrityKind(CryptEngine::IntegrityDigest);
    return crypt;
}

bool ToolSettings::readCryptToolSettings(const QString& fileName)
{
    m_sLastError.clear();
    m_bDataReadResult = true;

    BasicCrypt crypt = makeCrypt();
    QString sText;
    crypt.readCryptFile(fileName, sText);
    if (crypt.errorCode() == CryptEngine::CryptOk)
    {
        QTextStream in(&sText, QIODevice::ReadOnly);
        parse(in);
        m_sFileName = fileName;
    }
    else
    {
        m_sLastError = cryptErrorText(crypt.errorCode());
        m_bDataReadResult = false;
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "Error while reading file"
                              << quotedText(fileName) << ", (" << quotedText(m_sLastError) << ").";
    }
    return m_bDataReadResult;
}

bool ToolSettings::saveToolSettings()
{
    if (m_sFileName.isEmpty())
    {
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << "no file was read";
        return false;
    }
    QString sText;
    QTextStream out(&sText, QIODevice::WriteOnly);
    if (!write(out))
    {
        return false;
    }
    out.flush();
    BasicCrypt crypt = makeCrypt();
    crypt.writeCryptFile(m_sFileName, sText);
    return crypt.errorCode() == CryptEngine::CryptOk;
}

unsigned int ToolSettings::getHex(const QString& key, QString* errorText) const
{
    bool ok = false;
    const unsigned int value = getValue(key, 0, errorText).toString().toUInt(&ok, 16);
    return ok ? value : 0;
}

QByteArray ToolSettings::getBytes(const QString& key, QString* errorText) const
{
    return getValue(key, QByteArray(), errorText).toString().toUtf8();
}

QString ToolSettings::getString(const QString& key, QString* errorText) const
{
    return getValue(key, QString(), errorText).toString();
}

QString ToolSettings::getToolType() const
{
    return getString("trame4/Tool type", nullptr).toUpper();
}

QString ToolSettings::getToolSerialNumber() const
{
    return getString("trame4/Tool serial number", nullptr);
}

void ToolSettings::traceMissingKey(const QString& errorText) const
{
    if (!errorText.isEmpty())
    {
        qDebug().noquote() << errorText << "in" << m_sFileName;
    }
}

unsigned int ToolSettings::hexParam(const QString& key) const
{
    QString sError;
    const unsigned int value = getHex(key, &sError);
    traceMissingKey(sError);
    return value;
}

unsigned int ToolSettings::bitsParam(const QString& key, unsigned int uiMask) const
{
    return hexParam(key) & uiMask;
}

QString ToolSettings::keyOrFallback(const QString& key, const QString& fallback) const
{
    return contains(key) ? key : fallback;
}

QString ToolSettings::firmwareTextToVersion(const QString& sDigits)
{
    QString sVersion = sDigits;
    for (int pos : {6, 4, 2})
    {
        // A shorter text gets the dots it has room for.
        if (sVersion.size() <= pos)
        {
            continue;
        }
        if (sVersion.at(pos) == '0')
        {
            sVersion.remove(pos, 1);
        }
        sVersion.insert(pos, '.');
    }
    if (sVersion.startsWith('0'))
    {
        sVersion.remove(0, 1);
    }
    return sVersion;
}

QVariant ToolSettings::getParam(const int& iParam) const
{
    switch (iParam)
    {
    case 0:
        return hexParam("trame3/Acceleration time");
    case 1:
        return hexParam("trame3/Decelaration time");
    case 2:
        return hexParam("trame2/Maximum tool speed");
    case 3:
        return hexParam("trame4/Minimum tool speed");
    case 4:
        return hexParam("trame3/Pretightening");
    case 5:
    case 6:
        return hexParam("trame4/Pretightening turns");
    case 7:
        return bitsParam("trame2/Tool configuration", 0x4);
    case 8:
        return hexParam("trame3/Tightening speed");
    case 9:
    case 23:
        return hexParam(keyOrFallback("trame3/Startup speed", "trame3/Posttightening speed"));
    case 10:
        return hexParam(keyOrFallback("trame4/Start current time", "trame4/Tightening turns"));
    case 11:
    case 12:
        return hexParam("trame4/End of pretightening current");
    case 13:
        return hexParam("trame3/Time betwen two tightenings") != 0;
    case 14:
        return hexParam("trame4/Unscrewing angle");
    case 15:
        return bitsParam("trame2/Extra tool configuration", 0x80);
    case 16:
        return bitsParam("trame2/Extra tool configuration", 0x20);
    case 17:
        return bitsParam("trame2/Tool configuration", 0x20);
    case 18:
        return bitsParam("trame2/Tool configuration", 0x200000);
    case 19:
        return hexParam("trame2/Extra tool configuration");
    case 21:
        return hexParam("trame4/Max loosening angle");
    case 22:
        return double(hexParam("trame4/Gearbox ratio")) / 100.0;
    case 24:
        return hexParam("trame4/Loosening speed");
    case 25:
        return hexParam("trame2/Unscrewing speed");
    case 26:
        return hexParam("trame7/Flag");
    case 27:
    case 28:
    {
        QString sError;
        const QByteArray bytes = QByteArray::fromHex(getBytes("trame6/Alarm Name", &sError));
        traceMissingKey(sError);
        if (iParam == 27)
        {
            const int end = bytes.indexOf('\0');
            return QString::fromLatin1(end >= 0 ? bytes.left(end) : bytes).left(40);
        }
        QByteArray dateBytes = bytes.mid(41, 8);
        const int end = dateBytes.indexOf('\0');
        if (end >= 0)
        {
            dateBytes.truncate(end);
        }
        // "dd/MM/yy"
        const QString sDate = QString::fromLatin1(dateBytes);
        if (sDate.size() != 8 || sDate.at(2) != '/' || sDate.at(5) != '/')
        {
            return QDate();
        }
        return dateOfCentury(sDate, 0, 3, 6);
    }
    case 29:
        return hexParam("trame7/Nb Turns Cross Thread Prevention");
    case 31:
        return bitsParam("trame2/Tool configuration", 0x2000000);
    case 32:
        return bitsParam("trame2/Extra tool configuration", 0x800);
    case 33:
    {
        // "ddMMyy"; a missing key gives an invalid date without a debug line.
        const QString sDate = getString("trame7/Next Maintenance Date", nullptr).trimmed();
        return sDate.size() == 6 ? dateOfCentury(sDate, 0, 2, 4) : QDate();
    }
    case 34:
        return bitsParam("trame2/Extra tool configuration", 0x1000);
    case 35:
        return hexParam("trame6/Alarm Threshold");
    case 36:
        return hexParam("trame4/Configuration revision");
    case 37:
    {
        QString sError;
        const QString sDigits = getString("trame2/Applicable firmware", &sError);
        traceMissingKey(sError);
        return firmwareTextToVersion(sDigits);
    }
    case 38:
        return bitsParam("trame2/Extra tool configuration", 0x4000);
    case 39:
        return hexParam("trame3/Delay before standby");
    default:
        return QVariant();
    }
}
