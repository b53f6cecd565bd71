#include "ToolParameterReferences.h"

#include "FrameLog.h"
#include "ReferenceTable.h"
#include "ToolMemory.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace
{

using Words = std::vector<uint16_t>;

// The tool packs most references two bytes a word, the first byte high; these few
// carry their values in little-endian words, the first byte low.
bool littleEndianWords(const std::string& name)
{
    static const char* const names[] = {"ToolMaxTorque",
                                        "ToolMinTorque",
                                        "Releases",
                                        "OffsetCMT",
                                        "PulsesPerRevolution",
                                        "TemperatureLimits",
                                        "Standby delay",
                                        "ToolNominalTorque",
                                        "ToolMaxSpeed",
                                        "Tool Max Acceleration",
                                        "OffsetReference",
                                        "SpanReference",
                                        "MotorType",
                                        "HWVersion",
                                        "MotorTune",
                                        "ConsumedLifeTime",
                                        "TorqueAmplification",
                                        "Torque Filter frequency",
                                        "StartOffThreshold",
                                        "TorqueTransducerConfig",
                                        "AccessoriesConfiguration",
                                        "BootSW",
                                        "EEPROMRevision",
                                        "ToolbusConfiguration",
                                        "PulsePrevailingThreshold"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return name == n; });
}

// The reference's words from its bytes as the tool lays them out (missing bytes are 0).
void putBytes(ToolMemory& memory, const char* name, const std::vector<uint8_t>& bytes)
{
    Words& words = memory.references[referenceNumber(name)].words;
    const bool little = littleEndianWords(name);
    for (size_t i = 0; i < words.size(); ++i)
    {
        const uint8_t first = 2 * i < bytes.size() ? bytes[2 * i] : 0;
        const uint8_t second = 2 * i + 1 < bytes.size() ? bytes[2 * i + 1] : 0;
        words[i] = little ? static_cast<uint16_t>(first | (second << 8))
                          : static_cast<uint16_t>((first << 8) | second);
    }
}

void putText(ToolMemory& memory, const char* name, const char* text, size_t at = 0)
{
    Words& words = memory.references[referenceNumber(name)].words;
    std::vector<uint8_t> bytes(words.size() * 2, 0);
    for (size_t i = 0; i < words.size(); ++i)
    {
        bytes[2 * i] = static_cast<uint8_t>(words[i] >> 8);
        bytes[2 * i + 1] = static_cast<uint8_t>(words[i] & 0xFF);
    }
    for (size_t i = 0; text[i] != '\0' && at + i < bytes.size(); ++i)
    {
        bytes[at + i] = static_cast<uint8_t>(text[i]);
    }
    putBytes(memory, name, bytes);
}

std::vector<uint8_t> le16s(std::initializer_list<uint16_t> values)
{
    std::vector<uint8_t> bytes;
    for (uint16_t v : values)
    {
        bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    return bytes;
}

std::vector<uint8_t> be16s(std::initializer_list<uint16_t> values)
{
    std::vector<uint8_t> bytes;
    for (uint16_t v : values)
    {
        bytes.push_back(static_cast<uint8_t>(v >> 8));
        bytes.push_back(static_cast<uint8_t>(v & 0xFF));
    }
    return bytes;
}

std::vector<uint8_t> be32s(std::initializer_list<uint32_t> values)
{
    std::vector<uint8_t> bytes;
    for (uint32_t v : values)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
        {
            bytes.push_back(static_cast<uint8_t>(v >> shift));
        }
    }
    return bytes;
}

std::vector<uint8_t> floats(std::initializer_list<float> values)
{
    std::vector<uint8_t> bytes;
    for (float f : values)
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        for (int shift = 0; shift < 32; shift += 8)
        {
            bytes.push_back(static_cast<uint8_t>(bits >> shift));
        }
    }
    return bytes;
}

std::vector<uint8_t> motorTune()
{
    std::vector<uint8_t> block = le16s({1, 2, static_cast<uint16_t>(-12), 100, 4, 3});
    for (int i = 0; i < 64; ++i)
    {
        block.push_back(static_cast<uint8_t>(i * 3));
    }
    const std::vector<uint8_t> tail = le16s({1, 0, 0xE240, 0x0001}); // format 1, psiM 123456
    block.insert(block.end(), tail.begin(), tail.end());
    return block;
}

} // namespace

ToolParameterReferences::ToolParameterReferences(
    FrameLog& log, const std::vector<std::pair<std::string, unsigned>>& shortReferences,
    const std::vector<std::string>& refusedReferences)
    : m_log(log)
{
    for (const auto& entry : shortReferences)
    {
        m_short.emplace_back(referenceNumber(entry.first.c_str()), entry.second);
    }
    for (const std::string& name : refusedReferences)
    {
        m_refused.push_back(referenceNumber(name.c_str()));
    }
}

