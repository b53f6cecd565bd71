/*
 * Holds the numeric results of one production action as 32-bit integers that start at 0, and lets
 * them be copied, compared, written and read. Code outside the class reaches the arrays through
 * getters and setters that test the index, and the single values through accessors that a macro
 * generates. A reset assigns a default-constructed report, so whatever the assignment operator
 * leaves out survives a reset as well.
 */
#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// The production action a report is about: 0 to 7.
enum PRODUCTION_ACTION : std::int32_t
{
    // Only 0 has a name here; the fixed underlying type lets the enumeration carry the other
    // numbers too.
    PRODUCTION_ACTION_UNKNOW = 0
};

// Status of a gyroscope calibration: 0 to 3.
enum GYRO_CALIB : std::int32_t
{
    GYRO_CALIB_IDLE = 0
};

// The outcome of a tool's tuning, alignment, shunt or gyroscope calibration
// action. The per-tool session holds one as a member. The gyroscope items
// take part in writing and reading only.
class ToolProductionActionReport : public SerializableCompatiblePersistentItem
{
public:
    ToolProductionActionReport() = default;
    // The new object starts from the defaults and is then assigned, so its gyroscope items are 0
    // and not those of the source: copying a report with iGyroCalibTemperature 25 gives one with
    // 0.
    ToolProductionActionReport(const ToolProductionActionReport& other) : ToolProductionActionReport()
    {
        *this = other;
    }
    // The gyroscope items keep their values.
    ToolProductionActionReport& operator=(const ToolProductionActionReport& other);
    ~ToolProductionActionReport() override = default;

    std::string getClassName() const override { return "ToolProductionActionReport"; }
    // Goes through the virtual reset(), so a derived class that overrides reset() changes this
    // path as well.
    void resetAttributes() override { reset(); }
    // Everything but the gyroscope items to 0.
    virtual void reset() { *this = ToolProductionActionReport(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    virtual void onActionStart() {}
    virtual void onActionEnd(int) {}

    void clear();
    bool operator==(const ToolProductionActionReport& other) const;
    bool operator!=(const ToolProductionActionReport& other) const { return !(*this == other); }

    // Element 16 * row + column; outside the table the getters give 0 and
    // the setters change nothing.
    std::int32_t getAiTuneCorrTable(int row, int column) const
    {
        // Row 1, column 3 is element 16 * 1 + 3 = 19. Row and column are tested separately because
        // row 0, column 16 would also give a valid element, 16, which belongs to row 1, column 0.
        return inTable(row, column) ? aiTuneCorrTable[16 * row + column] : 0;
    }
    void setAiTuneCorrTable(int row, int column, std::int32_t v)
    {
        if (inTable(row, column))
            aiTuneCorrTable[16 * row + column] = v;
    }
    std::int32_t getIShuntCalibrationOffset(int i) const
    {
        // A result of 0 can mean a stored 0 or an index other than 0 and 1; the caller cannot tell
        // them apart.
        return inPair(i) ? iShuntCalibrationOffset[i] : 0;
    }
    void setIShuntCalibrationOffset(int i, std::int32_t v)
    {
        if (inPair(i))
            iShuntCalibrationOffset[i] = v;
    }
    std::int32_t getIShuntCalibrationSpan(int i) const { return inPair(i) ? iShuntCalibrationSpan[i] : 0; }
    void setIShuntCalibrationSpan(int i, std::int32_t v)
    {
        if (inPair(i))
            iShuntCalibrationSpan[i] = v;
    }

    OVIK_VALUE_ACCESSORS(std::int32_t, iCommutationOffsetCos, ICommutationOffsetCos)
    OVIK_VALUE_ACCESSORS(std::int32_t, iCommutationOffsetSin, ICommutationOffsetSin)
    OVIK_VALUE_ACCESSORS(std::int32_t, iMotorAlignElectricalOffset, IMotorAlignElectricalOffset)
    OVIK_VALUE_ACCESSORS(std::int32_t, iMotorAlignNbOfPoles, IMotorAlignNbOfPoles)
    OVIK_VALUE_ACCESSORS(std::int32_t, iShuntCalibrationResult, IShuntCalibrationResult)
    OVIK_VALUE_ACCESSORS(std::int32_t, iTuneCorrAngleDelay, ITuneCorrAngleDelay)
    OVIK_VALUE_ACCESSORS(std::int32_t, tActionId, TActionId)
    OVIK_VALUE_ACCESSORS(std::int32_t, tEnumError, TEnumError)
    OVIK_VALUE_ACCESSORS(std::int32_t, tEnumStopSource, TEnumStopSource)
    OVIK_VALUE_ACCESSORS(std::int32_t, iGyroCalibZeroRateX, IGyroCalibZeroRateX)
    OVIK_VALUE_ACCESSORS(std::int32_t, iGyroCalibZeroRateY, IGyroCalibZeroRateY)
    OVIK_VALUE_ACCESSORS(std::int32_t, iGyroCalibZeroRateZ, IGyroCalibZeroRateZ)
    OVIK_VALUE_ACCESSORS(std::int32_t, iGyroCalibTemperature, IGyroCalibTemperature)
    OVIK_VALUE_ACCESSORS(std::int32_t, eGyroCalibStatus, EGyroCalibStatus)

private:
    // These limits, the factor 16 in the accessors and the 32 elements of the array belong
    // together: the highest element reached is 16 * 1 + 15 = 31. Change them as one.
    static bool inTable(int row, int column) { return row >= 0 && row < 2 && column >= 0 && column < 16; }
    static bool inPair(int i) { return i == 0 || i == 1; }
    void copyNonGyroscope(const ToolProductionActionReport& other);

    std::int32_t aiTuneCorrTable[32] = {};
    std::int32_t iCommutationOffsetCos = 0;
    std::int32_t iCommutationOffsetSin = 0;
    std::int32_t iMotorAlignElectricalOffset = 0;
    std::int32_t iMotorAlignNbOfPoles = 0;
    std::int32_t iShuntCalibrationOffset[2] = {};
    std::int32_t iShuntCalibrationResult = 0;
    std::int32_t iShuntCalibrationSpan[2] = {};
    std::int32_t iTuneCorrAngleDelay = 0;
    // Kept as a plain integer, so a number without an enumerator can be stored without a cast.
    std::int32_t tActionId = PRODUCTION_ACTION_UNKNOW;
    std::int32_t tEnumError = 0;
    std::int32_t tEnumStopSource = 0;
    std::int32_t iGyroCalibZeroRateX = 0;
    std::int32_t iGyroCalibZeroRateY = 0;
    std::int32_t iGyroCalibZeroRateZ = 0;
    std::int32_t iGyroCalibTemperature = 0;
    std::int32_t eGyroCalibStatus = GYRO_CALIB_IDLE;
};
