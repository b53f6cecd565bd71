#include "HookDefaults.h"
#include "OvikPSetWidget.h"

// The PSet page shows no developer fields and offers no rehit-prevention time unless the
// application or a case hands in its readers.
TEST(PSetWidgetHookDefaults, NoDevModeAndNoRehitPreventionTime)
{
    expectHookDefaults({
        {"devMode", [] { return OvikPSetWidget::devMode() ? 1 : 0; }, 0},
        {"rehitPreventionMs", [] { return OvikPSetWidget::rehitPreventionMs(); }, 0},
    });
}
