/*
 * Holds the sampled points of one curve in ten parallel arrays of kRoom slots, next to its
 * descriptive fields. The live points form a window that starts at uiCurveOffset and spans
 * uiCurvePointCount slots, cut at the array end; firstPosition and endPosition give its bounds to
 * the searches and to writing. Points come in through addPoint, setPoint or a Serializer. Segments
 * are not stored but found anew by scanning sCtrlMarker. Some methods return a position in the
 * arrays, others an index counted from uiCurveOffset, and the two must not be mixed.
 */
#include "Curve.h"

#include "Monitoring2ndSensor.h"
#include "ResultEnumerations.h"
#include "Serializer.h"
#include "TextHelpers.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
const char* const kFile = "Curve";
constexpr int kSegmentMarkerA = 15;
constexpr int kSegmentMarkerB = 26;

// Either marker opens a new segment for findSegmentStart, whereas getMarker26SegmentPointCount
// goes by kSegmentMarkerB alone.
bool isSegmentMarker(int marker)
{
    return marker == kSegmentMarkerA || marker == kSegmentMarkerB;
}

std::string printed(const char* format, double value)
{
    // snprintf cuts the text at the buffer size and still terminates it, so a long number is
    // shortened and cannot overrun.
    char text[40];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
} // namespace

// new without an initializer leaves the slots with undefined values, so initAttributes has to fill
// them before anything reads an array.
Curve::Curve()
    : sCtrlMarker(new std::int16_t[kRoom]), sMntrMarker(new std::int16_t[kRoom]), sTorque(new float[kRoom]),
      sAngle(new float[kRoom]), sCurrent(new float[kRoom]), sTorqueRate(new float[kRoom]),
      sSpeed(new float[kRoom]), sOverallAngle(new float[kRoom]), sAngleAdditionalSensor(new float[kRoom]),
      sTorqueAdditionalSensor(new float[kRoom])
{
    initAttributes();
}

// Delegating to the default constructor first gives this curve its own arrays; the assignment then
// copies values into them, so two curves do not share points.
Curve::Curve(const Curve& other) : Curve()
{
    *this = other;
}

void Curve::initAttributes()
{
    bGlobalReport = false;
    bGlobalResultReport = false;
    bAreAdditionalSensorDataPresent = false;
    rCurveSettingsRecordTime = 0.0;
    rCurveSettingsStartTorque = 0.0;
    rCurveTimeElapsed = 0.0;
    sToolManufacturerName = "N/A";
    sToolModel = "N/A";
    sToolSerialNumber = "N/A";
    sToolComment = "N/A";
    sTighteningStationName = "N/A";
    sTighteningStationComment = "N/A";
    sComment.clear();
    sVIN.clear();
    tCurveDate = TimeValue();
    uiCurvePointCount = 0;
    uiCurvePointDuration = 0;
    uiCurveSettingsStartStepId = 0;
    uiCurveSpindleId = 0;
    uiCurveNb = 0;
    uiCurveOffset = 0;
    uiPsetId = 0;
    uiAPId = 0;
    uiTUId = 0;
    uiTightResultId = 0;
    uiNbDigits = 0;
    // -1 stands until a value is set or read; unserializeAttributes replaces it with uiTUId when
    // the document has no value of its own.
    iEvolutiveTUId = -1;
    tControlSensor = Enum_EMBEDDED_SENSOR;
    tResultType = 0;
    tCurveAction = 0;
    sResultGUID.clear();
    sCurveGUID.clear();
    sPsetGUID.clear();
    std::fill_n(sCtrlMarker.get(), kRoom, std::int16_t(0));
    std::fill_n(sMntrMarker.get(), kRoom, std::int16_t(0));
    for (float* array : {sTorque.get(), sAngle.get(), sCurrent.get(), sTorqueRate.get(), sSpeed.get(),
                         sOverallAngle.get(), sAngleAdditionalSensor.get(), sTorqueAdditionalSensor.get()})
        std::fill_n(array, kRoom, 0.0f);
}

// Capped at kRoom, so an offset beyond the arrays gives an empty window and the loops over it do
// not run.
unsigned Curve::firstPosition() const
{
    return std::min<unsigned>(uiCurveOffset, kRoom);
}

