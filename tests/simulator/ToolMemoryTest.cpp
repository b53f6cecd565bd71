/*
 * Checks the tool memory's text form and the import of a tool type into that memory. One test
 * sends a filled memory through toText() and fromText() and compares both ends. The refusal tests
 * take the text before and after a failed call, so a reader that had applied the good lines ahead
 * of a bad one would be caught. The last tests look at single bytes of the configuration memory,
 * where values lie in the tool's own byte and bit order.
 */
#include "ToolMemory.h"
#include "ToolTypeImage.h"

#include <gtest/gtest.h>

TEST(ToolMemory, TextKeepsEverythingItHolds)
{
    ToolMemory memory = ToolMemory::defaults();
    memory.identity.deviceId = 0xBEEF;
    memory.identity.maxGicLength = 254;
    memory.references[90] = ToolMemory::Reference{4, {0x1234, 0xFFFF}};
    memory.checksums[4] = 0xA55A;
    // Two regions with a gap between them, 0x200 to 0x202 and 0x400 to 0x413, must come back as
    // two and not be joined or padded.
    memory.banks[3].push_back(ToolMemory::Region{0x200, Bytes{1, 2, 3}});
    memory.banks[3].push_back(ToolMemory::Region{0x400, Bytes(20, 9)});
    (*memory.configuration())[0x7FF] = 0x42;
    memory.stored[{0x52, 3}] = Bytes{0x00, 0x05, 0xAB, 0x12, 0x34};
    memory.journal.push_back(ToolMemory::JournalEntry{0x50, 0x0102, 100, 61, {0xCAFE, 0x0001}});

    // Built without defaults(), so the values checked below have to come from the text.
    ToolMemory back;
    std::string error;
    ASSERT_TRUE(back.fromText(memory.toText(), error)) << error;
    // Equal texts cover fields not checked one by one, but a field that toText() left out would be
    // missing on both sides. The direct checks below close that gap for the values set above.
    EXPECT_EQ(memory.toText(), back.toText());
    EXPECT_EQ(0xBEEF, back.identity.deviceId);
    EXPECT_EQ(2u, back.banks[3].size());
    EXPECT_EQ(0x42, (*back.configuration())[0x7FF]);
    EXPECT_EQ((std::vector<uint16_t>{0x1234, 0xFFFF}), back.references[90].words);
    EXPECT_EQ((Bytes{0x00, 0x05, 0xAB, 0x12, 0x34}), back.stored[std::make_pair(uint8_t(0x52), uint16_t(3))]);
    ASSERT_EQ(1u, back.journal.size());
    EXPECT_EQ(0x50, back.journal[0].kind);
    EXPECT_EQ(0x0102, back.journal[0].index);
    EXPECT_EQ(100, back.journal[0].reference);
    EXPECT_EQ(61, back.journal[0].offset);
    EXPECT_EQ((std::vector<uint16_t>{0xCAFE, 0x0001}), back.journal[0].words);
}

TEST(ToolMemory, RefusesTextItCannotRead)
{
    // Each message is compared whole, with lines counted from 1. In the overlap case the first
    // bank line fills addresses 0 and 1 and the next starts at 1. At FFFFFFFF the second byte
    // would need address 0x100000000, and index 70000 does not fit in 16 bits.
    const struct
    {
        const char* text;
        const char* error;
    } cases[] = {
        {"[tool]\ndevice-id=12345\n", "line 2: bad value for device-id"},
        {"[tool]\ncolour=blue\n", "line 2: unknown key colour"},
        {"[tool]\nmax-gic-length=7\n", "line 2: bad value for max-gic-length"},
        {"[garden]\n", "line 1: unknown section garden"},
        {"[references]\n300 group=0: 0001\n", "line 2: expected '<number> group=<group>: <words>'"},
        {"[references]\n20 group=0:\n", "line 2: a reference needs at least one word"},
        {"[bank 1]\n00000000: 01 02\n00000001: 03\n", "line 3: bank lines overlap"},
        {"[bank 1]\nFFFFFFFF: 01 02\n", "line 2: a bank line needs bytes within the 32-bit address space"},
        {"20=1\n", "line 1: line outside any section"},
        {"[stored]\n52: 00 04\n", "line 2: expected '<kind> <index>: <bytes>'"},
        {"[stored]\n52 70000: 00 04\n", "line 2: expected '<kind> <index>: <bytes>'"},
        {"[stored]\n52 1: 00 4G\n", "line 2: bad byte 4G"},
        {"[journal]\nkind=50 ref=100 at=0: 0001\n",
         "line 2: expected 'kind=<hex> index=<hex> ref=<number> at=<word>: <words>'"},
        {"[journal]\nkind=50 index=0 ref=100 at=0: XYZ\n", "line 2: bad word XYZ"},
    };
    for (const auto& c : cases)
    {
        ToolMemory memory = ToolMemory::defaults();
        const std::string before = memory.toText();
        std::string error;
        EXPECT_FALSE(memory.fromText(c.text, error)) << c.text;
        EXPECT_EQ(c.error, error) << c.text;
        EXPECT_EQ(before, memory.toText()) << c.text;
    }
}

