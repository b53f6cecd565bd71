#pragma once

#include "WifiCommand.h"
#include "WifiTypes.h"
#include "Wifi_config_data.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The AT command set of a tool's radio module: command bytes, delays, answer verdicts,
// read values and the parameter-file dialect. One object serves the whole process
// (FactoryWifi); it keeps its own record, filled by reads.
class BoardWifi
{
public:
    BoardWifi();
    virtual ~BoardWifi();

    virtual bool isQosSupported() const;
    virtual bool isReadCommandSupported(WifiCommandRead command) const = 0;
    virtual void getListOfCommandToRead(QList<WifiCommandRead>& list);
    virtual QList<QByteArray> buildCommandRead(WifiCommandRead command);
    virtual Enum_Parse parse(WifiCommandRead command, const QByteArray& answer);
    virtual void getListOfCommandToWrite(QList<WifiCommandWrite>& list, const Wifi_config_data& data);
    virtual bool buildCommandWrite(WifiCommandWrite command, const Wifi_config_data& data,
                                   QList<QByteArray>& lines, bool& skip);
    virtual Enum_Parse parse(WifiCommandWrite command, const QByteArray& answer);
    virtual QString getDataToExport(const Wifi_config_data& data);
    virtual void getDataToImport(const QList<QString>& lines, Wifi_config_data& data);
    virtual QByteArray getCommandModeSequence() const = 0;
    virtual int getDelayCommandWrite() const;
    virtual int getCommandDelay(WifiCommandRead command) const;
    virtual Wifi_config_data* getWifiConfigData();
    virtual void resetWifiConfigData();
    virtual QString getCommandLabel(WifiCommandRead command) const;
    virtual QString getCommandLabel(WifiCommandWrite command) const;
    // What the command does, in words a user reads (the labels are the logs' and the
    // parameter file's names).
    static QString getCommandWords(WifiCommandRead command);
    static QString getCommandWords(WifiCommandWrite command);
    virtual Enum_Type_Board_Wifi getWifiCardType() const = 0;
    virtual bool isRestartCommand(WifiCommandRead command) const;
    virtual bool isRestartCommand(WifiCommandWrite command) const;

    static QString getWifiCardName(Enum_Type_Board_Wifi type);
    WifiCommandWrite getCommandFromLine(QString line);
    // The command a parameter file's line stands for: the one its whole form matches, else
    // the setting whose command it begins with.
    WifiCommandWrite getImportCommand(const QString& line);
    // The address, port, peer or name setting whose command the line begins with, its value
    // out of the command's form or not; UNKNOWN_COMMAND_WRITE for any other line.
    WifiCommandWrite getSettingCommandFromPrefix(const QString& line) const;
    static bool isCommandWriteBefore(WifiCommandWrite first, WifiCommandWrite second);

    // Line selection of a parameter file: keeps the command lines in file order. A line of
    // the other module's dialect, or one whose text holds a raw double quote, is rejected
    // with the text to show; the file is read to its end and the result is false when a
    // line was rejected.
    bool selectFileLines(const QByteArray& content, QStringList& kept, QStringList& rejections) const;
    // The settings kept lines set, each once, in the order of their last line: the
    // command each line stands for, its value in the command's form or not.
    QList<WifiCommandWrite> settingsSetBy(const QStringList& kept);

    // A text field holding a control character would end the AT line and start another:
    // the name of the first such field, empty when the record is clean.
    static QString findControlCharacterField(const Wifi_config_data& data);
    static bool hasControlCharacter(const QString& text);
    // A pass-phrase line, never logged nor shown.
    bool isPassPhraseLine(const QString& line) const;
    // A line that may carry a key in either module's dialect, however its numbers and
    // letters are spelled.
    static bool mayHoldKey(const QString& line);
    // True when the last buildCommandWrite refused its command (bad record, certificate
    // files that the module cannot take); the caller reports a failure.
    bool isLastBuildRefused() const { return m_bLastBuildRefused; }

    // The line end of the module's AT commands.
    const QByteArray& getCommandEnd() const { return m_baCommandEnd; }
    void setServerPort(bool bServerPort) { m_bServerPort = bServerPort; }
    bool isServerPort() const { return m_bServerPort; }
    int getRetryDelay() const { return m_iRetryDelay; }
    // Another pause before a step is tried again (1000 ms unless set).
    void setRetryDelay(int iMs) { m_iRetryDelay = iMs; }
    int getBootCommandDelay() const { return m_iBootCommandDelay; }
    int getAnswerTimeout() const { return m_iAnswerTimeout; }
    // Another bound for the wait on a command's answer (7000 ms unless set).
    void setAnswerTimeout(int iMs) { m_iAnswerTimeout = iMs; }
    // Factor on every wait the command set makes itself (1 in the program).
    void setTimeScale(double dScale) { m_dTimeScale = dScale; }
    double timeScale() const { return m_dTimeScale; }

