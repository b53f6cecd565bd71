#pragma once

#include <QChar>
#include <QString>

// A firmware version: an optional prefix letter, one to four numbers (1 to 255 each),
// an optional development label and an optional release-candidate number, written
// as in "V1.2.3.4-devbeta-rc2". A plain value; parsing is for the GUI thread.
class VersionUtils
{
public:
    VersionUtils();
    VersionUtils(quint8 ucMajor, quint8 ucMinor, quint8 ucThird, quint8 ucFourth, quint8 ucRc = 0,
                 const QString& sLabel = QString(), QChar cLetter = QChar());
    explicit VersionUtils(const QString& sVersion);
    VersionUtils& operator=(const QString& sVersion);

    virtual int fieldCount() const { return 4; }
    virtual QString fieldSeparator() const { return QStringLiteral("."); }
    virtual QString rcMarker() const { return QStringLiteral("-rc"); }
    virtual QString devMarker() const { return QStringLiteral("-dev"); }

    bool set(quint8 ucMajor, quint8 ucMinor, quint8 ucThird, quint8 ucFourth, quint8 ucRc = 0,
             const QString& sLabel = QString(), QChar cLetter = QChar());
    void clear();
    bool isValid() const { return bValid; }
    bool fromString(const QString& sVersion);
    // -1, 0 or 1: validity, letters (both present), numbers, label, rc (both present).
    int compare(const VersionUtils& other) const;
    // n groups when 1 to 4, else the parsed groups; never cuts a non-zero number.
    QString toString(int n = 0) const;
    // One number group, an optional leading separator dropped: 1 to 255, else ok false.
    quint8 parseField(const QString& sText, bool* ok) const;

    QChar letter() const { return cLetter; }
    QString devLabel() const { return sDevLabel; }
    quint8 number(int iIndex) const { return (iIndex >= 0 && iIndex < 4) ? aucNumbers[iIndex] : 0; }
    quint8 rc() const { return ucRc; }
    quint8 fieldCountParsed() const { return ucFieldCount; }

private:
    QChar cLetter;
    QString sDevLabel;
    quint8 aucNumbers[4];
    quint8 ucRc;
    quint8 ucFieldCount;
    bool bValid;
};
