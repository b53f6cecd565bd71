/*
 * Keeps, compares, stores and prints a torque transducer's calibration, and derives the amplifier
 * gain and the expected span from it. An object holds only two stage indexes; the gains they
 * select lie in four tables shared by the whole process. The index pair leads to a gain, and the
 * gain to the span, so changing a table through a static setter changes the results of all objects
 * that use that entry. Indexes are checked before a table is touched, and a bad one gives a
 * fallback value instead of an exception.
 */
#include "EmbeddedTorqueTransducer.h"

#include "BoundedCast.h"
#include "RecordDump.h"
#include "Serializer.h"

#include <array>
#include <cmath>
#include <vector>

namespace
{
const char* const kFile = "EmbeddedTorqueTransducer";

// from x (to/from)^(i/127), rounded to three decimals.
std::array<double, 128> firstStage(double from, double to)
{
    // Neighbouring entries differ by a constant factor: entry 0 is from and entry 127 is to. The
    // divisor has to be 127.0, as an integer division would give exponent 0 for all entries but
    // the last.
    std::array<double, 128> table{};
    for (int i = 0; i < 128; ++i)
        table[i] = std::round(from * std::pow(to / from, i / 127.0) * 1000.0) / 1000.0;
    return table;
}

std::array<double, 128> batteryFirstStage()
{
    // Entry 89 is set after the table is filled, because the formula gives 4.321 there and not
    // 4.3.
    std::array<double, 128> table = firstStage(2.8, 5.2);
    table[89] = 4.3;
    return table;
}

// The tables are not const, since the static setters write to them. They belong to no object:
// clear() does not restore them and serializeAttributes does not store them.
std::array<double, 128> gFirstBattery = batteryFirstStage();
std::array<double, 8> gSecondBattery = {10, 16, 25, 40, 63, 100, 160, 250};
std::array<double, 128> gFirstCabled = firstStage(4.0, 6.4);
std::array<double, 8> gSecondCabled = {17.5, 25, 35, 50, 70, 100, 140, 200};

// The size comes from the array type, so one function serves the tables of 128 and of 8. The sign
// is tested before the cast to an unsigned type.
template <std::size_t N> double tableAt(const std::array<double, N>& table, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < N ? table[i] : 0.0;
}

// An index outside the table is dropped silently, unlike in the linearization setters, which log
// it.
template <std::size_t N> void tableSet(std::array<double, N>& table, int i, double v)
{
    if (i >= 0 && static_cast<std::size_t>(i) < N)
        table[i] = v;
}

// The one range test for both linearization tables; it accepts 0 to 4.
bool inLinearization(int n)
{
    return n >= 0 && n < static_cast<int>(EmbeddedTorqueTransducer::kNbLinearization);
}
} // namespace

// The stage indexes become 0, which is a valid index and not kGainNotSet. With the tables as
// built, the gain after clearing is therefore 4.0 x 17.5 = 70 for a cabled tool and 2.8 x 10 = 28
// for a battery tool, while a new object gives 1.0.
void EmbeddedTorqueTransducer::clear()
{
    rCalibrationValue = 0.0;
    rInitialCalibrationValue = 0.0;
    uiTightsAtCalibration = 0;
    TorqueLastCalibrationDate.setSeconds(0);
    TorqueNextCalibrationDate.setSeconds(0);
    usAmplifierFirstStageGain = 0;
    usAmplifierOffset = 0;
    usAmplifierSecondStageGain = 0;
    usMaxOffsetTolerance = 0;
    usMinOffsetTolerance = 0;
    usSpanReference = 0;
    usSpanTolerance = 0;
}

// The floating-point values are compared exactly, without a tolerance, so a value that was rounded
// on the way counts as a difference. The dates are equal when their seconds are.
bool EmbeddedTorqueTransducer::operator==(const EmbeddedTorqueTransducer& o) const
{
    for (unsigned int i = 0; i < kNbLinearization; ++i)
        if (arLinearizationCoeff[i] != o.arLinearizationCoeff[i] ||
            auiLinearizationInterValue[i] != o.auiLinearizationInterValue[i])
            return false;
    return rCalibrationValue == o.rCalibrationValue &&
           rInitialCalibrationValue == o.rInitialCalibrationValue &&
           uiTightsAtCalibration == o.uiTightsAtCalibration &&
           TorqueLastCalibrationDate.getSeconds() == o.TorqueLastCalibrationDate.getSeconds() &&
           TorqueNextCalibrationDate.getSeconds() == o.TorqueNextCalibrationDate.getSeconds() &&
           usAmplifierFirstStageGain == o.usAmplifierFirstStageGain &&
           usAmplifierOffset == o.usAmplifierOffset &&
           usAmplifierSecondStageGain == o.usAmplifierSecondStageGain &&
           usMaxOffsetTolerance == o.usMaxOffsetTolerance && usMinOffsetTolerance == o.usMinOffsetTolerance &&
           usSpanReference == o.usSpanReference && usSpanTolerance == o.usSpanTolerance;
}

