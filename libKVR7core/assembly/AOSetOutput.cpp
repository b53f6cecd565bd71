/*
 * Runs the one-shot output leaves. start marks the operation as running and publishes the status,
 * afterStart writes the value to the IO interface and sends the done message, and done settles the
 * result and reports it. The set and reset classes differ in the type, status code and value they
 * pass to the shared constructor, and in their text form. Both save and load the same three fields
 * under the same indexes.
 */
#include "AOSetOutput.h"

#include "CheckedEnumeration.h"
#include "IIOCommandAPI.h"
#include "Serializer.h"

AOOutputOperation::AOOutputOperation(int32_t type, IOxfActive* thread, int statusCode, int value)
    : AssemblyOpSimple(type, thread), iStatusCode(statusCode), iValue(value)
{
}

void AOOutputOperation::assignOutput(const AOOutputOperation& o)
{
    if (this == &o)
        return;
    // iStatusCode and iValue are left out on purpose of the copy: they belong to the concrete
    // class and are fixed by its constructor.
    eOutputEvent = o.eOutputEvent;
    uiSpindleId = o.uiSpindleId;
    uiTightUnitId = o.uiTightUnitId;
    AssemblyOperation::operator=(o);
}

bool AOOutputOperation::start()
{
    iCompletionStatus = AO_RUNNING;
    updateStatus(this, iStatusCode);
    return true;
}

void AOOutputOperation::afterStart()
{
    // The output is written before sendDone, so the done message follows the write. Without an IO
    // interface the write is skipped and the operation still ends.
    if (IIOCommandAPI* io = IIOCommandAPI::GetInstance())
        io->setOutputEvent(eOutputEvent, uiTightUnitId, uiSpindleId, iValue);
    sendDone();
}

void AOOutputOperation::done()
{
    iCompletionStatus = AO_DONE;
    // Has to run before the two reports below, so that they go out with the overall status already
    // set.
    computeOverAllStatus();
    updateStatus(this, iStatusCode);
    reportDone(getClassName().c_str());
}

void AOOutputOperation::aborted()
{
    iCompletionStatus = AO_ABORTED;
    iOverAllStatus = AO_OVERALL_NOK;
    reportAborted(getClassName().c_str());
}

void AOOutputOperation::failed()
{
    iCompletionStatus = AO_FAILED;
    iOverAllStatus = AO_OVERALL_NOK;
    reportFailed(getClassName().c_str());
}

void AOOutputOperation::abort(bool, bool)
{
    sendAborted();
}

int AOOutputOperation::computeOverAllStatus()
{
    // An output operation has no partial result: once done it counts as OK. The NOK cases are set
    // directly in aborted and failed.
    iOverAllStatus = AO_OVERALL_OK;
    return iOverAllStatus;
}

bool AOOutputOperation::operator==(const AssemblyOperation& other) const
{
    if (this == &other)
        return true;
    const auto* o = dynamic_cast<const AOOutputOperation*>(&other);
    // The cast accepts both the set and the reset class, so the type comparison keeps a set from
    // equalling a reset with the same fields.
    if (!o || o->getType() != getType())
        return false;
    return eOutputEvent == o->eOutputEvent && uiSpindleId == o->uiSpindleId &&
           uiTightUnitId == o->uiTightUnitId && AssemblyOperation::operator==(other);
}

void AOOutputOperation::serializeAttributes(Serializer& s)
{
    AssemblyOpSimple::serializeAttributes(s);
    s.writeInt32(201, "eOutputEvent", eOutputEvent);
    s.writeUInt32(202, "uiSpindleId", uiSpindleId);
    s.writeUInt32(203, "uiTightUnitId", uiTightUnitId);
}

void AOOutputOperation::unserializeAttributes(Serializer& s)
{
    AssemblyOpSimple::unserializeAttributes(s);
    // The fallback 134 is also the member's initial value, so a rejected number leaves the same
    // event as a fresh object has.
    if (!readCheckedEnumeration(s, 201, "eOutputEvent", 389, 134, eOutputEvent, true))
    {
        const std::string function = getClassName() + "::unserializeAttributes";
        KVR7_LOG_AT(*this, Loggable::ERROR, getClassName().c_str(), function.c_str(),
                    "Reading Error param : eOutputEvent set to default value : IO_OUT_EXTERNAL_AP_BIT_0");
    }
    s.readUInt32(202, "uiSpindleId", uiSpindleId);
    s.readUInt32(203, "uiTightUnitId", uiTightUnitId);
}

AOSetOutput::AOSetOutput(IOxfActive* thread) : AOOutputOperation(KIND_SET_OUTPUT, thread, 10, 1) {}

// Delegates first, so type, status code and value are in place before the assignment copies the
// rest.
AOSetOutput::AOSetOutput(const AOSetOutput& other) : AOSetOutput()
{
    *this = other;
}

AssemblyOperation& AOSetOutput::operator=(const AssemblyOperation& other)
{
    // The typed reference selects the AOSetOutput overload. For another kind of operation just the
    // common base part is taken over.
    if (const auto* same = dynamic_cast<const AOSetOutput*>(&other))
        return *this = *same;
    return AssemblyOperation::operator=(other);
}

std::string AOSetOutput::toString() const
{
    // The ids are printed as signed numbers: 4294967295 appears as -1.
    return "[Set O:" + std::to_string(eOutputEvent) +
           "; TU:" + std::to_string(static_cast<int>(uiTightUnitId)) +
           "; Sp:" + std::to_string(static_cast<int>(uiSpindleId)) + "]";
}

AOResetOutput::AOResetOutput(IOxfActive* thread) : AOOutputOperation(KIND_RESET_OUTPUT, thread, 12, 0) {}

AOResetOutput::AOResetOutput(const AOResetOutput& other) : AOResetOutput()
{
    *this = other;
}

AssemblyOperation& AOResetOutput::operator=(const AssemblyOperation& other)
{
    if (const auto* same = dynamic_cast<const AOResetOutput*>(&other))
        return *this = *same;
    return AssemblyOperation::operator=(other);
}

std::string AOResetOutput::toString() const
{
    return "[Reset O:" + std::to_string(eOutputEvent) +
           "; TU:" + std::to_string(static_cast<int>(uiTightUnitId)) +
           "; S:" + std::to_string(static_cast<int>(uiSpindleId)) + "]";
}
