/*
 * Gathers all records of one tool, its optional accessories and an optional second sensor, and
 * converts between engineering units and the integer units the tool works in. Conversions combine
 * a gear ratio, a calibration value and a scale chosen by whether the tool is battery or cabled;
 * the getTPM methods go towards the tool and the getITM methods come back. Limits such as maximum
 * torque are carried through the accessories to the output. Merging reduces a list of tools to one
 * record with their common limits. The optional parts are owned through unique pointers and copied
 * deeply.
 */
#include "ToolParameters.h"

#include "BoundedCast.h"
#include "MarkUpPSBuffer.h"
#include "RecordDump.h"
#include "Serializer.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

namespace
{
const char* const kFile = "ToolParameters";

// Scales of the two families of electronics.
const double kTorqueBattery = 1536, kTorqueCabled = 16383;
// Angle steps for one motor turn: getITMAngle divides by this after multiplying by 360.
const double kAngleBattery = 4096, kAngleCabled = 16384;
// The two factors are reciprocals of each other, one per direction, so a cabled speed survives the
// round trip apart from rounding.
const double kSpeedCabled = 0.2730666666666667, kSpeedCabledReverse = 3.662109375;
// On the cabled scale 90 A corresponds to 32767, the largest signed 16-bit number.
const double kCurrentBattery = 10.905, kCurrentCabled = 32767.0 / 90;
// Ticks per second: 10 ms per tick for battery tools and 0.25 ms for cabled ones.
const double kTimeBattery = 100, kTimeCabled = 4000;
const double kCalibrationBattery = 65536, kCalibrationCabled = 10000;

// Makes an owned optional part equal to another object's: null removes it, otherwise the value is
// copied. An existing object is reused, so pointers to it stay valid across the copy.
template <typename T> void copyOwned(std::unique_ptr<T>& mine, const T* theirs)
{
    if (!theirs)
    {
        mine.reset();
        return;
    }
    if (!mine)
        mine = std::make_unique<T>();
    *mine = *theirs;
}
} // namespace

ToolParameters::ToolParameters() = default;

// Starts from a default object so that the owned pointers are null before the assignment operator
// looks at them.
ToolParameters::ToolParameters(const ToolParameters& other) : ToolParameters()
{
    *this = other;
}

// Builds an otherwise default tool that owns its own copy of the accessory.
ToolParameters::ToolParameters(const RemovableAccessory& accessory) : ToolParameters()
{
    setRemovableAccessory(&accessory);
}

ToolParameters::~ToolParameters()
{
    deleteAccessories();
    itsAdditionalSensorParameters.reset();
}

// Copies the records by value and the optional parts deeply, so that two tools never share an
// accessory or a sensor. A new member has to be added here by hand.
ToolParameters& ToolParameters::operator=(const ToolParameters& other)
{
    if (this == &other)
        return *this;
    itsAngleTransducer = other.itsAngleTransducer;
    itsEmbeddedTorqueTransducer[0] = other.itsEmbeddedTorqueTransducer[0];
    itsEmbeddedTorqueTransducer[1] = other.itsEmbeddedTorqueTransducer[1];
    itsTemperatureSupervision = other.itsTemperatureSupervision;
    itsToolAccessoryConfiguration = other.itsToolAccessoryConfiguration;
    itsToolCharacteristics = other.itsToolCharacteristics;
    itsToolHMI = other.itsToolHMI;
    itsToolIdentification = other.itsToolIdentification;
    itsToolLights = other.itsToolLights;
    itsToolMaintenance = other.itsToolMaintenance;
    itsToolTriggerConfiguration = other.itsToolTriggerConfiguration;
    itsTorqueConfiguration = other.itsTorqueConfiguration;
    itsVoltageSupervision = other.itsVoltageSupervision;
    rTorqueCoefficient = other.rTorqueCoefficient;
    iTPMMaxAcceleration = other.iTPMMaxAcceleration;
    copyOwned(itsRemovableAccessory, other.itsRemovableAccessory.get());
    copyOwned(itsEndFitting, other.itsEndFitting.get());
    if (other.itsAdditionalSensorParameters)
    {
        // Through a temporary: the source may be this object's own sensor.
        ToolParameters copy(*other.itsAdditionalSensorParameters);
        if (!itsAdditionalSensorParameters)
            itsAdditionalSensorParameters = std::make_unique<ToolParameters>();
        *itsAdditionalSensorParameters = copy;
    }
    else
        itsAdditionalSensorParameters.reset();
    return *this;
}

// Compares characteristics, acceleration limit, torque coefficient, second sensor and accessories.
// Other records, such as identification, lights and maintenance, play no part, so two tools
// differing only in those are equal.
bool ToolParameters::operator==(const ToolParameters& o) const
{
    if (itsToolCharacteristics != o.itsToolCharacteristics || iTPMMaxAcceleration != o.iTPMMaxAcceleration)
        return false;
    // Presence is compared first; after this check both sensors exist or neither does, which makes
    // the dereference below valid.
    if (hasAdditionalSensorParameters() != o.hasAdditionalSensorParameters())
        return false;
    if (itsAdditionalSensorParameters && *itsAdditionalSensorParameters != *o.itsAdditionalSensorParameters)
        return false;
    // The coefficient is a floating-point number, so it is compared within 0.00001 instead of
    // exactly.
    if (!isEqualWithTolerance(rTorqueCoefficient, o.rTorqueCoefficient, 0.00001))
        return false;
    if ((itsRemovableAccessory != nullptr) != (o.itsRemovableAccessory != nullptr))
        return false;
    if (itsRemovableAccessory && !(*itsRemovableAccessory == o.itsRemovableAccessory.get()))
        return false;
    if ((itsEndFitting != nullptr) != (o.itsEndFitting != nullptr))
        return false;
    return !itsEndFitting || *itsEndFitting == *o.itsEndFitting;
}