// One past the last live point: offset 10 with 50 points gives 60. The sum is made in 64 bits so
// that large values cannot wrap round to a small end. The cap matters because uiCurvePointCount
// can come straight from a document and may exceed the room.
unsigned Curve::endPosition() const
{
    const std::uint64_t end = std::uint64_t(uiCurveOffset) + uiCurvePointCount;
    return static_cast<unsigned>(std::min<std::uint64_t>(end, kRoom));
}

// Copies from slot 0 and not from the offset, so positions stay the same in both curves. Slots
// from the end of the other curve's window onwards keep their old values here, which saves copying
// the unused room.
void Curve::copyPoints(const Curve& o)
{
    const unsigned end = o.endPosition();
    std::copy_n(o.sCtrlMarker.get(), end, sCtrlMarker.get());
    std::copy_n(o.sMntrMarker.get(), end, sMntrMarker.get());
    std::copy_n(o.sTorque.get(), end, sTorque.get());
    std::copy_n(o.sAngle.get(), end, sAngle.get());
    std::copy_n(o.sCurrent.get(), end, sCurrent.get());
    std::copy_n(o.sTorqueRate.get(), end, sTorqueRate.get());
    std::copy_n(o.sSpeed.get(), end, sSpeed.get());
    std::copy_n(o.sOverallAngle.get(), end, sOverallAngle.get());
    std::copy_n(o.sAngleAdditionalSensor.get(), end, sAngleAdditionalSensor.get());
    std::copy_n(o.sTorqueAdditionalSensor.get(), end, sTorqueAdditionalSensor.get());
}

Curve& Curve::operator=(const Curve& o)
{
    // Besides saving work, this keeps copyPoints from running copy_n with the same array as source
    // and target.
    if (this == &o)
        return *this;
    tCurveDate = o.tCurveDate;
    sComment = o.sComment;
    bGlobalReport = o.bGlobalReport;
    bGlobalResultReport = o.bGlobalResultReport;
    uiCurveSpindleId = o.uiCurveSpindleId;
    sResultGUID = o.sResultGUID;
    sCurveGUID = o.sCurveGUID;
    sPsetGUID = o.sPsetGUID;
    sToolManufacturerName = o.sToolManufacturerName;
    sToolModel = o.sToolModel;
    sToolSerialNumber = o.sToolSerialNumber;
    sToolComment = o.sToolComment;
    rCurveSettingsRecordTime = o.rCurveSettingsRecordTime;
    rCurveSettingsStartTorque = o.rCurveSettingsStartTorque;
    uiCurveSettingsStartStepId = o.uiCurveSettingsStartStepId;
    rCurveTimeElapsed = o.rCurveTimeElapsed;
    uiCurvePointCount = o.uiCurvePointCount;
    uiCurvePointDuration = o.uiCurvePointDuration;
    sTighteningStationName = o.sTighteningStationName;
    sTighteningStationComment = o.sTighteningStationComment;
    uiCurveNb = o.uiCurveNb;
    uiTUId = o.uiTUId;
    iEvolutiveTUId = o.iEvolutiveTUId;
    uiTightResultId = o.uiTightResultId;
    uiNbDigits = o.uiNbDigits;
    bAreAdditionalSensorDataPresent = o.bAreAdditionalSensorDataPresent;
    uiPsetId = o.uiPsetId;
    uiAPId = o.uiAPId;
    tControlSensor = o.tControlSensor;
    sVIN = o.sVIN;
    tResultType = o.tResultType;
    tCurveAction = o.tCurveAction;
    uiCurveOffset = o.uiCurveOffset;
    copyPoints(o);
    return *this;
}

bool Curve::samePoints(const Curve& o) const
{
    const unsigned end = endPosition();
    auto same = [end](const auto& a, const auto& b)
    { return std::memcmp(a.get(), b.get(), end * sizeof a[0]) == 0; };
    if (!same(sAngle, o.sAngle) || !same(sCurrent, o.sCurrent) || !same(sOverallAngle, o.sOverallAngle) ||
        !same(sSpeed, o.sSpeed) || !same(sTorque, o.sTorque) || !same(sTorqueRate, o.sTorqueRate) ||
        !same(sCtrlMarker, o.sCtrlMarker) || !same(sMntrMarker, o.sMntrMarker))
        return false;
    // Without the flag the two sensor arrays are not part of the curve's content, so differences
    // in them are ignored.
    if (!bAreAdditionalSensorDataPresent)
        return true;
    return same(sAngleAdditionalSensor, o.sAngleAdditionalSensor) &&
           same(sTorqueAdditionalSensor, o.sTorqueAdditionalSensor);
}

