#include "ToolWriteWifi.h"

#include <QRegularExpression>

#include <algorithm>

namespace
{
const char* const s_szAddressPattern =
    "(([01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])\\.){3}([01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])";

// The whole text must be the address: text around it would reach the module's command.
bool isAddress(const QString& text)
{
    static const QRegularExpression s_address(QRegularExpression::anchoredPattern(s_szAddressPattern));
    return s_address.match(text).hasMatch();
}
} // namespace

ToolWriteWifi::ToolWriteWifi(QSerialPort* port, QString portName, Enum_Type_Board_Wifi boardType,
                             QObject* parent, bool bServerPortOption, bool bUseBootLoader, BoardWifi* board)
    : TemplateToolComWifi<WifiCommandWrite>(port, portName, boardType, parent, bServerPortOption,
                                            bUseBootLoader, board)
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
}

void ToolWriteWifi::setWifiConfigData(const Wifi_config_data& data)
{
    m_wifiConfigData = data;
}

QString ToolWriteWifi::getOperationName()
{
    return tr("DCT_MOT_WRITE");
}

bool ToolWriteWifi::isSecret(WifiCommandWrite command)
{
    return command == SECURITY_KEY_WRITE || command == GLOBAL_SECURITY_WRITE ||
           command == IMPORT_NEW_CERTIFICATE_WRITE;
}

void ToolWriteWifi::start()
{
    m_bCommandListOk = generateListOfCommands();
    m_iNbStep = m_listCommand.size() + m_iNbFixedStep;
    emit sg_progress_initNbStep(m_iNbStep);
    AbstractToolComWifi::start();
}

bool ToolWriteWifi::generateListOfCommands()
{
    const QString sFunc = QString::fromLatin1(shortFuncInfo(Q_FUNC_INFO));
    qDebug().noquote() << sFunc;
    if (m_pBoard == nullptr)
    {
        return true;
    }
    m_listCommand.clear();
    const Wifi_config_data& d = m_wifiConfigData;
    // A control character would end the AT line and start another one.
    const QString sField = BoardWifi::findControlCharacterField(d);
    if (!sField.isEmpty())
    {
        qWarning().noquote() << sFunc << "control character in" << sField;
        return false;
    }
    if (d.iIpAssignment == 0)
    {
        if (!isAddress(d.sIpAddress))
        {
            qWarning().noquote() << sFunc << "IP format not valid";
            return false;
        }
        if (!isAddress(d.sSubnetMask))
        {
            qWarning().noquote() << sFunc << "Subnet mask format not valid";
            return false;
        }
        if (!d.sGateway.isEmpty() && !isAddress(d.sGateway))
        {
            qWarning().noquote() << sFunc << "Gateway format not valid";
            return false;
        }
    }
    if (m_bServerPortOption)
    {
        const int iPort = d.sPort.toInt();
        if (iPort < 1 || iPort > 65535)
        {
            qWarning().noquote() << sFunc << "communication port out of range";
            return false;
        }
    }
    switch (d.iSecurityType)
    {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
        break;
    default:
        qWarning().noquote() << sFunc << "security type not managed";
        return false;
    }
    m_pBoard->getListOfCommandToWrite(m_listCommand, d);
    if (!m_bServerPortOption && !QString(d.sRemotePeer).remove('"').isEmpty() &&
        !m_listCommand.contains(DEFAULT_REMOTE_PEER_WRITE))
    {
        // A client whose peer the module cannot take would keep its old one: the write
        // fails rather than end without it.
        qWarning().noquote() << sFunc << "remote peer not taken:" << d.sRemotePeer;
        m_listCommand.clear();
        return false;
    }
    std::sort(m_listCommand.begin(), m_listCommand.end(), &BoardWifi::isCommandWriteBefore);
    QStringList numbers;
    for (WifiCommandWrite command : m_listCommand)
    {
        numbers << QString::number(int(command));
    }
    qDebug().noquote() << sFunc << "(" + numbers.join(", ") + ")";
    return true;
}

