#pragma once

#include "../yarv/SimulatedDock.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// ovik-dock-sim (at OVIK_DOCK_SIM) as a child process, for the Qt tests; its first output
// line is its device path.
class DockSimulatorProcess
{
public:
    explicit DockSimulatorProcess(const QStringList& options) : m_dock(OVIK_DOCK_SIM, arguments(options)) {}
    DockSimulatorProcess(const DockSimulatorProcess&) = delete;
    DockSimulatorProcess& operator=(const DockSimulatorProcess&) = delete;

    QString path() const { return QString::fromStdString(m_dock.path); }
    // The simulator's process, for tests that stop and continue it.
    pid_t pid() const { return m_dock.pid; }
    // Its memory files hold everything it did so far (they are written behind its answers).
    bool sync() const { return m_dock.sync(); }

private:
    static std::vector<std::string> arguments(const QStringList& options)
    {
        std::vector<std::string> list;
        for (const QString& option : options)
            list.push_back(option.toStdString());
        return list;
    }

    yarvtest::SimulatedDock m_dock;
};