bool Curve::operator==(const Curve& o) const
{
    if (bGlobalReport != o.bGlobalReport || bGlobalResultReport != o.bGlobalResultReport ||
        bAreAdditionalSensorDataPresent != o.bAreAdditionalSensorDataPresent)
        return false;
    if (rCurveSettingsRecordTime != o.rCurveSettingsRecordTime ||
        rCurveSettingsStartTorque != o.rCurveSettingsStartTorque || rCurveTimeElapsed != o.rCurveTimeElapsed)
        return false;
    if (sToolManufacturerName != o.sToolManufacturerName ||
        sTighteningStationName != o.sTighteningStationName ||
        sTighteningStationComment != o.sTighteningStationComment || sToolModel != o.sToolModel ||
        sToolSerialNumber != o.sToolSerialNumber || sToolComment != o.sToolComment)
        return false;
    if (tCurveDate.getSeconds() != o.tCurveDate.getSeconds() ||
        tCurveDate.getNanoseconds() != o.tCurveDate.getNanoseconds() ||
        uiCurvePointCount != o.uiCurvePointCount || uiCurvePointDuration != o.uiCurvePointDuration ||
        uiCurveSettingsStartStepId != o.uiCurveSettingsStartStepId ||
        uiCurveSpindleId != o.uiCurveSpindleId || uiCurveNb != o.uiCurveNb ||
        uiCurveOffset != o.uiCurveOffset || uiNbDigits != o.uiNbDigits ||
        tControlSensor != o.tControlSensor || tResultType != o.tResultType || tCurveAction != o.tCurveAction)
        return false;
    if (sComment != o.sComment || uiPsetId != o.uiPsetId || uiAPId != o.uiAPId || uiTUId != o.uiTUId ||
        uiTightResultId != o.uiTightResultId || iEvolutiveTUId != o.iEvolutiveTUId || sVIN != o.sVIN)
        return false;
    if (sCurveGUID != o.sCurveGUID || sResultGUID != o.sResultGUID || sPsetGUID != o.sPsetGUID)
        return false;
    // Must come last: the byte comparison is meaningful only once the counts and the offset are
    // known to agree, and it is the costliest part.
    return samePoints(o);
}

// Points

void Curve::addPoint(double angle, double current, double overallAngle, double speed, double torque,
                     double torqueRate, const int& ctrlMarker, const int& mntrMarker,
                     double angleAdditionalSensor, double torqueAdditionalSensor)
{
    // A full curve drops further points without a message, and the count stays at kRoom.
    if (uiCurvePointCount > kRoom - 1)
        return;
    // The count doubles as the next free slot, so it is raised only after the point is written:
    // with 3 points present, the new one goes to slot 3 and the count becomes 4. The check above
    // keeps the value small enough for the cast.
    setPoint(angle, current, overallAngle, speed, torque, torqueRate, ctrlMarker, mntrMarker,
             static_cast<std::uint16_t>(uiCurvePointCount), angleAdditionalSensor, torqueAdditionalSensor);
    ++uiCurvePointCount;
}

void Curve::setPoint(double angle, double current, double overallAngle, double speed, double torque,
                     double torqueRate, const int& ctrlMarker, const int& mntrMarker, std::uint16_t position,
                     double angleAdditionalSensor, double torqueAdditionalSensor)
{
    // position is a slot in the arrays, without uiCurveOffset added, and one outside them is
    // ignored. The point count is left alone, so a point written past the window stays unseen by
    // the readers until the count covers it.
    if (position > kRoom - 1)
        return;
    sAngle[position] = static_cast<float>(angle);
    sCurrent[position] = static_cast<float>(current);
    sOverallAngle[position] = static_cast<float>(overallAngle);
    sSpeed[position] = static_cast<float>(speed);
    sTorque[position] = static_cast<float>(torque);
    sTorqueRate[position] = static_cast<float>(torqueRate);
    sCtrlMarker[position] = static_cast<std::int16_t>(ctrlMarker);
    sMntrMarker[position] = static_cast<std::int16_t>(mntrMarker);
    sAngleAdditionalSensor[position] = static_cast<float>(angleAdditionalSensor);
    sTorqueAdditionalSensor[position] = static_cast<float>(torqueAdditionalSensor);
}