// The indexes are unsigned 16-bit values, so only the upper end needs a test. An unset index,
// 65535, fails it, and one bad index is enough for 1.0.
double EmbeddedTorqueTransducer::getAmplifierGain(bool batteryTool) const
{
    const int i = usAmplifierFirstStageGain;
    const int j = usAmplifierSecondStageGain;
    if (i >= static_cast<int>(kNbFirstStageGains) || j >= static_cast<int>(kNbSecondStageGains))
        return 1.0;
    return batteryTool ? gFirstBattery[i] * gSecondBattery[j] : gFirstCabled[i] * gSecondCabled[j];
}

// The fraction is cut off, not rounded. With unset indexes the gain is 1.0, so mode 0 gives
// 0.01348 x 4095 / 3.3 = 16.7, returned as 16, and mode 1 gives 12.5, returned as 12.
int EmbeddedTorqueTransducer::getTheoricalSpan(int mode) const
{
    const double k = mode == 1 ? 0.010132 : 0.01348;
    return boundedCast<int>(getAmplifierGain(false) * k * 4095 / 3.3);
}

// The 0.0 for a bad index can also be a real coefficient, so only the log tells the two apart.
double EmbeddedTorqueTransducer::getArLinearizationCoeff(int n) const
{
    if (inLinearization(n))
        return arLinearizationCoeff[n];
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "EmbeddedTorqueTransducer::getArLinearizationCoeff",
                "Requested item #" << n << " does not exist !");
    return 0.0;
}

void EmbeddedTorqueTransducer::setArLinearizationCoeff(int n, double v)
{
    if (inLinearization(n))
        arLinearizationCoeff[n] = v;
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "EmbeddedTorqueTransducer::setArLinearizationCoeff",
                    "Requested item #" << n << " does not exist !");
}

// Uses the same range test as the coefficients, so element n of both tables is valid for the same
// n.
std::uint32_t EmbeddedTorqueTransducer::getAuiLinearizationInterValue(int n) const
{
    if (inLinearization(n))
        return auiLinearizationInterValue[n];
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "EmbeddedTorqueTransducer::getAuiLinearizationInterValue",
                "Requested item #" << n << " does not exist !");
    return 0;
}

void EmbeddedTorqueTransducer::setAuiLinearizationInterValue(int n, std::uint32_t v)
{
    if (inLinearization(n))
        auiLinearizationInterValue[n] = v;
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "EmbeddedTorqueTransducer::setAuiLinearizationInterValue",
                    "Requested item #" << n << " does not exist !");
}

// This accessor and the seven after it only choose the table; the bounds are checked in tableAt
// and tableSet.
double EmbeddedTorqueTransducer::getFirstStageGainBattery(int i)
{
    return tableAt(gFirstBattery, i);
}
// Stores the value as given, without the rounding to three decimals that the built table has.
void EmbeddedTorqueTransducer::setFirstStageGainBattery(int i, double v)
{
    tableSet(gFirstBattery, i, v);
}
double EmbeddedTorqueTransducer::getSecondStageGainBattery(int i)
{
    return tableAt(gSecondBattery, i);
}
void EmbeddedTorqueTransducer::setSecondStageGainBattery(int i, double v)
{
    tableSet(gSecondBattery, i, v);
}
double EmbeddedTorqueTransducer::getFirstStageGainCabled(int i)
{
    return tableAt(gFirstCabled, i);
}
void EmbeddedTorqueTransducer::setFirstStageGainCabled(int i, double v)
{
    tableSet(gFirstCabled, i, v);
}
double EmbeddedTorqueTransducer::getSecondStageGainCabled(int i)
{
    return tableAt(gSecondCabled, i);
}
void EmbeddedTorqueTransducer::setSecondStageGainCabled(int i, double v)
{
    tableSet(gSecondCabled, i, v);
}

