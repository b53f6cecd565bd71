#pragma once

#include "SerializableCompatiblePersistentItem.h"
#include "TimeValue.h"

#include <cstdint>
#include <string>

// The calibration of a torque transducer built into a tool: linearization
// tables, calibration values and dates, the two-stage amplifier and the
// offset and span tolerances. ToolParameters holds two by value (main, second).
class EmbeddedTorqueTransducer : public SerializableCompatiblePersistentItem
{
public:
    static constexpr unsigned int kNbLinearization = 5;
    static constexpr unsigned int kNbFirstStageGains = 128;
    static constexpr unsigned int kNbSecondStageGains = 8;
    // An amplifier stage index that was never set.
    static constexpr std::uint16_t kGainNotSet = 65535;

    std::string getClassName() const override { return "EmbeddedTorqueTransducer"; }
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // The linearization tables are kept; the amplifier indexes become 0.
    void clear();
    bool operator==(const EmbeddedTorqueTransducer& other) const;
    bool operator!=(const EmbeddedTorqueTransducer& other) const { return !(*this == other); }

    // first[i] x second[j] of the battery or cabled tables; 1.0 when an index
    // is not set or out of its table.
    double getAmplifierGain(bool batteryTool) const;
    // gain (cabled tables) x k x 4095 / 3.3, k 0.010132 for mode 1, else 0.01348.
    int getTheoricalSpan(int mode) const;
    int getTheoricalSpan() const { return getTheoricalSpan(0); }

    std::string dump() const;

    // Element n (0 to 4); outside the table the getters give 0 and the
    // setters change nothing, both with a log line.
    double getArLinearizationCoeff(int n) const;
    void setArLinearizationCoeff(int n, double v);
    std::uint32_t getAuiLinearizationInterValue(int n) const;
    void setAuiLinearizationInterValue(int n, std::uint32_t v);

    // The class-wide gain tables, by index; outside a table the getters give
    // 0.0 and the setters change nothing.
    static double getFirstStageGainBattery(int i);
    static void setFirstStageGainBattery(int i, double v);
    static double getSecondStageGainBattery(int i);
    static void setSecondStageGainBattery(int i, double v);
    static double getFirstStageGainCabled(int i);
    static void setFirstStageGainCabled(int i, double v);
    static double getSecondStageGainCabled(int i);
    static void setSecondStageGainCabled(int i, double v);

    double getRCalibrationValue() const { return rCalibrationValue; }
    void setRCalibrationValue(double v) { rCalibrationValue = v; }
    double getRInitialCalibrationValue() const { return rInitialCalibrationValue; }
    void setRInitialCalibrationValue(double v) { rInitialCalibrationValue = v; }
    std::uint32_t getUiTightsAtCalibration() const { return uiTightsAtCalibration; }
    void setUiTightsAtCalibration(std::uint32_t v) { uiTightsAtCalibration = v; }
    TimeValue& getTorqueLastCalibrationDate() { return TorqueLastCalibrationDate; }
    const TimeValue& getTorqueLastCalibrationDate() const { return TorqueLastCalibrationDate; }
    void setTorqueLastCalibrationDate(const TimeValue& v) { TorqueLastCalibrationDate = v; }
    TimeValue& getTorqueNextCalibrationDate() { return TorqueNextCalibrationDate; }
    const TimeValue& getTorqueNextCalibrationDate() const { return TorqueNextCalibrationDate; }
    void setTorqueNextCalibrationDate(const TimeValue& v) { TorqueNextCalibrationDate = v; }
    std::uint16_t getUsAmplifierFirstStageGain() const { return usAmplifierFirstStageGain; }
    void setUsAmplifierFirstStageGain(std::uint16_t v) { usAmplifierFirstStageGain = v; }
    std::uint16_t getUsAmplifierOffset() const { return usAmplifierOffset; }
    void setUsAmplifierOffset(std::uint16_t v) { usAmplifierOffset = v; }
    std::uint16_t getUsAmplifierSecondStageGain() const { return usAmplifierSecondStageGain; }
    void setUsAmplifierSecondStageGain(std::uint16_t v) { usAmplifierSecondStageGain = v; }
    std::uint16_t getUsMaxOffsetTolerance() const { return usMaxOffsetTolerance; }
    void setUsMaxOffsetTolerance(std::uint16_t v) { usMaxOffsetTolerance = v; }
    std::uint16_t getUsMinOffsetTolerance() const { return usMinOffsetTolerance; }
    void setUsMinOffsetTolerance(std::uint16_t v) { usMinOffsetTolerance = v; }
    std::uint16_t getUsSpanReference() const { return usSpanReference; }
    void setUsSpanReference(std::uint16_t v) { usSpanReference = v; }
    std::uint16_t getUsSpanTolerance() const { return usSpanTolerance; }
    void setUsSpanTolerance(std::uint16_t v) { usSpanTolerance = v; }

private:
    double arLinearizationCoeff[kNbLinearization] = {};
    std::uint32_t auiLinearizationInterValue[kNbLinearization] = {};
    double rCalibrationValue = 0.0;
    double rInitialCalibrationValue = 0.0;
    std::uint32_t uiTightsAtCalibration = 0;
    TimeValue TorqueLastCalibrationDate;
    TimeValue TorqueNextCalibrationDate;
    std::uint16_t usAmplifierFirstStageGain = kGainNotSet;
    std::uint16_t usAmplifierOffset = 0;
    std::uint16_t usAmplifierSecondStageGain = kGainNotSet;
    std::uint16_t usMaxOffsetTolerance = 0;
    std::uint16_t usMinOffsetTolerance = 0;
    std::uint16_t usSpanReference = 0;
    std::uint16_t usSpanTolerance = 0;
};
