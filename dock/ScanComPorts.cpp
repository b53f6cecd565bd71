#include "ScanComPorts.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSerialPortInfo>
#include <QtDebug>

#include <atomic>
#include <set>

namespace
{
std::atomic<int> s_iPollPeriodMs{ScanComPorts::kPollPeriodMs};

// The scanners alive, for scanAllNow.
QMutex s_scannersMutex;
std::set<ScanComPorts*>& scanners()
{
    static std::set<ScanComPorts*> alive;
    return alive;
}
} // namespace

ScanComPorts::ScanComPorts(QObject* parent) : QThread(parent)
{
    QMutexLocker lock(&s_scannersMutex);
    scanners().insert(this);
}

void ScanComPorts::setPollPeriod(int iMilliseconds)
{
    s_iPollPeriodMs = iMilliseconds;
}

int ScanComPorts::pollPeriod()
{
    return s_iPollPeriodMs;
}

void ScanComPorts::scanAllNow()
{
    QMutexLocker lock(&s_scannersMutex);
    for (ScanComPorts* pScanner : scanners())
    {
        QMutexLocker stopLock(&pScanner->m_stopMutex);
        pScanner->m_bScanNow = true;
        pScanner->m_stopRequested.wakeAll();
    }
}

ScanComPorts::~ScanComPorts()
{
    qDebug() << "ScanComPorts::~ScanComPorts()";
    {
        QMutexLocker lock(&s_scannersMutex);
        scanners().erase(this);
    }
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
    while (!m_bStop && !m_bScanNow && !deadline.hasExpired())
    {
        m_stopRequested.wait(&m_stopMutex, deadline);
    }
    m_bScanNow = false;
    return !m_bStop;
}

void ScanComPorts::checkComPorts()
{
    const QStringList ports = listDockPorts();
    if (ports != m_slComPorts)
    {
        m_slComPorts = ports;
        emit sg_newComPortList(m_slComPorts);
        qDebug() << "ScanComPorts::checkComPorts :" << m_slComPorts;
    }
    if (!m_bScanned)
    {
        m_bScanned = true;
        emit sg_firstScanDone();
    }
}
