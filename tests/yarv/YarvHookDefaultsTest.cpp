#include "HookDefaults.h"
#include "ThreadWait.h"
#include "evCIP.h"

// No thread's waits are observed, and the connection events' pool grows one by one,
// unless a case changes them.
TEST(YarvHookDefaults, NoWaitIsObservedAndTheEventPoolKeepsItsIncrement)
{
    expectHookDefaults({
        {"waitObserved", [] { return BaseClassesPkg::waitObserved() ? 1 : 0; }, 0},
        {"cipPoolIncrement", [] { return YarvStackImplementationPkg::evCIP::getPool().getIncrement(); }, 1},
    });
}