// The numbers 1 to 14 and the keys must match unserializeAttributes. The gain and span are not
// stored, as they can be worked out again from the indexes and the tables.
void EmbeddedTorqueTransducer::serializeAttributes(Serializer& s)
{
    s.writeDoubleArray(1, "arLinearizationCoeff",
                       std::vector<double>(arLinearizationCoeff, arLinearizationCoeff + kNbLinearization),
                       -1);
    // The fixed array is copied into a temporary vector because the call is given a vector; all
    // five elements are written, zeros included.
    s.writeUInt32Array(2, "auiLinearizationInterValue",
                       std::vector<std::uint32_t>(auiLinearizationInterValue,
                                                  auiLinearizationInterValue + kNbLinearization));
    s.writeDouble(3, "rCalibrationValue", rCalibrationValue, -1);
    s.writeDouble(4, "rInitialCalibrationValue", rInitialCalibrationValue, -1);
    s.writeUInt32(5, "uiTightsAtCalibration", uiTightsAtCalibration);
    // Dates are stored as text in format 1, which setFromDateString has to understand when
    // loading.
    s.writeText(6, "TorqueLastCalibrationDate", TorqueLastCalibrationDate.format(1));
    s.writeText(7, "TorqueNextCalibrationDate", TorqueNextCalibrationDate.format(1));
    s.writeUInt16(8, "usAmplifierFirstStageGain", usAmplifierFirstStageGain);
    s.writeUInt16(9, "usAmplifierOffset", usAmplifierOffset);
    s.writeUInt16(10, "usAmplifierSecondStageGain", usAmplifierSecondStageGain);
    s.writeUInt16(11, "usMaxOffsetTolerance", usMaxOffsetTolerance);
    s.writeUInt16(12, "usMinOffsetTolerance", usMinOffsetTolerance);
    s.writeUInt16(13, "usSpanReference", usSpanReference);
    s.writeUInt16(14, "usSpanTolerance", usSpanTolerance);
}

void EmbeddedTorqueTransducer::unserializeAttributes(Serializer& s)
{
    // Only as many elements as the tables hold; a shorter list leaves the rest.
    std::vector<double> coeffs;
    if (s.readDoubleArray(1, "arLinearizationCoeff", coeffs))
        for (std::size_t i = 0; i < coeffs.size() && i < kNbLinearization; ++i)
            arLinearizationCoeff[i] = coeffs[i];
    std::vector<std::uint32_t> inter;
    if (s.readUInt32Array(2, "auiLinearizationInterValue", inter))
        for (std::size_t i = 0; i < inter.size() && i < kNbLinearization; ++i)
            auiLinearizationInterValue[i] = inter[i];
    s.readDouble(3, "rCalibrationValue", rCalibrationValue);
    s.readDouble(4, "rInitialCalibrationValue", rInitialCalibrationValue);
    s.readUInt32(5, "uiTightsAtCalibration", uiTightsAtCalibration);
    std::string date;
    // The date is changed only when the text was read, so a missing entry keeps the old one. That
    // also makes it possible to share one string for both dates, since leftover text is not used.
    if (s.readText(6, "TorqueLastCalibrationDate", date))
        TorqueLastCalibrationDate.setFromDateString(date);
    if (s.readText(7, "TorqueNextCalibrationDate", date))
        TorqueNextCalibrationDate.setFromDateString(date);
    s.readUInt16(8, "usAmplifierFirstStageGain", usAmplifierFirstStageGain);
    s.readUInt16(9, "usAmplifierOffset", usAmplifierOffset);
    s.readUInt16(10, "usAmplifierSecondStageGain", usAmplifierSecondStageGain);
    s.readUInt16(11, "usMaxOffsetTolerance", usMaxOffsetTolerance);
    s.readUInt16(12, "usMinOffsetTolerance", usMinOffsetTolerance);
    s.readUInt16(13, "usSpanReference", usSpanReference);
    s.readUInt16(14, "usSpanTolerance", usSpanTolerance);
}

// Prints the stored values together with the derived gain and spans; the linearization tables are
// left out.
std::string EmbeddedTorqueTransducer::dump() const
{
    RecordDump d("EmbeddedTorqueTransducer");
    // The gain is the one for cabled tools, whatever tool the object belongs to. Both spans are
    // cut to 16 bits for printing; with the tables as built the largest is 6.4 x 200 = 1280 times
    // 16.7, about 21411, which fits.
    d.add("rCalibrationValue", rCalibrationValue)
        .add("rInitialCalibrationValue", rInitialCalibrationValue)
        .add("TorqueLastCalibrationDate", TorqueLastCalibrationDate)
        .add("TorqueNextCalibrationDate", TorqueNextCalibrationDate)
        .add("uiTightsAtCalibration", uiTightsAtCalibration)
        .add("usAmplifierFirstStageGain", usAmplifierFirstStageGain)
        .add("usAmplifierOffset", usAmplifierOffset)
        .add("usAmplifierSecondStageGain", usAmplifierSecondStageGain)
        .add("gain", getAmplifierGain(false))
        .add("theoricalSpan (<= V6 tool)", static_cast<std::uint16_t>(getTheoricalSpan(0)))
        .append("  theoricalSpan (>= V7 tool): " +
                std::to_string(static_cast<std::uint16_t>(getTheoricalSpan(1))) + "\n")
        .add("usMaxOffsetTolerance", usMaxOffsetTolerance)
        .add("usMinOffsetTolerance", usMinOffsetTolerance)
        .add("usSpanReference", usSpanReference)
        .add("usSpanTolerance", usSpanTolerance);
    return d.str();
}
