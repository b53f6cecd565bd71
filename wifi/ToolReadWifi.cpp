#include "ToolReadWifi.h"

ToolReadWifi::ToolReadWifi(QSerialPort* port, QString portName, Enum_Type_Board_Wifi boardType,
                           QObject* parent, bool bServerPortOption, bool bUseBootLoader, BoardWifi* board)
    : TemplateToolComWifi<WifiCommandRead>(port, portName, boardType, parent, bServerPortOption,
                                           bUseBootLoader, board)
{
    if (m_pBoard != nullptr)
    {
        m_pBoard->getListOfCommandToRead(m_listCommand);
    }
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
}

QString ToolReadWifi::getOperationName()
{
    return tr("DCT_MOT_READ");
}

void ToolReadWifi::start()
{
    m_iNbStep = m_listCommand.size() + m_iNbFixedStep;
    emit sg_progress_initNbStep(m_iNbStep);
    AbstractToolComWifi::start();
}

void ToolReadWifi::atReady()
{
    // Values left by an earlier job do not reach the page.
    if (m_pBoard != nullptr)
    {
        m_pBoard->resetWifiConfigData();
    }
    AbstractToolComWifi::atReady();
}

void ToolReadWifi::startProcess()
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
    const WifiCommandRead command = m_listCommand.first();
    m_listCommandFrames = m_pBoard->buildCommandRead(command);
    if (m_listCommandFrames.isEmpty())
    {
        m_listCommandFrames << QByteArray();
    }
    for (const QByteArray& line : m_listCommandFrames)
    {
        const int iZero = line.indexOf('\0');
        const QByteArray text = iZero < 0 ? line : line.left(iZero);
        if (line.isEmpty())
        {
            qWarning().noquote() << sFunc << "command is empty:" << int(command);
            postComEvent(EVENT_TRANSFER_START_COM_NOK);
            return;
        }
        qDebug().noquote() << sFunc << "buffer (simplified):" << QString::fromLatin1(text).simplified();
    }
    if (m_iRetry == 0)
    {
        setProgress(tr("DCT_MOT_READ") + " " + tr("DCT_MOT_IN_PROGRESS...") + " : " + currentLabel(),
                    commandProgress());
    }
    postComEvent(EVENT_TRANSFER_START_COM_OK);
}

void ToolReadWifi::sendCommand()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    if (isPortOpen() && !m_listCommandFrames.isEmpty())
    {
        drainPortFor(m_listCommandFrames.first(), AnswerCollector::readKey(m_listCommandFrames.first()));
        writePort(m_listCommandFrames.first());
    }
    const int iDelay = m_pBoard != nullptr && !m_listCommand.isEmpty()
                           ? m_pBoard->getCommandDelay(m_listCommand.first())
                           : 200;
    runLater(iDelay, &AbstractToolComWifi::readResults);
}

void ToolReadWifi::endProcess()
{
    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
    postComEvent(EVENT_TRANSFER_END_OF_COM);
}
