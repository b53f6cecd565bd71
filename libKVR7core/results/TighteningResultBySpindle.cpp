/*
 * Holds what one spindle reached in a tightening, with an optional ANOKInfoBySpindle it owns and a
 * reference step result it does not own. That reference is a two-way link: setItsRefStepResult
 * joins both ends, and unlink parts them on destruction and when the object is set back for reuse.
 * Copying and comparing leave the link out, so whoever copies a whole tree has to set it
 * afterwards.
 */
#include "TighteningResultBySpindle.h"

#include "ResultEnumerations.h"
#include "Serializer.h"
#include "TighteningStepResultBySpindle.h"

namespace
{
const char* const kFile = "TighteningResultBySpindle";
const char* const kRead = "TighteningResultBySpindle::unserializeAttributes";
} // namespace

void ANOKInfoBySpindle::serializeAttributes(Serializer& s)
{
    s.writeBool(1, "bRejectedANOKGroupOfTools", bRejectedANOKGroupOfTools);
}

void ANOKInfoBySpindle::unserializeAttributes(Serializer& s)
{
    s.readBool(1, "bRejectedANOKGroupOfTools", bRejectedANOKGroupOfTools);
}

TighteningResultBySpindle::~TighteningResultBySpindle()
{
    unlink();
}

void TighteningResultBySpindle::unlink()
{
    // The step result may meanwhile point to another per-spindle result; its pointer is cleared
    // only while it still leads here, so that newer link survives.
    if (itsRefStepResult && itsRefStepResult->getItsTighteningResultBySpindle() == this)
        itsRefStepResult->__setItsTighteningResultBySpindle(nullptr);
    itsRefStepResult = nullptr;
}

// Brings a used object back to its starting values so TighteningResult can hand it out again; the
// link goes first, or the old step result would keep pointing at a recycled object.
void TighteningResultBySpindle::initAttributes()
{
    unlink();
    uiSpindleID = 0;
    tReport = Enum_TIGHT_MES_NOT_STARTED;
    tStopSource = Enum_STOP_SOURCE_UNKNOW;
    iPulseCount = 0;
    uiReserved = 0;
    bReserved = false;
    itsANOKInfoBySpindle.reset();
}

// The reference step result stays whatever it was in the target. The owned info is copied by
// value, into the existing object if there is one, so the two results never share it.
TighteningResultBySpindle& TighteningResultBySpindle::operator=(const TighteningResultBySpindle& o)
{
    if (this == &o)
        return *this;
    uiSpindleID = o.uiSpindleID;
    tReport = o.tReport;
    tStopSource = o.tStopSource;
    iPulseCount = o.iPulseCount;
    bReserved = o.bReserved;
    uiReserved = o.uiReserved;
    if (o.itsANOKInfoBySpindle)
        *getOrNewItsANOKInfoBySpindle() = *o.itsANOKInfoBySpindle;
    else
        itsANOKInfoBySpindle.reset();
    return *this;
}

bool TighteningResultBySpindle::operator==(const TighteningResultBySpindle& o) const
{
    if (uiSpindleID != o.uiSpindleID || tReport != o.tReport || tStopSource != o.tStopSource ||
        iPulseCount != o.iPulseCount || uiReserved != o.uiReserved || bReserved != o.bReserved)
        return false;
    // Two results without info are equal, and one with info never equals one without.
    if (!itsANOKInfoBySpindle || !o.itsANOKInfoBySpindle)
        return !itsANOKInfoBySpindle && !o.itsANOKInfoBySpindle;
    return *itsANOKInfoBySpindle == *o.itsANOKInfoBySpindle;
}

// Takes ownership of info, which must therefore be deletable and have no other owner. Null leaves
// this result without one.
void TighteningResultBySpindle::setItsANOKInfoBySpindle(ANOKInfoBySpindle* info)
{
    if (info == itsANOKInfoBySpindle.get())
        return;
    // The replaced object stays the caller's.
    itsANOKInfoBySpindle.release();
    itsANOKInfoBySpindle.reset(info);
}

