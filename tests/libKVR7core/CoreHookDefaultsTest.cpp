#include "HookDefaults.h"
#include "ITUSequencer.h"
#include "ProgramStateFolder.h"

#include <cstdlib>

// No process sequencer is installed until a controller installs its own, and the
// program's state lives where the user's state folder is unless a case moves it.
TEST(CoreHookDefaults, NoProcessSequencerAndTheStateFolderIsTheUsers)
{
    expectHookDefaults({
        {"processSequencerInstalled", [] { return ITUSequencer::getProcessSequencer() != nullptr ? 1 : 0; },
         0},
        {"stateFolderIsTheUsers",
         []
         {
             setenv("XDG_STATE_HOME", "/state-home", 1);
             return ProgramStateFolder::getPath() == "/state-home/ovikconfig" ? 1 : 0;
         },
         1},
    });
}
