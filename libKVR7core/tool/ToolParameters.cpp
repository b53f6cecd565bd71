#include "ToolParameters.h"

#include "Serializer.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <optional>

namespace
{
const char* const kFile = "ToolParameters";
}

ToolParameters::ToolParameters() = default;

ToolParameters::ToolParameters(const ToolParameters& other) : ToolParameters()
{
    *this = other;
}

ToolParameters::~ToolParameters() = default;

ToolParameters& ToolParameters::operator=(const ToolParameters& other)
{
    if (this == &other)
        return *this;
    itsEmbeddedTorqueTransducer[0] = other.itsEmbeddedTorqueTransducer[0];
    itsEmbeddedTorqueTransducer[1] = other.itsEmbeddedTorqueTransducer[1];
    itsToolAccessoryConfiguration = other.itsToolAccessoryConfiguration;
    itsToolCharacteristics = other.itsToolCharacteristics;
    itsToolIdentification = other.itsToolIdentification;
    itsTorqueConfiguration = other.itsTorqueConfiguration;
    rTorqueCoefficient = other.rTorqueCoefficient;
    iTPMMaxAcceleration = other.iTPMMaxAcceleration;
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

EmbeddedTorqueTransducer* ToolParameters::getItsEmbeddedTorqueTransducer(int n)
{
    return const_cast<EmbeddedTorqueTransducer*>(
        static_cast<const ToolParameters*>(this)->getItsEmbeddedTorqueTransducer(n));
}

const EmbeddedTorqueTransducer* ToolParameters::getItsEmbeddedTorqueTransducer(int n) const
{
    if (n == 0 || n == 1)
        return &itsEmbeddedTorqueTransducer[n];
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::getItsEmbeddedTorqueTransducer",
                "Requested item #" << n << " does not exist !");
    return nullptr;
}

double ToolParameters::overallGearRatio() const
{
    double ratio = itsToolCharacteristics.getRGearRatio();
    if (hasOutputAccessory())
        ratio *= itsToolAccessoryConfiguration.getRGearRatio();
    return ratio;
}

double ToolParameters::outputGearRatioForSpeed() const
{
    return hasOutputAccessory() ? itsToolAccessoryConfiguration.getRGearRatio() : 1.0;
}

double ToolParameters::outputTorqueLimit(double x) const
{
    if (hasOutputAccessory())
    {
        x = std::min(x, itsToolAccessoryConfiguration.getRMaxTorque());
        x = itsToolAccessoryConfiguration.getRGearRatio() *
            (itsToolAccessoryConfiguration.getREfficiencyCoeff() * x);
    }
    if (rTorqueCoefficient != 0.0)
        return x / rTorqueCoefficient;
    return x;
}

std::uint32_t ToolParameters::getTPMAngle(double degrees) const
{
    const double perRevolution = isBatteryTool() ? 4096.0 : 16384.0;
    double steps = roundToPrecision(overallGearRatio() * degrees / 360.0 * perRevolution, 0);
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(steps));
}

double ToolParameters::getToolMaximumTorque() const
{
    double x = itsToolCharacteristics.getRToolMaximumTorque();
    if (itsAdditionalSensorParameters)
        x = std::min(x, itsAdditionalSensorParameters->itsToolCharacteristics.getRToolMaximumTorque());
    return outputTorqueLimit(x);
}

