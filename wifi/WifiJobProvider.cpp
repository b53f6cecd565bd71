/*
 * Keeps one process-wide provider pointer without a lock; nothing here deletes it.
 */
#include "WifiJobProvider.h"

namespace
{
WifiJobProvider* g_pProvider = nullptr;
} // namespace

WifiJobProvider* WifiJobProvider::instance()
{
    return g_pProvider;
}

void WifiJobProvider::setInstance(WifiJobProvider* provider)
{
    g_pProvider = provider;
}
