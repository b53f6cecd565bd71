#pragma once

// The component that selects PSets and processes for a unit; given to the
// runner at construction, not owned.
class IPsetSelector
{
public:
    virtual ~IPsetSelector() = default;

    virtual void releaseTU(int tightUnitId) = 0;
    virtual void reselectPset(int evolutiveTUId, int psetId, int& selectionSource, bool flag,
                              bool reselection) = 0;
};
