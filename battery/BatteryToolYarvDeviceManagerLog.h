#pragma once

#include "Loggable.h"

#include "ScopeOMProtected.h"

#include <sstream>

// For the device manager's own source files: its log texts and a log line built only
// when the threshold lets the level through.
namespace BatteryToolYarvDeviceManagerImplementationPkg
{
inline constexpr const char* noSession = " itsBatteryToolManagerYarvSession is NULL !";
inline constexpr const char* noSessionNoTool = " itsBatteryToolManagerYarvSession is NULL ! no tool found !";
} // namespace BatteryToolYarvDeviceManagerImplementationPkg

#define BT_LOG(level, stream_expr)                                                                           \
    do                                                                                                       \
    {                                                                                                        \
        if (Loggable::getLogLevel() > (level)-1)                                                             \
        {                                                                                                    \
            std::ostringstream btLogStream_;                                                                 \
            btLogStream_ << stream_expr;                                                                     \
            logLine((level), __func__, btLogStream_.str());                                                  \
        }                                                                                                    \
    } while (0)

// For the operations that hand the call to the tool session: under the manager lock,
// the session's answer, or the log line and `failure` when no tool is connected.
#define BT_FORWARD_OR(failure, message, call)                                                                \
    ScopeOMProtected lock(managerGuard());                                                                   \
    lock.lock();                                                                                             \
    if (itsBatteryToolManagerYarvSession == nullptr)                                                         \
    {                                                                                                        \
        BT_LOG(Loggable::ERROR, message);                                                                    \
        return failure;                                                                                      \
    }                                                                                                        \
    return itsBatteryToolManagerYarvSession->call

#define BT_FORWARD(message, call) BT_FORWARD_OR(1, message, call)
