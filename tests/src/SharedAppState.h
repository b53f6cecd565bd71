#pragma once

#include "OVikConfigApp.h"
#include "OvikUndoStack.h"
#include "ToolConfigDialog.h"
#include "ToolReadInfo.h"

// The application object of the test binary.
inline OVikConfigApp* app()
{
    return OVikConfigApp::instance();
}

// The application object outlives every test of the binary. A fixture that touches its
// undo stack, its tool-connected status or the new-tool dialog's tool reader hands the
// next test a known state with these.
namespace SharedAppState
{
// Empties the undo stack and the widget commands waiting on it: clearing a clean stack
// keeps them, and the next database command would take them along.
inline void clearUndoStack()
{
    OvikUndoStack* pStack = OVikConfigApp::instance()->getUndoStack();
    pStack->clear();
    pStack->onCleanChanged(true);
}

// Undo stack as above, and no tool connected.
inline void reset()
{
    clearUndoStack();
    OVikConfigApp::instance()->toolConnectionStatusChanged(false);
}

// Puts back the tool identification that the application object installs for the
// new-tool dialog, in place of a test's own.
inline void restoreToolReaderFactory()
{
    ToolConfigDialog::setToolReaderFactory([](const QString& sPortName) -> QObject*
                                           { return new ToolReadInfo(sPortName); });
}
} // namespace SharedAppState
