/*
 * Manages the abort limits of a step together with its monitors: an angle and a torque monitor
 * embedded as members, and a list of additional conditions on the heap that it owns. check() tests
 * the abort limits and then passes them as context to the monitors before their own checks run.
 * find() answers ids up to 451 from its own fields and sends higher ones to the monitors, embedded
 * ones first. Links to monitors and to the Strategy run in both directions, so the members that
 * add, remove or delete have to keep both ends in step.
 */
#include "StopCondition.h"

#include "CycleParameterPerSpindle.h"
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
#include "MonitoringTorqueRate.h"
#include "MonitoringTorqueRatio.h"
#include "MonitoringYieldPoint.h"
#include "Serializer.h"
#include "Strategy.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <iostream>

namespace
{
const char* const kFile = "StopCondition";

// The additional monitoring conditions the reader creates by class name.
MonitoringCondition* newMonitoringCondition(const std::string& className)
{
    // The names have to equal what getClassName() returns for each class. A new kind of additional
    // condition must be entered here, or reading it ends in the nullptr below.
    if (className == "MonitoringAngle")
        return new MonitoringAngle();
    if (className == "MonitoringTorque")
        return new MonitoringTorque();
    if (className == "MonitoringRehit")
        return new MonitoringRehit();
    if (className == "MonitoringTime")
        return new MonitoringTime();
    if (className == "MonitoringTorqueRatio")
        return new MonitoringTorqueRatio();
    if (className == "MonitoringRundownAngle")
        return new MonitoringRundownAngle();
    if (className == "Monitoring2ndPartAngle")
        return new Monitoring2ndPartAngle();
    if (className == "MonitoringCurrent")
        return new MonitoringCurrent();
    if (className == "MonitoringSlipOff")
        return new MonitoringSlipOff();
    if (className == "MonitoringStickSlip")
        return new MonitoringStickSlip();
    if (className == "MonitoringTorqueRate")
        return new MonitoringTorqueRate();
    if (className == "MonitoringYieldPoint")
        return new MonitoringYieldPoint();
    if (className == "MonitoringPulses")
        return new MonitoringPulses();
    // This class takes constructor arguments, unlike the others created here.
    if (className == "Monitoring2ndSensor")
        return new Monitoring2ndSensor(0, 0.0, 0.0, 0.0, 1);
    return nullptr;
}
} // namespace

StopCondition::StopCondition()
{
    // The back links let the embedded monitors reach this object. The embedded mark separates them
    // from conditions on the heap: removeItsAdditionalMonitoringCondition() ignores a marked
    // monitor.
    itsMonitoringAngle.itsStopCondition = this;
    itsMonitoringAngle.bEmbedded = true;
    itsMonitoringTorque.itsStopCondition = this;
    itsMonitoringTorque.bEmbedded = true;
}

// Delegates to the default constructor first, so the embedded monitors already point to this
// object when the settings are copied. The Strategy is not copied; the new object starts without
// that link.
StopCondition::StopCondition(const StopCondition& other) : StopCondition()
{
    StopCondition::operator=(other);
}

StopCondition::~StopCondition()
{
    // The listed conditions are deleted and the Strategy is unlinked while this object is still
    // whole. The embedded monitors are destroyed after this body, so their links back to it are
    // cleared first.
    deleteItsAdditionalMonitoringCondition();
    setItsStrategy(nullptr);
    itsMonitoringAngle.itsStopCondition = nullptr;
    itsMonitoringTorque.itsStopCondition = nullptr;
}

StopCondition& StopCondition::operator=(const StopCondition& other)
{
    // Needed for more than speed: assigning an object to itself would delete its conditions below
    // and then have none left to clone.
    if (&other == this)
        return *this;
    rAbortAngle = other.rAbortAngle;
    rAbortTorque = other.rAbortTorque;
    ResetNbPulses = other.ResetNbPulses;
    eAssociatedFMId = other.eAssociatedFMId;
    itsMonitoringAngle = other.itsMonitoringAngle;
    itsMonitoringTorque = other.itsMonitoringTorque;
    // Deep copy: the old conditions are deleted, then each of the other's is cloned, so the two
    // objects share no condition. Pointers into the old list are invalid afterwards.
    deleteItsAdditionalMonitoringCondition();
    for (const MonitoringCondition* c : other.itsAdditionalMonitoringCondition)
        addItsAdditionalMonitoringCondition(c->clone());
    return *this;
}

