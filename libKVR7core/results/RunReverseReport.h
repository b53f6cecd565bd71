#pragma once

#include "DriveError.h"
#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"
#include "ToolError.h"

#include <cstdint>
#include <memory>
#include <string>

class TPMStatus;
class ToolParameters;

// The tool's raw run-reverse result: 32-bit words read by position.
struct st_RunReverseResult
{
    std::int32_t aiWord[7];
};

// What one spindle measured in a run reverse, with copies of the tool and
// drive fault records when a fault was reported (owned). Held by value by
// its LooseningResultBySpindle.
class RunReverseReport : public SerializableCompatiblePersistentItem
{
public:
    RunReverseReport() { initAttributes(); }
    RunReverseReport(const RunReverseReport& other) : RunReverseReport() { *this = other; }
    RunReverseReport& operator=(const RunReverseReport& other);
    ~RunReverseReport() override;

    std::string getClassName() const override { return "RunReverseReport"; }
    void resetAttributes() override { reset(); }
    virtual void reset() { initAttributes(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    // 0, or 32 when an argument is missing (nothing changed).
    virtual int convert(const ToolParameters* toolParameters, const TPMStatus& status,
                        const st_RunReverseResult* raw);

    // Resets target and gives it the six attributes, not the fault records.
    void copyAttributesTo(RunReverseReport* target) const;
    void initAttributes();
    bool operator==(const RunReverseReport& other) const;
    bool operator!=(const RunReverseReport& other) const { return !(*this == other); }

    ToolError* getItsToolDefault() const { return itsToolDefault.get(); }
    DriveError* getItsDriveDefault() const { return itsDriveDefault.get(); }
    // The report owns the record given; the one it replaces is deleted.
    void setItsToolDefault(ToolError* record);
    void setItsDriveDefault(DriveError* record);

    OVIK_VALUE_ACCESSORS(bool, bRunReverseDone, BRunReverseDone)
    OVIK_VALUE_ACCESSORS(double, rAngle, RAngle)
    OVIK_VALUE_ACCESSORS(double, rCurrent, RCurrent)
    OVIK_VALUE_ACCESSORS(double, rTorque, RTorque)
    OVIK_VALUE_ACCESSORS(std::int32_t, iPulseCount, IPulseCount)
    OVIK_VALUE_ACCESSORS(std::int32_t, tEnumStopSource, TEnumStopSource)

private:
    bool bRunReverseDone = false;
    double rAngle = 0.0;
    double rCurrent = 0.0;
    double rTorque = 0.0;
    std::int32_t iPulseCount = -1;
    std::int32_t tEnumStopSource = -1;
    std::unique_ptr<ToolError> itsToolDefault;
    std::unique_ptr<DriveError> itsDriveDefault;
};