double ToolParameters::getToolMaximumSpeed() const
{
    double ratio = outputGearRatioForSpeed();
    if (ratio == 0.0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ToolParameters::getToolMaximumSpeed",
                    " rGearRatio set to 0 : getToolMaximumSpeed return 0 !");
        return 0.0;
    }
    return itsToolCharacteristics.getRToolMaximumSpeed() / ratio;
}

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
        itsToolCharacteristics.setVoskaRundownMaxTorque(rundown);
        itsToolCharacteristics.setVoskaFinalMaxSpeed(finalSpeed);
        return;
    }

    const ToolParameters& first = list.front();
    double torque = first.getToolMaximumTorque();
    double speed = first.getToolMaximumSpeed();
    double factor = first.itsTorqueConfiguration.getRTorqueCurrentFactor();
    bool winch = first.isKVR2ToolWithWinch();
    std::uint32_t angle = first.getTPMAngle(360.0);
    double gear = first.itsToolCharacteristics.getRGearRatio();
    double rundown = first.itsToolCharacteristics.computeVoskaRundownMaxTorque();
    double finalSpeed = first.itsToolCharacteristics.computeVoskaFinalMaxSpeed();
    bool gyroscope = first.itsToolAccessoryConfiguration.getIsToolEquippedOfAGyroscope();
    std::optional<ToolAccessoryConfiguration> keptAccessory;

    for (std::size_t i = 1; i < list.size(); ++i)
    {
        const ToolParameters& e = list[i];
        const bool w = e.isKVR2ToolWithWinch();
        if (w)
            winch = true;
        const double t = e.getToolMaximumTorque();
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
        if (a > angle)
        {
            angle = a;
            gear = e.itsToolCharacteristics.getRGearRatio();
            if (e.hasOutputAccessory())
                keptAccessory = e.itsToolAccessoryConfiguration;
            else
                keptAccessory.reset();
        }
        gyroscope = gyroscope && e.itsToolAccessoryConfiguration.getIsToolEquippedOfAGyroscope();
    }

    itsEmbeddedTorqueTransducer[0].setRCalibrationValue(torque);
    itsToolCharacteristics.setRGearRatio(gear);
    itsToolCharacteristics.setRToolMaximumTorque(torque);
    itsToolCharacteristics.setRToolMaximumSpeed(speed);
    itsTorqueConfiguration.setRTorqueCurrentFactor(factor);
    if (winch)
    {
        itsToolCharacteristics.setIsToolKVR2WithWinch(true);
        itsToolCharacteristics.setTToolFamily(2);
        itsToolCharacteristics.setVoskaRundownMaxTorque(rundown);
        itsToolCharacteristics.setVoskaFinalMaxSpeed(finalSpeed);
    }
    if (keptAccessory)
        itsToolAccessoryConfiguration = *keptAccessory;
    itsToolAccessoryConfiguration.setIsToolEquippedOfAGyroscope(gyroscope);
}

void ToolParameters::serializeRelations(Serializer& s)
{
    s.writeRelation("itsToolAccessoryConfiguration", &itsToolAccessoryConfiguration);
    s.writeRelationArray("itsEmbeddedTorqueTransducer",
                         {&itsEmbeddedTorqueTransducer[0], &itsEmbeddedTorqueTransducer[1]});
    s.writeRelation("itsToolCharacteristics", &itsToolCharacteristics);
    s.writeRelation("itsToolIdentification", &itsToolIdentification);
    s.writeRelation("itsTorqueConfiguration", &itsTorqueConfiguration);
    if (itsAdditionalSensorParameters)
        s.writeRelation("itsAdditionalSensorParameters", itsAdditionalSensorParameters.get());
}

Serializable* ToolParameters::unserializeGetCompositionPointer(const std::string& roleName,
                                                               const std::string& className, int index,
                                                               bool& created)
{
    created = false;
    if (roleName == "itsToolAccessoryConfiguration" && className == "ToolAccessoryConfiguration")
        return &itsToolAccessoryConfiguration;
    if (roleName == "itsEmbeddedTorqueTransducer" && className == "EmbeddedTorqueTransducer" && index >= 0 &&
        index < 2)
        return &itsEmbeddedTorqueTransducer[index];
    if (roleName == "itsToolCharacteristics" && className == "ToolCharacteristics")
        return &itsToolCharacteristics;
    if (roleName == "itsToolIdentification" && className == "ToolIdentification")
        return &itsToolIdentification;
    if (roleName == "itsTorqueConfiguration" && className == "TorqueConfiguration")
        return &itsTorqueConfiguration;
    if (roleName == "itsAdditionalSensorParameters" && className == "ToolParameters")
    {
        if (!itsAdditionalSensorParameters)
            itsAdditionalSensorParameters = std::make_unique<ToolParameters>();
        return itsAdditionalSensorParameters.get();
    }
    return nullptr;
}