bool StopCondition::operator==(const StopCondition& other) const
{
    if (&other == this)
        return true;
    // Exact comparison of the reals, without the rounding used in check().
    if (!(rAbortTorque == other.rAbortTorque && rAbortAngle == other.rAbortAngle &&
          ResetNbPulses == other.ResetNbPulses && eAssociatedFMId == other.eAssociatedFMId))
        return false;
    // The monitors' context reals are copies of this object's values that a
    // check refreshes: they take no part in the comparison.
    if (!itsMonitoringTorque.hasSameSettingsAs(other.itsMonitoringTorque) ||
        !itsMonitoringAngle.hasSameSettingsAs(other.itsMonitoringAngle))
        return false;
    const auto& mine = itsAdditionalMonitoringCondition;
    const auto& theirs = other.itsAdditionalMonitoringCondition;
    // With equal sizes, finding a separate partner for each of mine also leaves none of theirs
    // over.
    if (mine.size() != theirs.size())
        return false;
    // Order does not matter, but each condition matches only one of the other.
    std::vector<bool> used(theirs.size(), false);
    for (const MonitoringCondition* c : mine)
    {
        bool matched = false;
        // The used mark stops one condition from serving twice. For lists A, A and A, B the second
        // A finds the first partner taken and B different, so the result is false.
        for (size_t i = 0; i < theirs.size() && !matched; ++i)
            if (!used[i] && c->hasSameSettingsAs(*theirs[i]))
                used[i] = matched = true;
        if (!matched)
            return false;
    }
    return true;
}

void StopCondition::serializeAttributes(Serializer& serializer)
{
    // The index and name pairs have to match unserializeAttributes(). The monitors are written
    // apart, in serializeRelations().
    serializer.writeDouble(1, "rAbortAngle", rAbortAngle, -1);
    serializer.writeDouble(2, "rAbortTorque", rAbortTorque, -1);
    serializer.writeBool(3, "ResetNbPulses", ResetNbPulses);
    serializer.writeInt32(4, "eAssociatedFMId", eAssociatedFMId);
}

void StopCondition::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(1, "rAbortAngle", rAbortAngle);
    serializer.readDouble(2, "rAbortTorque", rAbortTorque);
    serializer.readBool(3, "ResetNbPulses", ResetNbPulses);
    serializer.readInt32(4, "eAssociatedFMId", eAssociatedFMId);
}

void StopCondition::serializeRelations(Serializer& serializer)
{
    // The role names are the ones unserializeGetCompositionPointer() compares with, so a change
    // has to be made in both.
    serializer.writeRelation("itsMonitoringAngle", &itsMonitoringAngle);
    serializer.writeRelation("itsMonitoringTorque", &itsMonitoringTorque);
    // The serializer takes base pointers, so the list is copied into a vector of that type;
    // ownership stays with the list.
    std::vector<Serializable*> parts(itsAdditionalMonitoringCondition.begin(),
                                     itsAdditionalMonitoringCondition.end());
    serializer.writeRelationArray("itsAdditionalMonitoringCondition", parts);
}

Serializable* StopCondition::unserializeGetCompositionPointer(const std::string& roleName,
                                                              const std::string& className, int,
                                                              bool& created)
{
    // Tells the caller whether the returned object is new. Embedded monitors are handed out in
    // place and leave it false.
    created = false;
    if (roleName == "itsMonitoringTorque" && className == "MonitoringTorque")
        return &itsMonitoringTorque;
    if (roleName == "itsMonitoringAngle" && className == "MonitoringAngle")
        return &itsMonitoringAngle;
    if (roleName == "itsAdditionalMonitoringCondition")
    {
        if (MonitoringCondition* c = newMonitoringCondition(className))
        {
            // The new condition is attached to this object before it is returned, so the caller
            // must not delete it.
            addItsAdditionalMonitoringCondition(c);
            created = true;
            return c;
        }
    }
    // Reached for an unknown role and also for a known role with an unexpected class name.
    std::cout << "ZELB ERROR | ERROR !!! StopCondition::unserializeGetCompositionPointer " << roleName << "/"
              << className << std::endl;
    return nullptr;
}

