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

// Runs the session's operation under the manager lock, or logs that no tool is
// connected and answers 1.
#define BT_FORWARD(message, call)                                                                            \
    ScopeOMProtected lock(managerGuard());                                                                   \
    lock.lock();                                                                                             \
    if (itsBatteryToolManagerYarvSession == nullptr)                                                         \
    {                                                                                                        \
        BT_LOG(Loggable::ERROR, message);                                                                    \
        return 1;                                                                                            \
    }                                                                                                        \
    return itsBatteryToolManagerYarvSession->call