    // The stand-in for a secret where a line would be logged or shown.
    static const char* const s_szHiddenCommand;

    // Quoted-string escapes of the module: backslash as \5C, double quote as \22.
    static QString escapeText(const QString& text);
    // One pass, left to right.
    static QString unescapeText(const QString& text);
    // A line of a command that takes one quoted text, with a double quote inside that text
    // that is not written \22: the module would read the rest as further parameters.
    static bool hasRawQuoteInText(const QString& line);

protected:
    virtual QString getReadAnswerPrefix(WifiCommandRead command) const = 0;
    virtual QByteArray getReadCommandBytes(WifiCommandRead command);
    virtual Enum_Parse parseReadAnswer(WifiCommandRead command, const QString& text, QStringList& dataLines);
    virtual void extractReadValue(WifiCommandRead command, QString& value);
    virtual bool setWifiConfigFromData(WifiCommandRead command, const QString& value);
    virtual QString getWriteAnswerPrefix(WifiCommandWrite command) const;
    virtual QByteArray buildWriteCommandBytes(WifiCommandWrite command, const QStringList& parameters);
    virtual Enum_Parse parseWriteAnswer(WifiCommandWrite command, const QString& text,
                                        QStringList& dataLines);
    virtual bool setWifiConfigFromData(WifiCommandWrite command, const QStringList& dataLines) = 0;
    virtual void cleanWriteAnswer(WifiCommandWrite command, QStringList& dataLines);
    virtual void getListOfCommandToExport(const Wifi_config_data& data, QList<WifiCommandWrite>& list);
    virtual bool parseCommandToImport(QString& line, WifiCommandWrite command, Wifi_config_data& data);
    virtual void extractImportValue(WifiCommandWrite command, QString& line);
    virtual QString getExportHeader();
    virtual QString getExportFooter();

    // Starts a subclass's build: refuses a record whose text fields hold control characters.
    bool beginBuild(WifiCommandWrite command, const Wifi_config_data& data);
    // The answer text for a debug line, a secret hidden.
    QString answerForLog(WifiCommandWrite command, const QString& text) const;
    static QString decodeAnswer(const QByteArray& answer);
    // Reads the PEM certificate and key converted beside the record's PKCS#12 file. A file
    // missing, empty or over the module's 8192 bytes is refused with a message to the user.
    bool readCertificateFiles(const Wifi_config_data& data, QByteArray& certificate, QByteArray& key);
    // The record value that a value map gives the module value, or -1.
    static int recordValueOf(const QMap<int, int>& map, int moduleValue);
    static int toNumber(const QString& text);
    // Parts of the answer forms: a dotted IPv4 address, a firmware version.
    static const char* const s_szIpv4Form;
    static const char* const s_szVersionForm;

    bool m_bQosSupported = false;
    QByteArray m_baCommandPrefix;
    QByteArray m_baCommandEnd;
    int m_iCommandDelay = 200;
    QString m_sAnswerError;
    QString m_sAnswerOk;
    QMap<WifiCommandRead, QString> m_mapCommandRead;
    QMap<WifiCommandWrite, QStringList> m_mapCommandWrite;
    Wifi_config_data m_wifiConfigData;
    QMap<int, int> m_mapIpMode;
    QMap<int, int> m_mapSecurityType;
    QMap<int, int> m_mapRegulatoryDomain;
    // The whole data line that carries a read value, by command; a command without a
    // read text has no value line at all. A command missing here is not checked.
    QMap<WifiCommandRead, QRegularExpression> m_mapReadAnswerForm;
    // Every data line of a write answer whose lines are used (the module's version).
    QMap<WifiCommandWrite, QRegularExpression> m_mapWriteAnswerForm;
    int m_iRetryDelay = 1000;
    int m_iBootCommandDelay = 1100;
    int m_iAnswerTimeout = 7000;
    bool m_bServerPort = false;
    bool m_bLastBuildRefused = false;
    double m_dTimeScale = 1.0;

    static QMap<WifiCommandWrite, int> s_mapCommandWriteOrder;

private:
    void resetBaseConfigData();
    // True when the value lines of a read answer are those its field has.
    bool hasAnswerForm(WifiCommandRead command, const QStringList& valueLines) const;
};