void StopCondition::listRemoveFirst(MonitoringCondition* c)
{
    // Takes out one entry only; it neither deletes the condition nor clears its back link. A
    // pointer not in the list changes nothing.
    auto it = std::find(itsAdditionalMonitoringCondition.begin(), itsAdditionalMonitoringCondition.end(), c);
    if (it != itsAdditionalMonitoringCondition.end())
        itsAdditionalMonitoringCondition.erase(it);
}

void StopCondition::addItsAdditionalMonitoringCondition(MonitoringCondition* c)
{
    if (!c)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "addItsAdditionalMonitoringCondition",
                    "condition is NULL");
        return;
    }
    // The work is left to the condition's own setter, so that link and list entry are handled in
    // one place. From here on this object deletes the condition.
    c->setItsStopCondition(this);
}

void StopCondition::removeItsAdditionalMonitoringCondition(MonitoringCondition* c)
{
    // Acts only on a listed condition of this owner; null, foreign or embedded monitors are
    // ignored silently. The condition is detached, not deleted, so the caller has to take it over.
    if (c && c->itsStopCondition == this && !c->bEmbedded)
        c->setItsStopCondition(nullptr);
}

void StopCondition::clearItsAdditionalMonitoringCondition()
{
    // Detaches the conditions without deleting them. Callers that do not hold the pointers
    // elsewhere lose them; deleteItsAdditionalMonitoringCondition() is the variant that frees
    // them.
    for (MonitoringCondition* c : itsAdditionalMonitoringCondition)
        c->itsStopCondition = nullptr;
    itsAdditionalMonitoringCondition.clear();
}

void StopCondition::deleteItsAdditionalMonitoringCondition()
{
    std::vector<MonitoringCondition*> owned;
    // The member list is emptied before the first delete, so code that runs during a destructor
    // finds no pointer to a half-deleted condition in it.
    owned.swap(itsAdditionalMonitoringCondition);
    for (MonitoringCondition* c : owned)
    {
        c->itsStopCondition = nullptr;
        delete c;
    }
}

MonitoringCondition* StopCondition::findAdditionalMonitoringCondition(int type) const
{
    // If several conditions have the same type, the first in list order is returned. The embedded
    // monitors are not searched, and the list keeps ownership of the result.
    for (MonitoringCondition* c : itsAdditionalMonitoringCondition)
        if (c->getMonitoringType() == type)
            return c;
    return nullptr;
}

MonitoringCondition* StopCondition::removeAdditionalMonitoringCondition(int type)
{
    MonitoringCondition* c = findAdditionalMonitoringCondition(type);
    // Detached but not deleted: the returned condition now belongs to the caller. Further
    // conditions of the same type stay, and null means there was none.
    if (c)
        c->setItsStopCondition(nullptr);
    return c;
}

void StopCondition::setItsStrategy(Strategy* s)
{
    // The new Strategy is linked first, then a different old one is unlinked, and the own pointer
    // changes last because the old value is needed until then. Null only unlinks; passing the
    // current Strategy again skips the unlinking.
    if (s)
        s->linkStopConditionRaw(this);
    if (itsStrategy && itsStrategy != s)
        itsStrategy->unlinkStopConditionRaw(this);
    itsStrategy = s;
}

int StopCondition::getSpindleActionType() const
{
    // -1 stands for no Strategy, so callers such as check() need no null test of their own.
    return itsStrategy ? itsStrategy->getSpindleActionType() : -1;
}

int StopCondition::getStrategyType() const
{
    return itsStrategy ? itsStrategy->getStrategyType() : -1;
}

bool StopCondition::isPrevailingStrategy() const
{
    return itsStrategy && itsStrategy->isPrevailingStrategy();
}

void StopCondition::initDefaultValue(const ToolParameters*, bool)
{
    // Only the pulse reset gets a default here; the abort limits and monitors keep their values,
    // and both arguments are ignored.
    ResetNbPulses = true;
}

int StopCondition::getControlType() const
{
    return -1;
}