TEST(ToolTypeImage, RefusesSourcesItCannotUse)
{
    // The first case has a valid Tool type ahead of the bad line, which must not be stored either.
    // A missing Tool type is known only once the whole text is read, so its message has no line
    // number.
    const struct
    {
        const char* text;
        const char* error;
    } cases[] = {
        {"[trame4]\nTool type=0C\nPretightening turns=0100\n", "line 3: bad value for Pretightening turns"},
        {"[trame2]\nApplicable firmware=040007\n[trame4]\nTool type=0C\n",
         "line 2: bad value for Applicable firmware"},
        {"[trame3]\nTurbo=0001\n", "line 2: unknown label Turbo"},
        {"[trame2]\nMaximum tool speed=04B0\n", "no Tool type"},
    };
    for (const auto& c : cases)
    {
        ToolMemory memory = ToolMemory::defaults();
        const std::string before = memory.toText();
        std::string error;
        EXPECT_FALSE(ToolTypeImage::applyText(c.text, memory, error)) << c.text;
        EXPECT_EQ(c.error, error) << c.text;
        EXPECT_EQ(before, memory.toText()) << c.text;
    }
}

TEST(ToolTypeImage, KeepsAMemoryWhoseBankOneHoldsOnlyPartOfTheConfiguration)
{
    ToolMemory memory;
    // These 16 bytes begin 0x400 into the configuration memory, which starts at 0x10000000, so the
    // bank is neither empty nor complete.
    memory.banks[1].push_back(ToolMemory::Region{0x10000400, Bytes(16, 7)});
    std::string error;
    EXPECT_FALSE(ToolTypeImage::applyText("[trame4]\nTool type=0C\n", memory, error));
    EXPECT_EQ("bank 1 holds only a part of the configuration memory", error);
    EXPECT_EQ(1u, memory.banks[1].size());
}

TEST(ToolTypeImage, StoresValuesInTheToolsForm)
{
    ToolMemory memory = ToolMemory::defaults();
    std::string error;
    ASSERT_TRUE(ToolTypeImage::applyText("[trame2]\nTool configuration=00000001\nOK buzzer=01020304\n"
                                         "[trame4]\nTool type=2A\nClutch slope rising threshold=FFFF8000\n"
                                         "[trame5]\nTool extended configuration=012C11223340\n",
                                         memory, error))
        << error;
    const Bytes& m = *memory.configuration();
    EXPECT_EQ(0x80, m[0x30]); // host bit 0 is tool bit 7
    // Unlike the flags above, this value keeps the byte order of its text and its bits are not
    // reversed.
    EXPECT_EQ((Bytes{1, 2, 3, 4}), Bytes(m.begin() + 0x20, m.begin() + 0x24));
    EXPECT_EQ(0x2A, m[0x69]);
    // The eight digits FFFF8000 are -32768 as a signed 32-bit number; the tool keeps the low 16
    // bits, high byte first.
    EXPECT_EQ((Bytes{0x80, 0x00}), Bytes(m.begin() + 0x6C, m.begin() + 0x6E));
    // Extended configuration: 012C big-endian, 11 22 33, and byte 9 host 40 (2-bit value 1) is tool 01.
    EXPECT_EQ((Bytes{0x01, 0x2C, 0x11, 0x22, 0x33, 0x01}), Bytes(m.begin() + 0x19C, m.begin() + 0x1A2));
    EXPECT_EQ((Bytes{0x00, 0x0E}), Bytes(m.begin() + 0x19A, m.begin() + 0x19C)); // block length 14
}
