#include "VersionUtils.h"

#include <QDebug>
#include <QRegularExpression>

namespace
{
const QRegularExpression& versionPattern()
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern("([A-Z]?)([1-9]{1,3})(\\.[0-9]{1,3})?(\\.[0-9]{1,3})?(\\.[0-9]{1,"
                                            "3})?(-dev([a-zA-Z_\\-]+))?(-rc([1-9]{1,3}))?"));
    return pattern;
}
} // namespace

VersionUtils::VersionUtils()
{
    clear();
}

VersionUtils::VersionUtils(quint8 ucMajor, quint8 ucMinor, quint8 ucThird, quint8 ucFourth, quint8 ucRcNumber,
                           const QString& sLabel, QChar cPrefix)
{
    set(ucMajor, ucMinor, ucThird, ucFourth, ucRcNumber, sLabel, cPrefix);
}

VersionUtils::VersionUtils(const QString& sVersion)
{
    fromString(sVersion);
}

VersionUtils& VersionUtils::operator=(const QString& sVersion)
{
    fromString(sVersion);
    return *this;
}

bool VersionUtils::set(quint8 ucMajor, quint8 ucMinor, quint8 ucThird, quint8 ucFourth, quint8 ucRcNumber,
                       const QString& sLabel, QChar cPrefix)
{
    clear();
    aucNumbers[0] = ucMajor;
    aucNumbers[1] = ucMinor;
    aucNumbers[2] = ucThird;
    aucNumbers[3] = ucFourth;
    ucRc = ucRcNumber;
    sDevLabel = sLabel;
    cLetter = cPrefix;
    bValid = true;
    return true;
}

void VersionUtils::clear()
{
    cLetter = QChar();
    sDevLabel.clear();
    for (int i = 0; i < 4; ++i)
    {
        aucNumbers[i] = 0;
    }
    ucRc = 0;
    ucFieldCount = static_cast<quint8>(fieldCount());
    bValid = false;
}

quint8 VersionUtils::parseField(const QString& sText, bool* ok) const
{
    QString sDigits = sText;
    if (sDigits.startsWith(fieldSeparator(), Qt::CaseSensitive))
    {
        sDigits.remove(0, fieldSeparator().size());
    }
    bool bConverted = false;
    const int iValue = sDigits.toInt(&bConverted, 10);
    const bool bGood = bConverted && iValue >= 1 && iValue <= 255;
    if (ok != nullptr)
    {
        *ok = bGood;
    }
    return bGood ? static_cast<quint8>(iValue) : 0;
}

bool VersionUtils::fromString(const QString& sVersion)
{
    clear();
    if (sVersion.isEmpty())
    {
        qDebug().noquote() << "sVersion is empty";
        return false;
    }
    const QRegularExpressionMatch match = versionPattern().match(sVersion);
    bool bGood = match.hasMatch() && match.capturedLength(0) == sVersion.size();
    if (bGood && !match.captured(1).isEmpty())
    {
        cLetter = match.captured(1).at(0);
    }
    for (int iGroup = 2, iNumber = 0; bGood && iGroup <= 5; ++iGroup)
    {
        const QString sGroup = match.captured(iGroup);
        if (sGroup.isEmpty())
        {
            continue;
        }
        aucNumbers[iNumber++] = parseField(sGroup, &bGood);
        ++ucFieldCount;
    }
    if (bGood && !match.captured(7).isEmpty())
    {
        sDevLabel = match.captured(7);
    }
    if (bGood && !match.captured(9).isEmpty())
    {
        ucRc = parseField(match.captured(9), &bGood);
    }
    if (bGood)
    {
        bValid = true;
        return true;
    }
    qDebug().noquote() << "\tVersionUtils::fromString syntax error sVersion = \"" + sVersion + "\"";
    clear();
    return false;
}

int VersionUtils::compare(const VersionUtils& other) const
{
    if (bValid != other.bValid)
    {
        return bValid ? 1 : -1;
    }
    if (!cLetter.isNull() && !other.cLetter.isNull() && cLetter != other.cLetter)
    {
        return cLetter.unicode() < other.cLetter.unicode() ? -1 : 1;
    }
    for (int i = 0; i < fieldCount() && i < 4; ++i)
    {
        if (aucNumbers[i] != other.aucNumbers[i])
        {
            return aucNumbers[i] < other.aucNumbers[i] ? -1 : 1;
        }
    }
    const int iLabel = QString::compare(sDevLabel, other.sDevLabel, Qt::CaseSensitive);
    if (iLabel != 0)
    {
        return iLabel < 0 ? -1 : 1;
    }
    if (ucRc != 0 && other.ucRc != 0 && ucRc != other.ucRc)
    {
        return ucRc < other.ucRc ? -1 : 1;
    }
    return 0;
}

QString VersionUtils::toString(int n) const
{
    if (!bValid)
    {
        return QString();
    }
    const int iGroups = fieldCount();
    int m = (n >= 1 && n <= iGroups) ? n : (ucFieldCount != 0 ? ucFieldCount : iGroups);
    if (m != iGroups)
    {
        int iLast = 0;
        for (int i = 0; i < iGroups; ++i)
        {
            if (aucNumbers[i] != 0)
            {
                iLast = i + 1;
            }
        }
        if (iLast != 0)
        {
            m = iLast;
        }
    }
    QString sText;
    if (!cLetter.isNull())
    {
        sText += cLetter;
    }
    for (int i = 0; i < m && i < 4; ++i)
    {
        if (i > 0)
        {
            sText += fieldSeparator();
        }
        sText += QString::number(aucNumbers[i]);
    }
    if (!sDevLabel.isEmpty())
    {
        sText += devMarker() + sDevLabel;
    }
    if (ucRc != 0)
    {
        sText += rcMarker() + QString::number(ucRc);
    }
    return sText;
}
