#include "FrameEndGate.h"

#include <QByteArray>
#include <QList>
#include <gtest/gtest.h>

namespace
{

struct GateCase
{
    const char* name;
    QList<QByteArray> reads;
    // Whether the bytes taken up to each read are handed over after it.
    QList<bool> handed;
};

QList<QByteArray> byteByByte(const QByteArray& bytes)
{
    QList<QByteArray> reads;
    for (char c : bytes)
        reads.append(QByteArray(1, c));
    return reads;
}

QList<bool> lastOnly(int count)
{
    QList<bool> handed;
    for (int i = 0; i < count; ++i)
        handed.append(i + 1 == count);
    return handed;
}

const QByteArray frameA = QByteArray::fromHex("ffff33010203ff01a1b2ffffff");
const QByteArray frameB = QByteArray::fromHex("ffff2d0a0b0cffffff");

} // namespace

// The bytes of a frame under way stay on the port's thread until its trailer is in;
// what is not a frame's goes on as it is read.
TEST(FrameEndGate, HandsOverAFrameOnceItsTrailerIsIn)
{
    const QList<GateCase> cases = {
        {"frame byte by byte", byteByByte(frameA), lastOnly(frameA.size())},
        {"frame end and the next frame's start in one read",
         {frameA.left(5), frameA.mid(5) + frameB.left(4), frameB.mid(4, 2), frameB.mid(6)},
         {false, true, false, true}},
        {"trailer cut after its first marker",
         {frameA.left(frameA.size() - 2), frameA.right(2)},
         {false, true}},
        {"trailer and header run together",
         {frameA.left(frameA.size() - 3), QByteArray::fromHex("ffffffffff"), frameB.mid(2)},
         {false, true, true}},
        {"header alone", {frameB.left(2)}, {false}},
        {"markers beyond a header", {QByteArray::fromHex("ffffff")}, {true}},
        {"start line", {QByteArray("\r\nApp"), QByteArray("li Start\r\n")}, {true, true}},
        {"stray byte before a frame", {QByteArray::fromHex("01"), frameB}, {true, true}},
        {"lone marker then a stray byte",
         {QByteArray::fromHex("ff"), QByteArray::fromHex("02")},
         {false, true}},
    };
    for (const GateCase& c : cases)
    {
        FrameEndGate gate(64);
        QList<bool> handed;
        for (const QByteArray& read : c.reads)
        {
            const bool bHanded = gate.take(read.constData(), static_cast<size_t>(read.size()));
            if (bHanded)
                gate.handedOver();
            handed.append(bHanded);
        }
        EXPECT_EQ(handed, c.handed) << c.name;
    }
}

// A run without a trailer goes on once it reaches the limit; the cutting drops it, and
// what follows is a frame of its own again, held until its trailer.
TEST(FrameEndGate, ARunWithoutTrailerGoesOnAtTheLimitAndTheNextFrameIsHeldAgain)
{
    FrameEndGate gate(16);
    const QByteArray run = QByteArray::fromHex("ffff33") + QByteArray(12, '\x11');
    EXPECT_FALSE(gate.take(run.constData(), static_cast<size_t>(run.size())));
    EXPECT_TRUE(gate.take("\x11", 1));
    gate.handedOver();
    EXPECT_FALSE(gate.take(frameB.constData(), static_cast<size_t>(frameB.size() - 1)));
    EXPECT_TRUE(gate.take("\xff", 1));
}

// Bytes dropped in the middle of a frame: the line starts again between frames, so a
// start line that follows is not held as the rest of that frame.
TEST(FrameEndGate, AfterAResetTheLineStartsBetweenFrames)
{
    FrameEndGate gate(64);
    EXPECT_FALSE(gate.take(frameA.constData(), 6));
    gate.reset();
    EXPECT_TRUE(gate.take("\r\n", 2));
    gate.handedOver();
    // Without the reset the bytes after a frame's beginning are held.
    EXPECT_FALSE(gate.take(frameA.constData(), 6));
    EXPECT_FALSE(gate.take("\r\n", 2));
}
