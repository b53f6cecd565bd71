#pragma once

// For the facade's own source files: its log texts and the forwarding rule.
namespace BatteryToolTPM_Implementation
{
inline constexpr const char* kNoManager = "getItsIBatteryToolManager() is NULL";
inline constexpr const char* kNoPSet = "pset is NULL";
inline constexpr const char* kNoManagerReturned = "getItsIBatteryToolManager() returned NULL";
} // namespace BatteryToolTPM_Implementation

// The manager's answer unchanged, else one record and the operation's own failure value.
#define FORWARD_OR_MESSAGE(failure, message, call)                                                           \
    do                                                                                                       \
    {                                                                                                        \
        if (IBatteryToolManager* manager = getItsIBatteryToolManager())                                      \
            return manager->call;                                                                            \
        logMissing(__LINE__, __func__, message);                                                             \
        return failure;                                                                                      \
    } while (0)

#define FORWARD_OR(failure, call) FORWARD_OR_MESSAGE(failure, kNoManager, call)

// The same without a record: the requests that write none.
#define FORWARD_SILENT_OR(failure, call)                                                                     \
    do                                                                                                       \
    {                                                                                                        \
        if (IBatteryToolManager* manager = getItsIBatteryToolManager())                                      \
            return manager->call;                                                                            \
        return failure;                                                                                      \
    } while (0)

#define FORWARD_VOID(message, call)                                                                          \
    do                                                                                                       \
    {                                                                                                        \
        if (IBatteryToolManager* manager = getItsIBatteryToolManager())                                      \
            manager->call;                                                                                   \
        else                                                                                                 \
            logMissing(__LINE__, __func__, message);                                                         \
    } while (0)
