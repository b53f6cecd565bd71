#include "CheckReport.h"

CheckReport::~CheckReport()
{
    clear();
}

void CheckReport::addMsg(const CheckMsgBase& message)
{
    CheckMsgBase* copy = message.clone();
    if (!copy)
        return;
    itsCheckMsgBase.push_back(copy);
    if (CheckMsg* checkMsg = dynamic_cast<CheckMsg*>(copy))
        itsCheckMsg.push_back(checkMsg);
}

void CheckReport::add(uint32_t spindleId, const int32_t& stepType, const Enum_ERROR& status,
                      const int32_t& parameter, const int32_t& information, double min, double max)
{
    const CheckMsg message(spindleId, stepType, status, parameter, information, min, max);
    addMsg(message);
}

CheckMsgBase* CheckReport::getMsg(int32_t index) const
{
    if (index < 0 || index >= getMsgCount())
        return nullptr;
    return itsCheckMsgBase[static_cast<size_t>(index)];
}

std::string CheckReport::display() const
{
    std::string text;
    for (const CheckMsgBase* message : itsCheckMsgBase)
        text += message->display();
    return text;
}

bool CheckReport::hasError() const
{
    for (const CheckMsgBase* message : itsCheckMsgBase)
    {
        if (message->isError())
            return true;
    }
    return false;
}

void CheckReport::clear()
{
    itsCheckMsg.clear();
    for (CheckMsgBase* message : itsCheckMsgBase)
        delete message;
    itsCheckMsgBase.clear();
}
