/*
 * Adds a list entry and gives it its key as id.
 */
#include "PSetListBT.h"

PSetListIdsBT* PSetListBT::newItsPSetListIdsBT(std::uint32_t id)
{
    PSetListIdsBT* entry = itsPSetListIdsBT.add(id);
    entry->setUiPSetId(id);
    return entry;
}
