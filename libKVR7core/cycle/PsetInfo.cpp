#include "PsetInfo.h"

#include "PersistenceReport.h"
#include "PersistenceSupport.h"
#include "Serializer.h"

int PsetInfo::Load(PersistenceSupport& support, int mode)
{
    if (mode >= 2)
        return 0;
    int rc = support.loadRootObject(this, 0);
    if (reportLoadFailure(*this, rc, "PsetInfo", "Load"))
        return rc;
    support.getInt("iId", iId);
    support.getString("sDescription", sDescription);
    // Loaded as the root, the support drops its document and link table here:
    // a later load through it starts from its own text.
    support.endLoad(this, 0);
    return 0;
}

int PsetInfo::Store(PersistenceSupport& support)
{
    if (support.beginStore(this) == -1)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "PsetInfo", "Store", " Cannot open the file");
        return -1;
    }
    support.putInt("iId", iId);
    support.putString("sDescription", sDescription);
    return reportStoreEnd(*this, support.endStore(this), "PsetInfo", "Store");
}

void PsetInfo::serializeAttributes(Serializer& s)
{
    s.writeText(0, "sDescription", sDescription);
    s.writeInt32(1, "iId", iId);
}

void PsetInfo::unserializeAttributes(Serializer& s)
{
    s.readText(0, "sDescription", sDescription);
    s.readInt32(1, "iId", iId);
}
