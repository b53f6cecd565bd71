#pragma once

#include <QObject>
#include <QTimer>

// The countdown that hides a timed display (a label's or a message bar's warning), and a
// way to bring its end forward: the interval it was started with is checked apart, what
// happens at its end does not depend on how long it ran.
inline QTimer* displayCountdownOf(QObject& owner)
{
    return owner.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
}

// Restarts the running countdown with its end due at once; false when none runs.
inline bool endDisplayCountdown(QObject& owner)
{
    QTimer* pTimer = displayCountdownOf(owner);
    if (pTimer == nullptr || !pTimer->isActive())
        return false;
    pTimer->start(0);
    return true;
}