void ToolWriteWifi::atReady()
{
    if (m_bCommandListOk)
    {
        AbstractToolComWifi::atReady();
        return;
    }
    postComEvent(EVENT_TRANSFER_AT_READY_NOK);
}

void ToolWriteWifi::startProcess()
{
    const QString sFunc = QString::fromLatin1(shortFuncInfo(Q_FUNC_INFO));
    qDebug().noquote() << QString(39, '-');
    qDebug().noquote() << sFunc;
    m_listCommandFrames.clear();
    if (m_listCommand.isEmpty())
    {
        postComEvent(EVENT_TRANSFER_START_COM_LIST_EMPTY);
        return;
    }
    const WifiCommandWrite command = m_listCommand.first();
    bool bSkip = false;
    m_pBoard->buildCommandWrite(command, m_wifiConfigData, m_listCommandFrames, bSkip);
    if (m_pBoard->isLastBuildRefused())
    {
        // The command set refused the record (or the certificate files) for this command.
        qWarning().noquote() << sFunc << "command refused by the command set:" << int(command);
        m_listCommandFrames.clear();
        postComEvent(EVENT_TRANSFER_START_COM_NOK);
        return;
    }
    m_iCurrentLine = 0;
    m_iNbLines = m_listCommandFrames.size();
    const bool bSecret = isSecret(command);
    if (bSecret)
    {
        qDebug().noquote() << sFunc << BoardWifi::s_szHiddenCommand;
    }
    for (const QByteArray& line : m_listCommandFrames)
    {
        if (line.isEmpty())
        {
            qWarning().noquote() << sFunc << "command is empty:" << int(command);
            postComEvent(EVENT_TRANSFER_START_COM_NOK);
            return;
        }
        if (!bSecret)
        {
            const int iZero = line.indexOf('\0');
            const QByteArray text = iZero < 0 ? line : line.left(iZero);
            qDebug().noquote() << sFunc << "buffer (simplified):" << QString::fromLatin1(text).simplified();
        }
    }
    if (m_iRetry == 0)
    {
        setProgress(tr("DCT_MOT_WRITE") + " " + tr("DCT_MOT_IN_PROGRESS...") + " : " + currentLabel(),
                    commandProgress());
    }
    postComEvent(EVENT_TRANSFER_START_COM_OK);
}

void ToolWriteWifi::sendCommand()
{
    const QString sFunc = QString::fromLatin1(shortFuncInfo(Q_FUNC_INFO));
    qDebug().noquote() << sFunc;
    if (!isPortOpen())
    {
        // Nothing can be written, so nothing would answer: the command fails.
        qWarning().noquote() << sFunc << "serial port closed";
        m_iRetry = 0;
        postComEvent(EVENT_TRANSFER_READ_RESULTS_NOK);
        return;
    }
    if (m_listCommandFrames.isEmpty())
    {
        m_listCommand.removeFirst();
        postComEvent(EVENT_TRANSFER_READ_RESULTS_OK);
        return;
    }
    ++m_iCurrentLine;
    if (m_iNbLines > 1)
    {
        setProgress(tr("DCT_MOT_WRITE") + " " + tr("DCT_MOT_IN_PROGRESS...") + " : " + currentLabel() +
                        " - " + tr("DCT_MOT_STEPS") + " : " + QString::number(m_iCurrentLine) + "/" +
                        QString::number(m_iNbLines),
                    commandProgress());
    }
    drainPortFor(m_listCommandFrames.first(), QByteArray());
    writePort(m_listCommandFrames.first());
    runLater(m_pBoard->getDelayCommandWrite(), &AbstractToolComWifi::readResults);
}

void ToolWriteWifi::endProcess()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    postComEvent(EVENT_TRANSFER_END_OF_COM);
}
