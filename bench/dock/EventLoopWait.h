#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

// Runs the event loop until the condition holds or the limit (ms) passes; answers the
// condition. The loop sleeps between events and looks at the condition every 10 ms, so
// that a wait leaves its core to whatever runs beside it.
template <class Condition> bool waitFor(Condition condition, int iLimitMs)
{
    if (condition())
        return true;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop,
                     [&]
                     {
                         if (condition() || clock.elapsed() > iLimitMs)
                             loop.quit();
                     });
    check.start(10);
    loop.exec();
    return condition();
}
