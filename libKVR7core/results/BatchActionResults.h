/*
 * Gives each batch action its own small result class, told apart at run time by the code from
 * getTypeResult. The increment is the one kind written out by hand, because it carries data and
 * serializes it; the others come from a macro that fills in just a name and a code.
 */
#pragma once

#include "ActionResult.h"
#include "UniqueIdentifier.h"

#include <cstdint>
#include <string>

// The batch action results: an increment (with its cycle and PSet-parameters
// identifiers), a decrement, an abort, a reset and a NOK-counter reset. Two
// results of one kind always compare equal; reset changes nothing.
class BatchIncrementResult : public ActionResult
{
public:
    BatchIncrementResult() = default;
    std::string getClassName() const override { return "BatchIncrementResult"; }
    void reset() override {}
    int getTypeResult() const override { return 3; }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    // Neither uiCycleId nor the identifier takes part, so increments of cycles 5 and 9 are equal;
    // compare getUiCycleId to tell them apart.
    bool operator==(const BatchIncrementResult&) const { return true; }
    bool operator!=(const BatchIncrementResult&) const { return false; }

    std::uint32_t getUiCycleId() const { return uiCycleId; }
    void setUiCycleId(std::uint32_t v) { uiCycleId = v; }
    // Lends a pointer to the member itself, so changes go straight into this result and the caller
    // must not delete it.
    UniqueIdentifier* getItsUid_PsetPar() { return &itsUid_PsetPar; }

private:
    std::uint32_t uiCycleId = 0;
    UniqueIdentifier itsUid_PsetPar;
};

// #name turns the class name into text, so getClassName matches the type by construction. The
// semicolon is part of the macro, which is why the uses below have none.
#define OVIK_PLAIN_BATCH_RESULT(name, code)                                                                  \
    class name : public ActionResult                                                                         \
    {                                                                                                        \
    public:                                                                                                  \
        std::string getClassName() const override { return #name; }                                          \
        void reset() override {}                                                                             \
        int getTypeResult() const override { return code; }                                                  \
        bool operator==(const name&) const { return true; }                                                  \
        bool operator!=(const name&) const { return false; }                                                 \
    };

// Codes must stay distinct from one another and from the 3 of the increment.
OVIK_PLAIN_BATCH_RESULT(BatchDecrementResult, 4)
OVIK_PLAIN_BATCH_RESULT(BatchAbortResult, 5)
OVIK_PLAIN_BATCH_RESULT(BatchResetResult, 6)
OVIK_PLAIN_BATCH_RESULT(BatchResetNokCounter, 8)

#undef OVIK_PLAIN_BATCH_RESULT
