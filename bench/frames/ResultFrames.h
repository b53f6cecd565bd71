#pragma once

// V57 result and V56 curve frames built by hand as the tool writes them, every field a value of
// its own (signed fields below 0, numbers with a high byte, a calibration, divisor and accessory
// coefficient that are not 1, LEDs beside one of the other state), sealed with the tests' bitwise
// CRC-16/KERMIT, and the check of what a reader gives for them against those values converted by
// hand: never by a reader of frames or the product's checksum.
#include "ActionResult.h"
#include "BTPartialFrameDateTimeV32.h"
#include "BitwiseKermit.h"
#include "Curve.h"
#include "Result.h"
#include "SpindleActionResult.h"
#include "SpindleActionTrend.h"
#include "SpindleParams.h"
#include "TightCode.h"
#include "TighteningResult.h"
#include "TighteningResultByStep.h"
#include "TighteningStepResultBySpindle.h"
#include "TimeValue.h"
#include "ToolCharacteristics.h"
#include "ToolParameters.h"
#include "UniqueIdentifier.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace resultframes
{
inline void put16(std::vector<std::uint8_t>& f, std::size_t at, unsigned v)
{
    f[at] = static_cast<std::uint8_t>(v >> 8);
    f[at + 1] = static_cast<std::uint8_t>(v);
}
inline void put32(std::vector<std::uint8_t>& f, std::size_t at, std::uint32_t v)
{
    put16(f, at, v >> 16);
    put16(f, at + 2, v & 0xFFFF);
}
// The removable accessory both frames carry: calibration coefficient 1.25, torque-current
// coefficient 1, gear ratio 1, efficiency 1.
inline void accessory(std::vector<std::uint8_t>& f, std::size_t at)
{
    put32(f, at, 81920);
    put32(f, at + 4, 65536);
    put32(f, at + 8, 10000);
    put16(f, at + 12, 10000);
}
inline void seal(std::vector<std::uint8_t>& f)
{
    put16(f, 0, static_cast<unsigned>(f.size()));
    put16(f, f.size() - 2, bitwisekermit::kermit(f.data(), f.size() - 2));
}
inline void guid(std::vector<std::uint8_t>& f, std::size_t at, std::uint32_t seed)
{
    for (std::uint32_t w = 0; w < 4; ++w)
        put32(f, at + 4 * w, seed + 0x01010101u * w);
}

// The date both frames carry, written as the tool writes it.
inline TimeValue frameDate()
{
    TimeValue t;
    t.setFromCalendar(14, 3, 2026, 15, 9, 26);
    return t;
}
inline void date(std::vector<std::uint8_t>& f, std::size_t at)
{
    struct Writer : BTPartialFrameDateTimeV32
    {
    } writer;
    TimeValue t = frameDate();
    writer.buildDateTime(f.data() + at, &t);
}

inline double torqueOf(double raw, double calibration)
{
    return raw * calibration / 1536.0;
}

// The tool the frames are read for, behind an accessory of ratio 1: its gear ratio and maximum
// torque, its tightening unit and spindle. Tool units converted by hand.
struct ToolUnits
{
    double gear = 10.0;
    double maxTorque = 50.0;
    unsigned tightUnit = 3;
    unsigned spindle = 2;

    double angleOf(double raw) const { return raw * 360.0 / gear / 4096.0; }
    double torqueRateOf(double raw, double calibration) const
    {
        return torqueOf(raw, calibration) / 65536.0 / angleOf(1);
    }
};

// A battery tool of the units' gear ratio and maximum torque.
inline void makeTool(ToolParameters& tool, const ToolUnits& u)
{
    tool.getItsToolCharacteristics()->setTToolFamily(4);
    tool.getItsToolCharacteristics()->setRGearRatio(u.gear);
    tool.getItsToolCharacteristics()->setRToolMaximumTorque(u.maxTorque);
}
// The result's calibration: 3.2 / 2 times the accessory's 1.25, not the tool's own.
constexpr double kResultCalibration = 3.2 / 2.0 * 1.25;

// Each step record's fields, in tool units, distinct from field to field and from step to
// step, with signed fields below 0 where the frame reads them signed.
struct StepRecord
{
    explicit StepRecord(unsigned i) : i(i) {}
    unsigned i;
    std::uint32_t id() const { return 100 + i; }
    std::uint32_t type() const { return i + 1; } // 1 to 10: each a control and strategy of its own
    int stopSource() const { return static_cast<int>(i) + 1; }
    bool reported() const { return i % 2 == 0; }
    // Flags 15 to 20: bit k of this byte is flag k.
    unsigned flags() const { return (0x2Au ^ (i * 7u)) & 0x3Fu; }
    std::int32_t angle2nd1() const { return 1100 + static_cast<int>(i); }
    std::int32_t angle2nd2() const { return -1200 - static_cast<int>(i); }
    std::int32_t angle() const { return 130000 + 1000 * static_cast<int>(i); }
    std::int16_t torque() const { return static_cast<std::int16_t>(2100 + i); }
    std::int16_t current() const { return static_cast<std::int16_t>(-220 - static_cast<int>(i)); }
    std::int32_t overallAngle() const { return 140000 + 7 * static_cast<int>(i); }
    std::uint16_t overallTime() const { return static_cast<std::uint16_t>(230 + i); }
    std::int32_t rundownAngle() const { return -1500 - static_cast<int>(i); }
    std::int32_t plasticAngle() const { return 1600 + 3 * static_cast<int>(i); }
    std::int16_t torqueOffset() const { return static_cast<std::int16_t>(-240 - static_cast<int>(i)); }
    std::uint16_t time() const { return static_cast<std::uint16_t>(250 + i); }
    std::uint16_t meanTorque() const
    {
        return static_cast<std::uint16_t>(0xFF00 + i);
    } // unsigned: C is not 0
    std::uint16_t minTorque() const { return static_cast<std::uint16_t>(0x8100 + i); }
    std::uint16_t maxTorque() const { return static_cast<std::uint16_t>(2700 + i); }
    int resultType() const
    {
        const int types[6] = {0, 1, 2, 3, 4, -1};
        return types[i % 6];
    }
    std::int16_t minTorqueRate() const { return static_cast<std::int16_t>(280 + i); }
    std::int16_t maxTorqueRate() const { return static_cast<std::int16_t>(2900 + i); }
    std::int16_t torqueRate() const { return static_cast<std::int16_t>(-300 - static_cast<int>(i)); }
    std::int16_t pulses() const { return static_cast<std::int16_t>(310 + i); }
    std::int32_t gyroAngle() const { return -1700 - 5 * static_cast<int>(i); }
    // Trend k of the twelve, -3 to 3.
    int trend(unsigned k) const { return static_cast<int>((3 * k + i) % 7) - 3; }

    void write(std::vector<std::uint8_t>& f, std::size_t r) const
    {
        put32(f, r + 1, id());
        put32(f, r + 5, type());
        f[r + 9] = static_cast<std::uint8_t>(stopSource());
        f[r + 10] = reported() ? 1 : 0;
        for (unsigned k = 0; k < 6; ++k)
            f[r + 15 + k] = static_cast<std::uint8_t>((flags() >> k) & 1u);
        put32(f, r + 21, static_cast<std::uint32_t>(angle2nd1()));
        put32(f, r + 25, static_cast<std::uint32_t>(angle2nd2()));
        put32(f, r + 29, static_cast<std::uint32_t>(angle()));
        put16(f, r + 33, static_cast<std::uint16_t>(torque()));
        put16(f, r + 35, static_cast<std::uint16_t>(current()));
        put32(f, r + 37, static_cast<std::uint32_t>(overallAngle()));
        put16(f, r + 41, overallTime());
        put32(f, r + 43, static_cast<std::uint32_t>(rundownAngle()));
        put32(f, r + 47, static_cast<std::uint32_t>(plasticAngle()));
        put16(f, r + 51, static_cast<std::uint16_t>(torqueOffset()));
        put16(f, r + 53, time());
        put16(f, r + 55, meanTorque());
        put16(f, r + 57, minTorque());
        put16(f, r + 59, maxTorque());
        f[r + 61] = static_cast<std::uint8_t>(resultType());
        put16(f, r + 62, static_cast<std::uint16_t>(minTorqueRate()));
        put16(f, r + 64, static_cast<std::uint16_t>(maxTorqueRate()));
        put16(f, r + 66, static_cast<std::uint16_t>(torqueRate()));
        put16(f, r + 68, static_cast<std::uint16_t>(pulses()));
        put32(f, r + 70, static_cast<std::uint32_t>(gyroAngle()));
        for (unsigned k = 0; k < 12; ++k)
            f[r + 74 + k] = static_cast<std::uint8_t>(trend(k));
    }
};

// Result header and summary values.
constexpr std::uint32_t kResultGuid = 0x10203040, kApResultGuid = 0x21324354, kPsetGuid = 0x32435465,
                        kCurveGuid = 0x43546576;
constexpr std::uint32_t kIdRes = 4711, kAdditionalId = 0xA5A50001;
// Header numbers with a high byte of their own, so that a byte lost or swapped shows.
constexpr unsigned kAssemblyProcess = 0x0111, kCycle = 0x0217, kBatchCount = 0x031D, kBatchCountNok = 0x041F,
                   kBatchSize = 0x0525;

// Which result a frame holds: its number (its result number, additional number and
// identifiers step with it), its LED word, and how many steps and tight codes it has.
struct ResultSpec
{
    std::uint32_t number = 0;
    unsigned leds = 0x5; // green and red: each LED beside one of the other state
    unsigned steps = 10;
    unsigned codes = 10;

    std::uint32_t seed(std::uint32_t base) const { return base + 16 * number; }
    // Where the tight codes' count lies, after the steps; the custom block follows the codes.
    std::size_t codesAt() const { return 218 + 86 * steps; }
    std::size_t customAt() const { return codesAt() + 2 + 30 * codes; }
    std::size_t size() const { return customAt() + 512 + 2; }
};

// A V57 tightening result as the tool writes it; the largest with the default spec (1,894 bytes).
inline std::vector<std::uint8_t> resultFrame(const ResultSpec& spec)
{
    std::vector<std::uint8_t> f(spec.size(), 0);
    guid(f, 2, spec.seed(kResultGuid));
    date(f, 18);
    put32(f, 26, kIdRes + spec.number);
    put32(f, 30, kAdditionalId + spec.number);
    put16(f, 34, 1);
    guid(f, 36, spec.seed(kApResultGuid));
    guid(f, 52, spec.seed(kPsetGuid));
    guid(f, 68, spec.seed(kCurveGuid));
    put16(f, 84, kAssemblyProcess);
    put16(f, 86, kCycle);
    f[88] = 3;    // batch status
    f[89] = 0xFF; // general status -1
    put16(f, 90, kBatchCount);
    put16(f, 92, kBatchCountNok);
    put16(f, 94, kBatchSize);
    put16(f, 96, spec.leds);
    put32(f, 98, static_cast<std::uint32_t>(3.2 * 65536 + 0.5));
    put32(f, 102, 2 * 65536);
    accessory(f, 106);
    put16(f, 128, spec.steps);
    f[130] = 5;            // stop source
    f[131] = 1;            // report
    f[148] = 1;            // cycle start torque reached
    put16(f, 200, 0xFFF9); // pulse count -7
    for (unsigned i = 0; i < spec.steps; ++i)
        StepRecord(i).write(f, 218 + 86 * i);
    put16(f, spec.codesAt(), spec.codes);
    for (unsigned k = 0; k < spec.codes; ++k)
    {
        const std::string code = "TIGHT-" + std::to_string(k + 1) + std::string(k, 'x');
        std::memcpy(&f[spec.codesAt() + 2 + 30 * k], code.data(), code.size());
    }
    const std::size_t custom = spec.customAt();
    put16(f, custom, 512);
    put16(f, custom + 18, 1);
    put16(f, custom + 510, bitwisekermit::kermit(&f[custom], 510));
    seal(f);
    return f;
}

// A point of the curve in tool units, distinct from field to field and from point to point;
// the speed changes sign from one point to the next, so that it is read signed.
struct CurvePoint
{
    explicit CurvePoint(unsigned i) : i(static_cast<int>(i)) {}
    int i;
    std::int16_t torque() const { return static_cast<std::int16_t>(3 * i - 2999); }
    std::int32_t angle() const { return 7 * i + 100000; }
    std::int16_t current() const { return static_cast<std::int16_t>(-(i + 11)); }
    std::int16_t speed() const { return static_cast<std::int16_t>((i % 2 == 0 ? 1 : -1) * (2 * i + 13)); }
    std::int32_t overallAngle() const { return 100 * i - 50000; }
    int ctrlMarker() const { return i % 7; }
    int mntrMarker() const { return (3 * i) % 11; }
};

constexpr std::uint32_t kCurveFrameGuid = 0xC0FFEE01, kCurvePsetGuid = 0xB0B0B001,
                        kCurveResultGuid = 0xA0A0A001;
// The curve's torque coefficient: 3 / 2 times the accessory's 1.25.
constexpr double kCurveCoefficient = 3.0 / 2.0 * 1.25;

// Which curve a frame holds: its number (its identifiers and curve number step with it), its
// points and its global report.
struct CurveSpec
{
    std::uint32_t number = 0;
    unsigned points = 2000;
    bool globalReport = true;

    std::uint32_t seed(std::uint32_t base) const { return base + 16 * number; }
};

// A V56 curve frame as the tool writes it.
inline std::vector<std::uint8_t> curveFrame(const CurveSpec& spec)
{
    const unsigned ring = spec.points * 16;
    std::vector<std::uint8_t> f(514 + ring, 0);
    guid(f, 2, spec.seed(kCurveFrameGuid));
    date(f, 18);
    put16(f, 26, 1);
    guid(f, 28, spec.seed(kCurvePsetGuid));
    guid(f, 44, spec.seed(kCurveResultGuid));
    put16(f, 60, 0x0629); // assembly process
    put16(f, 62, 0x072B); // PSet
    f[65] = spec.globalReport ? 1 : 0;
    put32(f, 66, 3 * 65536);
    put32(f, 70, 2 * 65536);
    accessory(f, 74);
    put16(f, 96, spec.points);
    put16(f, 100, ring);
    put16(f, 102, 0x1234);
    put16(f, 144, spec.points);
    put16(f, 146, spec.points + 1);
    put16(f, 148, 3);                  // start step
    put16(f, 150, 768);                // start torque
    put16(f, 152, 250);                // record time
    put16(f, 156, 4);                  // point duration
    put32(f, 158, 4099 + spec.number); // curve number
    put32(f, 162, 1234);               // time elapsed
    for (unsigned i = 0; i < spec.points; ++i)
    {
        const CurvePoint p(i);
        const std::size_t at = 512 + 16 * i;
        put16(f, at, static_cast<std::uint16_t>(p.torque()));
        put32(f, at + 2, static_cast<std::uint32_t>(p.angle()));
        put16(f, at + 6, static_cast<std::uint16_t>(p.current()));
        put16(f, at + 8, static_cast<std::uint16_t>(p.speed()));
        put32(f, at + 10, static_cast<std::uint32_t>(p.overallAngle()));
        f[at + 14] = static_cast<std::uint8_t>(p.ctrlMarker());
        f[at + 15] = static_cast<std::uint8_t>(p.mntrMarker());
    }
    put16(f, 104, bitwisekermit::kermit(&f[512], ring, 0x1234));
    seal(f);
    return f;
}

// Whether a value read is the one written, in the float the result keeps.
inline bool same(double read, double written)
{
    return std::fabs(read - written) <= 1e-5 * std::max(1.0, std::fabs(written));
}

// The first difference met, by name: "what [index] is read, the frame gives written". The
// frames' own checksum comes first: sealed by a CRC that misses its check value, a reader
// with the same fault in its checksum would pass.
class Differences
{
public:
    Differences()
    {
        holds(bitwisekermit::givesCheckValue(),
              "the frames' CRC-16/KERMIT does not give its check value 0x2189 for \"123456789\"");
    }
    void value(const std::string& what, double read, double written)
    {
        if (m_first.empty() && !same(read, written))
        {
            char text[200];
            std::snprintf(text, sizeof text, "%s is %.9g, the frame gives %.9g", what.c_str(), read, written);
            m_first = text;
        }
    }
    void text(const std::string& what, const std::string& read, const std::string& written)
    {
        if (m_first.empty() && read != written)
            m_first = what + " is \"" + read + "\", the frame gives \"" + written + "\"";
    }
    void guid(const std::string& what, const UniqueIdentifier* read, std::uint32_t seed)
    {
        if (read == nullptr)
        {
            if (m_first.empty())
                m_first = what + " is missing";
            return;
        }
        const std::uint32_t parts[4] = {read->getGuidPart1(), read->getGuidPart2(), read->getGuidPart3(),
                                        read->getGuidPart4()};
        for (std::uint32_t w = 0; w < 4; ++w)
            value(what + " word " + std::to_string(w + 1), parts[w], seed + 0x01010101u * w);
    }
    bool holds(bool condition, const std::string& what)
    {
        if (m_first.empty() && !condition)
            m_first = what;
        return condition;
    }
    const std::string& first() const { return m_first; }

private:
    std::string m_first;
};

// Where the caller's result differs from what resultFrame(spec) wrote, field by field, read
// for the tool `u`; empty when it holds them all.
inline std::string differenceFromResult(Result& result, const ResultSpec& spec, const ToolUnits& u)
{
    Differences d;
    d.guid("result identifier", result.getItsUid(), spec.seed(kResultGuid));
    d.value("end time", static_cast<double>(result.getTimeEnd().getSeconds()),
            static_cast<double>(frameDate().getSeconds()));
    d.value("start time", static_cast<double>(result.getTimeBegining().getSeconds()),
            static_cast<double>(frameDate().getSeconds()));
    d.value("result number", result.getUiIdRes(), kIdRes + spec.number);
    d.value("additional number", result.getUiAdditionalId(), kAdditionalId + spec.number);
    d.value("tightening unit", result.getUiIdTightStation(), u.tightUnit);
    d.guid("assembly process result identifier", result.getItsUid_APRes(), spec.seed(kApResultGuid));
    d.guid("curve identifier", result.getItsUid_CrvRes(u.spindle), spec.seed(kCurveGuid));
    d.value("assembly process", result.getUiIdAP(), kAssemblyProcess);
    d.value("batch status", result.getTenumBatchStatus(), 3);
    d.value("general status", result.getTenumGeneralStatus(), -1);
    d.value("batch count", result.getUiBatchCount(), kBatchCount);
    d.value("batch NOK count", result.getUiBatchCountNOK(), kBatchCountNok);
    d.value("batch size", result.getUiBatchSize(), kBatchSize);
    LedState* leds = result.getItsLedState(u.spindle);
    if (d.holds(leds != nullptr, "no LED state for the spindle"))
    {
        d.value("green LED", leds->getBGreenLedState(), spec.leds & 1);
        d.value("yellow LED", leds->getBYellowLedState(), (spec.leds >> 1) & 1);
        d.value("red LED", leds->getBRedLedState(), (spec.leds >> 2) & 1);
        d.value("fourth LED", leds->getBFourthLedState(), (spec.leds >> 3) & 1);
    }
    TighteningResult* tightening = result.getTighteningResult();
    if (!d.holds(tightening != nullptr, "no tightening result"))
        return d.first();
    d.guid("PSet identifier", tightening->getItsUid_PsetPar(), spec.seed(kPsetGuid));
    d.value("cycle", tightening->getUiCycleId(), kCycle);
    d.value("cycle start torque reached", tightening->getBIsCycleStartTorqueReached(), 1);
    TighteningResultBySpindle* spindle = tightening->getItsTighteningResultBySpindle(u.spindle);
    if (!d.holds(spindle != nullptr, "no spindle result"))
        return d.first();
    d.value("spindle's report", spindle->getTReport(), 1);
    d.value("spindle's stop source", spindle->getTStopSource(), 5);
    d.value("spindle's pulse count", spindle->getIPulseCount(), -7);
    const std::vector<TighteningResultByStep*> steps = tightening->getItsTighteningResultByStep();
    d.value("step count", static_cast<double>(steps.size()), spec.steps);
    for (unsigned i = 0; i < steps.size() && i < spec.steps && d.first().empty(); ++i)
    {
        const StepRecord w(i);
        const std::string at = "step " + std::to_string(i + 1) + " ";
        d.value(at + "identifier", steps[i]->getIIdStep(), w.id());
        const std::vector<TighteningStepResultBySpindle*> spindles =
            steps[i]->getItsTighteningStepResultBySpindle();
        if (!d.holds(spindles.size() == 1,
                     at + "has " + std::to_string(spindles.size()) + " spindle results"))
            break;
        const TighteningStepResultBySpindle* byStep = spindles[0];
        d.value(at + "spindle", byStep->getISpindleID(), u.spindle);
        d.value(at + "report", byStep->getTighteningReportStatus(), w.reported() ? 1 : -1);
        d.value(at + "display decimals", byStep->getUiNbDigit(), getNbDisplayDecimals(u.maxTorque));
        if (i + 1 == spec.steps)
            d.holds(spindle->getItsRefStepResult() == byStep &&
                        tightening->getItsLastExecutedStepResultBySpindle(u.spindle) == byStep,
                    "the last step is not the spindle's reference and last executed step");
        const SpindleActionResult* a = byStep->getItsSpindleActionResult();
        const double c = kResultCalibration;
        const bool flags[6] = {a->getBCycleLastStep(), a->getBCycleStartTorque(),
                               a->getBRehit(),         a->getBRemoveFastenerTorqueLimit(),
                               a->getBSlipOff(),       a->getBStickSlip()};
        const char* flagNames[6] = {"last step", "cycle start torque",
                                    "rehit",     "remove fastener torque limit",
                                    "slip-off",  "stick-slip"};
        for (unsigned k = 0; k < 6; ++k)
            d.value(at + flagNames[k], flags[k], (w.flags() >> k) & 1u);
        d.value(at + "2nd part angle 1", a->getR2ndPartAngle1(), u.angleOf(w.angle2nd1()));
        d.value(at + "2nd part angle 2", a->getR2ndPartAngle2(), u.angleOf(w.angle2nd2()));
        d.value(at + "angle", a->getRAngle(), u.angleOf(w.angle()));
        d.value(at + "torque", a->getRTorque(), torqueOf(w.torque(), c));
        d.value(at + "current", a->getRCurrent(), w.current() / 10.905);
        d.value(at + "overall angle", a->getROverallAngle(), u.angleOf(w.overallAngle()));
        d.value(at + "overall time", a->getROverallTime(), w.overallTime() / 100.0);
        d.value(at + "rundown angle", a->getRRundownAngle(), u.angleOf(w.rundownAngle()));
        d.value(at + "plastic angle", a->getRPlasticAngle(), u.angleOf(w.plasticAngle()));
        d.value(at + "torque offset", a->getRTorqueOffset(), torqueOf(w.torqueOffset(), c));
        d.value(at + "time", a->getRTime(), w.time() / 100.0);
        d.value(at + "mean torque", a->getRMeanTorque(), torqueOf(w.meanTorque(), c));
        d.value(at + "minimum torque", a->getRMinTorque(), torqueOf(w.minTorque(), c));
        d.value(at + "maximum torque", a->getRMaxTorque(), torqueOf(w.maxTorque(), c));
        d.value(at + "result type", a->getTEnumResultType(), w.resultType());
        d.value(at + "minimum torque rate", a->getRMinTorqueRate(), u.torqueRateOf(w.minTorqueRate(), c));
        d.value(at + "maximum torque rate", a->getRMaxTorqueRate(), u.torqueRateOf(w.maxTorqueRate(), c));
        d.value(at + "torque rate", a->getRTorqueRate(), u.torqueRateOf(w.torqueRate(), c));
        d.value(at + "pulse count", a->getIPulseCount(), w.pulses());
        d.value(at + "gyroscope angle", a->getRGyroAngle(), u.angleOf(w.gyroAngle()));
        // Step types 1 to 10 as (control, strategy).
        const int control[10] = {7, 7, 6, 6, 0, 1, 2, 3, 4, 5};
        const int strategy[10] = {7, 6, 3, 4, 0, 0, 0, 0, 0, 0};
        d.value(at + "control", a->getTEnumStepControl(), control[i]);
        d.value(at + "strategy", a->getTEnumStepStrategy(), strategy[i]);
        d.value(at + "stop source", a->getTEnumStopSource(), w.stopSource());
        const SpindleActionTrend* t = a->getItsSpindleActionTrend();
        const int trends[12] = {t->getTEnum2ndPartAngle1Trend(), t->getTEnum2ndPartAngle2Trend(),
                                t->getTEnumAngleTrend(),         t->getTEnumCurrentTrend(),
                                t->getTEnumOverallAngleTrend(),  t->getTEnumOverallTimeTrend(),
                                t->getTEnumRundownAngleTrend(),  t->getTEnumTimeTrend(),
                                t->getTEnumTorqueRateTrend(),    t->getTEnumTorqueTrend(),
                                t->getTEnumPulseCount(),         t->getTEnumGyroscopeAngleTrend()};
        for (unsigned k = 0; k < 12; ++k)
            d.value(at + "trend " + std::to_string(k + 1), trends[k], w.trend(k));
    }
    const std::vector<TightCode*> codes = result.getItsTightCode();
    d.value("tight code count", static_cast<double>(codes.size()), spec.codes);
    for (unsigned k = 0; k < codes.size() && k < spec.codes; ++k)
        d.text("tight code " + std::to_string(k + 1),
               codes[k] == nullptr ? std::string() : codes[k]->getSCode(),
               "TIGHT-" + std::to_string(k + 1) + std::string(k, 'x'));
    d.holds(result.getItsQZXMLProcessInfos() != nullptr, "the custom block's process data are missing");
    return d.first();
}

// Where the curve differs from what curveFrame(spec) wrote, header and every value of every
// point at its index, read for the tool `u`; empty when it holds them all.
inline std::string differenceFromCurve(Curve& curve, const CurveSpec& spec, const ToolUnits& u)
{
    Differences d;
    d.value("tightening unit", curve.getUiTUId(), u.spindle);
    d.value("spindle", curve.getUiCurveSpindleId(), u.spindle);
    d.value("display decimals", curve.getUiNbDigits(), getNbDisplayDecimals(u.maxTorque));
    d.guid("curve identifier", &curve.getCurveGUID(), spec.seed(kCurveFrameGuid));
    d.value("date", static_cast<double>(curve.getTCurveDate().getSeconds()),
            static_cast<double>(frameDate().getSeconds()));
    d.value("result type", curve.getTResultType(), 1);
    d.guid("PSet identifier", &curve.getPsetGUID(), spec.seed(kCurvePsetGuid));
    d.guid("result identifier", &curve.getResultGUID(), spec.seed(kCurveResultGuid));
    d.value("assembly process", curve.getUiAPId(), 0x0629);
    d.value("PSet", curve.getUiPsetId(), 0x072B);
    d.value("global report", curve.getBGlobalReport(), spec.globalReport ? 1 : 0);
    d.value("start torque", curve.getRCurveSettingsStartTorque(),
            std::round(torqueOf(768, kCurveCoefficient) * 1000) / 1000);
    d.value("start step", curve.getUiCurveSettingsStartStepId(), 3);
    d.value("record time", curve.getRCurveSettingsRecordTime(), 2.5);
    d.value("point duration", curve.getUiCurvePointDuration(), 1000);
    d.value("curve number", curve.getUiCurveNb(), 4099 + spec.number);
    d.value("time elapsed", curve.getRCurveTimeElapsed(), 12.34);
    d.value("point count", curve.getUiCurvePointCount(), spec.points);
    for (unsigned i = 0; i < spec.points && d.first().empty(); ++i)
    {
        const CurvePoint p(i);
        const std::string at = "point " + std::to_string(i) + " ";
        // The first point index is 0: the arrays hold point i at i, as the accessors give it.
        d.value(at + "torque", curve.getTorqueAt(i), torqueOf(p.torque(), kCurveCoefficient));
        d.value(at + "torque in the array", curve.getTorqueArray()[i],
                torqueOf(p.torque(), kCurveCoefficient));
        d.value(at + "angle", curve.getAngleAt(i), u.angleOf(p.angle()));
        d.value(at + "current", curve.getCurrentAt(i), p.current() / 10.905);
        d.value(at + "speed", curve.getSpeedAt(i), p.speed() / u.gear);
        d.value(at + "overall angle", curve.getOverallAngleAt(i), u.angleOf(p.overallAngle()));
        d.value(at + "control marker", curve.getCtrlMarkerAt(i), p.ctrlMarker());
        d.value(at + "monitoring marker", curve.getMntrMarkerAt(i), p.mntrMarker());
        d.value(at + "torque rate", curve.getTorqueRateAt(i), 0);
    }
    return d.first();
}

} // namespace resultframes
