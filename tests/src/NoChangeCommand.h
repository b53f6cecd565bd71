#pragma once

#include "CmdUndoOvikConfig.h"

// A database command that changes nothing and reports success.
class NoChangeCommand : public CmdUndoOvikConfig
{
public:
    NoChangeCommand() : CmdUndoOvikConfig("none") {}
    Enum_UndoCmdType getType() const override { return MODIFY_TOOL; }
    void undo() override {}
    void redo() override { m_bResult = true; }
};
