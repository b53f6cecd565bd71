#include "BTFrameMotorParametersV32.h"

#include "BTFrameFields.h"
#include "MotorParameters.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace BTFrameFields;

namespace
{
enum class Encoding
{
    Real32,    // truncated to i32, both ways signed
    Real16,    // truncated to i16, both ways signed
    Current32, // amperes, through the tool's current units
    FullSpeed, // written as getFullSpeed, read back through the same scale
    Count16    // unsigned, low 16 bits written, zero-extended read
};

struct Field
{
    unsigned int offset;
    const char* name;
    Encoding encoding;
    double (MotorParameters::*getReal)() const;
    void (MotorParameters::*setReal)(double);
    std::uint32_t (MotorParameters::*getCount)() const;
    void (MotorParameters::*setCount)(std::uint32_t);
};

#define OVIK_REAL(offset, name, enc)                                                                         \
    {                                                                                                        \
        offset, #name, Encoding::enc, &MotorParameters::get##name, &MotorParameters::set##name, nullptr,     \
            nullptr                                                                                          \
    }
#define OVIK_COUNT(offset, name)                                                                             \
    {                                                                                                        \
        offset, #name, Encoding::Count16, nullptr, nullptr, &MotorParameters::get##name,                     \
            &MotorParameters::set##name                                                                      \
    }

// Offsets 4 to 119 of the newest layout, in block order.
const std::vector<Field>& motorFields()
{
    static const std::vector<Field> fields = {
        OVIK_REAL(4, PosPGain, Real32),
        OVIK_REAL(8, PosIGain, Real32),
        OVIK_REAL(12, PosControllerLimit, Real32),
        OVIK_REAL(16, SpeedPGain, Real32),
        OVIK_REAL(20, SpeedIGain, Real32),
        OVIK_REAL(24, SpeedDGain, Real32),
        OVIK_REAL(28, RotorInertia, Real32),
        OVIK_REAL(32, SpeedControllerLimit, Real32),
        OVIK_REAL(36, IQSetLimit, Current32),
        OVIK_REAL(40, IQPGain, Real32),
        OVIK_REAL(44, IQIGain, Real32),
        OVIK_REAL(48, PsiM, Real32),
        OVIK_REAL(52, RConst, Real32),
        OVIK_REAL(56, FRConst, Real32),
        OVIK_REAL(60, UQOutputLimit, Real32),
        OVIK_REAL(64, IDPGain, Real32),
        OVIK_REAL(68, IDIGain, Real32),
        OVIK_REAL(72, UDDecoup, Real32),
        OVIK_REAL(76, UDOutputLimit, Real32),
        OVIK_REAL(80, AngleSensorDelay, Real32),
        OVIK_REAL(84, TorquePGain, Real32),
        OVIK_REAL(88, TorqueIGain, Real32),
        OVIK_REAL(92, TorqueDGain, Real32),
        OVIK_REAL(96, TorqueControllerLimit, Real32),
        OVIK_REAL(100, TuneCurrent, Real32),
        OVIK_REAL(104, FullSpeed, FullSpeed),
        OVIK_REAL(108, PulseAngularShift, Real16),
        OVIK_COUNT(110, PulseFullSpeed),
        OVIK_COUNT(112, PulseFullSpeedLowVoltage),
        OVIK_REAL(114, PulseBackwardPower, Real16),
        OVIK_REAL(116, PulsePrevailingBackwardPower, Real16),
        OVIK_REAL(118, PulsePrevailingAngularShift, Real16),
    };
    return fields;
}

#undef OVIK_REAL
#undef OVIK_COUNT

unsigned int fieldSize(const Field& f)
{
    return (f.encoding == Encoding::Real16 || f.encoding == Encoding::Count16) ? 2 : 4;
}

// The value the build writes for a real field, before its conversion to an integer.
double realToSend(const Field& f, const MotorParameters& params, const ToolParameters& tool)
{
    switch (f.encoding)
    {
    case Encoding::Current32:
    {
        const double amperes = (params.*f.getReal)();
        if (!isFinite(amperes))
            return amperes;
        return roundToPrecision(static_cast<double>(tool.getTPMCurrent(amperes)), 0);
    }
    case Encoding::FullSpeed:
        return params.getFullSpeed();
    default:
        return (params.*f.getReal)();
    }
}

// The full speed whose getFullSpeed the build sends as the field again: at
// revision 3.2 the field is the full speed times 9.55, so it is divided back,
// nudged away from zero until the truncation gives the field (a plain quotient
// can fall just short of it). The other revisions carry it as it is.
double fullSpeedFromField(std::int32_t field, const MotorParameters& params)
{
    if (params.getRevision() != 3 || params.getRevisionMinor() != 2)
        return field;
    const double scale = 9.55;
    double v = field / scale;
    const double away =
        field < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    for (int step = 0; step < 8 && truncateToInt32(v * scale) != field; ++step)
        v = std::nextafter(v, away);
    return v;
}
} // namespace

