#include "FrameTraceMask.h"
#include "FrameCodec.h"
#include "YarvTestSupport.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

using YarvStackImplementationPkg::FrameTraceMask;

namespace
{
using Bytes = std::vector<uint8_t>;

// The packet's frame, as the line carries it.
Bytes frame(const Bytes& packet)
{
    return yarvtest::frameOf(packet);
}
std::string sent(FrameTraceMask& mask, const Bytes& bytes)
{
    return mask.sent(bytes.data(), bytes.size());
}
std::string received(const FrameTraceMask& mask, const Bytes& bytes)
{
    return mask.received(bytes.data(), bytes.size());
}
std::string hexOf(const Bytes& bytes)
{
    return FrameTraceMask::hex(bytes.data(), bytes.size());
}
std::string masks(int count)
{
    return std::string(2 * static_cast<size_t>(count), '*');
}

// PC at 01, tool at 02. A write of "HMI PSet password" (220, task 27): offset 0, count
// 2, the values FF FF A5 C3 (a run of markers, stuffed), padding to the slot of 16.
const Bytes kWrite = {0x33, 0x02, 0x01, 0x51, 0x02, 0x0A, 0x1B, 0xDC, 0x00, 0x00, 0x02,
                      0x00, 0xFF, 0xFF, 0xA5, 0xC3, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
// A single write (task 20) of "HMI Calib. password" (221): one word.
const Bytes kSingleWrite = {0x33, 0x02, 0x01, 0x21, 0x01, 0x04, 0x14, 0xDD, 0x5E, 0xC0};
// A read of 220 (task 28, offset 0, size 2), and its answer: the first word 0C DC says
// an offset word follows, then the two data words.
const Bytes kRead = {0x33, 0x02, 0x01, 0x61, 0x01, 0x06, 0x1C, 0xDC, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
const Bytes kAnswer = {0x33, 0x01, 0x02, 0x61, 0x01, 0x08, 0x0C, 0xDC, 0x00, 0x00, 0x5E, 0x00, 0xA7, 0xC0};
// A write of "HMI Status" (219), no secret.
const Bytes kPlainWrite = {0x33, 0x02, 0x01, 0x71, 0x01, 0x08, 0x1B,
                           0xDB, 0x00, 0x00, 0x01, 0x00, 0x12, 0x34};
} // namespace

// The values a request writes to a secret reference, and those the tool answers to its
// read, show as masks with the rest of the packet and the checksum; every other frame,
// and the frame's start, as the line carries it.
TEST(FrameTraceMask, MasksTheValuesOfSecretReferencesOnly)
{
    FrameTraceMask mask;
    EXPECT_EQ(sent(mask, frame(kWrite)), "ffff33020151020a1bdc00000200" + masks(12) + "ffffff");
    EXPECT_EQ(sent(mask, frame(kSingleWrite)), "ffff33020121010414dd" + masks(4) + "ffffff");
    EXPECT_EQ(sent(mask, frame(kPlainWrite)), hexOf(frame(kPlainWrite)));
    // The read request shows whole; its answer does not.
    EXPECT_EQ(sent(mask, frame(kRead)), hexOf(frame(kRead)));
    EXPECT_EQ(received(mask, frame(kAnswer)), "ffff3301026101080cdc0000" + masks(6) + "ffffff");
    // Without the offset word, the data begin after the first word.
    Bytes single = kAnswer;
    single[6] = 0x13;
    EXPECT_EQ(received(mask, frame(single)), "ffff33010261010813dc" + masks(8) + "ffffff");
    // Another message id, or another device: not the answer to that read.
    Bytes other = kAnswer;
    other[3] = 0x71;
    EXPECT_EQ(received(mask, frame(other)), hexOf(frame(other)));
    other = kAnswer;
    other[2] = 0x03;
    EXPECT_EQ(received(mask, frame(other)), hexOf(frame(other)));
    // The next request under the same message id ends the secret exchange.
    Bytes plainRead = kRead;
    plainRead[7] = 0xDB;
    EXPECT_EQ(sent(mask, frame(plainRead)), hexOf(frame(plainRead)));
    EXPECT_EQ(received(mask, frame(kAnswer)), hexOf(frame(kAnswer)));
}

// A write cut into packets: its further packets carry only values.
TEST(FrameTraceMask, MasksTheFurtherPacketsOfASecretWrite)
{
    FrameTraceMask mask;
    const Bytes first = {0x33, 0x02, 0x01, 0x81, 0x09, 0x08, 0x1B, 0xDC, 0x00, 0x00, 0x02, 0x00, 0x11, 0x22};
    const Bytes second = {0x33, 0x02, 0x01, 0x82, 0x00, 0x02, 0x33, 0x44, 0x00, 0x00};
    EXPECT_EQ(sent(mask, frame(first)), "ffff3302018109081bdc00000200" + masks(4) + "ffffff");
    EXPECT_EQ(sent(mask, frame(second)), "ffff330201820002" + masks(6) + "ffffff");
    // The same further packet of a plain write shows whole.
    FrameTraceMask plain;
    Bytes plainFirst = first;
    plainFirst[7] = 0xDB;
    sent(plain, frame(plainFirst));
    EXPECT_EQ(sent(plain, frame(second)), hexOf(frame(second)));
}

// Received bytes cut anywhere, as the splitter's lines show them: a frame cut short is
// masked as far as it goes, and bytes outside frames show as they are.
TEST(FrameTraceMask, MasksReceivedBytesCutAnywhere)
{
    FrameTraceMask mask;
    sent(mask, frame(kRead));
    const Bytes whole = frame(kAnswer);
    const std::string masked = received(mask, whole);
    // Up to the first data byte nothing is hidden.
    const Bytes head(whole.begin(), whole.begin() + 12);
    EXPECT_EQ(mask.receivedBytes(head.data(), head.size()), hexOf(head));
    const Bytes cut(whole.begin(), whole.begin() + 14);
    EXPECT_EQ(mask.receivedBytes(cut.data(), cut.size()), hexOf(head) + masks(2));
    Bytes mixed = {0x01, 0x02};
    mixed.insert(mixed.end(), whole.begin(), whole.end());
    const Bytes plain = frame(kPlainWrite);
    mixed.insert(mixed.end(), plain.begin(), plain.end());
    mixed.insert(mixed.end(), whole.begin(), whole.begin() + 13);
    EXPECT_EQ(mask.receivedBytes(mixed.data(), mixed.size()),
              "0102" + masked + hexOf(plain) + hexOf(head) + masks(1));
    // A run of markers before a frame: the last two begin it.
    Bytes run = {0xFF, 0xFF, 0xFF};
    run.insert(run.end(), whole.begin(), whole.end());
    EXPECT_EQ(mask.receivedBytes(run.data(), run.size()), "ffffff" + masked);
}

// The references masked are those of the installed tables whose values are secrets.
TEST(FrameTraceMask, TheSecretReferencesAreThoseOfTheTables)
{
    int secrets = 0;
    for (const char* file : {"BatteryToolAlpRef_V57.xml", "BarcodeReaderAlpRef.xml", "UWBTrackerAlpRef.xml"})
    {
        TiXmlDocument document((yarvtest::sampleFolder() + file).c_str());
        ASSERT_TRUE(document.LoadFile()) << file;
        for (const TiXmlElement* reference = document.RootElement()->FirstChildElement("Reference");
             reference != nullptr; reference = reference->NextSiblingElement("Reference"))
        {
            std::string name = reference->Attribute("Name");
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const bool secret = name.find("password") != std::string::npos ||
                                name.find("key") != std::string::npos ||
                                name.find("secret") != std::string::npos;
            const int number = std::atoi(reference->Attribute("Number"));
            EXPECT_EQ(FrameTraceMask::isSecretReference(static_cast<uint8_t>(number)), secret)
                << file << " " << name;
            secrets += secret ? 1 : 0;
        }
    }
    EXPECT_EQ(secrets, 2);
}
