#pragma once

#include "Loggable.h"

#include <sstream>

// Log lines of the file-system adapter name their class ("Directory",
// "File", ...) as the source file, and the operation as the function.
#define FILESYSTEM_LOG_IN(object, fileName, function, level, stream_expr)                                    \
    do                                                                                                       \
    {                                                                                                        \
        if (Loggable::getLogLevel() >= (level))                                                              \
        {                                                                                                    \
            std::ostringstream fileSystemLogStream_;                                                         \
            fileSystemLogStream_ << stream_expr;                                                             \
            (object).log((level), (fileName), __LINE__, true, (function), fileSystemLogStream_.str());       \
        }                                                                                                    \
    } while (0)
