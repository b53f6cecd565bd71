#include "APListBT.h"

APListIdsBT* APListBT::newItsAPListIdsBT(std::uint32_t id)
{
    APListIdsBT* entry = itsAPListIdsBT.add(id);
    entry->setUiAPId(id);
    return entry;
}