// n counts from uiCurveOffset: with offset 10, n = 2 reads slot 12. An index past the point count
// or past the arrays answers 0.0, so a caller cannot tell a missing point from a measured zero by
// the value alone.
double Curve::floatAt(const float* array, unsigned n) const
{
    if (n >= uiCurvePointCount)
        return 0.0;
    const std::uint64_t position = std::uint64_t(uiCurveOffset) + n;
    return position < kRoom ? array[position] : 0.0;
}

int Curve::markerAt(const std::int16_t* array, unsigned n) const
{
    if (n >= uiCurvePointCount)
        return 0;
    const std::uint64_t position = std::uint64_t(uiCurveOffset) + n;
    return position < kRoom ? array[position] : 0;
}

// Turns a segment number into a half-open range of slots. With offset 0, 500 points and segment
// markers at 100 and 300, segment 0 is 0 to 99, segment 1 is 100 to 299 and segment 2 is 300 to
// 499. Segment 3 is empty, because both searches end at 500. -1 asks for the whole window, which
// an empty curve gets for any number.
void Curve::segmentRange(int segment, unsigned& first, unsigned& end) const
{
    if (segment == -1 || uiCurvePointCount == 0)
    {
        first = firstPosition();
        end = endPosition();
        return;
    }
    if (segment < 1)
    {
        first = 0;
        end = findSegmentStart(1);
        return;
    }
    first = findSegmentStart(static_cast<unsigned>(segment));
    end = findSegmentStart(static_cast<unsigned>(segment) + 1);
}

// The buffer must have room for the whole range, as no size is passed in; the points of the whole
// window are the safe measure for -1. The values are stored from buffer[0] on, whatever slot the
// segment starts at. A null buffer gives 0 here, not the segment's length.
int Curve::segmentOf(const float* array, double* buffer, int segment) const
{
    unsigned first = 0;
    unsigned end = 0;
    segmentRange(segment, first, end);
    if (!buffer)
        return 0;
    for (unsigned position = first; position < end; ++position)
        buffer[position - first] = array[position];
    return end > first ? static_cast<int>(end - first) : 0;
}

int Curve::getSegmentTorque(double* buffer, int segment, double& maxTorque) const
{
    const int count = segmentOf(sTorque.get(), buffer, segment);
    // The search starts from zero, so a segment with only negative torques, or with no points,
    // reports 0.0.
    maxTorque = 0.0;
    for (int i = 0; buffer && i < count; ++i)
        maxTorque = std::max(maxTorque, buffer[i]);
    return count;
}

// A null buffer skips the copying but still returns the length, so a caller can ask for the size
// first; segmentOf answers 0 in that case. getSegmentMntrMarker works the same way.
int Curve::getSegmentCtrlMarker(int* buffer, int segment) const
{
    unsigned first = 0;
    unsigned end = 0;
    segmentRange(segment, first, end);
    for (unsigned position = first; buffer && position < end; ++position)
        buffer[position - first] = sCtrlMarker[position];
    return end > first ? static_cast<int>(end - first) : 0;
}

int Curve::getSegmentMntrMarker(int* buffer, int segment) const
{
    unsigned first = 0;
    unsigned end = 0;
    segmentRange(segment, first, end);
    for (unsigned position = first; buffer && position < end; ++position)
        buffer[position - first] = sMntrMarker[position];
    return end > first ? static_cast<int>(end - first) : 0;
}

// Markers and segments

int Curve::findMarker(const std::int16_t* markers, int marker) const
{
    // The first match wins. The result is counted from uiCurveOffset, unlike the slot that
    // findCtrlMarkerOccurrence returns: a match in slot 12 with offset 10 gives 2. The loop starts
    // at the offset, so the difference cannot be negative.
    for (unsigned position = firstPosition(); position < endPosition(); ++position)
        if (markers[position] == marker)
            return static_cast<int>(position - uiCurveOffset);
    return -1;
}

int Curve::findCtrlMarker(int marker, double& torque, double& angle, double& current, double& speed,
                          double& overallAngle) const
{
    const int n = findMarker(sCtrlMarker.get(), marker);
    // When the marker is absent the output arguments keep what the caller put in them, so the
    // result must be tested for -1 before they are used.
    if (n >= 0)
    {
        torque = getTorqueAt(n);
        angle = getAngleAt(n);
        current = getCurrentAt(n);
        speed = getSpeedAt(n);
        overallAngle = getOverallAngleAt(n);
    }
    return n;
}