// Forwards to the const overload so that range check and log message exist once. Casting const
// away is legal because this object is not const here.
EmbeddedTorqueTransducer* ToolParameters::getItsEmbeddedTorqueTransducer(int n)
{
    return const_cast<EmbeddedTorqueTransducer*>(
        static_cast<const ToolParameters*>(this)->getItsEmbeddedTorqueTransducer(n));
}

// Channel 0 is the main transducer and 1 the second. Any other number is logged and gives null,
// which callers have to test.
const EmbeddedTorqueTransducer* ToolParameters::getItsEmbeddedTorqueTransducer(int n) const
{
    if (n == 0 || n == 1)
        return &itsEmbeddedTorqueTransducer[n];
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::getItsEmbeddedTorqueTransducer",
                "Requested item #" << n << " does not exist !");
    return nullptr;
}

void ToolParameters::setEndFitting(const EndFitting& endFitting)
{
    setEndFitting(&endFitting);
}

// Null removes the fitting. The caller keeps ownership of its argument, since only the value is
// copied.
void ToolParameters::setEndFitting(const EndFitting* endFitting)
{
    if (endFitting == itsEndFitting.get())
        return;
    copyOwned(itsEndFitting, endFitting);
}

void ToolParameters::setRemovableAccessory(const RemovableAccessory* accessory)
{
    // Passing the tool's own accessory back is a no-op.
    if (accessory == itsRemovableAccessory.get())
        return;
    copyOwned(itsRemovableAccessory, accessory);
}

void ToolParameters::setRemovableAccessory(const RemovableAccessory& accessory)
{
    // Copying first keeps the value intact even when the argument refers to the accessory this
    // tool owns.
    const RemovableAccessory copy(accessory);
    setRemovableAccessory(&copy);
}

void ToolParameters::deleteAccessories()
{
    itsRemovableAccessory.reset();
    itsEndFitting.reset();
}

// On success out receives a deep copy, detached from this tool; when there is no sensor it is left
// unchanged and false is returned.
bool ToolParameters::getAdditionalSensorParameters(ToolParameters& out) const
{
    if (!itsAdditionalSensorParameters)
        return false;
    out = *itsAdditionalSensorParameters;
    return true;
}

void ToolParameters::setAdditionalSensorParameters(const ToolParameters* parameters)
{
    // The copy is made first: the argument may be the present sensor itself.
    itsAdditionalSensorParameters = parameters ? std::make_unique<ToolParameters>(*parameters) : nullptr;
}

// Clears the sensor's values but keeps the object, so the tool still counts as having a sensor.
// Pass null to setAdditionalSensorParameters to remove it.
void ToolParameters::resetAdditionalSensorParameters()
{
    if (itsAdditionalSensorParameters)
        itsAdditionalSensorParameters->reset();
}

// A tube nut can be built in, as told by the configuration, or come with the removable accessory.
bool ToolParameters::isTubeNutTool() const
{
    return itsToolAccessoryConfiguration.getIsToolEquippedOfATubeNut() ||
           (itsRemovableAccessory && itsRemovableAccessory->getBIsTubeNutAccessory());
}

// The second transducer counts only when the main one is present; a second one alone gives 0.
int ToolParameters::getNbEmbeddedTorqueTransducers() const
{
    if (!itsTorqueConfiguration.getIsMainEmbeddedTorquePresent())
        return 0;
    return itsTorqueConfiguration.getIsSecondEmbeddedTorquePresent() ? 2 : 1;
}

// The built-in tube nut takes precedence over the removable one, and a tool with neither gives 0.
// getIndexTorque uses the same order.
double ToolParameters::getIndexSpeed() const
{
    if (itsToolAccessoryConfiguration.getIsToolEquippedOfATubeNut())
        return itsToolAccessoryConfiguration.getRIndexSpeed();
    if (itsRemovableAccessory && itsRemovableAccessory->getBIsTubeNutAccessory())
        return itsRemovableAccessory->getRReindexMaxSpeed();
    return 0.0;
}

std::uint32_t ToolParameters::getIndexTorque() const
{
    if (itsToolAccessoryConfiguration.getIsToolEquippedOfATubeNut())
        return itsToolAccessoryConfiguration.getUiIndexTorque();
    // The accessory's value is signed. Clamping at 0 matters because -5 converted directly would
    // become 4294967291.
    if (itsRemovableAccessory && itsRemovableAccessory->getBIsTubeNutAccessory())
        return static_cast<std::uint32_t>(std::max(0, itsRemovableAccessory->getUiReindexMaxTorque()));
    return 0;
}

// Clears the records in place. A removable accessory, end fitting or sensor remains owned with
// cleared contents, and rTorqueCoefficient is not touched.
void ToolParameters::reset()
{
    itsAngleTransducer.clear();
    itsEmbeddedTorqueTransducer[0].clear();
    itsEmbeddedTorqueTransducer[1].clear();
    itsTemperatureSupervision.clear();
    itsVoltageSupervision.clear();
    itsToolAccessoryConfiguration.clear();
    itsToolCharacteristics.clear();
    itsToolIdentification.clear();
    itsToolLights.clear();
    itsToolHMI.clear();
    itsToolMaintenance.clear();
    itsToolTriggerConfiguration.clear();
    itsTorqueConfiguration.clear();
    if (itsRemovableAccessory)
        itsRemovableAccessory->clear();
    iTPMMaxAcceleration = 0;
    resetAdditionalSensorParameters();
    if (itsEndFitting)
        itsEndFitting->clear();
}

