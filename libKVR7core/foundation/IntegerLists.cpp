#include "IntegerLists.h"

#include <algorithm>

namespace
{
bool allIn(const IntegerList& a, const IntegerList& b)
{
    for (int x : a)
    {
        if (std::find(b.begin(), b.end(), x) == b.end())
            return false;
    }
    return true;
}

bool everyGroupContained(const ToolGroupList& g1, const ToolGroupList& g2)
{
    for (const IntegerList& group : g1)
    {
        if (!isContainedInGroup(&g2, &group))
            return false;
    }
    return true;
}
} // namespace

std::string groupListToText(const ToolGroupList* groups)
{
    std::string text;
    if (!groups)
        return text;
    for (const IntegerList& group : *groups)
    {
        text += "(";
        for (int n : group)
            text += std::to_string(n) + ",";
        text += ")";
    }
    return text;
}

bool isSameSet(const IntegerList* a, const IntegerList* b)
{
    return a && b && a->size() == b->size() && allIn(*a, *b) && allIn(*b, *a);
}

bool isSubset(const IntegerList* a, const IntegerList* b)
{
    return a && b && !a->empty() && a->size() <= b->size() && allIn(*a, *b);
}

bool isContainedInGroup(const ToolGroupList* g, const IntegerList* a)
{
    if (!g || !a)
        return false;
    for (const IntegerList& group : *g)
    {
        if (isSubset(a, &group))
            return true;
    }
    return false;
}

bool areGroupListsEquivalent(const ToolGroupList* g1, const ToolGroupList* g2)
{
    return g1 && g2 && g1->size() == g2->size() && everyGroupContained(*g1, *g2) &&
           everyGroupContained(*g2, *g1);
}

bool isGroupListCovered(const ToolGroupList* g1, const ToolGroupList* g2)
{
    return g1 && g2 && !g1->empty() && !g2->empty() && g1->size() <= g2->size() &&
           everyGroupContained(*g1, *g2);
}
