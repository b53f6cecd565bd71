#include "OvikToolHost.h"

#include <QCoreApplication>

namespace
{
OvikToolHost* s_pOverride = nullptr;
}

OvikToolHost* OvikToolHost::instance()
{
    if (s_pOverride != nullptr)
    {
        return s_pOverride;
    }
    return dynamic_cast<OvikToolHost*>(QCoreApplication::instance());
}

void OvikToolHost::setOverride(OvikToolHost* host)
{
    s_pOverride = host;
}
