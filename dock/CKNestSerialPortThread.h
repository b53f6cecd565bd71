#pragma once

#include "Enum_DeviceType.h"
#include "FrameEndGate.h"
#include "FrameTraceMask.h"
#include "IYarvEthOverRs232Connection.h"

#include <QByteArray>
#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class CKNestLib;
class QSerialPort;

// The dock's byte transport for one connection. run() owns the serial port: it opens
// it, reads it, writes the frames the link layer sends and closes it. The object
// itself lives in the dock connection thread, where processDataRead cuts the bytes
// received into whole frames (header FF FF through trailer FF FF FF) and hands each to
// the link layer; the boot loader's and the application's start lines are dropped.
// The link layer calls packetTransmit from its own thread, which writes the frame to the
// line itself, through a handle of the open port's own; a port found closed is opened
// again on the port's thread, and the frame written there through the same handle. No frame reaches the link
// layer once unregistration began. A line that goes (the dock unplugged) is told to the link
// layer once and closed; it is not opened again for a frame.
class CKNestSerialPortThread : public QThread, public YarvStackSpecificationPkg::IYarvEthOverRs232Connection
{
    Q_OBJECT
public:
    // The largest frame handed over; the link layer's receive buffer holds no more.
    static constexpr int MAX_FRAME = 1600;

    CKNestSerialPortThread(QObject* parent, const QString& portName, QSerialPort* serialPort,
                           CKNestLib* kNestLib, bool productionMode, Enum_DeviceType deviceType);
    ~CKNestSerialPortThread() override;

    bool packetTransmit(uint8_t* data, uint16_t length) override;

    bool openComPort();
    void closeComPort();
    bool isPortOpen();
    bool isRegistered();
    void setProductionMode(bool bProductionMode) { m_bProductionMode = bProductionMode; }
    bool isProductionMode() const { return m_bProductionMode; }

    // Cuts received bytes into frames; processDataRead feeds it with what the port read.
    void processBytes(const QByteArray& baRead);
    QByteArray pendingBytes() const { return m_baPending; }

    // ---- Raw port access ----
    // The connection's own uses of the port, each carried out on the port's thread and
    // waited for there (at most the frame write's wait); false when the port's event
    // loop does not serve them.
    // Reads and drops every byte waiting on the port, and those read but not yet cut.
    bool discardReceived();
    // Writes the bytes as they stand, also while the frame reading is off.
    bool writeRaw(const QByteArray& bytes);
    // Takes every byte waiting on the port (the frame reading being off).
    bool readRaw(QByteArray& bytes);
    // Opens the port when it is closed; the port's error text when that fails.
    bool openRaw(QString& sError);
    // Whether received bytes go to the frame cutting.
    bool isReading();

signals:
    void sig_newLog(QString sLog);
    void sig_toolReconnected();

public slots:
    void connectSerialPort();
    void disconnectSerialPort();
    void registerConnection();
    void unregisterConnection();
    void processDataRead();

protected:
    void run() override;

private:
    struct WriteRequest;
    class Transport;
    void takeReceivedBytes();
    void writeOnPortThread(WriteRequest* pRequest);
    bool onPortThread(const std::function<bool(QSerialPort&)>& work, bool bReopen, bool* pbServed = nullptr);
    // Writes the bytes through the held line, from the calling thread; without a line held
    // (the port found closed) the port's thread opens the port again and writes them so.
    bool writeBytes(const QByteArray& bytes, bool* pbServed = nullptr);
    // How many of the bytes the held line took; -1 when no line is held. A line that
    // refused them sets the error number.
    int writeToLine(const char* bytes, int size, int* piError);
    // Tells the link layer, once, that the line went, and closes the port.
    void reportLineLost(const char* pcWhere, const QString& sWhy);
    bool isLineLost();
    // Closes the port on its own thread, from any thread.
    void askLineClosed();
    // Takes a handle of the port's own once it is open (on the port's thread), and gives
    // it up before the port closes.
    void holdLine(bool bHold);
    void handFrame(const QByteArray& baFrame);
    // Whether the frame trace and the splitter's lines about what is kept are written:
    // asked for on the command line, and debug lines let through.
    bool traced() const;
    // A frame's trace line, its text already masked.
    void trace(const char* pcDirection, const QString& sFrame) const;
    // The received bytes of a splitter line, masked as the trace masks them.
    QString quoted(const QByteArray& bytes) const;
    bool connectReadyRead();
    // Length of the start line at `pos` (21 or 15), 0 when there is none, -1 when
    // more bytes are needed to tell.
    static int bannerAt(const QByteArray& buffer, int pos);

    // What the stack holds as this connection: it forwards to this object while it
    // lives and is kept by the tool side until the tool side has ended, so that a
    // layer still running after this object is gone finds nothing to call.
    std::shared_ptr<Transport> m_pTransport;
    YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback* m_pCallback = nullptr;
    QSerialPort* m_pSerialPort;
    CKNestLib* m_pKNestLib;
    QByteArray m_baPending;
    QByteArray m_baHeader;
    QByteArray m_baTrailer;
    QByteArray m_baFrame;
    std::atomic<bool> m_bProductionMode;
    std::atomic<bool> m_bPortConnected{false};
    Enum_DeviceType m_eDeviceType;
    bool m_bNoTrace = false;
    bool m_bDevMode = false;
    // The frames' text for the log lines, with the secrets' values masked.
    YarvStackImplementationPkg::FrameTraceMask m_mask;

    // Guards m_pCallback: a frame is handed over only while it is held.
    std::mutex m_callbackMutex;
    // The readyRead connection of the port.
    std::mutex m_connectionMutex;
    QMetaObject::Connection m_readConnection;
    // Bytes read on the port's thread, waiting for processDataRead; the gate says when
    // they go, so that the connection thread is woken once a frame, not once a read.
    std::mutex m_inboxMutex;
    QByteArray m_baInbox;
    FrameEndGate m_gate{MAX_FRAME};
    bool m_bReadPosted = false;
    // The port reported its line gone; told to the link layer once.
    bool m_bLineLost = false;
    bool m_bLineLossTold = false;
    // The open port's line, duplicated: the link layer's thread writes through it.
    std::mutex m_lineMutex;
    int m_iLine = -1;
    // Writes handed to the port's thread; open while its event loop runs.
    std::mutex m_writeMutex;
    std::condition_variable m_writeDone;
    bool m_bWritesOpen = false;
};
