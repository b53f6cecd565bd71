#pragma once

#include <string>

// Cycle interface of the tightening-unit manager.
class ISGCycle
{
public:
    ISGCycle() = default;
    virtual ~ISGCycle() = default;

    // The unit's existing PSet numbers, separated by ",".
    virtual std::string getPsetListText(int tightUnitId) { return std::string(); }
    virtual void selectPset(int evolutiveTUId, int psetId, int& selectionSource, bool flag) {}
};
