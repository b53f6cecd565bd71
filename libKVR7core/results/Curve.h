#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"
#include "TimeValue.h"
#include "UniqueIdentifier.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One tightening curve of one spindle: a header and up to 2004 sample
// points in ten arrays allocated with the curve. The points of the curve are
// at the positions uiCurveOffset to uiCurveOffset + uiCurvePointCount - 1;
// every access stays inside the room of 2004, whatever the two hold.
// Control markers 15 and 26 bound the curve's segments.
class Curve : public SerializableCompatiblePersistentItem
{
public:
    static constexpr unsigned kRoom = 2004;

    Curve();
    Curve(const Curve& other);
    Curve& operator=(const Curve& other);
    ~Curve() override = default;

    std::string getClassName() const override { return "Curve"; }
    void resetAttributes() override { reset(); }
    virtual void reset() { initAttributes(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void initAttributes();
    bool operator==(const Curve& other) const;
    bool operator!=(const Curve& other) const { return !(*this == other); }

    // Points.
    // At position uiCurvePointCount, which grows by one; nothing beyond the room.
    void addPoint(double angle, double current, double overallAngle, double speed, double torque,
                  double torqueRate, const int& ctrlMarker, const int& mntrMarker,
                  double angleAdditionalSensor, double torqueAdditionalSensor);
    // At the position given; the count is not changed.
    void setPoint(double angle, double current, double overallAngle, double speed, double torque,
                  double torqueRate, const int& ctrlMarker, const int& mntrMarker, std::uint16_t position,
                  double angleAdditionalSensor, double torqueAdditionalSensor);

    // Point n counted from the offset; 0 beyond the curve.
    double getAngleAt(unsigned n) const { return floatAt(sAngle.get(), n); }
    double getAngleAdditionalSensorAt(unsigned n) const { return floatAt(sAngleAdditionalSensor.get(), n); }
    int getCtrlMarkerAt(unsigned n) const { return markerAt(sCtrlMarker.get(), n); }
    double getCurrentAt(unsigned n) const { return floatAt(sCurrent.get(), n); }
    int getMntrMarkerAt(unsigned n) const { return markerAt(sMntrMarker.get(), n); }
    double getOverallAngleAt(unsigned n) const { return floatAt(sOverallAngle.get(), n); }
    double getSpeedAt(unsigned n) const { return floatAt(sSpeed.get(), n); }
    double getTorqueAt(unsigned n) const { return floatAt(sTorque.get(), n); }
    double getTorqueAdditionalSensorAt(unsigned n) const { return floatAt(sTorqueAdditionalSensor.get(), n); }
    double getTorqueRateAt(unsigned n) const { return floatAt(sTorqueRate.get(), n); }

    // Segment readers: copy a segment into buffer (room for 2004) and give
    // the number copied. -1, or a curve without points, selects the whole
    // curve; a number below 1 segment 0, from position 0 to boundary 1.
    int getSegmentAngle(double* buffer, int segment) const
    {
        return segmentOf(sAngle.get(), buffer, segment);
    }
    int getSegmentAngleAdditionalSensor(double* buffer, int segment) const
    {
        return segmentOf(sAngleAdditionalSensor.get(), buffer, segment);
    }
    int getSegmentCtrlMarker(int* buffer, int segment) const;
    int getSegmentCurrent(double* buffer, int segment) const
    {
        return segmentOf(sCurrent.get(), buffer, segment);
    }
    int getSegmentMntrMarker(int* buffer, int segment) const;
    int getSegmentOverallAngle(double* buffer, int segment) const
    {
        return segmentOf(sOverallAngle.get(), buffer, segment);
    }
    int getSegmentSpeed(double* buffer, int segment) const
    {
        return segmentOf(sSpeed.get(), buffer, segment);
    }
    // Also gives the segment's largest torque, from 0.
    int getSegmentTorque(double* buffer, int segment, double& maxTorque) const;
    int getSegmentTorqueAdditionalSensor(double* buffer, int segment) const
    {
        return segmentOf(sTorqueAdditionalSensor.get(), buffer, segment);
    }
    int getSegmentTorqueRate(double* buffer, int segment) const
    {
        return segmentOf(sTorqueRate.get(), buffer, segment);
    }

    // The first point carrying the marker: its number, or -1 (values untouched).
    int findCtrlMarker(int marker, double& torque, double& angle, double& current, double& speed,
                       double& overallAngle) const;
    int findMntrMarker(int marker, double& torque, double& angle, double& current, double& speed,
                       double& overallAngle) const;
    int findCtrlMarkerWithAdditionalSensor(int marker, double& torque, double& angle, double& current,
                                           double& speed, double& overallAngle,
                                           double& torqueAdditionalSensor,
                                           double& angleAdditionalSensor) const;
    int findMntrMarkerWithAdditionalSensor(int marker, double& torque, double& angle, double& current,
                                           double& speed, double& overallAngle,
                                           double& torqueAdditionalSensor,
                                           double& angleAdditionalSensor) const;
    int countCtrlMarker(int marker) const;
    // Array position of the n-th point with the marker (0 and 1 the first);
    // the end of the curve when there are fewer.
    unsigned findCtrlMarkerOccurrence(int marker, unsigned n) const;
    // Boundary n: the n-th point with marker 15 or 26, or the end of the curve.
    unsigned findSegmentStart(unsigned n) const;
    unsigned getSegmentPointCount(unsigned segment) const;
    unsigned getMarker26SegmentPointCount(unsigned segment) const;
    int countMarker26() const { return countCtrlMarker(26); }
    int countSegmentMarkers() const { return countCtrlMarker(15) + countCtrlMarker(26); }

    void getMaxTorque(double& maxTorque) const { maxTorque = largestOf(sTorque.get()); }
    void getMaxTorqueAdditionalSensor(double& maxTorque) const
    {
        maxTorque = largestOf(sTorqueAdditionalSensor.get());
    }
    // Whether the curve's first uiCurvePointCount values from position 0 all equal a first value of 0.
    bool arrayHasOnlyZeroes(const float* array) const;
    unsigned countPointIndexesBetween(unsigned minimum, unsigned maximum) const;

    // Text forms: a tab before each value.
    static void realArrayToText(const float* array, unsigned count, std::string& text);
    static void markerArrayToText(const std::int16_t* array, unsigned count, std::string& text);
    // Values stored, at most maxCount.
    static unsigned textToRealArray(const std::string& text, float* array, unsigned maxCount);
    static unsigned textToMarkerArray(const std::string& text, std::int16_t* array, unsigned maxCount);

    // Direct access to the arrays, for the real-array questions.
    const float* getTorqueArray() const { return sTorque.get(); }
    const float* getAngleArray() const { return sAngle.get(); }
    const float* getCurrentArray() const { return sCurrent.get(); }
    const float* getTorqueRateArray() const { return sTorqueRate.get(); }
    const float* getSpeedArray() const { return sSpeed.get(); }
    const float* getOverallAngleArray() const { return sOverallAngle.get(); }
    const float* getAngleAdditionalSensorArray() const { return sAngleAdditionalSensor.get(); }
    const float* getTorqueAdditionalSensorArray() const { return sTorqueAdditionalSensor.get(); }
    const std::int16_t* getCtrlMarkerArray() const { return sCtrlMarker.get(); }
    std::vector<unsigned>& getPointIndexes() { return auiPointIndexes; }

    // Header.
    void setUiTUId(std::uint32_t id)
    {
        uiTUId = id;
        iEvolutiveTUId = static_cast<std::int32_t>(id);
    }
    void setUiTUId(std::uint32_t id, std::int32_t evolutiveId)
    {
        uiTUId = id;
        iEvolutiveTUId = evolutiveId;
    }
    std::uint32_t getUiTUId() const { return uiTUId; }
    std::int32_t getIEvolutiveTUId() const { return iEvolutiveTUId; }
    TimeValue& getTCurveDate() { return tCurveDate; }
    void setTCurveDate(const TimeValue& v) { tCurveDate = v; }
    UniqueIdentifier& getResultGUID() { return sResultGUID; }
    UniqueIdentifier& getCurveGUID() { return sCurveGUID; }
    UniqueIdentifier& getPsetGUID() { return sPsetGUID; }
    void setUiNbMaxPoints(std::uint32_t v) { uiNbMaxPoints = v; }
    std::uint32_t getUiNbMaxPoints() const { return uiNbMaxPoints; }

    OVIK_TEXT_ACCESSORS(sComment, SComment)
    OVIK_VALUE_ACCESSORS(bool, bGlobalReport, BGlobalReport)
    OVIK_VALUE_ACCESSORS(bool, bGlobalResultReport, BGlobalResultReport)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiCurveSpindleId, UiCurveSpindleId)
    OVIK_TEXT_ACCESSORS(sToolManufacturerName, SToolManufacturerName)
    OVIK_TEXT_ACCESSORS(sToolModel, SToolModel)
    OVIK_TEXT_ACCESSORS(sToolSerialNumber, SToolSerialNumber)
    OVIK_TEXT_ACCESSORS(sToolComment, SToolComment)
    OVIK_VALUE_ACCESSORS(double, rCurveSettingsRecordTime, RCurveSettingsRecordTime)
    OVIK_VALUE_ACCESSORS(double, rCurveSettingsStartTorque, RCurveSettingsStartTorque)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiCurveSettingsStartStepId, UiCurveSettingsStartStepId)
    OVIK_VALUE_ACCESSORS(double, rCurveTimeElapsed, RCurveTimeElapsed)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiCurvePointCount, UiCurvePointCount)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiCurvePointDuration, UiCurvePointDuration)
    OVIK_TEXT_ACCESSORS(sTighteningStationName, STighteningStationName)
    OVIK_TEXT_ACCESSORS(sTighteningStationComment, STighteningStationComment)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiCurveNb, UiCurveNb)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiTightResultId, UiTightResultId)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiNbDigits, UiNbDigits)
    OVIK_VALUE_ACCESSORS(bool, bAreAdditionalSensorDataPresent, BAreAdditionalSensorDataPresent)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiPsetId, UiPsetId)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiAPId, UiAPId)
    OVIK_VALUE_ACCESSORS(std::int32_t, tControlSensor, TControlSensor)
    OVIK_TEXT_ACCESSORS(sVIN, SVIN)
    OVIK_VALUE_ACCESSORS(std::int32_t, tResultType, TResultType)
    OVIK_VALUE_ACCESSORS(std::int32_t, tCurveAction, TCurveAction)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiCurveOffset, UiCurveOffset)

