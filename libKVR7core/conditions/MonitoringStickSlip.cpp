/*
 * Copies, compares, stores, defaults and validates a slip count and the torque threshold that goes
 * with it. check judges the two values independently, each against a mandatory range and a
 * recommended one, and passes the result to a ModelCheck object. The ids 538 and 539 tie those
 * results to the values that getParameterValue returns.
 */
#include "MonitoringStickSlip.h"

#include "CycleParameterPerSpindle.h"
#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>

namespace
{
const char* const kFile = "MonitoringStickSlip";
}

MonitoringStickSlip& MonitoringStickSlip::operator=(const MonitoringStickSlip& other)
{
    if (&other == this)
        return *this;
    iNbSlips = other.iNbSlips;
    rStickSlipMonitoringThreshold = other.rStickSlipMonitoringThreshold;
    MonitoringCondition::operator=(other);
    return *this;
}

bool MonitoringStickSlip::operator==(const MonitoringCondition& other) const
{
    if (&other == this)
        return true;
    // other is cast to this class further down, so objects of a different class have to be turned
    // away first.
    if (!isSameClass(other))
        return false;
    const MonitoringStickSlip& o = static_cast<const MonitoringStickSlip&>(other);
    return iNbSlips == o.iNbSlips && rStickSlipMonitoringThreshold == o.rStickSlipMonitoringThreshold &&
           MonitoringCondition::operator==(other);
}

// The numbers and names must stay in step with unserializeAttributes, which reads the fields back
// by the same pairs.
void MonitoringStickSlip::serializeAttributes(Serializer& serializer)
{
    serializer.writeInt32(1, "iNbSlips", iNbSlips);
    serializer.writeDouble(2, "rStickSlipMonitoringThreshold", rStickSlipMonitoringThreshold, -1);
}

void MonitoringStickSlip::unserializeAttributes(Serializer& serializer)
{
    serializer.readInt32(1, "iNbSlips", iNbSlips);
    serializer.readDouble(2, "rStickSlipMonitoringThreshold", rStickSlipMonitoringThreshold);
}

bool MonitoringStickSlip::getParameterValue(const unsigned int& id, double& value) const
{
    // The integer count is converted to double, since the interface returns all parameters in that
    // type.
    if (id == 538)
        value = iNbSlips;
    else if (id == 539)
        value = rStickSlipMonitoringThreshold;
    else
        return false;
    return true;
}

// The count always becomes 5, inside the recommended 2 to 10. The threshold is 5 percent of the
// tool's maximum torque, so 60 gives 3. With no tool it becomes 5.0 with a warning, or stays as it
// was when keepWithoutTool is set.
void MonitoringStickSlip::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    iNbSlips = 5;
    if (tool)
        rStickSlipMonitoringThreshold = 0.05 * tool->getToolMaximumTorque();
    else if (!keepWithoutTool)
    {
        rStickSlipMonitoringThreshold = 5.0;
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "MonitoringStickSlip::initDefaultValue", "no tool parameter");
    }
}

void MonitoringStickSlip::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                                int* status, CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, "MonitoringStickSlip::check", report, getSpindleActionType(), status);
    // Leaving here on a missing argument is what allows the unguarded use of tool and
    // spindleParameters below.
    if (c.refuseMissing(!report || !spindleParameters || !tool))
        return;
    if (c.refuseWinchOption(tool, "Option not authorized for VOSKA tool"))
        return;
    const char* slips = "NbSlips: ";
    const std::string n = ModelCheck::text(iNbSlips);
    // On each side the mandatory limit comes before the recommended one, because a count of 100
    // also exceeds 10 and would otherwise only get the warning. A count of 12 gives a warning with
    // the range 2 to 10, and 5 passes.
    if (iNbSlips > 99)
        c.fail(Loggable::ERROR, slips, n, ModelCheck::kAtMost, "99", 256, 538, 0, 99);
    else if (iNbSlips > 10)
        c.fail(Loggable::WARNING, slips, n, ModelCheck::kAtMost, "10", 1, 538, 2, 10);
    else if (iNbSlips < 0)
        c.fail(Loggable::ERROR, slips, n, ModelCheck::kAtLeast, "0", 256, 538, 0, 99);
    else if (iNbSlips < 2)
        c.fail(Loggable::WARNING, slips, n, ModelCheck::kAtLeast, "2", 1, 538, 2, 10);
    else if (reportAll)
        c.add(0, 538, 0, 99);

    const double t = tool->getToolMaximumTorque();
    const double rf = spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();
    const double v = roundToNbDigits(rStickSlipMonitoringThreshold, 3);
    // The tighter of the tool's maximum torque and the remove-fastener limit is binding: 50 and 60
    // give 50.
    const double mx = roundToNbDigits(std::min(t, rf), 3);
    // The recommended maximum is the middle of the context torque range, so 10 to 30 gives 20 and
    // a threshold of 25 draws a warning. If the mandatory limit is the lower of the two, the
    // warning branch is never reached.
    const double rx = roundToNbDigits((getRCtxMaxTorque() + getRCtxMinTorque()) * 0.5, 3);
    const char* label = "StickSlipMonitoringThreshold: ";
    if (ModelCheck::isAbove(v, mx))
        c.fail(Loggable::ERROR, label, v, ModelCheck::kAtMost, mx, 256, 539, 0, mx);
    else if (ModelCheck::isAbove(v, rx))
        c.fail(Loggable::WARNING, label, v, ModelCheck::kAtMost, rx, 1, 539, 0, rx);
    else if (ModelCheck::isBelow(v, 0))
        c.fail(Loggable::ERROR, label, v, ModelCheck::kAtLeast, 0, 256, 539, 0, mx);
    else if (reportAll)
        c.add(0, 539, 0, mx);
}
