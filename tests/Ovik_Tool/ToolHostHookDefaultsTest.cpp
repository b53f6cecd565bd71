#include "HookDefaults.h"
#include "OvikToolHost.h"

// The tool model has no host of its own until the application object or a case is one.
TEST(ToolHostHookDefaults, NoHostIsInstalled)
{
    expectHookDefaults({
        {"hostInstalled", [] { return OvikToolHost::instance() != nullptr ? 1 : 0; }, 0},
    });
}
