#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

// Runs the event loop until the condition holds or the limit (ms) passes; answers the
// condition. Each event is handled as it comes (QTest::qWaitFor sleeps between its looks);
// the loop sleeps between events and looks at the condition every `iLookMs`, so that a
// wait leaves its core to whatever runs beside it.
template <class Condition> bool waitFor(Condition condition, int iLimitMs, int iLookMs = 10)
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
    check.start(iLookMs);
    loop.exec();
    return condition();
}
