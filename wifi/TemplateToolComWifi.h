#pragma once

#include "AbstractToolComWifi.h"
#include "BoardWifi.h"
#include "ShortFuncInfo.h"

#include <QCoreApplication>
#include <QList>
#include <QtDebug>

// The command phase shared by the read and the write job: the commands still to do
// (the first is the current one) and the wait for a command's answer.
template <typename ENUM> class TemplateToolComWifi : public AbstractToolComWifi
{
public:
    TemplateToolComWifi(QSerialPort* port, QString portName, Enum_Type_Board_Wifi boardType, QObject* parent,
                        bool bServerPortOption, bool bUseBootLoader, BoardWifi* board = nullptr)
        : AbstractToolComWifi(port, portName, boardType, parent, bServerPortOption, bUseBootLoader, board)
    {
    }

    const QList<ENUM>& commands() const { return m_listCommand; }

protected:
    // Progress of the current command: the steps of the commands already done.
    int commandProgress() const { return m_iNbStep - m_listCommand.size(); }

    // The current command in words, for the progress texts.
    QString currentLabel() const
    {
        return m_pBoard != nullptr && !m_listCommand.isEmpty()
                   ? BoardWifi::getCommandWords(m_listCommand.first())
                   : QString();
    }

    void doReadResults() override
    {
        qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO);
        if (m_listCommand.isEmpty() || m_pBoard == nullptr)
        {
            postComEvent(EVENT_TRANSFER_READ_RESULTS_NOK);
            return;
        }
        const ENUM command = m_listCommand.first();
        const QByteArray sent = m_listCommandFrames.isEmpty() ? QByteArray() : m_listCommandFrames.first();
        int iVerdict = PARSE_INCOMPLETE;
        waitForAnswer(m_pBoard->getAnswerTimeout(),
                      [&](const QByteArray& bytes)
                      {
                          iVerdict = m_pBoard->parse(command, answerOnly(bytes, sent));
                          return iVerdict < PARSE_INCOMPLETE;
                      });
        m_bAnswerMissing = !isAnswerComplete();
        if (m_bAnswerMissing)
        {
            // No answer in time: refused, but for a restart, which may not answer.
            iVerdict = m_pBoard->isRestartCommand(command) ? PARSE_OK : PARSE_ERROR;
        }
        if (!m_listCommandFrames.isEmpty())
        {
            m_listCommandFrames.removeFirst();
        }
        if (iVerdict == PARSE_OK)
        {
            if (!m_listCommandFrames.isEmpty())
            {
                postComEvent(EVENT_TRANSFER_READ_RESULTS_NEXT);
                return;
            }
            m_listCommand.removeFirst();
            m_iRetry = 0;
            postComEvent(EVENT_TRANSFER_READ_RESULTS_OK);
            return;
        }
        if (m_iRetry > 2)
        {
            m_iRetry = 0;
            postComEvent(EVENT_TRANSFER_READ_RESULTS_NOK);
            return;
        }
        ++m_iRetry;
        ++m_iNbRetry;
        setProgress(getOperationName() + " " + trc("DCT_MOT_IN_PROGRESS...") + " : " + currentLabel() +
                        " : " + trc("DCT_MOT_RETRY_NO") + " " + QString::number(m_iRetry) + "/" + "3",
                    commandProgress());
        runLater(m_pBoard->getRetryDelay(), &AbstractToolComWifi::post_READ_RESULTS_RETRY);
    }

    QList<ENUM> m_listCommand;
};
