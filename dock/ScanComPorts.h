#pragma once

#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

// Keeps the list of dock ports current: every 2000 ms its own thread lists the serial
// ports of the dock's USB serial adapter and sends the names when the list changed.
// The list lives on that thread only; it reaches its listeners as a copy in the signal.
class ScanComPorts : public QThread
{
    Q_OBJECT

public:
    static const int kPollPeriodMs = 2000;
    static const quint16 kDockVendorId = 0x0403;
    static const quint16 kDockProductId = 0x6001;

    explicit ScanComPorts(QObject* parent = nullptr);
    // Ends the polling thread at once (the pause is interrupted) and waits for it.
    ~ScanComPorts() override;
    ScanComPorts(const ScanComPorts&) = delete;
    ScanComPorts& operator=(const ScanComPorts&) = delete;

    // The dock ports present now: the USB adapters with the dock's identifiers, in the
    // order of the enumeration, then the existing device paths of OVIKCONFIG_DOCK_PORTS
    // (colon-separated; the simulator's pseudo-terminals have no USB identifiers).
    static QStringList listDockPorts();
    // The pause between two scans of every scanner, from its next pause on:
    // kPollPeriodMs unless a test shortens it.
    static void setPollPeriod(int iMilliseconds);
    static int pollPeriod();
    // Test seam: every scanner alive ends its pause and scans once now; its period stays.
    // A scanner whose thread has not yet started scans first thing.
    static void scanAllNow();

signals:
    void sg_newComPortList(QStringList sListComPort);
    // Once, after the first scan, whatever it found (after its list when it found a port).
    void sg_firstScanDone();

protected:
    void run() override;
    // One scan; sends the list when it differs from the last one sent, and says when the
    // first scan is done.
    void checkComPorts();

private:
    // Sleeps one period, or less when scanAllNow asks for a scan; false when the
    // destructor asked the loop to end.
    bool pause();

    QStringList m_slComPorts;
    QMutex m_stopMutex;
    QWaitCondition m_stopRequested;
    bool m_bStop = false;
    bool m_bScanNow = false;
    bool m_bScanned = false;
};
