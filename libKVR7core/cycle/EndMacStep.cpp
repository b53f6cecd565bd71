/*
 * Two end steps are equal when their MacStep parts are.
 */
#include "EndMacStep.h"

bool EndMacStep::operator==(const MacStep& other) const
{
    if (this == &other)
        return true;
    return dynamic_cast<const EndMacStep*>(&other) && MacStep::operator==(other);
}
