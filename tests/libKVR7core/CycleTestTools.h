#pragma once

#include "GroupOfTools.h"

#include <string>
#include <vector>

// A named group of tools, for a cycle to own.
inline GroupOfTools* group(const std::string& name, const std::vector<unsigned>& tools)
{
    auto* g = new GroupOfTools();
    g->setSName(name);
    g->setListOfTools(tools);
    return g;
}
