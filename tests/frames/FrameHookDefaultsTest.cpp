#include "BTFrameResultFamily.h"
#include "HookDefaults.h"
#include "Loggable.h"

// Result frames are dumped to the program's log folder, and the log keeps its own
// level, unless a case changes them.
TEST(FrameHookDefaults, TheDumpFolderAndTheLogLevelAreTheProgramsOwn)
{
    expectHookDefaults({
        {"dumpFolderIsVarLogs", [] { return BTFrameResultFamily::getDumpDirectory() == "/var/logs" ? 1 : 0; },
         1},
        {"logLevel", [] { return Loggable::getLogLevel(); }, Loggable::WARNING},
    });
}
