#pragma once

#include "RecordAccessors.h"
#include "Serializable.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <memory>
#include <string>

class TighteningStepResultBySpindle;

// Whether a spindle was rejected by its ANOK group of tools.
class ANOKInfoBySpindle : public Serializable
{
public:
    std::string getClassName() const override { return "ANOKInfoBySpindle"; }
    void resetAttributes() override { reset(); }
    virtual void reset() { clear(); }
    void clear() { bRejectedANOKGroupOfTools = false; }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    bool operator==(const ANOKInfoBySpindle& other) const
    {
        return bRejectedANOKGroupOfTools == other.bRejectedANOKGroupOfTools;
    }
    bool operator!=(const ANOKInfoBySpindle& other) const { return !(*this == other); }

    OVIK_VALUE_ACCESSORS(bool, bRejectedANOKGroupOfTools, BRejectedANOKGroupOfTools)

private:
    bool bRejectedANOKGroupOfTools = false;
};

// The outcome of one spindle in a tightening, with its optional ANOK
// information (owned) and a link, kept on both sides, to its reference step
// result (owned by a step result of the same tightening).
class TighteningResultBySpindle : public SerializableCompatiblePersistentItem
{
public:
    TighteningResultBySpindle() { initAttributes(); }
    // The link is not copied.
    TighteningResultBySpindle(const TighteningResultBySpindle& other) : TighteningResultBySpindle()
    {
        *this = other;
    }
    ~TighteningResultBySpindle() override;

    std::string getClassName() const override { return "TighteningResultBySpindle"; }
    void resetAttributes() override { reset(); }
    virtual void reset() { initAttributes(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void serializeLinks(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    bool unserializeSetLink(const std::string& roleName, const std::string& className,
                            Serializable* object) override;
    // The attributes and the ANOK information; the link stays as it is.
    virtual TighteningResultBySpindle& operator=(const TighteningResultBySpindle& other);
    // Unlinks, then the defaults; the ANOK information is deleted.
    virtual void initAttributes();

    // The link takes no part.
    bool operator==(const TighteningResultBySpindle& other) const;
    bool operator!=(const TighteningResultBySpindle& other) const { return !(*this == other); }

    ANOKInfoBySpindle* getItsANOKInfoBySpindle() const { return itsANOKInfoBySpindle.get(); }
    // Takes the object given; the one it replaces is handed back to the caller, not deleted.
    void setItsANOKInfoBySpindle(ANOKInfoBySpindle* info);
    ANOKInfoBySpindle* getOrNewItsANOKInfoBySpindle();
    void deleteItsANOKInfoBySpindle() { itsANOKInfoBySpindle.reset(); }

    TighteningStepResultBySpindle* getItsRefStepResult() const { return itsRefStepResult; }
    // Links both ways; the former partners of both sides are released.
    void setItsRefStepResult(TighteningStepResultBySpindle* stepResult);
    void _setItsRefStepResult(TighteningStepResultBySpindle* stepResult);
    void __setItsRefStepResult(TighteningStepResultBySpindle* stepResult) { itsRefStepResult = stepResult; }
    void _clearItsRefStepResult() { itsRefStepResult = nullptr; }

    OVIK_VALUE_ACCESSORS(std::uint32_t, uiSpindleID, UiSpindleID)
    OVIK_VALUE_ACCESSORS(std::int32_t, tReport, TReport)
    OVIK_VALUE_ACCESSORS(std::int32_t, tStopSource, TStopSource)
    OVIK_VALUE_ACCESSORS(std::int32_t, iPulseCount, IPulseCount)
    OVIK_VALUE_ACCESSORS(bool, bReserved, BReserved)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiReserved, UiReserved)

private:
    void unlink();

    std::uint32_t uiSpindleID = 0;
    std::int32_t tReport = 0;
    std::int32_t tStopSource = -1;
    std::int32_t iPulseCount = 0;
    bool bReserved = false;
    std::uint32_t uiReserved = 0;
    std::unique_ptr<ANOKInfoBySpindle> itsANOKInfoBySpindle;
    TighteningStepResultBySpindle* itsRefStepResult = nullptr;
};
