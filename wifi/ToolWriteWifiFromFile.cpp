#include "ToolWriteWifiFromFile.h"

#include "BoardWifi.h"
#include "ShortFuncInfo.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QtDebug>

ToolWriteWifiFromFile::ToolWriteWifiFromFile(QSerialPort* port, QString portName,
                                             Enum_Type_Board_Wifi boardType, QObject* parent,
                                             bool bServerPortOption, bool bUseBootLoader, BoardWifi* board)
    : AbstractToolComWifi(port, portName, boardType, parent, bServerPortOption, bUseBootLoader, board)
{
}

QString ToolWriteWifiFromFile::getOperationName()
{
    return tr("DCT_MOT_WRITE");
}

void ToolWriteWifiFromFile::start()
{
    if (generateListOfCommands())
    {
        m_iNbStep = m_listCommandFrames.size() + m_iNbFixedStep;
        emit sg_progress_initNbStep(m_iNbStep);
        AbstractToolComWifi::start();
        return;
    }
    emit sg_progress(tr("DCT_MOT_ERROR"), 1);
    emit finished();
}

bool ToolWriteWifiFromFile::generateListOfCommands()
{
    const QString sFunc = QString::fromLatin1(shortFuncInfo(Q_FUNC_INFO));
    m_listCommandFrames.clear();
    if (m_sCmdFilePath.isEmpty() || m_pBoard == nullptr)
    {
        return true;
    }
    QFile file(m_sCmdFilePath);
    // Read as bytes: the text mode would drop the CRs that part the lines of one block.
    if (!file.open(QIODevice::ReadOnly))
    {
        qWarning().noquote() << sFunc << "can't open" << m_sCmdFilePath;
        return false;
    }
    QStringList kept;
    QStringList rejections;
    const bool bSelected = m_pBoard->selectFileLines(file.readAll(), kept, rejections);
    for (const QString& sRejection : rejections)
    {
        // The job's thread makes no widget: the box is shown by the GUI thread.
        QMetaObject::invokeMethod(
            qApp,
            [sRejection]()
            {
                QMessageBox::critical(nullptr,
                                      QCoreApplication::translate("ToolWriteWifiFromFile", "DCT_MOT_ERROR"),
                                      sRejection, QMessageBox::Ok);
            },
            Qt::QueuedConnection);
    }
    for (QString line : kept)
    {
        line.remove('\r').remove('\n');
        m_listCommandFrames << line.toUtf8() + m_pBoard->getCommandEnd();
    }
    if (!bSelected)
    {
        qWarning().noquote() << sFunc << "lines of another module in" << m_sCmdFilePath;
        m_listCommandFrames.clear();
    }
    return bSelected;
}

QString ToolWriteWifiFromFile::shownLine() const
{
    if (m_listCommandFrames.isEmpty())
    {
        return QString();
    }
    QString sLine = QString::fromUtf8(m_listCommandFrames.first());
    sLine.remove('\r').remove('\n');
    if (m_pBoard != nullptr && m_pBoard->isPassPhraseLine(sLine))
    {
        return QString::fromLatin1(BoardWifi::s_szHiddenCommand);
    }
    return sLine;
}

void ToolWriteWifiFromFile::startProcess()
{
    if (m_listCommandFrames.isEmpty())
    {
        postComEvent(EVENT_TRANSFER_START_COM_LIST_EMPTY);
        return;
    }
    if (m_iRetry == 0)
    {
        setProgress(tr("DCT_MOT_WRITE") + " " + tr("DCT_MOT_IN_PROGRESS..."), lineProgress());
    }
    postComEvent(EVENT_TRANSFER_START_COM_OK);
}

void ToolWriteWifiFromFile::sendCommand()
{
    if (m_listCommandFrames.isEmpty())
    {
        postComEvent(EVENT_TRANSFER_READ_RESULTS_OK);
        return;
    }
    const QString sLine = shownLine();
    setProgress(tr("DCT_MOT_WRITE") + " " + tr("DCT_MOT_IN_PROGRESS...") + " : " + "[ " + sLine + " ]",
                lineProgress());
    qDebug().noquote() << Q_FUNC_INFO << sLine;
    drainPortFor(m_listCommandFrames.first(), QByteArray());
    writePort(m_listCommandFrames.first());
    runLater(m_pBoard->getDelayCommandWrite(), &AbstractToolComWifi::readResults);
}

void ToolWriteWifiFromFile::doReadResults()
{
    qDebug().noquote() << Q_FUNC_INFO;
    if (m_listCommandFrames.isEmpty())
    {
        postComEvent(EVENT_TRANSFER_READ_RESULTS_OK);
        return;
    }
    int iVerdict = PARSE_INCOMPLETE;
    const QByteArray sent = m_listCommandFrames.first();
    waitForAnswer(m_pBoard->getAnswerTimeout(),
                  [&](const QByteArray& bytes)
                  {
                      iVerdict = m_pBoard->parse(UNKNOWN_COMMAND_WRITE, answerOnly(bytes, sent));
                      return iVerdict < PARSE_INCOMPLETE;
                  });
    m_bAnswerMissing = !isAnswerComplete();
    if (m_bAnswerMissing)
    {
        // No answer in time is a failure, but for the module's restart, which may not answer.
        const bool bRestart =
            m_pBoard->getCommandFromLine(QString::fromUtf8(m_listCommandFrames.first())) == RESTART;
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "no answer in time"
                             << (bRestart ? "to the restart: taken as done" : "");
        iVerdict = bRestart ? PARSE_OK : PARSE_ERROR;
    }
    if (iVerdict == PARSE_ERROR)
    {
        if (isRetryAllowed())
        {
            setProgress(getOperationName() + " " + trc("DCT_MOT_IN_PROGRESS...") + " : " + "[ " +
                            shownLine() + " ]" + " : " + trc("DCT_MOT_RETRY_NO") + " " +
                            QString::number(m_iRetry) + "/" + "3",
                        lineProgress());
            runLater(m_pBoard->getRetryDelay(), &AbstractToolComWifi::post_READ_RESULTS_RETRY);
            return;
        }
        postComEvent(EVENT_TRANSFER_READ_RESULTS_NOK);
        return;
    }
    m_listCommandFrames.removeFirst();
    m_iRetry = 0;
    postComEvent(EVENT_TRANSFER_READ_RESULTS_OK);
}

void ToolWriteWifiFromFile::endProcess()
{
    postComEvent(EVENT_TRANSFER_END_OF_COM);
}

void ToolWriteWifiFromFile::errorATCommandNOK()
{
    AbstractToolComWifi::errorATCommandNOK();
    m_sStatus +=
        "\n" +
        (m_bAnswerMissing ? tr("DCT_MOT_WIFI_COMMAND_WITHOUT_ANSWER") : tr("DCT_MOT_ERROR_AT_COMMAND")) +
        " [ " + shownLine() + " ]";
    setProgress(m_sStatus, m_iNbStep);
}
