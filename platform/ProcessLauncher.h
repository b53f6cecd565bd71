#pragma once

#include <string>
#include <vector>

// Starts an external program with an argument list, never through a shell, and
// waits for it to end. A program name without a slash is looked up in PATH.
class ProcessLauncher
{
public:
    // The program's exit code; 128 + the signal number when a signal ended it;
    // -1 when it could not be started (empty name, not found, not executable).
    static int run(const std::string& program, const std::vector<std::string>& arguments);
};
