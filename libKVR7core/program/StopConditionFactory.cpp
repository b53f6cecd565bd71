#include "StopConditionFactory.h"

#include "ControlAngle.h"
#include "ControlBrakeRundown.h"
#include "ControlBraking.h"
#include "ControlPrevailing.h"
#include "ControlResidualTorqueAngle.h"
#include "ControlSeating.h"
#include "ControlSelfTap.h"
#include "ControlTorque.h"
#include "ControlTorqueANDAngle.h"
#include "ControlTorqueORAngle.h"
#include "ControlTorqueRate.h"
#include "ControlYieldPoint.h"
#include "ControlZeroTorqueAngle.h"

namespace
{
template <class T> StopCondition* make()
{
    return new T();
}

struct Entry
{
    int code;
    const char* name;
    StopCondition* (*create)();
};

// The prevailing control answers 7 or 11 by its strategy: both codes build it.
const Entry kEntries[] = {
    {Enum_CONTROL_TORQUE, "ControlTorque", make<ControlTorque>},
    {Enum_CONTROL_ANGLE, "ControlAngle", make<ControlAngle>},
    {Enum_CONTROL_TORQUE_OR_ANGLE, "ControlTorqueORAngle", make<ControlTorqueORAngle>},
    {Enum_CONTROL_TORQUE_AND_ANGLE, "ControlTorqueANDAngle", make<ControlTorqueANDAngle>},
    {Enum_CONTROL_TORQUE_RATE, "ControlTorqueRate", make<ControlTorqueRate>},
    {Enum_CONTROL_YIELD_POINT, "ControlYieldPoint", make<ControlYieldPoint>},
    {Enum_CONTROL_SELF_TAP, "ControlSelfTap", make<ControlSelfTap>},
    {Enum_CONTROL_PREVAILING, "ControlPrevailing", make<ControlPrevailing>},
    {Enum_CONTROL_ZERO_TORQUE_ANGLE, "ControlZeroTorqueAngle", make<ControlZeroTorqueAngle>},
    {Enum_CONTROL_SEATING, "ControlSeating", make<ControlSeating>},
    {Enum_CONTROL_PREVAILING_CONTROL_TORQUE, "ControlPrevailing", make<ControlPrevailing>},
    {Enum_CONTROL_BRAKE_RUNDOWN, "ControlBrakeRundown", make<ControlBrakeRundown>},
    {Enum_CONTROL_BRAKING, "ControlBraking", make<ControlBraking>},
    {Enum_CONTROL_RESIDUAL_TORQUE_ANGLE, "ControlResidualTorqueAngle", make<ControlResidualTorqueAngle>},
};
} // namespace

StopCondition* StopConditionFactory::createByCode(int controlCode)
{
    for (const Entry& e : kEntries)
        if (e.code == controlCode)
            return e.create();
    return nullptr;
}

StopCondition* StopConditionFactory::createByName(const std::string& className)
{
    for (const Entry& e : kEntries)
        if (className == e.name)
            return e.create();
    return nullptr;
}
