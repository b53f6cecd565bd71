#pragma once

#include <string>
#include <vector>

// Lists of tool numbers and lists of tool groups. Every comparison answers
// false for a null argument.
typedef std::vector<int> IntegerList;
typedef std::vector<IntegerList> ToolGroupList;

// "(1,2,)(3,)" for [[1,2],[3]]; empty for an empty or null list.
std::string groupListToText(const ToolGroupList* groups);

// Same count, and every element of each list occurs in the other.
bool isSameSet(const IntegerList* a, const IntegerList* b);
// a is not empty, not longer than b, and every element of a occurs in b.
bool isSubset(const IntegerList* a, const IntegerList* b);
// Some group of g holds a as a subset.
bool isContainedInGroup(const ToolGroupList* g, const IntegerList* a);
// Same count, and every group of each is contained in a group of the other.
bool areGroupListsEquivalent(const ToolGroupList* g1, const ToolGroupList* g2);
// Both not empty, g1 not longer than g2, every group of g1 contained in one of g2.
bool isGroupListCovered(const ToolGroupList* g1, const ToolGroupList* g2);
