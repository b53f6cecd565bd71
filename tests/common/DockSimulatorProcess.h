#pragma once

#include <QString>
#include <QStringList>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

// ovik-dock-sim (at OVIK_DOCK_SIM) as a child process; its first output line is its device path.
class DockSimulatorProcess
{
public:
    explicit DockSimulatorProcess(const QStringList& options)
    {
        std::vector<std::string> arguments = {OVIK_DOCK_SIM};
        for (const QString& option : options)
            arguments.push_back(option.toStdString());
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(&argument[0]);
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        char c = 0;
        pollfd ready = {out[0], POLLIN, 0};
        while (m_pid > 0 && poll(&ready, 1, 10000) > 0 && read(out[0], &c, 1) == 1 && c != '\n')
            m_path += c;
        m_out = out[0];
    }
    ~DockSimulatorProcess()
    {
        if (m_pid > 0)
        {
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
        if (m_out >= 0)
            close(m_out);
    }
    DockSimulatorProcess(const DockSimulatorProcess&) = delete;
    DockSimulatorProcess& operator=(const DockSimulatorProcess&) = delete;

    QString path() const { return m_path; }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    QString m_path;
};
