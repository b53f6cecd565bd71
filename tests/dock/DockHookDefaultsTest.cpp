#include "CKNestConnection.h"
#include "HookDefaults.h"
#include "ScanComPorts.h"
#include "YarvSession.h"

// The dock link waits as a real dock needs unless a case shortens it.
TEST(DockHookDefaults, EveryWaitOfTheDockLinkIsItsOwn)
{
    expectHookDefaults({
        {"reRegisterDelayMs", [] { return CKNestConnection::reRegisterDelayMs(); }, 2000},
        {"firstCheckMs", [] { return CKNestConnection::firstCheckMs(); }, 2500},
        {"checkPeriodMs", [] { return CKNestConnection::checkPeriodMs(); }, 1000},
        {"exitBootModeDelayMs", [] { return CKNestConnection::exitBootModeDelayMs(); }, 4000},
        {"portPollPeriodMs", [] { return ScanComPorts::pollPeriod(); }, 2000},
        {"bootRestartWaitMs", [] { return YarvStackImplementationPkg::YarvSession::bootRestartWaitMs(); },
         2500},
    });
}
