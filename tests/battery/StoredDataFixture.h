#pragma once

// The simulated tool with stored items written by hand, the stack and one tool session,
// and the simulator's log of the reference requests it carried out.
#include "ManagerOverSimulator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#ifdef OVIK_DOCK_SIM

namespace storeddatatest
{

using BatteryToolYarvDeviceManagerImplementationPkg::BatteryToolManagerYarvSession;

using Bytes = std::vector<uint8_t>;

// CRC-16/KERMIT, as the tool seals its frames.
inline uint16_t kermit(const Bytes& bytes, size_t length)
{
    uint16_t crc = 0;
    for (size_t i = 0; i < length; ++i)
    {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
        {
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0x8408) : static_cast<uint16_t>(crc >> 1);
        }
    }
    return crc;
}

// [size][payload][CRC] over `size` bytes, the payload already in place.
inline Bytes sealed(Bytes frame)
{
    const size_t size = frame.size();
    frame[0] = uint8_t(size >> 8);
    frame[1] = uint8_t(size);
    const uint16_t crc = kermit(frame, size - 2);
    frame[size - 2] = uint8_t(crc >> 8);
    frame[size - 1] = uint8_t(crc);
    return frame;
}

// Each byte as two upper-case digits, after a blank unless `spaced` is false.
inline std::string hexBytes(const Bytes& bytes, bool spaced = true)
{
    std::string text;
    char byte[4];
    for (uint8_t b : bytes)
    {
        std::snprintf(byte, sizeof byte, spaced ? " %02X" : "%02X", b);
        text += byte;
    }
    return text;
}

// A reference line of the memory file from bytes, two to a word, high byte first.
inline std::string referenceLine(int number, const Bytes& bytes)
{
    std::string line = std::to_string(number) + " group=0:";
    char word[8];
    for (size_t i = 0; i < bytes.size(); i += 2)
    {
        std::snprintf(word, sizeof word, " %02X%02X", bytes[i], i + 1 < bytes.size() ? bytes[i + 1] : 0);
        line += word;
    }
    return line + "\n";
}

inline void putBE32(Bytes& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes[at + i] = uint8_t(value >> (24 - 8 * i));
    }
}

inline void putLE32(Bytes& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes[at + i] = uint8_t(value >> (8 * i));
    }
}

// The whole reference as the session reads it back, each byte as two digits after a blank.
inline std::string referenceBytes(BatteryToolManagerYarvSession& session, const char* name)
{
    OctetData d;
    if (!session.readAlpReference(name, d, 0, 0))
    {
        return "unread";
    }
    return hexBytes(Bytes(d.getData(), d.getData() + d.getSize()));
}

inline std::string captured(const std::function<void()>& action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

// The simulator with its stored items, the stack and one tool session with the adapter
// of the given API version and the installed reference table.
struct StoredDataOnSimulator : batmgrtest::ToolSessionOverSimulator
{
    StoredDataOnSimulator(const std::string& stored, const std::string& references = "",
                          std::vector<std::string> options = {}, int api = 57, int checksumCheckPeriod = 1300)
    {
        ready = yarvtest::writeMemoryWithReferences(OVIK_DOCK_SIM, memory, references);
        std::ofstream(memory, std::ios::app) << "[stored]\n" << stored;
        copyInstalledTable();
        checkPeriod = checksumCheckPeriod;
        if (connect(options))
        {
            session->updateAlpRefXMLFile(57);
            session->init();
            session->instanciateBatteryToolAPIAdapter(static_cast<uint32_t>(api));
        }
        ready = ready && session != nullptr;
    }

    // The reference requests the simulator carried out so far ("read 130 0 8",
    // "write 130 0: 004D 0001"), from its log.
    std::vector<std::string> requests() const { return yarvtest::simulatorFileLines(log); }
    // Those after the first `from`.
    std::vector<std::string> requestsFrom(size_t from) const
    {
        const std::vector<std::string> all = requests();
        return std::vector<std::string>(all.begin() + static_cast<long>(std::min(from, all.size())),
                                        all.end());
    }
    std::string memoryText() const
    {
        syncFiles();
        return batmgrtest::readWholeFile(memory);
    }
};

// A list marker: four big-endian words.
inline Bytes marker(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    Bytes bytes(16);
    putBE32(bytes, 0, a);
    putBE32(bytes, 4, b);
    putBE32(bytes, 8, c);
    putBE32(bytes, 12, d);
    return bytes;
}

} // namespace storeddatatest

#endif