int Curve::findMntrMarker(int marker, double& torque, double& angle, double& current, double& speed,
                          double& overallAngle) const
{
    const int n = findMarker(sMntrMarker.get(), marker);
    if (n >= 0)
    {
        torque = getTorqueAt(n);
        angle = getAngleAt(n);
        current = getCurrentAt(n);
        speed = getSpeedAt(n);
        overallAngle = getOverallAngleAt(n);
    }
    return n;
}

int Curve::findCtrlMarkerWithAdditionalSensor(int marker, double& torque, double& angle, double& current,
                                              double& speed, double& overallAngle,
                                              double& torqueAdditionalSensor,
                                              double& angleAdditionalSensor) const
{
    const int n = findCtrlMarker(marker, torque, angle, current, speed, overallAngle);
    // The same rule holds for the two sensor values: they are set only when the marker was found.
    if (n >= 0)
    {
        torqueAdditionalSensor = getTorqueAdditionalSensorAt(n);
        angleAdditionalSensor = getAngleAdditionalSensorAt(n);
    }
    return n;
}

int Curve::findMntrMarkerWithAdditionalSensor(int marker, double& torque, double& angle, double& current,
                                              double& speed, double& overallAngle,
                                              double& torqueAdditionalSensor,
                                              double& angleAdditionalSensor) const
{
    const int n = findMntrMarker(marker, torque, angle, current, speed, overallAngle);
    if (n >= 0)
    {
        torqueAdditionalSensor = getTorqueAdditionalSensorAt(n);
        angleAdditionalSensor = getAngleAdditionalSensorAt(n);
    }
    return n;
}

int Curve::countCtrlMarker(int marker) const
{
    int count = 0;
    for (unsigned position = firstPosition(); position < endPosition(); ++position)
        if (sCtrlMarker[position] == marker)
            ++count;
    return count;
}

// Returns a slot in the arrays, and n counts from 1, with 0 treated as 1. For a marker in slots 20
// and 70, n = 2 gives 70. When there are fewer matches the end of the window comes back, so
// callers can subtract two results without a special case for the last one.
unsigned Curve::findCtrlMarkerOccurrence(int marker, unsigned n) const
{
    const unsigned wanted = std::max(n, 1u);
    unsigned seen = 0;
    for (unsigned position = firstPosition(); position < endPosition(); ++position)
        if (sCtrlMarker[position] == marker && ++seen == wanted)
            return position;
    return endPosition();
}

// The same search as findCtrlMarkerOccurrence, but markers 15 and 26 share one count: 15 in slot
// 100 and 26 in slot 300 are the starts of segments 1 and 2.
unsigned Curve::findSegmentStart(unsigned n) const
{
    const unsigned wanted = std::max(n, 1u);
    unsigned seen = 0;
    for (unsigned position = firstPosition(); position < endPosition(); ++position)
        if (isSegmentMarker(sCtrlMarker[position]) && ++seen == wanted)
            return position;
    return endPosition();
}

unsigned Curve::getSegmentPointCount(unsigned segment) const
{
    if (segment == 0)
        return findSegmentStart(0);
    // The last segment ends at the window's end, since the search for the next start falls back to
    // it: a last marker in slot 300 with the window ending at 500 gives 200 points.
    return findSegmentStart(segment + 1) - findSegmentStart(segment);
}

// Marker 15 does not split here. With offset 0, 500 points, 15 in slot 100 and 26 in slot 300,
// segment 0 has 300 points and segment 1 has 200, where getSegmentPointCount gives 100 for segment
// 0 and 200 for segment 1.
unsigned Curve::getMarker26SegmentPointCount(unsigned segment) const
{
    if (segment == 0)
        return findCtrlMarkerOccurrence(kSegmentMarkerB, 0);
    return findCtrlMarkerOccurrence(kSegmentMarkerB, segment + 1) -
           findCtrlMarkerOccurrence(kSegmentMarkerB, segment);
}

// Starts from zero, so the answer is never negative, even when the values in the window all are.
double Curve::largestOf(const float* array) const
{
    double largest = 0.0;
    for (unsigned position = firstPosition(); position < endPosition(); ++position)
        largest = std::max(largest, static_cast<double>(array[position]));
    return largest;
}