bool BTFrameMotorParametersV32::build(RhpBinary& aBuffer, const MotorParameters& params,
                                      const ToolParameters& tool)
{
    static const Layout layout = {"BTFrameMotorParametersV32", 120, 108, ""};
    return buildBlock(layout, aBuffer, params, tool);
}

int BTFrameMotorParametersV32::extract(const RhpBinary& aBuffer, MotorParameters& params,
                                       const ToolParameters& tool)
{
    static const Layout layout = {"BTFrameMotorParametersV32", 120, 108,
                                  "Data size is not the expected one, aBuffer.getSize()="};
    return extractBlock(layout, aBuffer, params, tool);
}

bool BTFrameMotorParametersV32::buildBlock(const Layout& layout, RhpBinary& aBuffer,
                                           const MotorParameters& params, const ToolParameters& tool)
{
    unsigned char block[120] = {};
    putU16(block, params.getRevision());
    putU16(block + 2, params.getRevisionMinor());
    for (const Field& f : motorFields())
    {
        if (f.offset + fieldSize(f) > layout.fieldsEnd)
            break;
        unsigned char* at = block + f.offset;
        if (f.encoding == Encoding::Count16)
        {
            putU16(at, (params.*f.getCount)());
            continue;
        }
        const double v = realToSend(f, params, tool);
        if (!isFinite(v))
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, layout.source, "build", f.name << " is not a finite value");
            return false;
        }
        if (fieldSize(f) == 2)
            putU16(at, static_cast<std::uint16_t>(truncateToInt16(v)));
        else
            putU32(at, static_cast<std::uint32_t>(truncateToInt32(v)));
    }
    aBuffer.clear();
    aBuffer.append(block, layout.blockSize);
    return true;
}

int BTFrameMotorParametersV32::extractBlock(const Layout& layout, const RhpBinary& aBuffer,
                                            MotorParameters& params, const ToolParameters& tool)
{
    if (aBuffer.getSize() != layout.blockSize)
    {
        params.clear();
        KVR7_LOG_AT(*this, Loggable::ERROR, layout.source, "extract",
                    layout.sizeErrorMessage << aBuffer.getSize());
        return 8;
    }
    const unsigned char* block = aBuffer.getData();
    params.setRevision(getU16(block));
    params.setRevisionMinor(getU16(block + 2));
    for (const Field& f : motorFields())
    {
        if (f.offset + fieldSize(f) > layout.fieldsEnd)
            break;
        const unsigned char* at = block + f.offset;
        switch (f.encoding)
        {
        case Encoding::Count16:
            (params.*f.setCount)(getU16(at));
            break;
        case Encoding::Real16:
            (params.*f.setReal)(getI16(at));
            break;
        case Encoding::Current32:
            (params.*f.setReal)(roundToPrecision(tool.getITMCurrent(getI32(at)), 0));
            break;
        case Encoding::FullSpeed:
            // After the revisions: the scale depends on them.
            params.setFullSpeed(fullSpeedFromField(getI32(at), params));
            break;
        default:
            (params.*f.setReal)(getI32(at));
            break;
        }
    }
    return 0;
}
