#include "BTFrameAPListV32.h"

#include "UniqueIdentifier.h"

#include <vector>

int BTFrameAPListV32::extract(APListBT* pList, const RhpBinary& aBuffer)
{
    const unsigned int size = uiNbPlaces * uiPlaceSize;
    if (aBuffer.getSize() > size)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameAPListV32", "extract",
                    "Incorrect data size, aBuffer.getSize()=" << aBuffer.getSize());
        return 8;
    }
    if (!pList)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "BTFrameAPListV32", "extract", "pAPList is NULL");
        return 7;
    }
    std::vector<unsigned char> block(size, 0);
    aBuffer.copyTo(block.data(), size);
    for (unsigned int id = 0; id < uiNbPlaces; ++id)
    {
        UniqueIdentifier guid;
        if (int code = extractGUID(&guid, block.data() + uiPlaceSize * id))
            return code;
        if (!guid.getHexString().empty())
            *pList->newItsAPListIdsBT(id)->getItsUniqueIdentifier() = guid;
    }
    return 0;
}