bool Curve::arrayHasOnlyZeroes(const float* array) const
{
    if (!array)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "arrayHasOnlyZeroes", "arrayHasOnlyZeroes array is NULL");
        return false;
    }
    if (array[0] != 0.0f)
        return false;
    // The count is capped so that a large uiCurvePointCount cannot lead the loop past the array.
    const unsigned count = std::min<unsigned>(uiCurvePointCount, kRoom);
    for (unsigned i = 1; i < count; ++i)
        if (std::memcmp(&array[i], &array[0], sizeof(float)) != 0)
            return false;
    return true;
}

// Both bounds are included. The early break relies on auiPointIndexes being in ascending order:
// for 3, 8, 12, 20 and the bounds 5 to 12, it counts 8 and 12 and stops at 20. An unsorted list
// could lose matches behind the first large index.
unsigned Curve::countPointIndexesBetween(unsigned minimum, unsigned maximum) const
{
    unsigned count = 0;
    for (unsigned index : auiPointIndexes)
    {
        if (index > maximum)
            break;
        if (index >= minimum)
            ++count;
    }
    return count;
}

// Text forms

void Curve::realArrayToText(const float* array, unsigned count, std::string& text)
{
    // Each value gets a tab in front, the first one too, so the text begins with a tab. A null
    // array or a count of 0 leaves it empty.
    text.clear();
    for (unsigned i = 0; array && i < count; ++i)
    {
        text += '\t';
        text += printed("%.10g", roundToPrecision(array[i], 3));
    }
}

void Curve::markerArrayToText(const std::int16_t* array, unsigned count, std::string& text)
{
    text.clear();
    for (unsigned i = 0; array && i < count; ++i)
    {
        char value[16];
        // Sixteen characters are ample, as the longest 16-bit value, -32768, takes six and a
        // terminator.
        std::snprintf(value, sizeof value, "%i", int(array[i]));
        text += '\t';
        text += value;
    }
}

unsigned Curve::textToRealArray(const std::string& text, float* array, unsigned maxCount)
{
    // tokenize is given a writable, zero-terminated buffer, which the const text cannot provide,
    // so it works on a copy.
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back('\0');
    char* position = nullptr;
    unsigned count = 0;
    // The first call passes the buffer and later ones pass null to go on from position. Reading
    // stops at maxCount, and the return value says how many slots were filled; the rest are
    // untouched. A token that is not a number becomes 0, as strtod reports it.
    for (char* token = tokenize(copy.data(), "\t", &position); token && array && count < maxCount;
         token = tokenize(nullptr, "\t", &position))
        array[count++] = static_cast<float>(std::strtod(token, nullptr));
    return count;
}

unsigned Curve::textToMarkerArray(const std::string& text, std::int16_t* array, unsigned maxCount)
{
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back('\0');
    char* position = nullptr;
    unsigned count = 0;
    for (char* token = tokenize(copy.data(), "\t", &position); token && array && count < maxCount;
         token = tokenize(nullptr, "\t", &position))
        array[count++] = static_cast<std::int16_t>(std::strtol(token, nullptr, 10));
    return count;
}

// Persistence

void Curve::writeFloats(Serializer& s, int index, const char* key, const float* array, int decimals) const
{
    // Only the window is written, so the value at uiCurveOffset becomes the first in the document.
    // readFloats stores from slot 0, which fits a newly built curve, whose offset is 0.
    s.writeFloatArray(index, key, std::vector<float>(array + firstPosition(), array + endPosition()),
                      decimals);
}

void Curve::writeMarkers(Serializer& s, int index, const char* key, const std::int16_t* array) const
{
    s.writeInt32Array(index, key, std::vector<std::int32_t>(array + firstPosition(), array + endPosition()));
}

void Curve::readFloats(Serializer& s, int index, const char* key, float* array)
{
    std::vector<float> values;
    // A missing array leaves the present values in place, and a shorter one replaces only the
    // leading slots.
    if (!s.readFloatArray(index, key, values))
        return;
    // Up to the whole room, so that a curve of 2004 points comes back whole.
    std::copy_n(values.begin(), std::min<std::size_t>(values.size(), kRoom), array);
}

void Curve::readMarkers(Serializer& s, int index, const char* key, std::int16_t* array)
{
    std::vector<std::int32_t> values;
    if (!s.readInt32Array(index, key, values))
        return;
    const std::size_t count = std::min<std::size_t>(values.size(), kRoom);
    for (std::size_t i = 0; i < count; ++i)
        array[i] = static_cast<std::int16_t>(values[i]);
}

