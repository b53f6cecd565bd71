#pragma once

#include <QAbstractState>
#include <QCoreApplication>
#include <QStateMachine>
#include <QStringList>
#include <initializer_list>
#include <utility>

// Drives a transfer machine from a test: records its entry signals by short name in the
// order they come, posts step results and lets the event loop handle them.
template <typename Machine> struct TransferMachineProbe
{
    using Entry = std::pair<void (Machine::*)(), const char*>;

    static void recordEntries(Machine& machine, QStringList& entered,
                              std::initializer_list<Entry> signalNames)
    {
        for (const Entry& entry : signalNames)
        {
            const QString name = entry.second;
            QObject::connect(&machine, entry.first, &machine, [&entered, name] { entered << name; });
        }
    }

    template <typename Event> static void post(Machine& machine, std::initializer_list<int> values)
    {
        for (int value : values)
        {
            machine.postEvent(new Event(static_cast<decltype(std::declval<Event>().value())>(value)));
        }
    }

    // Posted events are handled from the event loop, in order.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static bool isIn(const Machine& machine, const char* objectName)
    {
        for (QAbstractState* state : machine.configuration())
        {
            if (state->objectName() == objectName)
            {
                return true;
            }
        }
        return false;
    }
};