// Reduces several tools to one common record: lowest maximum torque and speed at the output,
// highest torque-current factor, and the gear ratio of the tool with the most angle steps per
// turn. An empty list changes nothing.
void ToolParameters::merge(const std::vector<ToolParameters>& list)
{
    if (list.empty())
        return;
    if (list.size() == 1)
    {
        const ToolCharacteristics& c = list.front().itsToolCharacteristics;
        const double rundown = c.computeVoskaRundownMaxTorque();
        const double finalSpeed = c.computeVoskaFinalMaxSpeed();
        *this = list.front();
        // Set after the assignment, which would otherwise overwrite the computed values with the
        // stored ones.
        itsToolCharacteristics.setVoskaRundownMaxTorque(rundown);
        itsToolCharacteristics.setVoskaFinalMaxSpeed(finalSpeed);
        return;
    }

    const ToolParameters& first = list.front();
    double torque = first.getToolMaximumTorque();
    double speed = first.getToolMaximumSpeed();
    double factor = first.itsTorqueConfiguration.getRTorqueCurrentFactor();
    // One winch tool in the list is enough to make the merged tool a winch tool.
    bool winch = first.isKVR2ToolWithWinch();
    // Angle steps for one full output turn, used to compare the angle resolution of the tools
    // including their accessories.
    std::uint32_t angle = first.getTPMAngle(360.0);
    double gear = first.itsToolCharacteristics.getRGearRatio();
    double rundown = first.itsToolCharacteristics.computeVoskaRundownMaxTorque();
    double finalSpeed = first.itsToolCharacteristics.computeVoskaFinalMaxSpeed();
    bool gyroscope = first.itsToolAccessoryConfiguration.getIsToolEquippedOfAGyroscope();
    // The family chooses the tool-unit scales: a group of battery tools converts as one.
    const int family = first.itsToolCharacteristics.getTToolFamily();
    bool sameFamily = true;
    std::optional<ToolAccessoryConfiguration> keptConfiguration;
    std::optional<RemovableAccessory> keptAccessory;

    for (std::size_t i = 1; i < list.size(); ++i)
    {
        const ToolParameters& e = list[i];
        const bool w = e.isKVR2ToolWithWinch();
        if (w)
            winch = true;
        const double t = e.getToolMaximumTorque();
        // The comparison is strict, so on a tie the earlier tool's values stay.
        if (t < torque)
        {
            torque = t;
            if (w)
                rundown = e.itsToolCharacteristics.computeVoskaRundownMaxTorque();
        }
        const double s = e.getToolMaximumSpeed();
        if (s < speed)
        {
            speed = s;
            if (w)
                finalSpeed = e.itsToolCharacteristics.computeVoskaFinalMaxSpeed();
        }
        factor = std::max(factor, e.itsTorqueConfiguration.getRTorqueCurrentFactor());
        const std::uint32_t a = e.getTPMAngle(360.0);
        // The gear ratio and the accessories are taken from the same tool, because together they
        // make up its angle steps per turn.
        if (a > angle)
        {
            angle = a;
            gear = e.itsToolCharacteristics.getRGearRatio();
            // A tool without an output accessory drops the one kept from an earlier tool, so the
            // parts of two tools are never mixed.
            if (e.hasOutputAccessory())
                keptConfiguration = e.itsToolAccessoryConfiguration;
            else
                keptConfiguration.reset();
            if (e.itsRemovableAccessory)
                keptAccessory.emplace(*e.itsRemovableAccessory);
            else
                keptAccessory.reset();
        }
        // The gyroscope is reported only if all tools in the list have one, in contrast to the
        // winch flag.
        gyroscope = gyroscope && e.itsToolAccessoryConfiguration.getIsToolEquippedOfAGyroscope();
        sameFamily = sameFamily && e.itsToolCharacteristics.getTToolFamily() == family;
    }

    // Removes any earlier accessory before the limits are stored; a kept one is attached again
    // below.
    itsRemovableAccessory.reset();
    itsEmbeddedTorqueTransducer[0].setRCalibrationValue(torque);
    itsToolCharacteristics.setRGearRatio(gear);
    itsToolCharacteristics.setRToolMaximumTorque(torque);
    itsToolCharacteristics.setRToolMaximumSpeed(speed);
    itsTorqueConfiguration.setRTorqueCurrentFactor(factor);
    if (sameFamily)
        itsToolCharacteristics.setTToolFamily(family);
    // Runs after the common family was set, so that for a winch the value 2 wins.
    if (winch)
    {
        itsToolCharacteristics.setIsToolKVR2WithWinch(true);
        itsToolCharacteristics.setTToolFamily(2);
        itsToolCharacteristics.setVoskaRundownMaxTorque(rundown);
        itsToolCharacteristics.setVoskaFinalMaxSpeed(finalSpeed);
    }
    if (keptConfiguration)
        itsToolAccessoryConfiguration = *keptConfiguration;
    if (keptAccessory)
        itsRemovableAccessory = std::make_unique<RemovableAccessory>(*keptAccessory);
    itsToolAccessoryConfiguration.setIsToolEquippedOfAGyroscope(gyroscope);
    // The smallest limits are already at the output; the accessories kept for
    // the angle steps would apply once more, so the limits are held on the
    // tool side of them.
    if (keptConfiguration || keptAccessory)
    {
        // With limits of 50 torque and 100 speed, a torque scale of 2 and a speed ratio of 2, the
        // stored values are 25 and 200. The output getters then turn these back into 50 and 100,
        // unless an accessory's own limit is lower.
        const double torqueScale = outputTorqueScale();
        if (torqueScale != 0.0)
            itsToolCharacteristics.setRToolMaximumTorque(torque / torqueScale);
        itsToolCharacteristics.setRToolMaximumSpeed(speed * outputGearRatio(true));
    }
}

