#include "SynchroMacStep.h"

#include "Serializer.h"

bool SynchroMacStep::operator==(const MacStep& other) const
{
    if (this == &other)
        return true;
    auto synchro = dynamic_cast<const SynchroMacStep*>(&other);
    return synchro && bHoldingFinalTorqueSynchro == synchro->bHoldingFinalTorqueSynchro &&
           bStopAfterMaxWaitTime == synchro->bStopAfterMaxWaitTime &&
           tSynchroSource == synchro->tSynchroSource &&
           uiHoldingFinalTorqueTimeMs == synchro->uiHoldingFinalTorqueTimeMs &&
           uiMaxWaitTimeMs == synchro->uiMaxWaitTimeMs && MacStep::operator==(other);
}

void SynchroMacStep::serializeAttributes(Serializer& s)
{
    MacStep::serializeAttributes(s);
    s.writeBool(100, "bHoldingFinalTorqueSynchro", bHoldingFinalTorqueSynchro);
    s.writeBool(101, "bStopAfterMaxWaitTime", bStopAfterMaxWaitTime);
    s.writeInt32(102, "tSynchroSource", tSynchroSource);
    s.writeUInt32(103, "uiHoldingFinalTorqueTimeMs", uiHoldingFinalTorqueTimeMs);
    s.writeUInt32(104, "uiMaxWaitTimeMs", uiMaxWaitTimeMs);
}

void SynchroMacStep::unserializeAttributes(Serializer& s)
{
    MacStep::unserializeAttributes(s);
    s.readBool(100, "bHoldingFinalTorqueSynchro", bHoldingFinalTorqueSynchro);
    s.readBool(101, "bStopAfterMaxWaitTime", bStopAfterMaxWaitTime);
    std::int32_t source = tSynchroSource;
    s.readInt32(102, "tSynchroSource", source);
    tSynchroSource = source;
    s.readUInt32(103, "uiHoldingFinalTorqueTimeMs", uiHoldingFinalTorqueTimeMs);
    s.readUInt32(104, "uiMaxWaitTimeMs", uiMaxWaitTimeMs);
}
