#pragma once

#include "myLabelDisplayInfo.h"

#include <QTimer>

// The countdown that hides a timed display, and a way to bring its end forward: the
// interval it was started with is checked apart, what happens at its end does not
// depend on how long it ran.
inline QTimer* displayCountdownOf(myLabelDisplayInfo& label)
{
    return label.findChild<QTimer*>();
}

// Restarts the running countdown with its end due at once; false when none runs.
inline bool endDisplayCountdown(myLabelDisplayInfo& label)
{
    QTimer* pTimer = displayCountdownOf(label);
    if (pTimer == nullptr || !pTimer->isActive())
        return false;
    pTimer->start(0);
    return true;
}