void ToolParameterReferences::seed(ToolMemory& memory)
{
    putText(memory, "Manufacturer", "O-Vik");
    putText(memory, "Model", "OVK-B 12");
    putText(memory, "SerialNumber", "B1230045");
    putText(memory, "UserComment", "line 4 station 2");
    putText(memory, "UserInformation1", "cell A");
    putBytes(memory, "ProductionDate", {0x15, 0x03, 0x20, 0x24});
    putBytes(memory, "BootSW", le16s({1, 2, 0x10}));
    putBytes(memory, "EEPROMRevision", le16s({0x0102}));
    // Battery family 4, type 3, motor and output turning the same way.
    putBytes(memory, "ToolType", {0x00, 0x04, 0x00, 0xC1});
    putBytes(memory, "ToolMaxTorque", le16s({450, 400, 0, 0}));
    putBytes(memory, "ToolMinTorque", le16s({50, 45}));
    putBytes(memory, "ToolNominalTorque", le16s({300, 280}));
    putBytes(memory, "ToolMaxSpeed", le16s({1200, 1000}));
    putBytes(memory, "Tool Max Acceleration", le16s({5000, 4000, 0, 0}));
    putBytes(memory, "GearRatio", be32s({125000, 10000, 0}));
    putBytes(memory, "MotorTune", motorTune());
    putBytes(memory, "Releases", le16s({0x0105}));
    putBytes(memory, "MotorType", le16s({2}));
    putBytes(memory, "StartOffThreshold", le16s({620, 248, 20, 640, 260, 10}));
    putBytes(memory, "HMI Status", {0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00});
    putBytes(memory, "HMI PSet password", be32s({1234}));
    putBytes(memory, "HMI Calib. password", be32s({98765}));
    putBytes(memory, "Standby delay", le16s({300}));
    putBytes(memory, "Torque Filter frequency", le16s({500, 250}));
    putBytes(memory, "HWSerialNumber", {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC});
    // A module of type 4 in the top bits of the first word.
    putBytes(memory, "CommModule", be32s({0x40000000, 0}));
    putBytes(memory, "TorqueTransducerConfig", le16s({1, 0}));
    putBytes(memory, "TorqueCurrent", floats({0.125f, 0.5f}));
    putBytes(memory, "TorqueAmplification", le16s({12, 34, 2048, 0, 0, 0}));
    putBytes(memory, "CalibrationValue", be32s({98304, 0}));        // 1.5
    putBytes(memory, "InitialCalibrationValue", be32s({81920, 0})); // 1.25
    putBytes(memory, "SpanReference", le16s({1000, 50, 0, 0}));
    putBytes(memory, "OffsetReference", le16s({100, 200, 0, 0}));
    putBytes(memory, "PulsesPerRevolution", le16s({4096}));
    putBytes(memory, "OffsetCMT", le16s({2048, 2050, 2100, 2110}));
    // Yellow, green, red, white and blue, the byte the tool keeps at 0x80, front red and
    // front green.
    putBytes(memory, "OutsignalsConfig", {0xFF, 0x80, 0x00, 0x40, 0xC0, 0x80, 0xFF, 0x10});
    // About 80 and 70 degrees on the 12-bit converter, 100 on the 8-bit one.
    putBytes(memory, "TemperatureLimits", le16s({225, 300, 223}));
    putText(memory, "MaintenanceAlarmText", "Gear box service");
    putText(memory, "MaintenanceAlarmText", "Angle head", 32);
    putBytes(memory, "MaintenanceAlarmThreshold", be32s({100000, 50000, 0}));
    putBytes(memory, "MaintenanceDate", {0x01, 0x06, 0x20, 0x25, 0x01, 0x12, 0x20, 0x25});
    putBytes(memory, "WarrantyDate", {0x31, 0x12, 0x20, 0x26});
    putBytes(memory, "HWVersion", le16s({0x0203}));
    putBytes(memory, "ToolbusConfiguration", le16s({0x0080}));
    putBytes(memory, "PulsePrevailingThreshold", le16s({125}));
    // Front light, display and selector; handle trigger and push start.
    putBytes(memory, "AccessoriesConfiguration", le16s({0x0003, 0x0000, 0x0005}));
    putBytes(memory, "AccessoriesParameters", be16s({0, 25000, 1, 9500, 600, 15, 30, 2}));
    putBytes(memory, "TighteningCounter", be32s({100000, 0}));
    putBytes(memory, "TorqueLastCalibrationDate", {0x10, 0x01, 0x20, 0x26});
    putBytes(memory, "TorqueNextCalibrationDate", {0x10, 0x01, 0x20, 0x27});
    putBytes(memory, "TightsAtCalibration", be32s({90000, 0}));
    putBytes(memory, "MaintenanceAlarmCounters", be32s({1200, 300, 0}));
    putBytes(memory, "TorqueMaxCounter", be32s({7, 42}));
    putBytes(memory, "WearParameters", be32s({500000, 400000, 300000, 200000}));
    putBytes(memory, "ConsumedLifeTime", le16s({10, 20, 30, 40}));
    putBytes(memory, "ElectronicsTemp", be16s({1000}));
    putText(memory, "Audio_Driver.Volume", "5");
}

uint8_t ToolParameterReferences::beforeRead(uint8_t number, Clock::time_point)
{
    for (const NamedReference& named : namedReferences())
    {
        if (named.number == number)
        {
            m_log.event("read ref=" + std::to_string(number) + " " + named.name);
        }
    }
    return std::find(m_refused.begin(), m_refused.end(), number) != m_refused.end() ? kRefusedRead : 0;
}

size_t ToolParameterReferences::answeredWords(uint8_t number, size_t requested)
{
    for (const auto& entry : m_short)
    {
        if (entry.first == number)
        {
            return std::min(requested, entry.second);
        }
    }
    return requested;
}
