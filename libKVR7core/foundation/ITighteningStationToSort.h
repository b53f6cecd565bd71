#pragma once

// Tightening-station interface of the tightening-unit manager.
class ITighteningStationToSort
{
public:
    ITighteningStationToSort() = default;
    virtual ~ITighteningStationToSort() = default;
};
