#pragma once

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

// Root writes into every folder, so a case about a folder that refuses writes runs as an
// ordinary user: under root, through setpriv as "nobody", or, where the caller's files
// are out of that user's reach, as root stripped of every capability (which then obeys
// the access rights as anyone does). A child has a home, runtime, data, configuration,
// cache and temporary folder of its own, owned by the user it runs as.
class UnprivilegedChild
{
public:
    // Bound on one child's run; the test runner gives a whole case a little more.
    static constexpr int kTimeoutSeconds = 100;

    enum Identity
    {
        OtherUser,
        RootWithoutCapabilities
    };

    explicit UnprivilegedChild(Identity identity = OtherUser)
    {
        if (geteuid() == 0 && identity == RootWithoutCapabilities)
        {
            setpriv = findProgram({"/usr/bin/setpriv", "/bin/setpriv"});
            if (setpriv.empty())
            {
                problem = "setpriv is not installed";
                return;
            }
            privileges = {setpriv, "--inh-caps=-all", "--bounding-set=-all",
                          "--securebits=+noroot,+noroot_locked,+keep_caps_locked", "--"};
        }
        else if (geteuid() == 0)
        {
            const passwd* pw = getpwnam("nobody");
            if (pw == nullptr || pw->pw_uid == 0)
            {
                problem = "no user \"nobody\"";
                return;
            }
            uid = pw->pw_uid;
            gid = pw->pw_gid;
            setpriv = findProgram({"/usr/bin/setpriv", "/bin/setpriv"});
            if (setpriv.empty())
            {
                problem = "setpriv is not installed";
                return;
            }
            privileges = {setpriv, "--reuid=" + std::to_string(uid), "--regid=" + std::to_string(gid),
                          "--clear-groups", "--"};
        }
        else
        {
            uid = geteuid();
            gid = getegid();
        }
        timeoutProgram = findProgram({"/usr/bin/timeout", "/bin/timeout"});
        if (!makeOwnFolder())
        {
            return;
        }
        for (const char* sub : {"home", "runtime", "data", "config", "cache", "tmp"})
        {
            if (mkdir(path(sub).c_str(), 0700) != 0 || !giveToChild(path(sub)))
            {
                problem = "cannot make " + path(sub);
                return;
            }
        }
    }

    // Whether children can run; why not otherwise.
    bool usable() const { return problem.empty(); }
    const std::string& whyNot() const { return problem; }
    // Whether a child runs as another user than this process.
    bool switchesUser() const { return uid != geteuid(); }

    // In the child's own folder: "home", "runtime", "data" (XDG_DATA_HOME), "config",
    // "cache", "tmp", or any file the caller puts there.
    std::string path(const std::string& relative) const
    {
        return folder ? folder->path(relative) : std::string();
    }

    // Makes a folder (and those above it, up to the child's own) that the child may write.
    bool makeFolder(const std::string& relative) const
    {
        if (!folder)
            return false;
        std::string sofar = folder->path();
        std::stringstream parts(relative);
        std::string part;
        while (std::getline(parts, part, '/'))
        {
            if (part.empty())
                continue;
            sofar += "/" + part;
            if (mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
            if (!giveToChild(sofar))
                return false;
        }
        return true;
    }

    // Runs the program to its end, as "nobody" when this process is root, else as this
    // user, with the environment of this process in which the child's folders replace
    // HOME, XDG_* and TMPDIR, and "NAME=value" entries of env added or replaced. Returns
    // the exit code, -1 when it did not end normally or could not start; output() holds
    // what it wrote on both channels.
    int run(const std::vector<std::string>& argv, const std::vector<std::string>& env = {})
    {
        text.clear();
        if (!usable() || argv.empty())
        {
            text = problem.empty() ? "nothing to run" : problem;
            return -1;
        }
        std::vector<std::string> command;
        if (!timeoutProgram.empty())
        {
            command = {timeoutProgram, "--kill-after=10", std::to_string(kTimeoutSeconds)};
        }
        command.insert(command.end(), privileges.begin(), privileges.end());
        command.insert(command.end(), argv.begin(), argv.end());

        const std::vector<std::string> environment = childEnvironment(env);
        std::vector<char*> args;
        for (const std::string& a : command)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& e : environment)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);

        const std::string outputFile = path("child-output.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        pid_t pid = -1;
        const int spawnError = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawnError != 0)
        {
            text = "cannot start " + command.front() + ": " + std::strerror(spawnError);
            return -1;
        }
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
        {
        }
        std::ifstream in(outputFile);
        std::stringstream all;
        all << in.rdbuf();
        text = all.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::string& output() const { return text; }

    // A path that the child's user can reach: the path itself when every folder above it
    // lets others through and the file lets others read and run it, else a copy in the
    // child's folder.
    std::string reachableCopyOf(const std::string& file) const
    {
        if (!switchesUser() || othersReach(file))
            return file;
        const std::string copy = path(file.substr(file.find_last_of('/') + 1));
        std::ifstream in(file, std::ios::binary);
        std::ofstream out(copy, std::ios::binary);
        out << in.rdbuf();
        out.close();
        chmod(copy.c_str(), 0755);
        return copy;
    }

private:
    static std::string findProgram(std::initializer_list<const char*> candidates)
    {
        for (const char* candidate : candidates)
        {
            if (access(candidate, X_OK) == 0)
                return candidate;
        }
        return std::string();
    }

