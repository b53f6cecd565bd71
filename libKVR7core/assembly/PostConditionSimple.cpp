/*
 * Copies, compares, writes and reads the simple post conditions, joining each class's own fields
 * with the part kept by PostCondition. The set and reset outputs share one implementation;
 * outputIndexes tells both the writer and the reader under which indexes the three fields of the
 * concrete class are stored. Repeat and lock tool each add a single flag, stored under the same
 * index when written and read.
 */
#include "PostConditionSimple.h"

#include "CheckedEnumeration.h"
#include "Serializer.h"

void PostConditionOutput::assignOutput(const PostConditionOutput& o)
{
    if (this == &o)
        return;
    eOutputEvent = o.eOutputEvent;
    uiSpindleId = o.uiSpindleId;
    uiTightUnitId = o.uiTightUnitId;
    PostCondition::operator=(o);
}

bool PostConditionOutput::operator==(const PostCondition* other) const
{
    if (other == this)
        return true;
    // Comparing class names keeps a set and a reset apart even when their three fields are equal,
    // and it comes before the cast because the cast itself checks nothing. Null gives false.
    if (!other || other->getClassName() != getClassName())
        return false;
    const auto* o = static_cast<const PostConditionOutput*>(other);
    return eOutputEvent == o->eOutputEvent && uiSpindleId == o->uiSpindleId &&
           uiTightUnitId == o->uiTightUnitId && isEqualBase(*o);
}

void PostConditionOutput::serializeAttributes(Serializer& s)
{
    PostCondition::serializeAttributes(s);
    int e = 0;
    int sp = 0;
    int u = 0;
    outputIndexes(e, sp, u);
    // The event is written first or last so that the indexes ascend: a set writes event 101,
    // spindle 102, unit 103; a reset writes spindle 101, unit 102, event 103.
    if (e < sp)
        s.writeInt32(e, "eOutputEvent", eOutputEvent);
    s.writeUInt32(sp, "uiSpindleId", uiSpindleId);
    s.writeUInt32(u, "uiTightUnitId", uiTightUnitId);
    if (e > sp)
        s.writeInt32(e, "eOutputEvent", eOutputEvent);
}

void PostConditionOutput::unserializeAttributes(Serializer& s)
{
    PostCondition::unserializeAttributes(s);
    int e = 0;
    int sp = 0;
    int u = 0;
    outputIndexes(e, sp, u);
    s.readUInt32(sp, "uiSpindleId", uiSpindleId);
    s.readUInt32(u, "uiTightUnitId", uiTightUnitId);
    // A failed read is logged and loading goes on. The 134 passed here is also the value the field
    // starts with, so the two have to change together.
    if (!readCheckedEnumeration(s, e, "eOutputEvent", 389, 134, eOutputEvent, false))
    {
        const std::string function = getClassName() + "::unserializeAttributes";
        KVR7_LOG_AT(*this, Loggable::ERROR, getClassName().c_str(), function.c_str(),
                    "Reading Error param : eOutputEvent set to default value : IO_OUT_EXTERNAL_AP_BIT_0");
    }
}

PostConditionRepeat& PostConditionRepeat::operator=(const PostConditionRepeat& o)
{
    bRepeat = o.bRepeat;
    PostCondition::operator=(o);
    return *this;
}

bool PostConditionRepeat::operator==(const PostCondition* other) const
{
    if (other == this)
        return true;
    // The cast gives null for a null pointer and for another kind of condition, so both compare as
    // unequal.
    const auto* o = dynamic_cast<const PostConditionRepeat*>(other);
    return o && bRepeat == o->bRepeat && isEqualBase(*o);
}

void PostConditionRepeat::serializeAttributes(Serializer& s)
{
    PostCondition::serializeAttributes(s);
    s.writeBool(101, "bRepeat", bRepeat);
}

void PostConditionRepeat::unserializeAttributes(Serializer& s)
{
    PostCondition::unserializeAttributes(s);
    s.readBool(101, "bRepeat", bRepeat);
}

PostConditionLockTool& PostConditionLockTool::operator=(const PostConditionLockTool& o)
{
    bLockTool = o.bLockTool;
    PostCondition::operator=(o);
    return *this;
}

bool PostConditionLockTool::operator==(const PostCondition* other) const
{
    if (other == this)
        return true;
    const auto* o = dynamic_cast<const PostConditionLockTool*>(other);
    return o && bLockTool == o->bLockTool && isEqualBase(*o);
}

void PostConditionLockTool::serializeAttributes(Serializer& s)
{
    PostCondition::serializeAttributes(s);
    s.writeBool(101, "bLockTool", bLockTool);
}

void PostConditionLockTool::unserializeAttributes(Serializer& s)
{
    PostCondition::unserializeAttributes(s);
    s.readBool(101, "bLockTool", bLockTool);
}