// The factor between tool torque and output torque, without the accessories' input limits. merge
// divides by it to undo what outputTorqueLimit applies.
double ToolParameters::outputTorqueScale() const
{
    double scale = 1.0;
    if (hasOutputAccessory())
        scale = itsToolAccessoryConfiguration.getRGearRatio() *
                itsToolAccessoryConfiguration.getREfficiencyCoeff();
    // Returns here because outputTorqueScaling would multiply by the removable accessory's
    // coefficient again.
    if (itsRemovableAccessory)
        return scale * itsRemovableAccessory->getRGearRatio() *
               std::min(itsRemovableAccessory->getRCalibrationValueCoeff(),
                        itsRemovableAccessory->getREfficiencyCoeff());
    return outputTorqueScaling(scale);
}

std::string ToolParameters::dump() const
{
    RecordDump d("");
    // Of the two torque transducers, number 0 alone is printed.
    d.append(itsAngleTransducer.dump())
        .append(itsEmbeddedTorqueTransducer[0].dump())
        .append(itsTemperatureSupervision.dump())
        .append(itsVoltageSupervision.dump())
        .append(itsToolAccessoryConfiguration.dump())
        .append(itsToolCharacteristics.dump())
        .append(itsToolIdentification.dump())
        .append(itsToolLights.dump())
        .append(itsToolHMI.dump())
        .append(itsToolMaintenance.dump())
        .append(itsToolTriggerConfiguration.dump())
        .append(itsTorqueConfiguration.dump());
    d.append(itsRemovableAccessory ? itsRemovableAccessory->dump() : "No removable accessory\n");
    if (itsAdditionalSensorParameters)
        d.append("Additional sensor:\n\n").append(itsAdditionalSensorParameters->dump());
    else
        d.append("No additional sensor connected\n");
    // The tag is printed as a signed 32-bit number, so 0xFFFFFFFF appears as -1.
    if (itsEndFitting)
        d.append("End Fitting Id:" +
                 std::to_string(static_cast<std::int32_t>(itsEndFitting->getUiTagRFID())) + " \n");
    else
        d.append("No End Fitting\n");
    return d.str();
}

// Stores the whole tool into a memory buffer and hands back its text. On failure out keeps its old
// content.
bool ToolParameters::readToolParameters(std::string& out)
{
    MarkUpPSBuffer buffer("ConfigFile");
    if (Store(buffer) != 0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::readToolParameters",
                    "Error when storing parameters");
        return false;
    }
    out = buffer.getBuffer();
    return true;
}

bool ToolParameters::writeToolParameters(const std::string& in)
{
    // Uses the same name as readToolParameters, so that a text produced there can be loaded here.
    MarkUpPSBuffer buffer("ConfigFile");
    buffer.setBuffer(in);
    if (Load(buffer, 0) != 0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::writeToolParameters",
                    "Error when loading parameters");
        return false;
    }
    return true;
}

// Writes the child records under role names that unserializeGetCompositionPointer must recognise.
// The removable accessory and the end fitting are not written; the second sensor is, when present,
// as a nested ToolParameters.
void ToolParameters::serializeRelations(Serializer& s)
{
    s.writeRelation("itsToolAccessoryConfiguration", &itsToolAccessoryConfiguration);
    s.writeRelation("itsAngleTransducer", &itsAngleTransducer);
    s.writeRelationArray("itsEmbeddedTorqueTransducer",
                         {&itsEmbeddedTorqueTransducer[0], &itsEmbeddedTorqueTransducer[1]});
    s.writeRelation("itsToolLights", &itsToolLights);
    s.writeRelation("itsToolHMI", &itsToolHMI);
    s.writeRelation("itsTemperatureSupervision", &itsTemperatureSupervision);
    s.writeRelation("itsVoltageSupervision", &itsVoltageSupervision);
    s.writeRelation("itsToolCharacteristics", &itsToolCharacteristics);
    s.writeRelation("itsToolIdentification", &itsToolIdentification);
    s.writeRelation("itsToolMaintenance", &itsToolMaintenance);
    s.writeRelation("itsToolTriggerConfiguration", &itsToolTriggerConfiguration);
    s.writeRelation("itsTorqueConfiguration", &itsTorqueConfiguration);
    if (itsAdditionalSensorParameters)
        s.writeRelation("itsAdditionalSensorParameters", itsAdditionalSensorParameters.get());
}

// Finds the member a stored child record is to be loaded into. Both role and class name must
// match; the index matters for the torque transducers alone, and unknown names give null.
Serializable* ToolParameters::unserializeGetCompositionPointer(const std::string& roleName,
                                                               const std::string& className, int index,
                                                               bool& created)
{
    // Stays false even when the sensor is allocated below, because this object owns the result in
    // all cases.
    created = false;
    struct Member
    {
        const char* role;
        const char* className;
        Serializable* record;
    };
    const Member members[] = {
        {"itsToolAccessoryConfiguration", "ToolAccessoryConfiguration", &itsToolAccessoryConfiguration},
        {"itsAngleTransducer", "AngleTransducer", &itsAngleTransducer},
        {"itsToolLights", "ToolLights", &itsToolLights},
        {"itsToolHMI", "ToolHMI", &itsToolHMI},
        {"itsTemperatureSupervision", "TemperatureSupervision", &itsTemperatureSupervision},
        {"itsVoltageSupervision", "VoltageSupervision", &itsVoltageSupervision},
        {"itsToolCharacteristics", "ToolCharacteristics", &itsToolCharacteristics},
        {"itsToolIdentification", "ToolIdentification", &itsToolIdentification},
        {"itsToolMaintenance", "ToolMaintenance", &itsToolMaintenance},
        {"itsToolTriggerConfiguration", "ToolTriggerConfiguration", &itsToolTriggerConfiguration},
        {"itsTorqueConfiguration", "TorqueConfiguration", &itsTorqueConfiguration},
    };
    for (const Member& m : members)
        if (roleName == m.role && className == m.className)
            return m.record;
    if (roleName == "itsEmbeddedTorqueTransducer" && className == "EmbeddedTorqueTransducer" && index >= 0 &&
        index < 2)
        return &itsEmbeddedTorqueTransducer[index];
    if (roleName == "itsAdditionalSensorParameters" && className == "ToolParameters")
    {
        // The sensor is created on demand, since a document mentioning it may be loaded into a
        // tool without one.
        if (!itsAdditionalSensorParameters)
            itsAdditionalSensorParameters = std::make_unique<ToolParameters>();
        return itsAdditionalSensorParameters.get();
    }
    return nullptr;
}

