#include "BTFramePSetListV32.h"

#include "TimeValue.h"
#include "UniqueIdentifier.h"

#include <vector>

int BTFramePSetListV32::extract(PSetListBT* pList, const RhpBinary& aBuffer)
{
    const unsigned int size = uiNbPlaces * uiPlaceSize;
    if (aBuffer.getSize() > size)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFramePSetListV32", "extract",
                    "Incorrect data size, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    if (!pList)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFramePSetListV32", "extract", "pPSetList is NULL");
        return 7;
    }
    std::vector<unsigned char> block(size, 0);
    aBuffer.copyTo(block.data(), size);
    for (unsigned int n = 1; n <= uiNbPlaces; ++n)
    {
        const unsigned char* place = block.data() + uiPlaceSize * (n - 1);
        UniqueIdentifier guid;
        if (int code = extractGUID(&guid, place))
            return code;
        TimeValue date;
        if (int code = extractDateTime(&date, place + 16))
            return code;
        if (guid.getHexString().empty())
            continue;
        PSetListIdsBT* entry = pList->newItsPSetListIdsBT(n);
        *entry->getItsUniqueIdentifier() = guid;
        *entry->getTDate() = date;
    }
    return 0;
}
