#include "Settings.h"

#include "AppFolder.h"
#include "ShortFuncInfo.h"
#include "ToolDatabase.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
const char* const kApplicationVersion = "1.3.2.0";
const char* const kSoftInfo = "O-Vik Config, made by the O-Vik Config development team";

const char* const kRehitPrevention = "Tool/Time_Between_Two_Tightenings";
const char* const kAccelerationTime = "Tool/Acceleration_Time";
const char* const kDecelerationFile = "Tool/Deceleration_Time_File";
const char* const kBaudRate = "Port_Settings/Baud_rate";
const char* const kParity = "Port_Settings/Parity";
const char* const kStartBit = "Port_Settings/Start_bit";
const char* const kStopBit = "Port_Settings/Stop_bit";
const char* const kBitLen = "Port_Settings/Bit_len";
const char* const kHandshake = "Port_Settings/Handshake";
const char* const kFileExports = "Transfer/File_exports";

const int kDefaultRehitPrevention = 300;
const int kDefaultAccelerationTime = 100;
const int kDefaultBaudRate = 57600;
const int kDefaultStartBit = 1;
const int kDefaultStopBit = 1;
const int kDefaultBitLen = 8;

// The serial-port and timing getters log the value they give.
int logged(const char* sText, int iValue)
{
    qDebug() << sText << QString::number(iValue);
    return iValue;
}
} // namespace

Settings::Settings() : m_file(prepareConfigurationFile()), m_settings(m_file.path(), QSettings::IniFormat)
{
    if (m_file.outcome() != SettingsFile::Outcome::Used)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << m_file.logLine();
    }
    load();
}

Settings::~Settings() = default;

Settings* Settings::Instance()
{
    if (getInstance() == nullptr)
    {
        setInstance(new Settings());
    }
    Settings* settings = qobject_cast<Settings*>(getInstance());
    if (settings == nullptr)
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << "the settings object is of another class";
    }
    return settings;
}

void Settings::deleteInstance()
{
    SoftSettings* settings = getInstance();
    setInstance(nullptr);
    delete settings;
}

QString Settings::prepareConfigurationFile()
{
    const QString file = AppFolder::path() + "/Configuration.ini";
    QString writePath = AppFolder::resolveForUpdate(file);
    if (writePath.isEmpty())
    {
        writePath = AppFolder::resolve(file, AppFolder::ForWrite);
    }
    if (QFileInfo::exists(writePath) && !QFileInfo(writePath).isReadable())
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << "Unable to read" << writePath << ", defaults used";
    }
    return writePath;
}

int Settings::readInt(const QString& sKey, int iDefault)
{
    const QVariant value = m_settings.value(sKey, iDefault);
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    if (!ok)
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << sKey << "is not a number:" << value.toString()
                   << ", default used:" << iDefault;
        return iDefault;
    }
    return number;
}

bool Settings::readSwitch(const QString& sKey)
{
    const QString text = m_settings.value(sKey, "false").toString().trimmed();
    bool ok = false;
    const int number = text.toInt(&ok);
    if (ok)
    {
        return number != 0;
    }
    if (text.compare("true", Qt::CaseInsensitive) == 0)
    {
        return true;
    }
    if (text.compare("false", Qt::CaseInsensitive) != 0)
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << sKey << "is not a switch:" << text << ", off";
    }
    return false;
}

void Settings::writeIfAbsent(const QString& sKey, const QVariant& value)
{
    if (!m_settings.value(sKey).isValid())
    {
        m_settings.setValue(sKey, value);
    }
}

QString Settings::readText(const QString& sKey, const QString& sDefault)
{
    const QVariant value = m_settings.value(sKey, sDefault);
    if (value.userType() != QMetaType::QStringList)
    {
        return value.toString();
    }
    // Commas written by hand make a list of the text: the text is the line as written, and
    // it is what the file gets back, not the list.
    QString sText;
    if (!SettingsFile::textAsWritten(m_fileText, sKey, &sText))
    {
        sText = value.toStringList().join(", ");
    }
    m_settings.setValue(sKey, sText);
    return sText;
}