void ToolParameters::postUnserialize()
{
    // Accessories are not part of the stored document, so one left from before loading would not
    // belong to the loaded tool.
    deleteAccessories();
    computeTPMMaxAcceleration();
}

// ---- Conversions between engineering units and the tool's units ----

double ToolParameters::overallGearRatio() const
{
    // Ratio from the motor to the final output, used for angle, speed and acceleration. A tool
    // ratio of 10, an output accessory of 2 and a removable one of 1.5 give 30.
    double ratio = itsToolCharacteristics.getRGearRatio();
    if (hasOutputAccessory())
        ratio *= itsToolAccessoryConfiguration.getRGearRatio();
    if (itsRemovableAccessory)
        ratio *= itsRemovableAccessory->getRGearRatio();
    return ratio;
}

// Ratio of the accessories alone, without the tool's own gear. With an output ratio of 2 and a
// removable ratio of 1.5, a battery tool gets 3 for speed but 1.5 for torque.
double ToolParameters::outputGearRatio(bool forSpeed) const
{
    double ratio = 1.0;
    // A battery tool's torques leave the output accessory's ratio out.
    if (hasOutputAccessory() && (forSpeed || !isBatteryTool()))
        ratio = itsToolAccessoryConfiguration.getRGearRatio();
    if (itsRemovableAccessory)
        ratio *= itsRemovableAccessory->getRGearRatio();
    return ratio;
}

// Without a removable accessory the factor is the neutral 1.0.
double ToolParameters::getAccessoryCalibrationCoeff() const
{
    return itsRemovableAccessory ? itsRemovableAccessory->getRCalibrationValueCoeff() : 1.0;
}

// Includes the removable accessory's coefficient, unlike getTPMCalibrationValue. A wrong channel
// has already been logged by the getter and gives 0.
double ToolParameters::getCalibrationValue(int n) const
{
    const EmbeddedTorqueTransducer* transducer = getItsEmbeddedTorqueTransducer(n);
    if (!transducer)
        return 0.0;
    return transducer->getRCalibrationValue() * getAccessoryCalibrationCoeff();
}

double ToolParameters::getTorqueCurrentFactor() const
{
    double factor = itsTorqueConfiguration.getRTorqueCurrentFactor();
    if (itsRemovableAccessory)
        factor *= itsRemovableAccessory->getRTorqueCurrentFactorCoeff();
    return factor;
}

// Works out the factors once so that several conversions can share them. Changing the tool
// afterwards does not update an existing instance.
ToolParameters::TPMConversions::TPMConversions(const ToolParameters& tool)
    : rTool(tool), rCalibration(tool.getCalibrationValue(0)), rOutputGearRatio(tool.outputGearRatio(false)),
      rOverallGearRatio(tool.overallGearRatio()),
      rTorqueUnit(tool.isBatteryTool() ? kTorqueBattery : kTorqueCabled),
      rAngleUnit(tool.isBatteryTool() ? kAngleBattery : kAngleCabled),
      rTimeUnit(tool.isBatteryTool() ? kTimeBattery : kTimeCabled)
{
}

// Common result for a torque conversion with a zero factor: it logs and returns 0.
double ToolParameters::zeroTorqueFactors() const
{
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::getTPMTorque",
                " rCalibValue or rGearRatio set to 0 : getTPMTorque return 0 !");
    return 0.0;
}

// Builds the factors anew for each call, so the current records count. The other single
// conversions below do the same.
double ToolParameters::getTPMTorque(double x) const
{
    return TPMConversions(*this).torque(x);
}

std::uint32_t ToolParameters::getTPMTorqueAsInteger(double x) const
{
    return TPMConversions(*this).torqueAsInteger(x);
}

double ToolParameters::tpmAngleUnrounded(double degrees) const
{
    return TPMConversions(*this).angleUnrounded(degrees);
}

std::uint32_t ToolParameters::getTPMAngle(double degrees) const
{
    return TPMConversions(*this).angle(degrees);
}

std::int32_t ToolParameters::getTPMSpeed(double rpm) const
{
    // For a cabled tool with overall ratio 10, 100 rpm is 1000 at the motor, times 0.27307, which
    // rounds to 273. Battery tools take motor rpm directly.
    const double steps = overallGearRatio() * rpm * (isBatteryTool() ? 1.0 : kSpeedCabled);
    return boundedCast<std::int32_t>(roundToPrecision(steps, 0));
}

std::uint32_t ToolParameters::getTPMCurrent(double amperes) const
{
    // 90 A gives 32767 on a cabled tool, and 10 A gives 109 on a battery tool.
    return boundedCast<std::uint32_t>(
        roundToPrecision(amperes * (isBatteryTool() ? kCurrentBattery : kCurrentCabled), 0));
}

std::int32_t ToolParameters::getTPMTime(double seconds) const
{
    return TPMConversions(*this).time(seconds);
}

std::int32_t ToolParameters::getTPMCalibrationValue(int n) const
{
    const EmbeddedTorqueTransducer* transducer = getItsEmbeddedTorqueTransducer(n);
    if (!transducer)
        return 0;
    // The transducer's own value is used, without accessory coefficient: 25.5 becomes 1671168 for
    // a battery tool and 255000 for a cabled one.
    const double scale = isBatteryTool() ? kCalibrationBattery : kCalibrationCabled;
    return boundedCast<std::int32_t>(roundToPrecision(transducer->getRCalibrationValue() * scale, 0));
}

