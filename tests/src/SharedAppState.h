#pragma once

#include "OVikConfigApp.h"
#include "OvikUndoStack.h"

// The application object outlives every test of the binary. A fixture that touches its
// undo stack or its tool-connected status hands the next test a known state with this.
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
} // namespace SharedAppState
