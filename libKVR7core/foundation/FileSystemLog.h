#pragma once

#include "Loggable.h"


// Log lines of the file-system adapter name their class ("Directory",
// "File", ...) as the source file, and the operation as the function.
#define FILESYSTEM_LOG_IN(object, fileName, function, level, stream_expr)                                    \
    KVR7_LOG_AT(object, level, fileName, function, stream_expr)