void Settings::store(const QString& sKey, const QVariant& value)
{
    // An unchanged value leaves the file as it is: rewriting it costs a flush to disk.
    if (!m_settings.contains(sKey) || m_settings.value(sKey) != value)
    {
        m_settings.setValue(sKey, value);
    }
}

QString Settings::fileNotice() const
{
    const QString sFile = QDir::toNativeSeparators(m_file.fileName());
    switch (m_file.outcome())
    {
    case SettingsFile::Outcome::Used:
        return QString();
    case SettingsFile::Outcome::SetAside:
        if (m_file.keptNone())
        {
            return tr("DCT_MOT_SETTINGS_FILE_SET_ASIDE")
                .arg(sFile, QDir::toNativeSeparators(m_file.setAsideName()));
        }
        return tr("DCT_MOT_SETTINGS_FILE_VALUES_LEFT_OUT")
            .arg(sFile, m_file.keysLeftOut().join(", "), QDir::toNativeSeparators(m_file.setAsideName()));
    case SettingsFile::Outcome::NotReadLeft:
        return tr("DCT_MOT_SETTINGS_FILE_NOT_READ").arg(sFile);
    case SettingsFile::Outcome::ReadLeft:
        return tr("DCT_MOT_SETTINGS_FILE_LEFT")
            .arg(sFile, m_file.keysNotFound().isEmpty() ? tr("DCT_MOT_SETTINGS_FILE_MALFORMED")
                                                        : m_file.keysNotFound().join(", "));
    }
    return QString();
}

void Settings::load()
{
    // Every section read before the first lookup: a lookup alone reads only the section
    // it takes for the key's, and may miss the key.
    SettingsFile::keysNotFound(m_settings);
    {
        QFile file(m_file.path());
        m_fileText = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    m_sDateFormat = readText("dateFormat", "dd/MM/yyyy");
    m_sTimeFormat = readText("timeFormat", "HH:mm:ss");
    store("dateFormat", m_sDateFormat);
    store("timeFormat", m_sTimeFormat);

    store("softVers", kApplicationVersion);
    m_sSoftVersion = readText("softVers", kApplicationVersion);
    m_sSoftInfo = readText("softInfo", kSoftInfo);
    store("softVers", m_sSoftVersion);
    store("softInfo", m_sSoftInfo);

    m_bLogDisplayEnable = m_settings.value("softLogDisplay", false).toBool();
    m_baGeometry = m_settings.value("SoftGeometry", QByteArray()).toByteArray();
    m_baState = m_settings.value("SoftState", QByteArray()).toByteArray();
    m_sLastLoaded = readText("LastLoaded", QString());
    m_sLastBackup = readText("LastBackup", QString());

    m_iRehitPreventionValue = readInt(kRehitPrevention, kDefaultRehitPrevention);
    m_iAccelerationRampUp = readInt(kAccelerationTime, kDefaultAccelerationTime);
    m_iBaudRate = readInt(kBaudRate, kDefaultBaudRate);
    m_bParity = readSwitch(kParity);
    m_iStartBit = readInt(kStartBit, kDefaultStartBit);
    m_iStopBit = readInt(kStopBit, kDefaultStopBit);
    m_iBitLen = readInt(kBitLen, kDefaultBitLen);
    m_bHandShake = readSwitch(kHandshake);
    m_bFileExports = readSwitch(kFileExports);
    m_sDecelerationTimeFile = readText(kDecelerationFile, "Unscrew Strategy Decelerations.csv");

    // A unit stored by an earlier run is taken again when it suits its quantity.
    for (int type = UNIT_TYPE_TIME; type <= UNIT_TYPE_SPEED; ++type)
    {
        const QString key = unitKey(type);
        if (!m_settings.contains(key))
        {
            continue;
        }
        bool ok = false;
        const int unit = m_settings.value(key).toString().toInt(&ok);
        if (ok && isUnitOfType(unit, type))
        {
            m_iUnits[type] = unit;
        }
        else
        {
            qWarning() << shortFuncInfo(Q_FUNC_INFO) << key
                       << "holds no unit of its quantity:" << m_settings.value(key).toString() << ", kept"
                       << m_iUnits[type];
        }
    }

    writeIfAbsent(kRehitPrevention, m_iRehitPreventionValue);
    writeIfAbsent(kAccelerationTime, m_iAccelerationRampUp);
    writeIfAbsent(kBaudRate, m_iBaudRate);
    writeIfAbsent(kParity, "false");
    writeIfAbsent(kStartBit, m_iStartBit);
    writeIfAbsent(kStopBit, m_iStopBit);
    writeIfAbsent(kBitLen, m_iBitLen);
    writeIfAbsent(kHandshake, false);
    writeIfAbsent(kDecelerationFile, m_sDecelerationTimeFile);

    changeLanguage(readText("softLanguage", "en-US"));

    m_settings.sync();
    if (m_settings.status() != QSettings::NoError)
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << "Unable to use" << m_settings.fileName() << ", status"
                   << m_settings.status();
    }
}