private:
    // First position of the curve and the position after its last point, inside the room.
    unsigned firstPosition() const;
    unsigned endPosition() const;
    double floatAt(const float* array, unsigned n) const;
    int markerAt(const std::int16_t* array, unsigned n) const;
    // The positions a segment number selects.
    void segmentRange(int segment, unsigned& first, unsigned& end) const;
    int segmentOf(const float* array, double* buffer, int segment) const;
    int findMarker(const std::int16_t* markers, int marker) const;
    double largestOf(const float* array) const;
    void writeFloats(Serializer& s, int index, const char* key, const float* array, int decimals) const;
    void writeMarkers(Serializer& s, int index, const char* key, const std::int16_t* array) const;
    void readFloats(Serializer& s, int index, const char* key, float* array);
    void readMarkers(Serializer& s, int index, const char* key, std::int16_t* array);
    void copyPoints(const Curve& other);
    bool samePoints(const Curve& other) const;

    TimeValue tCurveDate;
    std::string sComment;
    bool bGlobalReport = false;
    bool bGlobalResultReport = false;
    std::uint32_t uiCurveSpindleId = 0;
    UniqueIdentifier sResultGUID;
    UniqueIdentifier sCurveGUID;
    UniqueIdentifier sPsetGUID;
    std::string sToolManufacturerName;
    std::string sToolModel;
    std::string sToolSerialNumber;
    std::string sToolComment;
    double rCurveSettingsRecordTime = 0.0;
    double rCurveSettingsStartTorque = 0.0;
    std::uint32_t uiCurveSettingsStartStepId = 0;
    double rCurveTimeElapsed = 0.0;
    std::uint32_t uiCurvePointCount = 0;
    std::uint32_t uiCurvePointDuration = 0;
    std::string sTighteningStationName;
    std::string sTighteningStationComment;
    std::uint32_t uiCurveNb = 0;
    std::uint32_t uiTUId = 0;
    std::int32_t iEvolutiveTUId = -1;
    std::uint32_t uiTightResultId = 0;
    std::uint32_t uiNbDigits = 0;
    bool bAreAdditionalSensorDataPresent = false;
    std::uint32_t uiPsetId = 0;
    std::uint32_t uiAPId = 0;
    std::int32_t tControlSensor = 1;
    std::string sVIN;
    std::int32_t tResultType = 0;
    std::int32_t tCurveAction = 0;
    std::uint32_t uiCurveOffset = 0;
    std::uint32_t uiNbMaxPoints = 2000;
    std::vector<unsigned> auiPointIndexes;

    std::unique_ptr<std::int16_t[]> sCtrlMarker;
    std::unique_ptr<std::int16_t[]> sMntrMarker;
    std::unique_ptr<float[]> sTorque;
    std::unique_ptr<float[]> sAngle;
    std::unique_ptr<float[]> sCurrent;
    std::unique_ptr<float[]> sTorqueRate;
    std::unique_ptr<float[]> sSpeed;
    std::unique_ptr<float[]> sOverallAngle;
    std::unique_ptr<float[]> sAngleAdditionalSensor;
    std::unique_ptr<float[]> sTorqueAdditionalSensor;
};
