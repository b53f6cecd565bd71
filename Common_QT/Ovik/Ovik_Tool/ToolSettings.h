#pragma once

#include "BasicCrypt.h"
#include "IniParser.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

// The speeds of a tool as OvikTool::getToolSpeed fills them; all 0 at construction.
struct ToolSpeed
{
    ToolSpeed();

    double maxSpeed;
    double startupSpeed;
    double minSpeed;
    double looseningSpeed;
    double firstSpeed;
    double secondSpeed;
    double thirdSpeed;
    double reindexSpeed;
    double unscrewingSpeed;
    double unscrewingAngle;
};

// The factory values of one tool type, read from its enciphered settings file at
// construction and answered by setting number; a file that cannot be read leaves the
// document empty, so every value is 0 or empty. Callers that only read share one through
// ToolSettingsCache, which reads a file again only when it changed.
class ToolSettings : public IniParser
{
public:
    explicit ToolSettings(const QString& fileName);
    ~ToolSettings() override;

    bool readCryptToolSettings(const QString& fileName);
    bool saveToolSettings();

    bool getDataReadResult() const { return m_bDataReadResult; }
    QString getLastError() const { return m_sLastError; }

    unsigned int getHex(const QString& key, QString* errorText) const;
    QByteArray getBytes(const QString& key, QString* errorText) const;
    QString getString(const QString& key, QString* errorText) const;
    QString getToolType() const;
    QString getToolSerialNumber() const;

    // Settings 0 to 39; any other number gives an invalid QVariant.
    QVariant getParam(const int& iParam) const;

    // The pass phrase of the tool settings files: the application's setting, with the
    // default the installed files were enciphered with. It is never logged.
    static QString defaultPassPhrase();
    static QString passPhrase();
    static void setPassPhrase(const QString& sPassPhrase);
    // A cipher set up as the tool settings files need it (pass phrase, compression, digest).
    static BasicCrypt makeCrypt();

    // Eight digits, two per field ("04000700") as a dotted version ("4.0.7.0").
    static QString firmwareTextToVersion(const QString& sDigits);

private:
    // getHex that writes the debug line of a missing key.
    unsigned int hexParam(const QString& key) const;
    unsigned int bitsParam(const QString& key, unsigned int uiMask) const;
    // The first key when the document holds it, else the second.
    QString keyOrFallback(const QString& key, const QString& fallback) const;
    void traceMissingKey(const QString& errorText) const;

    QString m_sFileName;
    QString m_sLastError;
    bool m_bDataReadResult = false;
};
