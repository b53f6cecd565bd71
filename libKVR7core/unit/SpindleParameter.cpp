#include "SpindleParameter.h"

#include "LoadFailure.h"
#include "PersistenceSupport.h"

namespace
{
const char* const kFile = "SpindleParameter";
}

int SpindleParameter::Load(PersistenceSupport& support, int mode)
{
    if (mode >= 2)
        return 0;
    const int rc = support.loadRootObject(this, 0);
    if (isLoadFailure(*this, rc, kFile, "SpindleParameter::Load"))
        return rc;
    // A missing key gives the default, whatever the record held.
    int light = CHECK_BOX_DISABLED;
    support.getInt("tEnableFrontLight", light);
    if (light < 0 || light > 2)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "SpindleParameter::Load",
                    " Reading Error param : tEnableFrontLight set to default value : CHECK_BOX_DISABLED");
        light = CHECK_BOX_DISABLED;
    }
    tEnableFrontLight = light;
    int vibration = CHECK_BOX_DISABLED;
    support.getInt("tEnableVibrationOnNok", vibration);
    if (vibration < 0 || vibration > 2)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "SpindleParameter::Load",
                    " Reading Error param : tEnableVibrationOnNok set to default value : CHECK_BOX_DISABLED");
        vibration = CHECK_BOX_DISABLED;
    }
    tEnableVibrationOnNok = vibration;
    int trigger = TRIGGER_CONFIG_HANDLE;
    support.getInt("tTriggerConfig", trigger);
    if (trigger < 0 || trigger > 5)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "SpindleParameter::Load",
                    " Reading Error param : tTriggerConfig set to default value : TRIGGER_CONFIG_HANDLE");
        trigger = TRIGGER_CONFIG_HANDLE;
    }
    tTriggerConfig = trigger;
    unsigned safety = 1000;
    support.getUnsigned("uiTriggerSafetyTimeMs", safety);
    uiTriggerSafetyTimeMs = safety;
    const int child = support.loadLinkedObject("itsReindexTubenutParam", &itsReindexTubenutParam, 0);
    support.endLoad(this, 0);
    return child;
}

int SpindleParameter::Store(PersistenceSupport& support)
{
    const int begin = support.beginStore(this);
    if (begin == -1)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "SpindleParameter::Store", "can not open the file");
    if (begin != 0)
        return begin;
    support.putString("tEnableFrontLight", std::to_string(tEnableFrontLight));
    support.putString("tEnableVibrationOnNok", std::to_string(tEnableVibrationOnNok));
    support.putString("tTriggerConfig", std::to_string(tTriggerConfig));
    support.putUnsigned("uiTriggerSafetyTimeMs", uiTriggerSafetyTimeMs);
    support.storeRelation("itsReindexTubenutParam", &itsReindexTubenutParam);
    const int end = support.endStore(this);
    if (end == -4)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "SpindleParameter::Store", "can not write in the file");
    else if (end == -3)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "SpindleParameter::Store", "store operation failed");
    return end;
}
