/*
 * Declares the command set as a BoardWifi subclass: its overrides choose the commands, build their
 * bytes and interpret the answers. The private members keep the progress of a certificate and key
 * upload between calls, since one upload spans several exchanges with the module.
 */
#pragma once

#include "BoardWifi.h"

// Command set of the connectBlue OWS-451 radio module; the client certificate and key
// go up by XMODEM-CRC.
class BoardCONNECTBLUE : public BoardWifi
{
public:
    BoardCONNECTBLUE();

    bool isReadCommandSupported(WifiCommandRead command) const override;
    void getListOfCommandToRead(QList<WifiCommandRead>& list) override;
    void getListOfCommandToWrite(QList<WifiCommandWrite>& list, const Wifi_config_data& data) override;
    bool buildCommandWrite(WifiCommandWrite command, const Wifi_config_data& data, QList<QByteArray>& lines,
                           bool& skip) override;
    using BoardWifi::parse;
    // Without the using declaration above, this override would hide the other parse overloads of
    // BoardWifi from callers holding this type.
    Enum_Parse parse(WifiCommandWrite command, const QByteArray& answer) override;
    QByteArray getCommandModeSequence() const override;
    Enum_Type_Board_Wifi getWifiCardType() const override;

    // regulatoryDomain plus the amounts of the 5 GHz channel groups in use.
    static int getRegulatoryDomainCode(const Wifi_config_data& data);
    // Has only the summed code to work from; neither a record nor an instance is at hand.
    static int removeChannelGroupAmounts(int code);
    int getCertificateStep() const { return m_iCertificateStep; }

protected:
    QString getReadAnswerPrefix(WifiCommandRead command) const override;
    QByteArray getReadCommandBytes(WifiCommandRead command) override;
    bool setWifiConfigFromData(WifiCommandRead command, const QString& value) override;
    QString getWriteAnswerPrefix(WifiCommandWrite command) const override;
    QByteArray buildWriteCommandBytes(WifiCommandWrite command, const QStringList& parameters) override;
    Enum_Parse parseWriteAnswer(WifiCommandWrite command, const QString& text,
                                QStringList& dataLines) override;
    bool setWifiConfigFromData(WifiCommandWrite command, const QStringList& dataLines) override;
    void getListOfCommandToExport(const Wifi_config_data& data, QList<WifiCommandWrite>& list) override;
    bool parseCommandToImport(QString& line, WifiCommandWrite command, Wifi_config_data& data) override;
    void extractImportValue(WifiCommandWrite command, QString& line) override;

private:
    void buildCertificateUpload(const Wifi_config_data& data, QList<QByteArray>& lines);
    // XMODEM receivers answer with single control bytes and not with lines of text, so a step is
    // judged on the raw bytes.
    Enum_Parse parseCertificateStep(const QByteArray& answer);

    QString m_sStoreParameter;
    QStringList m_listCertificateFiles;
    // The step and the four packet counters start at 0 in a new object.
    int m_iCertificateStep = 0;
    int m_iNbCertificatePackets = 0;
    int m_iNbKeyPackets = 0;
    int m_iCertificatePacketsSent = 0;
    int m_iKeyPacketsSent = 0;
};
