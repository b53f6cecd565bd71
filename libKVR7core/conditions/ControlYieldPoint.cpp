/*
 * Adds a yield ratio, a whole number graded against a range of 1 to 100, to the generic
 * torque-rate control, and creates the additional monitors that are asked for by class name. A
 * check grades the ratio, runs the base check, then passes the abort limits and other context to
 * the monitors and runs their checks. Monitors made by newLink join the list that check walks.
 * Copying, comparison, storage and lookup treat the ratio here and defer to the base for the rest.
 */
#include "ControlYieldPoint.h"

#include "ModelCheck.h"
#include "Monitoring2ndPartAngle.h"
#include "Monitoring2ndSensor.h"
#include "MonitoringCurrent.h"
#include "MonitoringPulses.h"
#include "MonitoringRehit.h"
#include "MonitoringRundownAngle.h"
#include "MonitoringSlipOff.h"
#include "MonitoringStickSlip.h"
#include "MonitoringTime.h"
#include "MonitoringTorqueRatio.h"
#include "Serializer.h"
#include "ToolParameters.h"

#include <vector>

namespace
{
const char* const kFile = "ControlYieldPoint";

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}
} // namespace

ControlYieldPoint::ControlYieldPoint(const ControlYieldPoint& other)
    : Loggable(other), ControlGenericTorqueRate()
{
    *this = other;
}

ControlYieldPoint& ControlYieldPoint::operator=(const ControlYieldPoint& other)
{
    if (&other == this)
        return *this;
    ControlGenericTorqueRate::operator=(other);
    uiYieldRatio = other.uiYieldRatio;
    return *this;
}

bool ControlYieldPoint::operator==(const StopCondition& other) const
{
    if (&other == this)
        return true;
    const ControlYieldPoint* o = dynamic_cast<const ControlYieldPoint*>(&other);
    return o && uiYieldRatio == o->uiYieldRatio && ControlGenericTorqueRate::operator==(other);
}

void ControlYieldPoint::serializeAttributes(Serializer& serializer)
{
    ControlGenericTorqueRate::serializeAttributes(serializer);
    // Writer and reader share the number 201 and the name, so the two calls have to change
    // together.
    serializer.writeUInt32(201, "uiYieldRatio", uiYieldRatio);
}

void ControlYieldPoint::unserializeAttributes(Serializer& serializer)
{
    ControlGenericTorqueRate::unserializeAttributes(serializer);
    serializer.readUInt32(201, "uiYieldRatio", uiYieldRatio);
}

void ControlYieldPoint::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    // With no tool and keepWithoutTool set, the block is skipped and the ratio and abort limits
    // stay as they are. initMonitors still runs and gets the same two arguments.
    if (tool || !keepWithoutTool)
    {
        if (!tool)
            KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "ControlYieldPoint::initDefaultValue",
                        "no tool parameter");
        setRAbortAngle(0.0);
        setRAbortTorque(tool ? tool->getToolMaximumTorque() : 0.0);
        uiYieldRatio = 0;
    }
    initMonitors(tool, keepWithoutTool);
}