void StopCondition::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                          int* status, CheckReport* report, bool reportAll)
{
    const ModelCheck c(*this, kFile, "StopCondition::check", report, getSpindleActionType(), status);
    if (report && spindleParameters && tool)
    {
        const double ceiling = ModelCheck::angleCeiling(tool);
        const double removeLimit =
            spindleParameters->getItsMeasurementControl()->getRRemoveFastenerTorqueLimit();

        double v = roundToNbDigits(rAbortTorque, 3);
        // The abort torque may exceed the tool's maximum by 10 %, but not the limit for removing a
        // fastener. With a maximum of 40 and a limit of 100 the bound is 44; with a limit of 30 it
        // is 30.
        const double mx = roundToNbDigits(std::min(1.1 * tool->getToolMaximumTorque(), removeLimit), 3);
        // The lower bound is one step of the 3 decimals in use, so 0.0004, which rounds to 0.000,
        // lies under it.
        const double mn = roundToNbDigits(0.001, 3);
        // The abort torque should not lie under the torque window, so the larger of its two ends
        // is used; this also holds when the ends are swapped.
        const double rn = roundToNbDigits(
            std::max(itsMonitoringTorque.getRMaxTorque(), itsMonitoringTorque.getRMinTorque()), 3);
        // The hard bounds come first and carry 256. Only a value inside them is compared with the
        // torque window: with a window up to 25 and a bound of 44, an abort torque of 20 is
        // reported with code 1 and the range 25 to 44.
        if (ModelCheck::isAbove(v, mx))
            c.fail(Loggable::ERROR, "AbortTorque: ", v, ModelCheck::kAtMost, mx, 256, 401, mn, mx);
        else if (ModelCheck::isBelow(v, mn))
            c.fail(Loggable::ERROR, "AbortTorque: ", v, ModelCheck::kAtLeast, mn, 256, 401, mn, mx);
        else if (ModelCheck::isBelow(v, rn))
            c.fail(Loggable::ERROR, "AbortTorque: ", v, ModelCheck::kAtLeast, rn, 1, 401, rn, mx);
        else if (reportAll)
            c.add(0, 401, mn, mx);

        // From here v holds the angle, rounded to 1 decimal; its findings carry 512 to tell them
        // from those of the torque.
        v = roundToNbDigits(rAbortAngle, 1);
        const double angleMax = roundToNbDigits(ceiling, 1);
        if (ModelCheck::isAbove(v, angleMax))
            c.fail(Loggable::ERROR, "AbortAngle: ", v, ModelCheck::kAtMost, angleMax, 512, 400, 0, angleMax);
        else if (ModelCheck::isBelow(v, 0.0))
            c.fail(Loggable::ERROR, "AbortAngle: ", v, ModelCheck::kAtLeast, 0.0, 512, 400, 0, angleMax);
        else if (reportAll)
            c.add(0, 400, 0, angleMax);
    }
    else
    {
        c.log(Loggable::ERROR, "Bad tool parameter");
        c.setBits(0x2000);
    }
    // Runs even after a missing argument, so each monitor gets the same pointers, null ones
    // included, and has to test them itself.
    checkMonitors(tool, spindleParameters, status, report, reportAll);
}

void StopCondition::checkMonitors(const ToolParameters* tool,
                                  const CycleParameterPerSpindle* spindleParameters, int* status,
                                  CheckReport* report, bool reportAll)
{
    // The context has to be written before the checks, because monitors compare with it;
    // MonitoringYieldPoint, for one, limits its target angle by the abort angle. The embedded
    // torque monitor gets the abort torque only.
    itsMonitoringAngle.setRCtxAbortAngle(rAbortAngle);
    itsMonitoringAngle.setRCtxAbortTorque(rAbortTorque);
    itsMonitoringTorque.setRCtxAbortTorque(rAbortTorque);
    itsMonitoringAngle.check(tool, spindleParameters, status, report, reportAll);
    itsMonitoringTorque.check(tool, spindleParameters, status, report, reportAll);
    // A monitor's check never changes the list, but index in case one does.
    for (size_t i = 0; i < itsAdditionalMonitoringCondition.size(); ++i)
    {
        MonitoringCondition* m = itsAdditionalMonitoringCondition[i];
        m->setRCtxAbortAngle(rAbortAngle);
        m->setRCtxAbortTorque(rAbortTorque);
        m->check(tool, spindleParameters, status, report, reportAll);
    }
}

void StopCondition::embedMonitor(MonitoringCondition& m, bool linkOwner)
{
    // Does for a further member monitor what the constructor does for the two base ones. Without
    // linkOwner the monitor is marked as embedded but has no way back to this object.
    m.bEmbedded = true;
    m.itsStopCondition = linkOwner ? this : nullptr;
}

