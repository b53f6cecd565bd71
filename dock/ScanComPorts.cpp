#include "ScanComPorts.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSerialPortInfo>
#include <QtDebug>

#include <atomic>

namespace
{
std::atomic<int> s_iPollPeriodMs{ScanComPorts::kPollPeriodMs};
} // namespace

ScanComPorts::ScanComPorts(QObject* parent) : QThread(parent) {}

void ScanComPorts::setPollPeriod(int iMilliseconds)
{
    s_iPollPeriodMs = iMilliseconds;
}

int ScanComPorts::pollPeriod()
{
    return s_iPollPeriodMs;
}

ScanComPorts::~ScanComPorts()
{
    qDebug() << "ScanComPorts::~ScanComPorts()";
    {
        QMutexLocker lock(&m_stopMutex);
        m_bStop = true;
        m_stopRequested.wakeAll();
    }
    exit(0);
    wait();
}

QStringList ScanComPorts::listDockPorts()
{
    QStringList ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : infos)
    {
        if (info.hasVendorIdentifier() && info.vendorIdentifier() == kDockVendorId &&
            info.hasProductIdentifier() && info.productIdentifier() == kDockProductId)
        {
            ports.append(info.portName());
        }
    }
    const QStringList extra =
        QString::fromLocal8Bit(qgetenv("OVIKCONFIG_DOCK_PORTS")).split(':', Qt::SkipEmptyParts);
    for (const QString& path : extra)
    {
        if (!ports.contains(path) && QFileInfo::exists(path))
        {
            ports.append(path);
        }
    }
    return ports;
}

void ScanComPorts::run()
{
    while (pause())
    {
        checkComPorts();
    }
}

bool ScanComPorts::pause()
{
    QMutexLocker lock(&m_stopMutex);
    const QDeadlineTimer deadline(pollPeriod());
    while (!m_bStop && !deadline.hasExpired())
    {
        m_stopRequested.wait(&m_stopMutex, deadline);
    }
    return !m_bStop;
}

void ScanComPorts::checkComPorts()
{
    const QStringList ports = listDockPorts();
    if (ports == m_slComPorts)
    {
        return;
    }
    m_slComPorts = ports;
    emit sg_newComPortList(m_slComPorts);
    qDebug() << "ScanComPorts::checkComPorts :" << m_slComPorts;
}
