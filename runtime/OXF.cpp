#include "OXF.h"

#include <cstdio>

void printRuntimeError(const char* text)
{
    if (text != nullptr)
    {
        std::fputs(text, stderr);
        std::fflush(stderr);
    }
}

void printRuntimeText(const char* text)
{
    if (text != nullptr)
    {
        std::fputs(text, stdout);
        std::fflush(stdout);
    }
}
