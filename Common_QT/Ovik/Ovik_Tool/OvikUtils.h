#pragma once

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QString>

class OvikTool;
class ToolParameters;

// Static helpers about battery tools: packed-BCD dates, the firmware a platform needs,
// the tool model catalogue, model names, speed bounds and the run-reverse speed range.
class OvikUtils : public QObject
{
    Q_OBJECT
public:
    // Day byte lowest: day, month, year modulo 100, two BCD digits each; years are 20yy.
    static QDate bcdToDate(quint32 uiPacked);
    // The three bytes day, month, year modulo 100; three zero bytes for an invalid date.
    static QByteArray dateToBcd(const QDate& date);
    // Characters of the tool's comment text field; a NUL byte follows them in the tool.
    static const int COMMENT_TEXT_LENGTH = 40;
    // The comment text as the tool holds it: its first characters in Latin-1, a
    // character outside Latin-1 written as '?'. Every write of the comment uses it.
    static QByteArray commentBytes(const QString& sComment);
    // The comment area as every write of it fills the tool: the text's bytes padded with
    // NUL to the field and its NUL (41 bytes), then, for a valid date, the comment date as
    // "dd/MM/yy" (8 bytes).
    static const int COMMENT_FIELD_SIZE = COMMENT_TEXT_LENGTH + 1;
    static const int COMMENT_DATE_SIZE = 8;
    static QByteArray commentAreaBytes(const QString& sComment, const QDate& date);

    static bool platformVersionIsCompatibileWithFWVersion(QString sPlatformVersion, QString sFWVersion,
                                                          QString& sErrorMsg);

    static QString modelKey(QString sText);
    static QString modelNameFromPath(QString sPath);
    static QString modelNameById(int iId);
    static QString partNumberById(int iId);
    static double maxTorque(QString sToolType);
    static int isTorqueAtLeast(QString sToolType, int iTorque);
    static bool hasReducedSpeed(QString sToolType);
    static bool isWifiModel(QString sToolType);
    // A Wi-Fi model whose firmware major version is above 2.
    static bool isWifiSupported(const OvikTool& tool);
    static bool canonicalModelName(QString& sName);
    // The model text of the parameters' identification in its catalogue form.
    static bool canonicalizeToolModel(ToolParameters* pToolParameters);

    static double boundSpeed(double rValue);
    static double boundLowSpeed(double rMax, double rMin, double rValue);

    static bool getRunReverseSpeedRange(QString sToolType, double& rPercentMin, double& rPercentMax,
                                        double& rMinSpeed, double& rMaxSpeed);
};