// Battery tools get ratio times value with no limit. Cabled tools are rescaled and capped: ratio
// 10 and value 10 give 1790 steps, or the limit if that is lower. Just the upper side is capped.
std::int32_t ToolParameters::getTPMAcceleration(double x) const
{
    const double g = overallGearRatio();
    if (g == 0.0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::getTPMAcceleration",
                    " rGearRatio set to 0 : getTPMAcceleration return 0 !");
        return 0;
    }
    if (isBatteryTool())
        return boundedCast<std::int32_t>(roundToPrecision(g * x, 0));
    const std::int32_t steps =
        boundedCast<std::int32_t>(roundToPrecision(g * x * 8192 * 65536 / 30000000, 0));
    // The limit read from the tool is computed after reading a document; a
    // tool filled field by field has none stored, so it is taken from the
    // current records.
    const std::int32_t limit = iTPMMaxAcceleration != 0 ? iTPMMaxAcceleration : maxAcceleration(false);
    return std::min(steps, limit);
}

double ToolParameters::torqueRateScale() const
{
    // Whole-number factor taken from the steps of 99 degrees: 135168 steps are 2.0625 times 65536,
    // so the factor is 2. It is never below 1, so dividing by it is always possible.
    const double a = tpmAngleUnrounded(99) / 65536;
    return a > 1 ? static_cast<double>(boundedCast<std::int64_t>(a)) : 1.0;
}

// Torque units per angle step, enlarged by 65536 and the rate scale. With 200 torque units per
// unit, 100 steps per degree and scale 1, a rate of 2 gives 262144. getITMTorqueRate is the
// inverse.
double ToolParameters::getTPMTorqueRate(double x) const
{
    const double a1 = tpmAngleUnrounded(1);
    if (a1 == 0.0)
        return 0.0;
    return torqueRateScale() * (x * getTPMTorque(1)) * 65536 / a1;
}

std::int32_t ToolParameters::getTPMTorqueRateAsInteger(double x) const
{
    return boundedCast<std::int32_t>(getTPMTorqueRate(x));
}

double ToolParameters::getTPMAngleTorqueRatio(double x) const
{
    // Inverse kind of slope, angle over torque, times 1000: 2 degrees per unit with 100 steps per
    // degree and 200 torque units gives 1000. Zero torque units would mean dividing by zero.
    const double t1 = getTPMTorque(1);
    if (t1 == 0.0)
        return 0.0;
    return x * tpmAngleUnrounded(1) * 1000 / t1;
}

std::int32_t ToolParameters::getTPMAngleTorqueRatioAsInteger(double x) const
{
    return boundedCast<std::int32_t>(getTPMAngleTorqueRatio(x));
}

double ToolParameters::getITMTorque(int raw, double calibration) const
{
    const double g = outputGearRatio(false);
    // A calibration of 0.0 asks for the tool's own main channel, including the accessory
    // coefficient. Any other value is used as passed.
    const double c = calibration == 0.0 ? getCalibrationValue(0) : calibration;
    if (g == 0.0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::getITMTorque",
                    " ToolAccessoryConfiguration rGearRatio set to 0 : getITMTorque return 0 !");
        return 0.0;
    }
    // On a cabled tool with ratio 1 and calibration 50, a raw value of 16383 is exactly 50; a
    // battery tool reaches that at 1536.
    return g * (raw * c) / (isBatteryTool() ? kTorqueBattery : kTorqueCabled);
}

double ToolParameters::getITMAngle(int raw) const
{
    const double g = overallGearRatio();
    if (g == 0.0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::getITMAngle",
                    " rGearRatio set to 0 : getITMAngle return 0 !");
        return 0.0;
    }
    // Raw 16384 on a cabled tool is one motor turn, which with ratio 10 is 36 degrees at the
    // output.
    return raw * 360.0 / g / (isBatteryTool() ? kAngleBattery : kAngleCabled);
}

double ToolParameters::getITMSpeed(int raw) const
{
    const double g = overallGearRatio();
    if (g == 0.0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::getITMSpeed",
                    "ToolAccessoryConfiguration rGearRatio set to 0 : getITMSpeed return 0 !");
        return 0.0;
    }
    // Undoes getTPMSpeed: with ratio 10, a cabled raw value of 273 gives about 99.98 rpm, the rest
    // being lost to rounding.
    return isBatteryTool() ? raw / g : raw / g * kSpeedCabledReverse;
}

double ToolParameters::getITMCurrent(int raw) const
{
    return isBatteryTool() ? raw / kCurrentBattery : raw * 90.0 / 32767;
}

// A raw value of 2000 is 0.5 s on a cabled tool and 20 s on a battery tool.
double ToolParameters::getITMTime(std::uint32_t raw) const
{
    return raw / (isBatteryTool() ? kTimeBattery : kTimeCabled);
}

double ToolParameters::getITMTorqueRate(int raw, double calibration) const
{
    // Degrees per raw step; it is 0 when the overall gear ratio is 0, and the division below must
    // then be avoided.
    const double u = getITMAngle(1);
    if (u == 0.0)
        return 0.0;
    return getITMTorque(raw, calibration) / torqueRateScale() / 65536 / u;
}

double ToolParameters::getITMOffset(int raw, int n) const
{
    const EmbeddedTorqueTransducer* transducer = getItsEmbeddedTorqueTransducer(n);
    if (!transducer)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::getITMOffset", "Invalid transducer!");
        return 0.0;
    }
    const bool battery = isBatteryTool();
    const double gain = transducer->getAmplifierGain(battery);
    if (gain == 0.0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::getITMOffset",
                    "Amplifier gain set to 0 : getITMOffset return 0 !");
        return 0.0;
    }
    // Cabled readings are centred on 2048, which therefore means no offset, and smaller values are
    // negative. Battery readings start at 0: raw 2048 is 2500 before the gain is divided out.
    return battery ? raw * 1.220703125 / gain : (raw - 2048) / 1.2412121212121212 / gain;
}

