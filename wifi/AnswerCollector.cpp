#include "AnswerCollector.h"

#include <QIODevice>

const QByteArray AnswerCollector::s_baOk("\r\nOK\r\n");
const QByteArray AnswerCollector::s_baError("\r\nERROR\r\n");

AnswerCollector::AnswerCollector(QObject* parent) : QObject(parent), m_bound(this)
{
    m_bound.setSingleShot(true);
    m_bound.setTimerType(Qt::PreciseTimer);
    connect(&m_bound, &QTimer::timeout, this, &AnswerCollector::expire);
}

void AnswerCollector::setDevice(QIODevice* device)
{
    if (m_pDevice == device)
        return;
    if (m_pDevice)
        disconnect(m_pDevice, nullptr, this, nullptr);
    m_pDevice = device;
    if (m_pDevice)
        connect(m_pDevice, &QIODevice::readyRead, this, &AnswerCollector::collect);
}

bool AnswerCollector::hasFinalResult(const QByteArray& data)
{
    return data.contains(s_baOk) || data.contains(s_baError);
}

void AnswerCollector::drop()
{
    m_bound.stop();
    m_complete = nullptr;
    m_bWaiting = false;
    m_bComplete = false;
    m_baBytes.clear();
    if (m_pDevice && m_pDevice->isOpen())
        m_pDevice->readAll();
}

void AnswerCollector::await(int boundMs, Completion complete)
{
    m_complete = std::move(complete);
    m_iBoundMs = qMax(0, boundMs);
    m_bComplete = false;
    m_bWaiting = true;
    m_clock.start();
    m_bound.start(m_iBoundMs);
    collect();
}

int AnswerCollector::remainingMs() const
{
    if (!m_bWaiting)
        return 0;
    return static_cast<int>(qMax<qint64>(0, m_iBoundMs - m_clock.elapsed()));
}

void AnswerCollector::expire()
{
    if (!m_bWaiting)
        return;
    // What reached the device before the bound was looked at still counts, also when its
    // notice is not through yet.
    // A device that keeps sending cannot hold the wait past its bound.
    for (int i = 0; i < 16 && m_bWaiting && m_pDevice && m_pDevice->isOpen() && m_pDevice->waitForReadyRead(0);
         ++i)
    {
    }
    collect();
    if (m_bWaiting)
        settle(false);
}

void AnswerCollector::collect()
{
    if (!m_bWaiting || !m_pDevice || !m_pDevice->isOpen())
        return;
    m_baBytes += m_pDevice->readAll();
    // Bytes kept from before the wait may be the whole answer already.
    if (!m_baBytes.isEmpty() && m_complete && m_complete(m_baBytes))
        settle(true);
}

void AnswerCollector::settle(bool bComplete)
{
    m_complete = nullptr;
    m_bound.stop();
    m_bWaiting = false;
    m_bComplete = bComplete;
    emit settled(bComplete);
}