    bool giveToChild(const std::string& p) const
    {
        if (geteuid() == 0 && chown(p.c_str(), uid, gid) != 0)
        {
            return false;
        }
        return true;
    }

public:
    // Whether every folder above the file lets others through and others may read and run it.
    static bool othersReach(const std::string& file)
    {
        struct stat info;
        if (stat(file.c_str(), &info) != 0 || (info.st_mode & (S_IROTH | S_IXOTH)) != (S_IROTH | S_IXOTH))
            return false;
        for (std::string up = file.substr(0, file.find_last_of('/')); !up.empty();
             up = up.substr(0, up.find_last_of('/')))
        {
            if (stat(up.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0)
                return false;
        }
        return true;
    }

private:
    std::vector<std::string> childEnvironment(const std::vector<std::string>& extra) const
    {
        const std::vector<std::pair<std::string, std::string>> own = {{"HOME", path("home")},
                                                                      {"XDG_RUNTIME_DIR", path("runtime")},
                                                                      {"XDG_DATA_HOME", path("data")},
                                                                      {"XDG_CONFIG_HOME", path("config")},
                                                                      {"XDG_CACHE_HOME", path("cache")},
                                                                      {"TMPDIR", path("tmp")}};
        std::vector<std::string> replaced = {"GTEST_OUTPUT", "USER", "LOGNAME", "OVIK_UNPRIVILEGED_CHILD"};
        for (const auto& entry : own)
            replaced.push_back(entry.first);
        for (const std::string& e : extra)
            replaced.push_back(e.substr(0, e.find('=')));

        std::vector<std::string> result;
        for (char** e = environ; *e != nullptr; ++e)
        {
            const std::string entry(*e);
            const std::string name = entry.substr(0, entry.find('='));
            bool keep = true;
            for (const std::string& r : replaced)
                keep = keep && r != name;
            if (keep)
                result.push_back(entry);
        }
        for (const auto& entry : own)
        {
            bool overridden = false;
            for (const std::string& e : extra)
                overridden = overridden || e.compare(0, entry.first.size() + 1, entry.first + "=") == 0;
            if (!overridden)
                result.push_back(entry.first + "=" + entry.second);
        }
        if (const passwd* pw = getpwuid(uid))
        {
            result.push_back(std::string("USER=") + pw->pw_name);
            result.push_back(std::string("LOGNAME=") + pw->pw_name);
        }
        // a child run as root without capabilities must not hand its case on again
        result.push_back("OVIK_UNPRIVILEGED_CHILD=1");
        result.insert(result.end(), extra.begin(), extra.end());
        return result;
    }

    // The child's own folder, in the temporary folder when the child's user reaches it there
    // through every folder above it (asked of a child run as that user), else in /tmp.
    bool makeOwnFolder()
    {
        for (const std::string& root : {temporaryRoot(), std::string("/tmp")})
        {
            folder.reset(new TempFolder("ovik-child", root));
            if (!folder->path().empty() && giveToChild(folder->path()) && childReachesOwnFolder())
                return true;
        }
        folder.reset();
        problem = "no temporary folder that the child's user reaches";
        return false;
    }

    bool childReachesOwnFolder()
    {
        if (privileges.empty())
            return true;
        const std::vector<std::string> check = {
            "/bin/sh", "-c", "cd \"$1\" 2>/dev/null && test -r . && test -w .", "sh", folder->path()};
        std::vector<std::string> command = privileges;
        command.insert(command.end(), check.begin(), check.end());
        std::vector<char*> args;
        for (const std::string& a : command)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        pid_t pid = -1;
        if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
            return false;
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
        {
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::unique_ptr<TempFolder> folder;
    std::string problem;
    std::string setpriv;
    std::vector<std::string> privileges;
    std::string timeoutProgram;
    uid_t uid = 0;
    gid_t gid = 0;
    std::string text;
};

// Under root, runs the current test case again in a child process of this test program
// as "nobody" and records the child's result as this case's: true then, and the caller
// stops. False when this process is no root and runs the case itself.
inline bool runCurrentTestAsUnprivilegedUser()
{
    if (geteuid() != 0 || getenv("OVIK_UNPRIVILEGED_CHILD") != nullptr)
        return false;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(info->test_suite_name()) + "." + info->name();
    char self[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (length <= 0)
    {
        ADD_FAILURE() << "cannot find this test program";
        return true;
    }
    const std::string program(self, static_cast<size_t>(length));
    // The program and the build's files beside it must be in the child's reach.
    UnprivilegedChild child(UnprivilegedChild::othersReach(program)
                                ? UnprivilegedChild::OtherUser
                                : UnprivilegedChild::RootWithoutCapabilities);
    if (!child.usable())
    {
        [&] { GTEST_SKIP() << "cannot run as an ordinary user: " << child.whyNot(); }();
        return true;
    }
    const int code = child.run({program, "--gtest_filter=" + name});
    const std::string& out = child.output();
    if (code == 0 && out.find("[  SKIPPED ] 1 test") != std::string::npos)
    {
        [&] { GTEST_SKIP() << "skipped as an ordinary user:\n" << out; }();
    }
    else if (code != 0 || out.find("[  PASSED  ] 1 test.") == std::string::npos)
    {
        ADD_FAILURE() << name << " as an ordinary user ended with " << code << ":\n" << out;
    }
    return true;
}

// First statement of a case that needs a folder or file that refuses writes.
#define OVIK_RUN_AS_UNPRIVILEGED_USER()                                                                      \
    do                                                                                                       \
    {                                                                                                        \
        if (runCurrentTestAsUnprivilegedUser())                                                              \
            return;                                                                                          \
    } while (false)
