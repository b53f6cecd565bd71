#pragma once

#include "SettingsFile.h"
#include "SoftSettings.h"

#include <QSettings>
#include <QString>

// The application settings bound to "Configuration.ini" in the application folder.
// Every change is stored in its member and written to the file at once; the getters
// answer from the members. One object per process, from Instance() to
// deleteInstance(); GUI thread only.
class Settings : public SoftSettings
{
    Q_OBJECT

public:
    // The object, created and loaded on the first call.
    static Settings* Instance();
    static void deleteInstance();

    ~Settings() override;

    QStringList getDateFormatList() const override { return QStringList(); }
    QStringList getTimeFormatList() const override { return QStringList(); }

    QString getLastLoaded() const { return m_sLastLoaded; }
    QString getLastBackup() const { return m_sLastBackup; }
    QString getDecelerationTimeFile() const { return m_sDecelerationTimeFile; }
    bool getLogDisplayEnable() const { return m_bLogDisplayEnable; }
    int getBaudRate() const;
    bool getParity() const;
    int getStartBit() const;
    int getStopBit() const;
    int getBitLen() const;
    bool getHandShake() const;
    int getRehitPreventionValue() const;
    int getAccelerationRampUp() const;
    // What the user is told when the file at start was not read or is left as it is:
    // empty when it was used.
    QString fileNotice() const;
    const SettingsFile& file() const { return m_file; }

    // "Transfer/File_exports": the transfer strip offers the S-record and INI file
    // actions. Off unless the file turns it on.
    bool getFileExports() const { return m_bFileExports; }

    // Stores the database path and its backup path.
    void setLastLoadedDatabase(const QString& sPath);
    void setLastLoaded(const QString& sPath) { setLastLoadedDatabase(sPath); }
    // The path without any ".db" (any case), followed by "_backup.db".
    static QString makeBackupName(const QString& sPath);

public slots:
    void changeDateFormat(QString eDateFormat) override;
    void changeTimeFormat(QString eTimeFormat) override;
    void deleteDateFormat(QString strDateFormat) override;
    void deleteTimeFormat(QString strTimeFormat) override;
    void addDateFormat(QString strDateFormat) override;
    void addTimeFormat(QString strTimeFormat) override;
    void changeLanguage(QString locale) override;
    QSettings* getQSettings() override { return &m_settings; }
    void changeGeometry(QByteArray info) override;
    void changeState(QByteArray info) override;
    void changeLastIp(QString sIpAdd) override;
    void changeTimeOut(uint timeOut) override;
    virtual void load();
    void setLogDisplayEnable(bool bEnable);

private:
    Settings();

    // Where the settings live: "Configuration.ini" in the application folder, or its
    // VirtualStore copy when that folder cannot be written, started from the installed file.
    static QString prepareConfigurationFile();

    // A number read from the file; the default, with a log line, when the text is no number.
    int readInt(const QString& sKey, int iDefault);
    // A switch read from the file: a number is on when not 0; the words true and false
    // stand for themselves; anything else is off, with a log line.
    bool readSwitch(const QString& sKey);
    void writeIfAbsent(const QString& sKey, const QVariant& value);
    // A text read from the file, whatever commas it holds.
    QString readText(const QString& sKey, const QString& sDefault);
    // Sets the key only when its stored value differs.
    void store(const QString& sKey, const QVariant& value);

    // Declared first: the file QSettings opens lives until QSettings is gone.
    SettingsFile m_file;
    QSettings m_settings;
    // The file as it was when loaded: the lines a text was read from.
    QByteArray m_fileText;
    QString m_sLastLoaded;
    QString m_sLastBackup;
    QString m_sDecelerationTimeFile;
    int m_iBaudRate = 0;
    bool m_bLogDisplayEnable = false;
    bool m_bParity = false;
    int m_iStartBit = 0;
    int m_iStopBit = 0;
    int m_iBitLen = 0;
    bool m_bHandShake = false;
    int m_iRehitPreventionValue = 0;
    int m_iAccelerationRampUp = 0;
    bool m_bFileExports = false;
};
