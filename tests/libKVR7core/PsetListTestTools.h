#pragma once

#include "PsetList.h"

#include <string>
#include <utility>
#include <vector>

namespace psettest
{
// A list of entries (PSet number, description), in that order.
inline PsetList listOf(const std::vector<std::pair<int, std::string>>& entries)
{
    PsetList list;
    for (const auto& [id, description] : entries)
    {
        PsetInfo* info = list.newItsPsetInfo();
        info->setIId(id);
        info->setSDescription(description);
    }
    return list;
}
} // namespace psettest
