#pragma once

#include "Loggable.h"

// A session log line: "[TU:<n>]BatteryToolManagerYarvSession" as source, the
// operation as function name, built only when the threshold lets the level through.
// For the session's own source files.
#define SESSION_LOG(level, stream_expr) KVR7_LOG_AT(*this, level, logSource(), __func__, stream_expr)
// An ERROR line under the name of the operation that a shared step serves.
#define SESSION_ERROR_AS(function, stream_expr)                                                              \
    KVR7_LOG_AT(*this, Loggable::ERROR, logSource(), function, stream_expr)
