/*
 * Keeps one process-wide integer that the setters overwrite and the queries load; being atomic, it
 * passes between threads without a lock.
 */
#include "WifiTypes.h"

#include <atomic>

namespace
{
// Read by the job threads as well.
std::atomic<int> g_iWifiToolKind{0};
} // namespace

void setWifiToolKind1()
{
    g_iWifiToolKind = 1;
}

void setWifiToolKind2()
{
    g_iWifiToolKind = 2;
}

void setWifiToolKind3()
{
    g_iWifiToolKind = 3;
}

bool isWifiToolKind1()
{
    return g_iWifiToolKind == 1;
}

bool isWifiToolKind2()
{
    return g_iWifiToolKind == 2;
}

int wifiToolKind()
{
    return g_iWifiToolKind;
}