// The number and name given for a field here must be the same in unserializeAttributes. The
// numbers do not follow the order of writing, so a new field needs one that is not yet used
// anywhere in the list.
void Curve::serializeAttributes(Serializer& s)
{
    // Only whole seconds are saved, in 32 bits; the nanoseconds, which operator== does compare,
    // are left out.
    s.writeUInt32(1, "tCurveDate", static_cast<std::uint32_t>(tCurveDate.getSeconds()));
    s.writeText(2, "sComment", sComment);
    s.writeBool(3, "bGlobalReport", bGlobalReport);
    s.writeBool(37, "bGlobalResultReport", bGlobalResultReport);
    s.writeUInt32(4, "uiCurveSpindleId", uiCurveSpindleId);
    s.writeText(5, "sResultGUID", sResultGUID.getHexString());
    s.writeText(6, "sCurveGUID", sCurveGUID.getHexString());
    s.writeText(7, "sPsetGUID", sPsetGUID.getHexString());
    s.writeText(8, "sToolManufacturerName", sToolManufacturerName);
    s.writeText(9, "sToolModel", sToolModel);
    s.writeText(10, "sToolSerialNumber", sToolSerialNumber);
    s.writeText(33, "sToolComment", sToolComment);
    s.writeDouble(11, "rCurveSettingsRecordTime", rCurveSettingsRecordTime, -1);
    s.writeDouble(12, "rCurveSettingsStartTorque", rCurveSettingsStartTorque, -1);
    // Goes out as a signed number and is cast back on reading, so the bits survive: 4294967295 is
    // written as -1 and returns as 4294967295.
    s.writeInt32(13, "uiCurveSettingsStartStepId", static_cast<std::int32_t>(uiCurveSettingsStartStepId));
    s.writeDouble(40, "rCurveTimeElapsed", rCurveTimeElapsed, -1);
    s.writeUInt32(14, "uiCurvePointCount", uiCurvePointCount);
    s.writeUInt32(15, "uiCurvePointDuration", uiCurvePointDuration);
    s.writeText(16, "sTighteningStationName", sTighteningStationName);
    s.writeText(32, "sTighteningStationComment", sTighteningStationComment);
    s.writeUInt32(17, "uiCurveNb", uiCurveNb);
    s.writeUInt32(34, "uiTUId", uiTUId);
    s.writeInt32(41, "iEvolutiveTUId", iEvolutiveTUId);
    s.writeUInt32(35, "uiTightResultId", uiTightResultId);
    s.writeUInt32(36, "uiNbDigits", uiNbDigits);

    writeMarkers(s, 18, "sCtrlMarker", sCtrlMarker.get());
    writeMarkers(s, 19, "sMntrMarker", sMntrMarker.get());
    writeFloats(s, 20, "sTorque", sTorque.get(), 4);
    writeFloats(s, 21, "sAngle", sAngle.get(), 3);
    writeFloats(s, 22, "sCurrent", sCurrent.get(), 3);
    // Actions 0 and 2 save the torque rate, and action 1 leaves it out on purpose without a
    // message. Any other value leaves it out too, but logs an error; the remaining fields are
    // still written.
    if (tCurveAction == 0 || tCurveAction == 2)
        writeFloats(s, 23, "sTorqueRate", sTorqueRate.get(), 4);
    else if (tCurveAction != 1)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "serializeAttributes",
                    "Undefined serialization curve action!");
    writeFloats(s, 24, "sSpeed", sSpeed.get(), 2);
    writeFloats(s, 25, "sOverallAngle", sOverallAngle.get(), 3);
    s.writeBool(30, "bAreAdditionalSensorDataPresent", bAreAdditionalSensorDataPresent);
    // The flag is written in either case, since the reader needs it to decide whether to look for
    // these two arrays.
    if (bAreAdditionalSensorDataPresent)
    {
        writeFloats(s, 28, "sAngleAdditionalSensor", sAngleAdditionalSensor.get(), 3);
        writeFloats(s, 29, "sTorqueAdditionalSensor", sTorqueAdditionalSensor.get(), 4);
    }
    s.writeUInt32(26, "uiPsetId", uiPsetId);
    s.writeUInt32(27, "uiAPId", uiAPId);
    writeEnumeration16(s, 31, "tControlSensor", tControlSensor);
    s.writeText(38, "sVIN", sVIN);
    s.writeInt32(39, "tResultType", tResultType);
}

