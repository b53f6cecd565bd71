#include "Characteristics.h"

#include "PersistenceReport.h"
#include "PersistenceSupport.h"

namespace
{
const char* const kFile = "Characteristics";
}

const Characteristics::Limit Characteristics::kLimits[] = {
#define OVIK_CHARACTERISTICS_ENTRY(name) {"ui" #name, &Characteristics::ui##name},
    OVIK_CHARACTERISTICS_LIMITS(OVIK_CHARACTERISTICS_ENTRY)
#undef OVIK_CHARACTERISTICS_ENTRY
};

Characteristics::Characteristics()
{
    resetToDefaults();
}

bool Characteristics::operator==(const Characteristics& other) const
{
    for (const Limit& limit : kLimits)
        if (this->*limit.member != other.*limit.member)
            return false;
    return true;
}

void Characteristics::resetToDefaults()
{
    for (const Limit& limit : kLimits)
        this->*limit.member = -1;
}

int Characteristics::Load(PersistenceSupport& support, int mode)
{
    if (mode < 2)
    {
        int rc = support.loadRootObject(this, 0);
        if (reportLoadFailure(*this, rc, kFile, "Load"))
            return rc;
        LoadAttributes(support);
        support.endLoad(this, mode == 1 ? 0 : 1);
    }
    if (mode != 0 && mode != 2)
        return 0;
    // No relations: the relation pass only enters and leaves the block.
    int rc = support.loadRootObject(this, 1);
    if (reportLoadFailure(*this, rc, kFile, "Load"))
        return rc;
    support.endLoad(this, 0);
    return 0;
}

void Characteristics::LoadAttributes(PersistenceSupport& support)
{
    resetToDefaults();
    for (const Limit& limit : kLimits)
        support.getInt(limit.key, this->*limit.member);

    struct Bound
    {
        int Characteristics::*member;
        int maximum;
        const char* message;
    };
    static const Bound kBounds[] = {
        {&Characteristics::uiNbMaxAP, 250, "uiNbMaxAP > NB_EXTREME_MAX_AP"},
        {&Characteristics::uiNbMaxPset, 250, "uiNbMaxPset > NB_EXTREME_MAX_PSET"},
        {&Characteristics::uiNbMaxStep, 40, "uiNbMaxStep > NB_EXTREME_MAX_STEP_WITH_ZUNO_3"},
        {&Characteristics::uiNbMaxSynchronousWorkgroupTools, 40,
         "uiNbMaxSynchronousWorkgroupTools > NB_EXTREME_MAX_SPINDLE"},
    };
    // One line for all the bounds applied, naming the last one.
    const char* pending = nullptr;
    for (const Bound& bound : kBounds)
        if (this->*bound.member > bound.maximum)
        {
            this->*bound.member = bound.maximum;
            pending = bound.message;
        }
    if (pending)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "LoadAttributes", pending);
}

int Characteristics::Store(PersistenceSupport& support)
{
    if (support.beginStore(this) == -1)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "Store", " Cannot open the file");
        return -1;
    }
    StoreAttributes(support);
    return reportStoreEnd(*this, support.endStore(this), kFile, "Store");
}

void Characteristics::StoreAttributes(PersistenceSupport& support)
{
    for (const Limit& limit : kLimits)
        support.putInt(limit.key, this->*limit.member);
}
