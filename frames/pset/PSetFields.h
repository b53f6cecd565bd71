#pragma once

#include "ToolParameters.h"

#include <cstdint>
#include <optional>

class Loggable;

// Writes the fields of one operation into a PSet frame or step block: raw
// integers (their low bytes, as the layouts say) and engineering values through
// the tool's conversions. A value the field cannot hold (NaN, infinite, negative
// where the tool unit is unsigned, beyond the field's width) is not wrapped: the
// field is not written, one ERROR line names the offset, and ok() turns false so that
// the build fails. Offsets below 0 are fields the version lacks: nothing is written.
// Lives on the stack of one operation; allocates nothing. The torque, angle and time fields
// convert with the tool's conversions given (those of a build on a tool that does not change
// meanwhile), or else with ones taken from the tool when it is made.
class PSetFields
{
public:
    PSetFields(const Loggable& logger, const char* source, const char* operation, unsigned char* base,
               const ToolParameters& tool, bool torqueCoefficient,
               const ToolParameters::TPMConversions* conversions = nullptr);
    PSetFields(const PSetFields&) = delete;
    PSetFields& operator=(const PSetFields&) = delete;

    void u8(int offset, long value)
    {
        if (offset >= 0)
            pBase[offset] = static_cast<unsigned char>(value);
    }
    void u16(int offset, long value)
    {
        if (offset >= 0)
            store16(pBase + offset, static_cast<std::uint32_t>(value));
    }
    void u32(int offset, std::uint32_t value)
    {
        if (offset >= 0)
            store32(pBase + offset, value);
    }

    // The version's torque: times the tool's torque coefficient when it has one.
    void torque(int offset, double newtonMetres);
    // Without the torque coefficient, whatever the version.
    void torquePlain(int offset, double newtonMetres);
    void angle(int offset, double degrees);
    void time(int offset, double seconds);
    void time32(int offset, double seconds);
    void speed(int offset, double rpm);
    void current(int offset, double amperes);
    void ratio(int offset, double angleTorqueRatio);
    // A pulse amplitude (percent, truncated) times the motor's pulse full speed
    // at low voltage / 100; 0 for a tool without motor parameters.
    void pulseAmplitude(int offset, double percent);
    // A value truncated toward zero into 16 bits, read as signed or unsigned by the tool.
    void truncated16(int offset, double value);

    // The converted values themselves, for fields computed from them; 0 and a
    // failed check for a value the conversion cannot take.
    bool torqueValue(int offset, double newtonMetres, bool coefficient, std::uint32_t& out);
    bool angleValue(int offset, double degrees, std::uint32_t& out);
    bool timeValue(int offset, double seconds, std::int32_t& out);
    bool speedValue(int offset, double rpm, std::int32_t& out);

    // Logs the value of a field that cannot be written and fails the operation.
    void reject(int offset, double value);
    bool ok() const { return bOk; }
    unsigned char* base() const { return pBase; }
    const ToolParameters& tool() const { return rTool; }

    static void store16(unsigned char* p, std::uint32_t value)
    {
        p[0] = static_cast<unsigned char>(value >> 8);
        p[1] = static_cast<unsigned char>(value);
    }
    static void store32(unsigned char* p, std::uint32_t value)
    {
        p[0] = static_cast<unsigned char>(value >> 24);
        p[1] = static_cast<unsigned char>(value >> 16);
        p[2] = static_cast<unsigned char>(value >> 8);
        p[3] = static_cast<unsigned char>(value);
    }
    static std::uint16_t load16(const unsigned char* p);

private:
    const Loggable& rLogger;
    const char* pSource;
    const char* pOperation;
    unsigned char* pBase;
    const ToolParameters& rTool;
    double rCoefficient;
    bool bOk = true;
    std::optional<ToolParameters::TPMConversions> oOwnConversions;
    const ToolParameters::TPMConversions& rConversions;
};