void ControlYieldPoint::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                              int* status, CheckReport* report, bool reportAll)
{
    MonitoringAngle* angle = getItsMonitoringAngle();
    MonitoringTorque* torque = getItsMonitoringTorque();
    // Read once up front, so the angle monitor and the additional ones are handed the same torque
    // window.
    const double tMx = torque->getRMaxTorque();
    const double tMn = torque->getRMinTorque();
    const double threshold = angle->getRAngleThreshold();
    const ModelCheck c(*this, kFile, "ControlYieldPoint::check", report, getSpindleActionType(), status);

    if (report && spindleParameters && tool)
    {
        // A tool that refuses the step ends the check: only the bit this
        // check sets counts, not those an earlier step left in the word.
        if (c.refuseWinchOption(tool, "Tightening Step not authorized for VOSKA tool"))
            return;
        const unsigned int y = uiYieldRatio;
        const char* const label = "uiYieldRatio: ";
        const std::string value = ModelCheck::text(y);
        // The order settles overlapping cases, since 101 is also above 90 and 0 also below 50:
        // those two are errors with bit 0x100, while 95 and 30 are warnings with bit 0x1, and 50
        // to 90 pass. Strategy type 1 drops the lower warning, so 30 passes there. A passing value
        // is entered only with reportAll.
        if (y > 100)
            c.fail(Loggable::ERROR, label, value, ModelCheck::kAtMost, "100", 0x100, 433, 1, 100);
        else if (y == 0)
            c.fail(Loggable::ERROR, label, value, ModelCheck::kAtLeast, "1, (uiMandaMINValue)", 0x100, 433, 1,
                   100);
        else if (y > 90)
            c.fail(Loggable::WARNING, label, value, ModelCheck::kAtMost, "90", 0x1, 433, 50, 90);
        else if (y < 50 && getStrategyType() != 1)
            c.fail(Loggable::WARNING, label, value, ModelCheck::kAtLeast, "50, (uiRecomMINValue)", 0x1, 433,
                   50, 90);
        else if (reportAll)
            c.add(0, 433, 1, 100);
    }

    ControlGenericTorqueRate::check(tool, spindleParameters, status, report, reportAll);

    // Context goes in before each check call, so a monitor holds the current limits when it runs
    // and not those of an earlier check.
    angle->setRCtxMaxTorque(tMx);
    angle->setRCtxMinTorque(tMn);
    angle->setRCtxAbortTorque(getRAbortTorque());
    angle->setRCtxAbortAngle(getRAbortAngle());
    angle->check(tool, spindleParameters, status, report, reportAll);
    torque->setRCtxAbortTorque(getRAbortTorque());
    torque->setRCtxAbortAngle(getRAbortAngle());
    torque->check(tool, spindleParameters, status, report, reportAll);
    // The vector holds copies of the pointers, so the loop does not walk the live list, while the
    // context still lands in this condition's own monitors.
    std::vector<MonitoringCondition*> additional(beginAdditionalMonitoringCondition(),
                                                 endAdditionalMonitoringCondition());
    for (MonitoringCondition* m : additional)
    {
        m->setRCtxMaxTorque(tMx);
        m->setRCtxMinTorque(tMn);
        m->setRCtxAbortTorque(getRAbortTorque());
        m->setRCtxAbortAngle(getRAbortAngle());
        m->setRCtxAngleThreshold(threshold);
        m->check(tool, spindleParameters, status, report, reportAll);
    }
}

// Class names are matched by substring, so a longer name that contains a listed one is accepted,
// and the first match wins. The new monitor is appended before it is returned, so the caller gets
// a pointer to the one already added and must not add it again.
MonitoringCondition* ControlYieldPoint::newLink(const std::string& className, const std::string& roleName)
{
    MonitoringCondition* created = nullptr;
    if (roleName == "itsAdditionalMonitoringCondition")
    {
        if (contains(className, "MonitoringCurrent"))
            created = new MonitoringCurrent();
        else if (contains(className, "MonitoringSlipOff"))
            created = new MonitoringSlipOff();
        else if (contains(className, "MonitoringStickSlip"))
            created = new MonitoringStickSlip();
        else if (contains(className, "Monitoring2ndSensor"))
            created = new Monitoring2ndSensor(0, 0.0, 0.0, 0.0, 1);
        else if (contains(className, "MonitoringTorqueRate"))
            created = new MonitoringTorqueRate();
        else if (contains(className, "Monitoring2ndPartAngle"))
            created = new Monitoring2ndPartAngle();
        else if (contains(className, "MonitoringRundownAngle"))
            created = new MonitoringRundownAngle();
        else if (contains(className, "MonitoringTime"))
            created = new MonitoringTime();
        else if (contains(className, "MonitoringRehit"))
            created = new MonitoringRehit();
        else if (contains(className, "MonitoringTorqueRatio"))
            created = new MonitoringTorqueRatio();
        else if (contains(className, "MonitoringPulses"))
            created = new MonitoringPulses();
    }
    if (created)
    {
        addItsAdditionalMonitoringCondition(created);
        return created;
    }
    // Nothing is created for the torque and angle roles: a matching class name gives null without
    // a message, a wrong one gives null with an error. Among additional monitors,
    // MonitoringYieldPoint is refused with an error, while other unknown names return null
    // silently.
    if ((roleName == "itsMonitoringTorque" && !contains(className, "MonitoringTorque")) ||
        (roleName == "itsMonitoringAngle" && !contains(className, "MonitoringAngle")))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ControlYieldPoint::newLink",
                    "newLink find for unknown monitoring " << className);
    else if (roleName == "itsAdditionalMonitoringCondition" && contains(className, "MonitoringYieldPoint"))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ControlYieldPoint::newLink",
                    "newLink try to create " << className);
    return nullptr;
}

template <class T> bool ControlYieldPoint::lookup(const unsigned int& id, T& value) const
{
    switch (id)
    {
    case 433:
        // The unsigned ratio is widened to double, which holds any 32-bit value exactly, before
        // put hands it over in the caller's type.
        return put(static_cast<double>(uiYieldRatio), value);
    case 441:
        return put(getRTorsionValue(), value);
    default:
        return ControlGenericTorqueRate::getParameterValue(id, value);
    }
}

bool ControlYieldPoint::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool ControlYieldPoint::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
