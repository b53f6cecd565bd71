#include "AppFolder.h"
#include "CZQAProgToolWirelessControl.h"
#include "HookDefaults.h"
#include "UpgradeRunSim.h"
#include "ZQAProgToolUpgradeStateMachine.h"

#include <QTemporaryDir>

namespace
{
// What a control or run made in an empty program folder takes of the hooks.
template <typename Read> long long inEmptyFolder(Read read)
{
    QTemporaryDir folder;
    AppFolder::setPath(folder.path());
    const long long value = read();
    AppFolder::setPath(QString());
    return value;
}
} // namespace

// The station waits the whole of every fixed wait and pause unless a case shortens them.
TEST(StationHookDefaults, EveryFixedWaitAndPauseIsWhole)
{
    expectHookDefaults({
        {"controlWaitPercent",
         []
         {
             return inEmptyFolder(
                 [] { return CZQAProgToolWirelessControl(nullptr, nullptr, nullptr).fixedWaitPercent(); });
         },
         100},
        {"runLoadSilenceMs",
         []
         {
             return inEmptyFolder(
                 []
                 {
                     return ZQAProgToolUpgradeStateMachine(nullptr, false, false, false, "p.zip", QString(),
                                                           nullptr, 4, false)
                         .loadSilenceMs();
                 });
         },
         60000},
        {"runPauseOf10000Ms",
         []
         {
             return inEmptyFolder(
                 []
                 {
                     const ZQAProgToolUpgradeStateMachine machine(nullptr, false, false, false, "p.zip",
                                                                  QString(), nullptr, 4, false);
                     return ZQAProgToolUpgradeStateMachineTestAccess::plainPause(machine, 10000);
                 });
         },
         10000},
    });
}
