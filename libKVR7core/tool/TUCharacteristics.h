#pragma once

#include <array>
#include <cstdint>
#include <list>

// The capability table of a tightening unit: a state per capability number
// (available when 1 or 3), fifteen further values and a list of integers.
// Nothing in this program fills it; a new table has every state 2.
class TUCharacteristics
{
public:
    static constexpr unsigned int kNbStates = 84;
    static constexpr unsigned int kNbValues = 15;

    TUCharacteristics();
    TUCharacteristics(const TUCharacteristics& other) = default;
    // The states and the values; the list is not copied.
    TUCharacteristics& operator=(const TUCharacteristics& other);
    virtual ~TUCharacteristics() = default;

    // 0 to 3 and 6 to 15 always; 4, 5 and 16 to 97 by their state; none above.
    bool isCharacteristicAvailable(const int& n) const;
    static bool isAvailableState(std::int32_t state) { return state == 1 || state == 3; }

    // The state of capability 4, 5 or 16 to 97; 0 for any other number.
    std::int32_t getCapabilityState(int n) const;
    // The i-th state in table order and the i-th further value; 0 outside.
    std::int32_t getStateAt(unsigned int i) const { return i < kNbStates ? states[i] : 0; }
    std::int32_t getValueAt(unsigned int i) const { return i < kNbValues ? values[i] : 0; }
    const std::list<std::int32_t>& getList() const { return itsList; }
    // The most assembly processes the unit may hold; 0 in a new table.
    int getMaxNbAP() const { return iMaxNbAP; }
    void setMaxNbAP(int maximum) { iMaxNbAP = maximum; }

private:
    std::list<std::int32_t> itsList;
    std::array<std::int32_t, kNbStates> states;
    std::array<std::int32_t, kNbValues> values;
    int iMaxNbAP = 0;
};
