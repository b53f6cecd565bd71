#include "ProgramStateFolder.h"

#include <cstdlib>
#include <mutex>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace
{
std::mutex g_mutex;
std::string g_override;

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    struct passwd entry;
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return std::string();
}
} // namespace

std::string ProgramStateFolder::getPath()
{
    {
        std::lock_guard<std::mutex> held(g_mutex);
        if (!g_override.empty())
            return g_override;
    }
    // Only an absolute XDG_STATE_HOME counts; a relative one is ignored.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/')
        return std::string(state) + "/ovikconfig";
    const std::string home = homeFolder();
    if (home.empty())
        return std::string();
    return home + "/.local/state/ovikconfig";
}

void ProgramStateFolder::setPath(const std::string& folder)
{
    std::lock_guard<std::mutex> held(g_mutex);
    g_override = folder;
    while (g_override.size() > 1 && g_override.back() == '/')
        g_override.pop_back();
}
