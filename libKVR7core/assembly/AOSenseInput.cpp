/*
 * Waits for one particular input event and is done when it arrives. start marks the operation as
 * running and publishes that; notifyInputEvent compares incoming events with eInputEvent and
 * uiSpindleOrTUId and sends the done event on a match. done, failed and aborted then store the
 * result before reporting it.
 */
#include "AOSenseInput.h"

#include "CheckedEnumeration.h"
#include "Serializer.h"

namespace
{
const char* const kFile = "AOSenseInput";
const int kStatusCode = 11;
} // namespace

AOSenseInput::AOSenseInput(IOxfActive* thread) : AssemblyOpSimple(KIND_SENSE_INPUT, thread) {}

AOSenseInput::AOSenseInput(const AOSenseInput& other) : AOSenseInput()
{
    *this = other;
}

AOSenseInput& AOSenseInput::operator=(const AOSenseInput& o)
{
    if (this == &o)
        return *this;
    eInputEvent = o.eInputEvent;
    uiSpindleOrTUId = o.uiSpindleOrTUId;
    // The qualified call avoids virtual dispatch, which would lead back to the override below and
    // from there to this operator again.
    AssemblyOperation::operator=(o);
    return *this;
}

AssemblyOperation& AOSenseInput::operator=(const AssemblyOperation& other)
{
    if (const auto* same = dynamic_cast<const AOSenseInput*>(&other))
        return *this = *same;
    return AssemblyOperation::operator=(other);
}

bool AOSenseInput::start()
{
    iCompletionStatus = AO_RUNNING;
    updateStatus(this, kStatusCode);
    return true;
}

void AOSenseInput::done()
{
    iCompletionStatus = AO_DONE;
    // Runs before updateStatus, so that the overall result is already set when the status goes
    // out.
    computeOverAllStatus();
    updateStatus(this, kStatusCode);
    reportDone(kFile);
}

void AOSenseInput::aborted()
{
    iCompletionStatus = AO_ABORTED;
    iOverAllStatus = AO_OVERALL_NOK;
    reportAborted(kFile);
}

void AOSenseInput::failed()
{
    iCompletionStatus = AO_FAILED;
    iOverAllStatus = AO_OVERALL_NOK;
    reportFailed(kFile);
}

void AOSenseInput::abort(bool, bool)
{
    sendAborted();
}

// Sets OK whatever happened before, which is why failed and aborted store NOK themselves and do
// not call it.
int AOSenseInput::computeOverAllStatus()
{
    iOverAllStatus = AO_OVERALL_OK;
    return iOverAllStatus;
}

bool AOSenseInput::notifyInputEvent(const int& inputEvent, const int&, int spindleOrTUId, bool state)
{
    // Event, number and an active state must all match; the scope is ignored. Waiting for event 85
    // on number 2, (85, 2, true) ends the operation, while (85, 2, false) returns false and the
    // wait goes on.
    if (inputEvent != eInputEvent || spindleOrTUId != static_cast<int>(uiSpindleOrTUId) || !state)
        return false;
    sendDone();
    return true;
}

bool AOSenseInput::operator==(const AssemblyOperation& other) const
{
    if (this == &other)
        return true;
    const auto* o = dynamic_cast<const AOSenseInput*>(&other);
    if (!o)
        return false;
    return eInputEvent == o->eInputEvent && uiSpindleOrTUId == o->uiSpindleOrTUId &&
           AssemblyOperation::operator==(other);
}

std::string AOSenseInput::toString() const
{
    return "[I:" + std::to_string(eInputEvent) +
           "; TU-Sp:" + std::to_string(static_cast<int>(uiSpindleOrTUId)) + "]";
}

void AOSenseInput::serializeAttributes(Serializer& s)
{
    AssemblyOpSimple::serializeAttributes(s);
    s.writeInt32(201, "eInputEvent", eInputEvent);
    s.writeUInt32(202, "uiSpindleOrTUId", uiSpindleOrTUId);
}

void AOSenseInput::unserializeAttributes(Serializer& s)
{
    AssemblyOpSimple::unserializeAttributes(s);
    // A rejected event is logged and reading continues with the next field.
    if (!readCheckedEnumeration(s, 201, "eInputEvent", 272, 85, eInputEvent, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "AOSenseInput::unserializeAttributes",
                    "Reading Error param : eInputEvent set to default value : IO_IN_EXTERNAL_AP_BIT_0");
    s.readUInt32(202, "uiSpindleOrTUId", uiSpindleOrTUId);
}