// Carries a tool torque through the accessories, capping it at each one's input limit before
// applying that stage's factors. The order matters, because the limits apply to what enters an
// accessory.
double ToolParameters::outputTorqueLimit(double x) const
{
    if (hasOutputAccessory())
    {
        // With torque 100, limit 80, ratio 2 and efficiency 0.9, the result is 80 * 0.9 * 2 = 144.
        x = std::min(x, itsToolAccessoryConfiguration.getRMaxTorque());
        x = itsToolAccessoryConfiguration.getRGearRatio() *
            (itsToolAccessoryConfiguration.getREfficiencyCoeff() * x);
    }
    if (itsRemovableAccessory)
    {
        // Continuing with 144, an input limit of 120, ratio 1.5 and coefficient 0.9 give 162. The
        // direct return keeps outputTorqueScaling from applying the coefficient twice.
        x = std::min(x, itsRemovableAccessory->getRMaxInputTorque());
        return itsRemovableAccessory->getRGearRatio() *
               std::min(itsRemovableAccessory->getRCalibrationValueCoeff(),
                        itsRemovableAccessory->getREfficiencyCoeff()) *
               x;
    }
    return outputTorqueScaling(x);
}

// Applies just one correction, in order of precedence: removable accessory, end fitting, then
// rTorqueCoefficient. The last one divides, so 50 with 1.25 gives 40, and 0 means that none is
// set.
double ToolParameters::outputTorqueScaling(double x) const
{
    if (itsRemovableAccessory)
        return x * std::min(itsRemovableAccessory->getRCalibrationValueCoeff(),
                            itsRemovableAccessory->getREfficiencyCoeff());
    if (itsEndFitting)
        return x * itsEndFitting->getRTorqueCorrection();
    if (rTorqueCoefficient != 0.0)
        return x / rTorqueCoefficient;
    return x;
}

double ToolParameters::getToolMaximumTorque() const
{
    double x = itsToolCharacteristics.getRToolMaximumTorque();
    // A weaker second sensor lowers the limit, and this happens before the accessories are taken
    // into account.
    if (itsAdditionalSensorParameters)
        x = std::min(x, itsAdditionalSensorParameters->itsToolCharacteristics.getRToolMaximumTorque());
    return outputTorqueLimit(x);
}

double ToolParameters::getToolMinimumTorque() const
{
    double x = itsToolCharacteristics.getRToolMinimumTorque();
    if (itsAdditionalSensorParameters)
        x = std::min(x, itsAdditionalSensorParameters->itsToolCharacteristics.getRToolMaximumTorque());
    return outputTorqueLimit(x);
}

double ToolParameters::getToolNominalTorque() const
{
    double x = itsToolCharacteristics.getRToolNominalTorque();
    if (itsAdditionalSensorParameters)
        x = std::min(x, itsAdditionalSensorParameters->itsToolCharacteristics.getRToolMaximumTorque());
    return outputTorqueLimit(x);
}

// Skips outputTorqueLimit, so neither gear ratios nor input limits of the accessories enter here.
double ToolParameters::getToolContinuousTorque() const
{
    return outputTorqueScaling(itsToolCharacteristics.getRToolContinuousTorque());
}

double ToolParameters::getToolMaximumSpeed() const
{
    // The output turns slower by the accessories' ratio: 1000 rpm with ratio 2 gives 500.
    const double ratio = outputGearRatio(true);
    if (ratio == 0.0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::getToolMaximumSpeed",
                    " rGearRatio set to 0 : getToolMaximumSpeed return 0 !");
        return 0.0;
    }
    return itsToolCharacteristics.getRToolMaximumSpeed() / ratio;
}

double ToolParameters::getOutputEfficiency() const
{
    // Efficiencies of stages in series multiply: 0.9 and 0.95 give 0.855.
    double efficiency = hasOutputAccessory() ? itsToolAccessoryConfiguration.getREfficiencyCoeff() : 1.0;
    if (itsRemovableAccessory)
        efficiency *= itsRemovableAccessory->getREfficiencyCoeff();
    return efficiency;
}

double ToolParameters::getPercentFromSpeed(double rpm) const
{
    const double maximum = getToolMaximumSpeed();
    // -1 tells the caller that no percentage exists because the maximum speed is 0.
    return maximum == 0.0 ? -1.0 : rpm * 100 / maximum;
}

std::int32_t ToolParameters::getMaxNumberOfTurns() const
{
    const std::uint32_t a = getTPMAngle(360.0);
    if (a == 0)
        return 999;
    // The steps of all turns must fit a signed 32-bit counter: at 3276800 steps per turn 655 turns
    // fit. The result is capped at 999, which is also the answer when a turn has no steps.
    return static_cast<std::int32_t>(std::min<std::uint32_t>(2147483647u / a, 999u));
}

// Each reversing element flips the lowest bit of d by exclusive or, so two of them cancel out.
// Which elements count depends on what is fitted.
int ToolParameters::getMotorRotationDirection(int d) const
{
    const int inverter = itsToolAccessoryConfiguration.getBInverterModule() ? 1 : 0;
    const int notSame = itsToolCharacteristics.getIsMotorAndOutputInSameDirection() ? 0 : 1;
    if (isTubeNutTool())
    {
        if (itsToolAccessoryConfiguration.getIsToolEquippedOfATubeNut())
            return d ^ inverter;
        // isTubeNutTool() was true without a built-in tube nut, so the removable accessory must
        // exist here.
        return d ^ (itsRemovableAccessory->getBInverter() ? 1 : 0);
    }
    if (itsToolAccessoryConfiguration.getIsToolEquippedOfACrowfoot() ||
        itsToolAccessoryConfiguration.getIsToolEquippedOfATorqueMultiplier() || itsRemovableAccessory)
    {
        // An inverter module and a motor turning opposite to the output cancel each other; an
        // inverting removable accessory then flips the result once more.
        int inversion = inverter ^ notSame;
        if (itsRemovableAccessory && itsRemovableAccessory->getBInverter())
            inversion ^= 1;
        return d ^ inversion;
    }
    // Without such accessories just the tool's own motor direction counts, and the inverter module
    // is ignored.
    return d ^ notSame;
}