// Creates the info on first use, so callers get a usable object; it remains owned here.
ANOKInfoBySpindle* TighteningResultBySpindle::getOrNewItsANOKInfoBySpindle()
{
    if (!itsANOKInfoBySpindle)
        itsANOKInfoBySpindle = std::make_unique<ANOKInfoBySpindle>();
    return itsANOKInfoBySpindle.get();
}

void TighteningResultBySpindle::setItsRefStepResult(TighteningStepResultBySpindle* stepResult)
{
    // The step result's end is set first and this end second; with null there is only this end to
    // clear.
    if (stepResult)
        stepResult->_setItsTighteningResultBySpindle(this);
    _setItsRefStepResult(stepResult);
}

// Sets this end and detaches the step result held before. Passing the one already held must not
// clear its pointer, because setItsRefStepResult has just set it.
void TighteningResultBySpindle::_setItsRefStepResult(TighteningStepResultBySpindle* stepResult)
{
    if (itsRefStepResult && itsRefStepResult != stepResult &&
        itsRefStepResult->getItsTighteningResultBySpindle() == this)
        itsRefStepResult->__setItsTighteningResultBySpindle(nullptr);
    itsRefStepResult = stepResult;
}

// The two reserved fields are copied and compared but not written, so reading back leaves them at
// their present values.
void TighteningResultBySpindle::serializeAttributes(Serializer& s)
{
    s.writeUInt16(1, "uiSpindleID", static_cast<std::uint16_t>(uiSpindleID));
    writeEnumeration16(s, 2, "tReport", tReport);
    writeEnumeration16(s, 3, "tStopSource", tStopSource);
    writeEnumeration16(s, 4, "iPulseCount", iPulseCount);
}

void TighteningResultBySpindle::unserializeAttributes(Serializer& s)
{
    std::uint16_t spindle = 0;
    // The local variable takes the 16-bit value, and the member changes only if the read succeeds.
    if (s.readUInt16(1, "uiSpindleID", spindle))
        uiSpindleID = spindle;
    readEnumeration16(*this, kFile, kRead, s, 2, "tReport", -2, 2, Enum_TIGHT_MES_NOT_STARTED,
                      "Enum_TIGHT_MES_NOT_STARTED", tReport);
    readEnumeration16(*this, kFile, kRead, s, 3, "tStopSource", -2, 37, Enum_STOP_SOURCE_UNKNOW,
                      "Enum_STOP_SOURCE_UNKNOW", tStopSource);
    // Written through the 16-bit enumeration write, read back as an unsigned short.
    std::int32_t pulses = 0;
    // The cast brings a negative value back into the unsigned range: -25536 becomes 65536 - 25536
    // = 40000. A failed read keeps the present count.
    if (s.readInt32(4, "iPulseCount", pulses))
        iPulseCount = static_cast<std::uint16_t>(pulses);
}

void TighteningResultBySpindle::serializeRelations(Serializer& s)
{
    s.writeRelation("itsANOKInfoBySpindle", itsANOKInfoBySpindle.get());
}

void TighteningResultBySpindle::serializeLinks(Serializer& s)
{
    // Written as a link and not as a relation, because the step result belongs to another part of
    // the tree.
    s.writeLink("itsRefStepResult", itsRefStepResult);
}

Serializable* TighteningResultBySpindle::unserializeGetCompositionPointer(const std::string& role,
                                                                          const std::string& className, int,
                                                                          bool&)
{
    if (role == "itsANOKInfoBySpindle" && className == "ANOKInfoBySpindle")
        return getOrNewItsANOKInfoBySpindle();
    return nullptr;
}

bool TighteningResultBySpindle::unserializeSetLink(const std::string& role, const std::string&,
                                                   Serializable* object)
{
    if (role != "itsRefStepResult")
        return false;
    // An object of another type turns into null in the cast and so clears the present reference,
    // and the role is still reported as handled.
    setItsRefStepResult(dynamic_cast<TighteningStepResultBySpindle*>(object));
    return true;
}
