#include "CheckMsg.h"

#include <cstdio>

namespace
{
const char* const kFlagNames[] = {
    "Enum_ERROR_WARNING_TORQUE",         "Enum_ERROR_WARNING_ANGLE",
    "Enum_ERROR_WARNING_SPEED",          "Enum_ERROR_WARNING_TIME",
    "Enum_ERROR_WARNING_CURRENT",        "Enum_ERROR_CRITICAL",
    "Enum_ERROR_CRITICAL_NO_ACTION",     "Enum_ERROR_CRITICAL_MAX_ACTION",
    "Enum_ERROR_CRITICAL_TORQUE",        "Enum_ERROR_CRITICAL_ANGLE",
    "Enum_ERROR_CRITICAL_CURRENT",       "Enum_ERROR_CRITICAL_SPEED",
    "Enum_ERROR_CRITICAL_TIME",          "Enum_ERROR_CRITICAL_TOOL",
    "Enum_ERROR_CRITICAL_PARSING_ERROR", "Enum_ERROR_CRITICAL_ENDIANNESS",
    "Enum_ERROR_CRITICAL_JUMP",          "Enum_ERROR_CRITICAL_ADDITIONAL_SENSOR"};
const int kFlagCount = sizeof kFlagNames / sizeof kFlagNames[0];

std::string formatBound(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}
} // namespace

std::string errorFlagsToText(const Enum_ERROR& status)
{
    std::string text;
    const uint32_t bits = static_cast<uint32_t>(status);
    for (int i = 0; i < kFlagCount; ++i)
    {
        if (bits & (1u << i))
        {
            text += kFlagNames[i];
            text += ", ";
        }
    }
    return text;
}

bool isValidErrorFlag(const Enum_ERROR& status)
{
    const uint32_t bits = static_cast<uint32_t>(status);
    if (bits == 0)
        return true;
    const bool singleBit = (bits & (bits - 1)) == 0;
    return singleBit && bits < (1u << kFlagCount);
}

CheckMsg::CheckMsg(uint32_t spindleId, const int32_t& stepType, const Enum_ERROR& status,
                   const int32_t& parameter, const int32_t& information, double min, double max)
    : rMax(max), rMin(min), iParameter(parameter), iStepType(stepType), tStatus(status),
      uiSpindleId(spindleId)
{
    iInformation = information;
}

CheckMsgBase* CheckMsg::clone() const
{
    return new CheckMsg(*this);
}

std::string CheckMsg::display() const
{
    return "CheckReport::display() message:" + std::to_string(tStatus) +
           " spindle ID: " + std::to_string(uiSpindleId) + " step type: " + std::to_string(iStepType) +
           " parameter: " + std::to_string(iParameter) + " information: " + std::to_string(iInformation) +
           " [ min : " + formatBound(rMin) + " /  max : " + formatBound(rMax) + " ] " + "\n";
}

int CheckMsg::getSeverity() const
{
    if (tStatus < 0)
        return -1;
    if (tStatus == 0)
        return 0;
    return tStatus < 32 ? 1 : 2;
}

bool CheckMsg::isError() const
{
    // Every status from Enum_ERROR_CRITICAL upwards is critical.
    return tStatus >= Enum_ERROR_CRITICAL;
}

CheckMsg_Accessory::CheckMsg_Accessory(uint32_t bitNumber, const int32_t& information)
    : uiBitNumber(bitNumber)
{
    iInformation = information;
}

CheckMsgBase* CheckMsg_Accessory::clone() const
{
    return new CheckMsg_Accessory(*this);
}

std::string CheckMsg_Accessory::display() const
{
    return std::string("CheckMsg_Accessory::display() message:incoherent") +
           (iInformation == 19 ? "input" : "output") + " on bit number " + std::to_string(uiBitNumber) + "\n";
}
