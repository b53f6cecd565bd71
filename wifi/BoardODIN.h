/*
 * Adapts the general command layer of BoardWifi to the ODIN-W2 by overriding which commands are
 * read, written, exported and imported, how a command line is built and how an answer is taken
 * apart. The base class drives these overrides from its parse, export and import methods. Next to
 * the inherited settings record, the object keeps a module version and a block-acknowledgement
 * flag, while firmwareTakes judges a setting against a version without needing an object.
 */
#pragma once

#include "BoardWifi.h"
#include "ModuleVersion.h"

#include <QMultiMap>

// Command set of the ODIN-W2 radio module.
class BoardODIN : public BoardWifi
{
public:
    BoardODIN();

    bool isReadCommandSupported(WifiCommandRead command) const override;
    void getListOfCommandToRead(QList<WifiCommandRead>& list) override;
    void getListOfCommandToWrite(QList<WifiCommandWrite>& list, const Wifi_config_data& data) override;
    bool buildCommandWrite(WifiCommandWrite command, const Wifi_config_data& data, QList<QByteArray>& lines,
                           bool& skip) override;
    QByteArray getCommandModeSequence() const override;
    int getCommandDelay(WifiCommandRead command) const override;
    Enum_Type_Board_Wifi getWifiCardType() const override;

    bool isBlockAckSupported() const { return m_bBlockAckSupported; }
    const ModuleVersion& getModuleVersion() const { return m_moduleVersion; }

    // Whether firmware `version` takes the setting of `command` ("UWCFG", "UDCFG", "UBTCM",
    // "UBTDM") with its parameter number; what every firmware takes is taken.
    static bool firmwareTakes(const ModuleVersion& version, const QString& command, long parameter);

protected:
    QString getReadAnswerPrefix(WifiCommandRead command) const override;
    // BoardWifi::parse calls this first; extractReadValue and setWifiConfigFromData follow only
    // when it returns PARSE_OK.
    Enum_Parse parseReadAnswer(WifiCommandRead command, const QString& text, QStringList& dataLines) override;
    void extractReadValue(WifiCommandRead command, QString& value) override;
    bool setWifiConfigFromData(WifiCommandRead command, const QString& value) override;
    Enum_Parse parseWriteAnswer(WifiCommandWrite command, const QString& text,
                                QStringList& dataLines) override;
    bool setWifiConfigFromData(WifiCommandWrite command, const QStringList& dataLines) override;
    void getListOfCommandToExport(const Wifi_config_data& data, QList<WifiCommandWrite>& list) override;
    bool parseCommandToImport(QString& line, WifiCommandWrite command, Wifi_config_data& data) override;
    QString getExportHeader() override;
    QString getExportFooter() override;

private:
    void setVersion(const QString& text);
    // An empty version text is the mark for "not known", so no separate flag has to be kept in
    // step.
    bool isVersionKnown() const { return !m_moduleVersion.sText.isEmpty(); }
    void appendPlain(WifiCommandWrite command, QList<QByteArray>& lines);
    // The line that switches the module's held server on again, as the record read it.
    void appendHeldServer(const Wifi_config_data& data, QList<QByteArray>& lines);

    // A multimap: one number can hold several texts at once.
    QMultiMap<int, QString> m_mapCertificates;
    ModuleVersion m_moduleVersion;
    bool m_bBlockAckSupported = false;
};