void Curve::unserializeAttributes(Serializer& s)
{
    // A document without a date keeps the curve's own.
    std::uint32_t seconds = static_cast<std::uint32_t>(tCurveDate.getSeconds());
    s.readUInt32(1, "tCurveDate", seconds);
    tCurveDate = TimeValue(static_cast<std::int64_t>(seconds));
    s.readText(2, "sComment", sComment);
    s.readBool(3, "bGlobalReport", bGlobalReport);
    s.readBool(37, "bGlobalResultReport", bGlobalResultReport);
    s.readUInt32(4, "uiCurveSpindleId", uiCurveSpindleId);
    std::string text;
    s.readText(5, "sResultGUID", text);
    sResultGUID.setFromHexString(text);
    // Without this, a document lacking sCurveGUID would hand the text of sResultGUID to it; the
    // same goes for the clear before sPsetGUID.
    text.clear();
    s.readText(6, "sCurveGUID", text);
    sCurveGUID.setFromHexString(text);
    text.clear();
    s.readText(7, "sPsetGUID", text);
    sPsetGUID.setFromHexString(text);
    s.readText(8, "sToolManufacturerName", sToolManufacturerName);
    s.readText(9, "sToolModel", sToolModel);
    s.readText(10, "sToolSerialNumber", sToolSerialNumber);
    s.readText(33, "sToolComment", sToolComment);
    s.readDouble(11, "rCurveSettingsRecordTime", rCurveSettingsRecordTime);
    s.readDouble(12, "rCurveSettingsStartTorque", rCurveSettingsStartTorque);
    std::int32_t startStep = static_cast<std::int32_t>(uiCurveSettingsStartStepId);
    if (s.readInt32(13, "uiCurveSettingsStartStepId", startStep))
        uiCurveSettingsStartStepId = static_cast<std::uint32_t>(startStep);
    s.readUInt32(14, "uiCurvePointCount", uiCurvePointCount);
    s.readUInt32(15, "uiCurvePointDuration", uiCurvePointDuration);
    s.readDouble(40, "rCurveTimeElapsed", rCurveTimeElapsed);
    s.readText(16, "sTighteningStationName", sTighteningStationName);
    s.readText(32, "sTighteningStationComment", sTighteningStationComment);
    s.readUInt32(17, "uiCurveNb", uiCurveNb);
    s.readUInt32(34, "uiTUId", uiTUId);
    // Serves as the default for a document without field 41, so it has to come after uiTUId is
    // read and before the read below, which overrides it.
    iEvolutiveTUId = static_cast<std::int32_t>(uiTUId);
    s.readInt32(41, "iEvolutiveTUId", iEvolutiveTUId);
    s.readUInt32(35, "uiTightResultId", uiTightResultId);
    s.readUInt32(36, "uiNbDigits", uiNbDigits);
    readMarkers(s, 18, "sCtrlMarker", sCtrlMarker.get());
    readMarkers(s, 19, "sMntrMarker", sMntrMarker.get());
    readFloats(s, 20, "sTorque", sTorque.get());
    readFloats(s, 21, "sAngle", sAngle.get());
    readFloats(s, 22, "sCurrent", sCurrent.get());
    readFloats(s, 23, "sTorqueRate", sTorqueRate.get());
    readFloats(s, 24, "sSpeed", sSpeed.get());
    readFloats(s, 25, "sOverallAngle", sOverallAngle.get());
    // Cleared first so that a document without this field counts as having no sensor data, even if
    // the curve held some before.
    bAreAdditionalSensorDataPresent = false;
    s.readBool(30, "bAreAdditionalSensorDataPresent", bAreAdditionalSensorDataPresent);
    if (bAreAdditionalSensorDataPresent)
    {
        readFloats(s, 28, "sAngleAdditionalSensor", sAngleAdditionalSensor.get());
        readFloats(s, 29, "sTorqueAdditionalSensor", sTorqueAdditionalSensor.get());
    }
    s.readUInt32(26, "uiPsetId", uiPsetId);
    s.readUInt32(27, "uiAPId", uiAPId);
    readEnumeration16(*this, kFile, "Curve::unserializeAttributes", s, 31, "tControlSensor", -1, 4,
                      Enum_EMBEDDED_SENSOR, "Enum_EMBEDDED_SENSOR", tControlSensor);
    s.readText(38, "sVIN", sVIN);
    s.readInt32(39, "tResultType", tResultType);
}
