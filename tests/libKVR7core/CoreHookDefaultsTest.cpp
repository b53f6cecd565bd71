#include "HookDefaults.h"
#include "ITUSequencer.h"

// No process sequencer is installed until a controller installs its own.
TEST(CoreHookDefaults, NoProcessSequencerIsInstalled)
{
    expectHookDefaults({
        {"processSequencerInstalled", [] { return ITUSequencer::getProcessSequencer() != nullptr ? 1 : 0; },
         0},
    });
}