// Computes the limit from the characteristics without storing it. withLog is false when
// getTPMAcceleration uses it as a stand-by value, so that repeated conversions do not fill the
// log.
std::int32_t ToolParameters::maxAcceleration(bool withLog) const
{
    const ToolCharacteristics& c = itsToolCharacteristics;
    if (isBatteryTool())
    {
        // Zero would be a divisor below, so a fixed 500 replaces the result.
        if (c.getUsToolMaximumAcceleration() == 0)
        {
            if (withLog)
                KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::computeTPMMaxAcceleration",
                            "set default BT MaxAcceleration to 500 ");
            return 500;
        }
        // Ratio 10, speed 500 and acceleration 2000 give 10 * 500000 / 2000 = 2500.
        return boundedCast<std::int32_t>(c.getRGearRatio() * (c.getRToolMaximumSpeed() * 1000) /
                                         c.getUsToolMaximumAcceleration());
    }
    const MotorParameters& m = *c.getItsMotorParameters();
    // Stays 0 for zero inertia or an unrecognised revision, which makes the returned limit 0.
    double d = 0.0;
    // Tested before the revisions because both formulas divide by the inertia.
    if (m.getRotorInertia() == 0.0)
    {
        if (withLog)
            KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::computeTPMMaxAcceleration",
                        " rotorInertia set to 0 : computeTPMMaxAcceleration return 0 !");
    }
    else if (m.getRevision() == 3 && m.getRevisionMinor() < 2)
        d = m.getIQSetLimit() * 4 / m.getRotorInertia();
    else if (m.getRevision() == 3 && m.getRevisionMinor() == 2)
        d = m.getIQSetLimit() / m.getRotorInertia();
    else if (m.getRevision() == 3)
    {
        if (withLog)
            KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::computeTPMMaxAcceleration",
                        "Tool minor revision unrecognized, revision = " << m.getRevisionMinor());
    }
    else if (withLog)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::computeTPMMaxAcceleration",
                    "Tool revision unrecognized, revision = " << m.getRevision());
    return boundedCast<std::int32_t>(d * 170.89131895338872 * 0.7);
}

void ToolParameters::computeTPMMaxAcceleration()
{
    // The early return leaves the stored limit as it was.
    if (isLumaspanTool())
        return;
    iTPMMaxAcceleration = maxAcceleration(true);
}

namespace
{

// Guards modelFamilyCodes, which is shared by all tools in the process rather than belonging to
// one object.
std::mutex modelFamilyMutex;
std::array<std::string, 3> modelFamilyCodes;

// The suffix of a battery tool's release number n (not 0).
std::string releaseSuffix(unsigned n)
{
    // One-digit numbers are padded: 7 gives "-rc07" and 12 gives "-rc12".
    if (n <= 9)
        return "-rc0" + std::to_string(n);
    if (n <= 99)
        return "-rc" + std::to_string(n);
    // From 101 on the number minus 100 is shown: 103 gives "-sp03" and 115 gives "-sp15".
    if (n >= 101 && n <= 109)
        return "-sp0" + std::to_string(n - 100);
    if (n >= 110 && n <= 199)
        return "-sp" + std::to_string(n - 100);
    // What is left is 100 and everything from 200 up, printed in full, such as "-xx100".
    return "-xx" + std::to_string(n);
}

} // namespace

std::string ToolParameters::getSoftwareVersionText() const
{
    std::string text;
    // Three families put a letter before the number; the others start directly with the version.
    switch (itsToolCharacteristics.getTToolFamily())
    {
    case 4:
        text = "C";
        break;
    case 5:
        text = "F";
        break;
    case 6:
        text = "A";
        break;
    default:
        break;
    }
    text += std::to_string(itsToolIdentification.getUsApplicationVersion()) + "." +
            std::to_string(itsToolIdentification.getUsApplicationRevision()) + "." +
            std::to_string(itsToolIdentification.getUsApplicationBuild());
    const unsigned rc = itsToolIdentification.getUsRCnumber();
    // A battery tool of family 4 with version 2.1.5 and number 3 reads "C2.1.5-rc03". For other
    // tools the number is not shown.
    if (isBatteryTool() && rc != 0)
        text += releaseSuffix(rc);
    return text;
}

// Replaces all three codes under the lock, so a reader never sees a mix of old and new ones. The
// change affects all tools at once.
void ToolParameters::setModelFamilyCodes(const std::string& a, const std::string& b, const std::string& c)
{
    std::lock_guard<std::mutex> lock(modelFamilyMutex);
    modelFamilyCodes = {a, b, c};
}

// The family is an index from 0 to 2 into the codes, in the order given to setModelFamilyCodes.
bool ToolParameters::isModelOfFamily(int family) const
{
    std::string code;
    {
        std::lock_guard<std::mutex> lock(modelFamilyMutex);
        // Copied under the lock so that the search below runs without holding it.
        code = modelFamilyCodes[static_cast<size_t>(family)];
    }
    // A code that was not set matches no model.
    if (code.empty())
        return false;
    const std::string model = itsToolIdentification.getSModel();
    const size_t at = model.find(code);
    // The first occurrence of the code must have an 'E' two characters before it: code "AB"
    // matches "XEZAB", found at 3 with 'E' at 1, but not "XZEAB".
    return at != std::string::npos && at >= 2 && model[at - 2] == 'E';
}