void StopCondition::releaseEmbeddedMonitor(MonitoringCondition& m)
{
    // Clears the link only; the embedded mark stays, as the monitor is still a member of its
    // owner.
    m.itsStopCondition = nullptr;
}

const std::vector<int>& StopCondition::baseKinds()
{
    // Monitoring types whose values a lookup may use. Types 5 and 13, the yield point and the
    // torque ratio, are absent, so their ids are not answered through this list. Order has no
    // meaning here; only membership is tested.
    static const std::vector<int> kinds = {2, 3, 4, 6, 7, 8, 10, 11, 14, 15};
    return kinds;
}

const std::vector<int>& StopCondition::angleKinds()
{
    // The base kinds plus 5 and 13.
    static const std::vector<int> kinds = {2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15};
    return kinds;
}

const std::vector<int>& StopCondition::torqueAngleKinds()
{
    // The base kinds plus 5, but without 13.
    static const std::vector<int> kinds = {2, 3, 4, 5, 6, 7, 8, 10, 11, 14, 15};
    return kinds;
}

const std::vector<int>& StopCondition::selfTapKinds()
{
    // Compared with the base kinds, 1 is added and 4 and 6 are left out, so a listed torque-rate
    // condition does not answer here.
    static const std::vector<int> kinds = {1, 2, 3, 7, 8, 10, 11, 14, 15};
    return kinds;
}

bool StopCondition::put(double real, double& value)
{
    // Together with the int overload this lets code written for either type store a real; here it
    // cannot fail.
    value = real;
    return true;
}

bool StopCondition::put(double real, int& value)
{
    // The conversion decides the result, so callers have to look at it before they use value.
    return ModelCheck::toInt(real, value);
}

template <class T>
bool StopCondition::findInMonitorsValue(const unsigned int& id, T& value, const std::vector<int>& kinds) const
{
    // The embedded monitors answer first, whatever kinds contains. After them the first listed
    // condition of an allowed kind that knows the id wins. Id 548, for example, is known to both
    // the torque rate and the yield point: with angleKinds() list order decides, with baseKinds()
    // only the torque rate can answer.
    if (itsMonitoringAngle.getParameterValue(id, value) || itsMonitoringTorque.getParameterValue(id, value))
        return true;
    for (const MonitoringCondition* c : itsAdditionalMonitoringCondition)
        if (std::find(kinds.begin(), kinds.end(), c->getMonitoringType()) != kinds.end() &&
            c->getParameterValue(id, value))
            return true;
    return false;
}

bool StopCondition::findInMonitors(const unsigned int& id, double& value, const std::vector<int>& kinds) const
{
    // T is deduced from value, so this overload uses the double reads of the monitors and the next
    // one their int reads.
    return findInMonitorsValue(id, value, kinds);
}

bool StopCondition::findInMonitors(const unsigned int& id, int& value, const std::vector<int>& kinds) const
{
    return findInMonitorsValue(id, value, kinds);
}

template <class T> bool StopCondition::findValue(const unsigned int& id, T& value) const
{
    // Higher ids belong to the monitors. When none of them knows the id, the result is false and
    // nothing is logged here.
    if (id > 451)
        return findInMonitors(id, value, baseKinds());
    switch (id)
    {
    case 400:
        // For int this cast would drop the fraction and is undefined for a real outside the int
        // range; find() for int therefore takes another way for 400 and 401.
        value = static_cast<T>(rAbortAngle);
        return true;
    case 401:
        value = static_cast<T>(rAbortTorque);
        return true;
    case 451:
        value = ResetNbPulses ? 1 : 0;
        return true;
    default:
        // Reached for ids below 400 and from 402 to 450.
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "find", "unable to find " << static_cast<int>(id));
        return false;
    }
}

bool StopCondition::find(const unsigned int& id, double& value) const
{
    return findValue(id, value);
}

bool StopCondition::find(const unsigned int& id, int& value) const
{
    // The two abort limits are read as reals and converted by ModelCheck::toInt, whose result
    // decides whether the value counts as found. The other ids go straight to the int version.
    if (id == 400 || id == 401)
    {
        double real = 0.0;
        return findValue(id, real) && ModelCheck::toInt(real, value);
    }
    return findValue(id, value);
}
