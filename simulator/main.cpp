// ovik-dock-sim: a dock with one docked tool on a pseudo-terminal.

#include "DockSimulator.h"

#include <csignal>
#include <cstdio>

namespace
{
volatile std::sig_atomic_t g_stop = 0;

void onSignal(int)
{
    g_stop = 1;
}
} // namespace

int main(int argc, char** argv)
{
    SimOptions options;
    std::string error;
    if (!options.parse(argc, argv, error))
    {
        std::fprintf(stderr, "ovik-dock-sim: %s\n%s", error.c_str(), SimOptions::usage());
        return 2;
    }
    if (options.help)
    {
        std::fputs(SimOptions::usage(), stdout);
        return 0;
    }
    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    // The signals are taken only while the loop waits, so that no system call is cut short.
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGINT);
    sigaddset(&blocked, SIGTERM);
    sigprocmask(SIG_BLOCK, &blocked, nullptr);

    DockSimulator simulator(options);
    if (!simulator.setUp(error))
    {
        std::fprintf(stderr, "ovik-dock-sim: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", simulator.devicePath().c_str());
    std::fflush(stdout);
    return simulator.run(g_stop);
}
