#pragma once

#include <string>
#include <vector>

// The outcome of running an external program: -1 when it could not be
// started, otherwise its exit code.
class SystemCallResult
{
public:
    explicit SystemCallResult(int result = -1) : iResult(result) {}
    virtual ~SystemCallResult() = default;

    bool hasRun() const { return iResult != -1; }
    bool isSuccess() const { return iResult == 0; }
    int getResult() const { return iResult; }

private:
    int iResult;
};

// Runs the program with the argument list and waits for it. No shell takes
// part, so nothing in the arguments is interpreted as a command.
SystemCallResult systemCall(const std::string& program, const std::vector<std::string>& arguments);
SystemCallResult systemCall(const char* program, const std::vector<std::string>& arguments);
