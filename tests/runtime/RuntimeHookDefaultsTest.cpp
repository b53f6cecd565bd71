#include "HookDefaults.h"
#include "OMMemoryManager.h"
#include "OMTimeout.h"
#include "OXF.h"

// The runtime keeps its own allocator, timers and queues unless a case installs others.
TEST(RuntimeHookDefaults, EveryRegistrationIsTheRuntimesOwn)
{
    expectHookDefaults({
        {"memoryManagerIsTheDefault",
         [] { return OXF::getMemoryManager() == OMMemoryManager::getDefaultManager() ? 1 : 0; }, 1},
        {"tickTimerFactoryRegistered", [] { return OXF::getTickTimerFactory() != nullptr ? 1 : 0; }, 0},
        {"eventQueuedHookSet", [] { return OXF::getEventQueuedHook() != nullptr ? 1 : 0; }, 0},
        {"timeoutPoolIncrement", [] { return OMTimeout::getPool().getIncrement(); }, 0},
    });
}
