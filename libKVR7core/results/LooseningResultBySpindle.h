#pragma once

#include "RecordAccessors.h"
#include "RunReverseParam.h"
#include "RunReverseReport.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// The outcome of one spindle in a loosening: the run-reverse parameters it
// ran with and the report it produced, both held by value.
class LooseningResultBySpindle : public SerializableCompatiblePersistentItem
{
public:
    LooseningResultBySpindle() { initAttributes(); }
    LooseningResultBySpindle(const LooseningResultBySpindle& other) : LooseningResultBySpindle()
    {
        *this = other;
    }
    ~LooseningResultBySpindle() override = default;

    std::string getClassName() const override { return "LooseningResultBySpindle"; }
    void resetAttributes() override { reset(); }
    virtual void reset() { initAttributes(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    virtual LooseningResultBySpindle& operator=(const LooseningResultBySpindle& other);
    virtual void initAttributes();

    bool operator==(const LooseningResultBySpindle& other) const;
    bool operator!=(const LooseningResultBySpindle& other) const { return !(*this == other); }

    OVIK_VALUE_ACCESSORS(std::int32_t, iSpindleID, ISpindleID)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiExecutionId, UiExecutionId)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiNbDigit, UiNbDigit)
    RunReverseParam* getItsRunReverseParam() { return &itsRunReverseParam; }
    RunReverseReport* getItsRunReverseReport() { return &itsRunReverseReport; }
    const RunReverseReport* getItsRunReverseReport() const { return &itsRunReverseReport; }

private:
    std::int32_t iSpindleID = 0;
    std::uint32_t uiNbDigit = 2;
    std::uint32_t uiExecutionId = 0;
    RunReverseParam itsRunReverseParam;
    RunReverseReport itsRunReverseReport;
};
