/*
 * Turns a negative return code into an error log under the caller's file and function name; zero
 * and positive codes pass without a log.
 */
#include "LoadFailure.h"

#include "Loggable.h"

#include <string>

bool isLoadFailure(const Loggable& owner, int rc, const char* file, const char* function)
{
    if (rc >= 0)
        return false;
    std::string message;
    if (rc == -1)
        message = "can not open the file";
    else if (rc == -2)
        message = "Parse error";
    else if (rc == -5)
        message = "Reading file error";
    else
        message = "Load error " + std::to_string(rc);
    KVR7_LOG_AT(owner, Loggable::ERROR, file, function, message);
    return true;
}
