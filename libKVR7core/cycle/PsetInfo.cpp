#include "PsetInfo.h"

#include "ParamLine.h"
#include "PersistenceReport.h"
#include "PersistenceSupport.h"
#include "Serializer.h"

#include <climits>

int PsetInfo::Load(PersistenceSupport& support, int mode)
{
    if (mode >= 2)
        return 0;
    int rc = support.loadRootObject(this, 0);
    if (reportLoadFailure(*this, rc, "PsetInfo", "Load"))
        return rc;
    // The number is read with its bounds: a text that is no int leaves iId as it was.
    bool readable = true;
    if (support.hasAttribute("iId"))
    {
        std::string number;
        support.getString("iId", number);
        long long parsed = 0;
        readable = ParamLine::parseInteger(number, INT_MIN, INT_MAX, parsed);
        if (readable)
            iId = static_cast<int>(parsed);
    }
    support.getString("sDescription", sDescription);
    // Loaded as the root, the support drops its document and link table here:
    // a later load through it starts from its own text.
    support.endLoad(this, 0);
    if (!readable)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "PsetInfo", "Load", " Reading Error");
        return -5;
    }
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
