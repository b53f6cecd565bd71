#pragma once

#include <string>

// True when a child's messages hold a sanitizer's report (a data race, a memory fault, a
// leak or undefined behaviour): a case that ran it shows the report and fails, where it
// would itself only see a child that stopped answering or ended with the sanitizer's code.
inline bool holdsSanitizerReport(const std::string& messages)
{
    for (const char* mark : {"WARNING: ThreadSanitizer", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                             "runtime error:"})
    {
        if (messages.find(mark) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}
