// The serial-port thread's splitter, fed the bytes of the port in reads cut where the
// input says. Input: a count k (low four bits), k read lengths (each byte + 1), then
// the bytes of the port, cut into reads of those lengths in turn. Every frame handed
// to the link layer runs from its header FF FF to its first trailer FF FF FF, is at
// most MAX_FRAME bytes and comes from the bytes read; what waits is bounded; and
// below MAX_FRAME bytes the cuts change nothing of what is handed over.
#include "CKNestLib.h"
#include "CKNestSerialPortThread.h"
#include "QtHarness.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace
{

class Frames : public YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback
{
public:
    void connectionLost(int) override {}
    void communicationError(int) override {}
    void bytesReceived(const uint8_t* bytes, uint16_t length) override
    {
        frames.append(QByteArray(reinterpret_cast<const char*>(bytes), length));
    }
    uint16_t identity(uint16_t value) override { return value; }

    QList<QByteArray> frames;
};

class Lib : public CKNestLib
{
public:
    YarvStackSpecificationPkg::IYarvEthOverRs232ConnectionCallback*
    registerEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection*, uint8_t,
                                   uint16_t) override
    {
        return &callback;
    }
    void unregisterEthOverRs232Connection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection*) override {}

    Frames callback;
};

struct Split
{
    QList<QByteArray> frames;
    QByteArray pending;
};

Split split(const QList<QByteArray>& reads)
{
    Lib lib;
    Split result;
    {
        CKNestSerialPortThread thread(nullptr, "none", nullptr, &lib, true, DEVICE_TYPE_DOCK_CONNECTION);
        thread.registerConnection();
        for (const QByteArray& read : reads)
        {
            thread.processBytes(read);
            if (thread.pendingBytes().size() > CKNestSerialPortThread::MAX_FRAME)
            {
                abort();
            }
        }
        result.pending = thread.pendingBytes();
        thread.unregisterConnection();
    }
    result.frames = lib.callback.frames;
    return result;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzqt::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
    {
        return 0;
    }
    const size_t cuts = data[0] & 0x0F;
    if (size < 1 + cuts)
    {
        return 0;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1 + cuts), static_cast<int>(size - 1 - cuts));
    QList<QByteArray> reads;
    for (int pos = 0, i = 0; pos < bytes.size(); ++i)
    {
        const int length = cuts == 0 ? bytes.size() : data[1 + i % cuts] + 1;
        reads.append(bytes.mid(pos, length));
        pos += length;
    }

    const Split cut = split(reads);
    const QByteArray header(2, '\xFF');
    const QByteArray trailer(3, '\xFF');
    for (const QByteArray& frame : cut.frames)
    {
        if (frame.size() > CKNestSerialPortThread::MAX_FRAME || !frame.startsWith(header) ||
            frame.indexOf(trailer, 2) != frame.size() - 3 || !bytes.contains(frame))
        {
            abort();
        }
    }
    if (bytes.size() < CKNestSerialPortThread::MAX_FRAME)
    {
        const Split whole = split({bytes});
        if (whole.frames != cut.frames || whole.pending != cut.pending)
        {
            abort();
        }
    }
    return 0;
}
