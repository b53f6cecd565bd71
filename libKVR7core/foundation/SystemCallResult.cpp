#include "SystemCallResult.h"

#include "ProcessLauncher.h"

SystemCallResult systemCall(const std::string& program, const std::vector<std::string>& arguments)
{
    return SystemCallResult(ProcessLauncher::run(program, arguments));
}

SystemCallResult systemCall(const char* program, const std::vector<std::string>& arguments)
{
    return systemCall(std::string(program ? program : ""), arguments);
}
