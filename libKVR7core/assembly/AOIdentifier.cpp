/*
 * Implements leaf operations that do no work of their own: start only marks them as running, and
 * they stay so until an event ends them. done, failed and aborted then store the result and report
 * it. AOIdentifier adds its identifier fields to copying, comparing and serializing, while
 * AOUserMessage adds nothing to the shared leaf data.
 */
#include "AOIdentifier.h"

#include "CheckedEnumeration.h"
#include "Serializer.h"

void AOExternallyCompleted::aborted()
{
    // Both statuses are stored before the report, so whoever it reaches reads the final values;
    // done and failed keep the same order.
    iCompletionStatus = AO_ABORTED;
    iOverAllStatus = AO_OVERALL_NOK;
    reportAborted(getClassName().c_str());
}

void AOExternallyCompleted::abort(bool, bool)
{
    // There is no running work to stop, so neither flag matters and the abort is confirmed
    // directly.
    sendAborted();
}

bool AOExternallyCompleted::start()
{
    iCompletionStatus = AO_RUNNING;
    return true;
}

void AOExternallyCompleted::done()
{
    iCompletionStatus = AO_DONE;
    iOverAllStatus = AO_OVERALL_OK;
    reportDone(getClassName().c_str());
}

void AOExternallyCompleted::failed()
{
    iCompletionStatus = AO_FAILED;
    iOverAllStatus = AO_OVERALL_NOK;
    reportFailed(getClassName().c_str());
}

AOIdentifier::AOIdentifier(IOxfActive* thread) : AOExternallyCompleted(KIND_IDENTIFIER, thread) {}

AOIdentifier::AOIdentifier(const AOIdentifier& other) : AOIdentifier()
{
    *this = other;
}

AOIdentifier& AOIdentifier::operator=(const AOIdentifier& o)
{
    if (this == &o)
        return *this;
    eSource = o.eSource;
    sIdent = o.sIdent;
    sIdentMask = o.sIdentMask;
    sName = o.sName;
    assignSimple(o);
    return *this;
}

// Assignment through the base type copies the identifier fields only if the other object is an
// AOIdentifier too; otherwise just the AssemblyOperation part is taken over.
AssemblyOperation& AOIdentifier::operator=(const AssemblyOperation& other)
{
    if (const auto* same = dynamic_cast<const AOIdentifier*>(&other))
        return *this = *same;
    return AssemblyOperation::operator=(other);
}

std::string AOIdentifier::toString() const
{
    return "[Id:" + sIdent + " ; Src:" + std::to_string(eSource) + "]";
}

bool AOIdentifier::operator==(const AssemblyOperation& other) const
{
    if (this == &other)
        return true;
    const auto* o = dynamic_cast<const AOIdentifier*>(&other);
    if (!o)
        return false;
    return eSource == o->eSource && sIdent == o->sIdent && sIdentMask == o->sIdentMask && sName == o->sName &&
           isEqualSimple(*o);
}

void AOIdentifier::serializeAttributes(Serializer& s)
{
    // The base attributes come first. Numbers, names and order here must stay in step with
    // unserializeAttributes.
    AssemblyOpSimple::serializeAttributes(s);
    s.writeText(202, "sIdent", sIdent);
    s.writeText(203, "sIdentMask", sIdentMask);
    s.writeText(204, "sName", sName);
    s.writeInt32(201, "eSource", eSource);
}

void AOIdentifier::unserializeAttributes(Serializer& s)
{
    AssemblyOpSimple::unserializeAttributes(s);
    s.readText(202, "sIdent", sIdent);
    s.readText(203, "sIdentMask", sIdentMask);
    s.readText(204, "sName", sName);
    // A rejected source is only logged, so the object still loads with its other fields.
    if (!readCheckedEnumeration(s, 201, "eSource", 11, 0, eSource, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, "AOIdentifier", "AOIdentifier::unserializeAttributes",
                    "Reading Error param : eSource set to default value : IDENT_SOURCE_UNKNOWN");
}

AOUserMessage::AOUserMessage(IOxfActive* thread) : AOExternallyCompleted(KIND_USER_MESSAGE, thread) {}

AOUserMessage::AOUserMessage(const AOUserMessage& other) : AOUserMessage()
{
    *this = other;
}

AssemblyOperation& AOUserMessage::operator=(const AssemblyOperation& other)
{
    if (const auto* same = dynamic_cast<const AOUserMessage*>(&other))
        return *this = *same;
    return AssemblyOperation::operator=(other);
}

bool AOUserMessage::operator==(const AssemblyOperation& other) const
{
    if (this == &other)
        return true;
    // The type has no fields of its own, so a matching type and an equal base part make two
    // messages equal.
    if (!dynamic_cast<const AOUserMessage*>(&other))
        return false;
    return AssemblyOperation::operator==(other);
}
