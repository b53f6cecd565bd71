#include "TUCharacteristics.h"

namespace
{
// The capability number of each state, in table order.
const int kCapabilityOfState[TUCharacteristics::kNbStates] = {
    59, 5,  25, 21, 92, 27, 39, 81, 31, 4,  30, 74, 66, 16, 76, 71, 38, 35, 67, 89, 36,
    47, 80, 17, 54, 53, 46, 45, 29, 90, 69, 68, 70, 34, 97, 93, 78, 56, 57, 55, 65, 18,
    23, 64, 22, 19, 24, 20, 85, 75, 86, 94, 44, 82, 48, 91, 96, 88, 77, 83, 79, 60, 58,
    50, 62, 52, 49, 51, 61, 63, 84, 28, 73, 87, 72, 37, 95, 43, 41, 42, 40, 26, 32, 33};
} // namespace

TUCharacteristics::TUCharacteristics()
{
    states.fill(2);
    values.fill(0);
}

TUCharacteristics& TUCharacteristics::operator=(const TUCharacteristics& other)
{
    if (this != &other)
    {
        states = other.states;
        values = other.values;
        iMaxNbAP = other.iMaxNbAP;
    }
    return *this;
}

std::int32_t TUCharacteristics::getCapabilityState(int n) const
{
    for (unsigned int i = 0; i < kNbStates; ++i)
        if (kCapabilityOfState[i] == n)
            return states[i];
    return 0;
}

bool TUCharacteristics::isCharacteristicAvailable(const int& n) const
{
    if (n > 97 || n < 0)
        return false;
    if (n <= 3 || (n >= 6 && n <= 15))
        return true;
    return isAvailableState(getCapabilityState(n));
}
