#include "LogTool.h"

LogTool::LogTool() : iTUNumber(-1), iToolNumber(-1) {}

LogTool::LogTool(int iTU, int iTool) : iTUNumber(iTU), iToolNumber(iTool) { LogTool::updateLogPrefix(); }

void LogTool::setTUNumber(int n)
{
    iTUNumber = n;
    updateLogPrefix();
}

void LogTool::setToolNumber(int n)
{
    iToolNumber = n;
    updateLogPrefix();
}

void LogTool::setNumbers(int iTU, int iTool)
{
    iTUNumber = iTU;
    iToolNumber = iTool;
    updateLogPrefix();
}

void LogTool::updateLogPrefix()
{
    sLogPrefix.clear();
    if (iTUNumber >= 0)
        sLogPrefix += "[TU:" + std::to_string(iTUNumber) + "]";
    if (iToolNumber >= 0)
        sLogPrefix += "[Tool:" + std::to_string(iToolNumber) + "]";
}

LogGroup::LogGroup() : iGroupNumber(-1) {}

LogGroup::LogGroup(int iTU, int iGroup, int iTool) : LogTool(), iGroupNumber(iGroup)
{
    iTUNumber = iTU;
    iToolNumber = iTool;
    LogGroup::updateLogPrefix();
}

LogGroup::LogGroup(int iTU, bool isGroup, int n) : LogGroup(iTU, isGroup ? n : -1, isGroup ? -1 : n) {}

void LogGroup::setGroupNumber(int n)
{
    iGroupNumber = n;
    updateLogPrefix();
}

void LogGroup::setNumbers(int iTU, int iGroup, int iTool)
{
    iTUNumber = iTU;
    iGroupNumber = iGroup;
    iToolNumber = iTool;
    updateLogPrefix();
}

void LogGroup::updateLogPrefix()
{
    sLogPrefix.clear();
    if (iTUNumber >= 0)
        sLogPrefix += "[TU:" + std::to_string(iTUNumber) + "]";
    if (iGroupNumber > 0)
        sLogPrefix += "[Group:" + std::to_string(iGroupNumber) + "]";
    if (iToolNumber >= 0)
        sLogPrefix += "[Tool:" + std::to_string(iToolNumber) + "]";
}