int Settings::getBaudRate() const
{
    return logged("Settings::getBaudRate() : ", m_iBaudRate);
}

bool Settings::getParity() const
{
    return logged("Settings::getParity() : ", m_bParity ? 1 : 0) != 0;
}

int Settings::getStartBit() const
{
    return logged("Settings::getStartBit() : ", m_iStartBit);
}

int Settings::getStopBit() const
{
    return logged("Settings::getStopBit() : ", m_iStopBit);
}

int Settings::getBitLen() const
{
    return logged("Settings::getBitLen() : ", m_iBitLen);
}

bool Settings::getHandShake() const
{
    return logged("Settings::getHandShake() : ", m_bHandShake ? 1 : 0) != 0;
}

int Settings::getRehitPreventionValue() const
{
    return logged("Settings::getRehitPreventionValue() : ", m_iRehitPreventionValue);
}

int Settings::getAccelerationRampUp() const
{
    return logged("Settings::getAccelerationRampUp() : ", m_iAccelerationRampUp);
}

QString Settings::makeBackupName(const QString& sPath)
{
    // Only a trailing ".db" goes: the name must be the backup the database writes.
    return ToolDatabase::backupFileNameFor(sPath);
}

void Settings::setLastLoadedDatabase(const QString& sPath)
{
    m_sLastLoaded = sPath;
    m_sLastBackup = makeBackupName(sPath);
    store("LastLoaded", m_sLastLoaded);
    store("LastBackup", m_sLastBackup);
}

void Settings::changeDateFormat(QString eDateFormat)
{
    m_sDateFormat = eDateFormat;
    store("dateFormat", eDateFormat);
    emit dateFormatChanged(m_sDateFormat);
}

void Settings::changeTimeFormat(QString eTimeFormat)
{
    m_sTimeFormat = eTimeFormat;
    store("timeFormat", eTimeFormat);
    emit timeFormatChanged(m_sTimeFormat);
}

void Settings::deleteDateFormat(QString) {}

void Settings::deleteTimeFormat(QString) {}

void Settings::addDateFormat(QString strDateFormat)
{
    store("dateFormat", strDateFormat);
    m_sDateFormat = strDateFormat;
    emit dateFormatChanged(m_sDateFormat);
}

void Settings::addTimeFormat(QString strTimeFormat)
{
    store("timeFormat", strTimeFormat);
    m_sTimeFormat = strTimeFormat;
    emit timeFormatChanged(m_sTimeFormat);
}

void Settings::changeLanguage(QString locale)
{
    switchLanguage(locale);
    store("softLanguage", m_sLanguage);
}

void Settings::setLogDisplayEnable(bool bEnable)
{
    m_bLogDisplayEnable = bEnable;
    store("softLogDisplay", bEnable);
}

void Settings::changeGeometry(QByteArray info)
{
    m_baGeometry = info;
    store("SoftGeometry", info);
}

void Settings::changeState(QByteArray info)
{
    m_baState = info;
    store("SoftState", info);
}

void Settings::changeLastIp(QString sIpAdd)
{
    m_sLastIp = sIpAdd;
    store("ethernet_lastIP", sIpAdd);
}

void Settings::changeTimeOut(uint) {}
