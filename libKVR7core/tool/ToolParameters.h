#pragma once

#include "AngleTransducer.h"
#include "EmbeddedTorqueTransducer.h"
#include "EndFitting.h"
#include "RemovableAccessory.h"
#include "SerializableCompatiblePersistentItem.h"
#include "TemperatureSupervision.h"
#include "ToolAccessoryConfiguration.h"
#include "ToolCharacteristics.h"
#include "ToolHMI.h"
#include "ToolIdentification.h"
#include "ToolLights.h"
#include "ToolMaintenance.h"
#include "ToolTriggerConfiguration.h"
#include "TorqueConfiguration.h"
#include "VoltageSupervision.h"

#include "BoundedCast.h"
#include "ValueHelpers.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Everything the model knows about one tool, the input of every default and
// check, and the conversions between engineering units and the tool's units.
// Owns its records (by value) and the optional additional-sensor parameters
// (a complete ToolParameters, which may hold one in turn), end fitting and
// removable accessory. No lock: used on its owner's thread.
class ToolParameters : public SerializableCompatiblePersistentItem
{
public:
    ToolParameters();
    ToolParameters(const ToolParameters& other);
    explicit ToolParameters(const RemovableAccessory& accessory);
    ~ToolParameters() override;
    ToolParameters& operator=(const ToolParameters& other);

    // The characteristics (motor tuning, maximum speed and acceleration), the
    // TPM maximum acceleration, the torque coefficient, the additional sensor,
    // the removable accessory and the end fitting.
    bool operator==(const ToolParameters& other) const;
    bool operator!=(const ToolParameters& other) const { return !(*this == other); }

    std::string getClassName() const override { return "ToolParameters"; }
    void resetAttributes() override {}
    void serializeRelations(Serializer& serializer) override;
    // The embedded record of a relation; creates the additional sensor. The
    // caller never owns the result.
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    // Drops the removable accessory and the end fitting, then computes the
    // TPM maximum acceleration.
    void postUnserialize() override;

    // Never null: the records are embedded.
    AngleTransducer* getItsAngleTransducer() { return &itsAngleTransducer; }
    const AngleTransducer* getItsAngleTransducer() const { return &itsAngleTransducer; }
    TemperatureSupervision* getItsTemperatureSupervision() { return &itsTemperatureSupervision; }
    const TemperatureSupervision* getItsTemperatureSupervision() const { return &itsTemperatureSupervision; }
    ToolAccessoryConfiguration* getItsToolAccessoryConfiguration() { return &itsToolAccessoryConfiguration; }
    const ToolAccessoryConfiguration* getItsToolAccessoryConfiguration() const
    {
        return &itsToolAccessoryConfiguration;
    }
    ToolCharacteristics* getItsToolCharacteristics() { return &itsToolCharacteristics; }
    const ToolCharacteristics* getItsToolCharacteristics() const { return &itsToolCharacteristics; }
    ToolHMI* getItsToolHMI() { return &itsToolHMI; }
    const ToolHMI* getItsToolHMI() const { return &itsToolHMI; }
    ToolIdentification* getItsToolIdentification() { return &itsToolIdentification; }
    const ToolIdentification* getItsToolIdentification() const { return &itsToolIdentification; }
    ToolLights* getItsToolLights() { return &itsToolLights; }
    const ToolLights* getItsToolLights() const { return &itsToolLights; }
    ToolMaintenance* getItsToolMaintenance() { return &itsToolMaintenance; }
    const ToolMaintenance* getItsToolMaintenance() const { return &itsToolMaintenance; }
    ToolTriggerConfiguration* getItsToolTriggerConfiguration() { return &itsToolTriggerConfiguration; }
    const ToolTriggerConfiguration* getItsToolTriggerConfiguration() const
    {
        return &itsToolTriggerConfiguration;
    }
    TorqueConfiguration* getItsTorqueConfiguration() { return &itsTorqueConfiguration; }
    const TorqueConfiguration* getItsTorqueConfiguration() const { return &itsTorqueConfiguration; }
    VoltageSupervision* getItsVoltageSupervision() { return &itsVoltageSupervision; }
    const VoltageSupervision* getItsVoltageSupervision() const { return &itsVoltageSupervision; }
    // 0 main, 1 second; null (logged) for any other index.
    EmbeddedTorqueTransducer* getItsEmbeddedTorqueTransducer(int n);
    const EmbeddedTorqueTransducer* getItsEmbeddedTorqueTransducer(int n) const;

    // The owned optional parts, or null.
    EndFitting* getEndFitting() { return itsEndFitting.get(); }
    const EndFitting* getEndFitting() const { return itsEndFitting.get(); }
    RemovableAccessory* getRemovableAccessory() { return itsRemovableAccessory.get(); }
    const RemovableAccessory* getRemovableAccessory() const { return itsRemovableAccessory.get(); }
    // A copy of the given part; null deletes the owned one.
    void setEndFitting(const EndFitting& endFitting);
    void setEndFitting(const EndFitting* endFitting);
    void setRemovableAccessory(const RemovableAccessory* accessory);
    void setRemovableAccessory(const RemovableAccessory& accessory);
    void deleteAccessories();

    bool hasAdditionalSensorParameters() const { return itsAdditionalSensorParameters != nullptr; }
    // Copies the additional sensor into out; false (out unchanged) without one.
    bool getAdditionalSensorParameters(ToolParameters& out) const;
    // A copy of the given parameters becomes the additional sensor; null removes it.
    void setAdditionalSensorParameters(const ToolParameters* parameters);
    void setItsAdditionalSensorParameters(const ToolParameters* parameters)
    {
        setAdditionalSensorParameters(parameters);
    }
    void resetAdditionalSensorParameters();

    unsigned int getNbMaintenanceAlarms() const { return ToolMaintenance::kNbAlarms; }
    // Alarm n of the maintenance record for n up to 2, else null.
    MaintenanceAlarm* getMaintenanceAlarm(unsigned int n)
    {
        return itsToolMaintenance.getItsMaintenanceAlarm(n);
    }

    bool isBatteryTool() const { return itsToolCharacteristics.isBatteryFamily(); }
    // The application version as "<prefix><version>.<revision>.<build>", the prefix
    // C, F or A for the battery families 4, 5 and 6, and for a battery tool its
    // release-candidate or service-pack suffix.
    std::string getSoftwareVersionText() const;

    // The model tests: true when the family's code first occurs in the model text at
    // position 2 or later with the marker letter E two characters before it.
    bool isModelFamilyA() const { return isModelOfFamily(0); }
    bool isModelFamilyB() const { return isModelOfFamily(1); }
    bool isModelFamilyC() const { return isModelOfFamily(2); }
    // The three family codes of the model tests, a process-wide setting (the maker's
    // codes of its tool range); none is set by default, so no model belongs to a family.
    static void setModelFamilyCodes(const std::string& a, const std::string& b, const std::string& c);
    bool isLumaspanTool() const { return itsToolCharacteristics.isLumaspanFamily(); }
    bool isFamily7Tool() const { return itsToolCharacteristics.isFamily7(); }
    bool isKVR2ToolWithWinch() const { return itsToolCharacteristics.isKVR2WithWinch(); }
    bool isToolType3() const { return itsToolCharacteristics.isToolType3(); }
    bool isPulseTool() const { return itsToolCharacteristics.getIsPulseSupported(); }
    bool hasOutputAccessory() const { return itsToolAccessoryConfiguration.hasOutputAccessory(); }
    bool isTubeNutTool() const;
    bool isToolEquippedOfACrowfoot() const
    {
        return itsToolAccessoryConfiguration.getIsToolEquippedOfACrowfoot();
    }
    bool isToolEquippedOfATorqueMultiplier() const
    {
        return itsToolAccessoryConfiguration.getIsToolEquippedOfATorqueMultiplier();
    }
    bool isToolEquippedOfAUWBTracker() const
    {
        return itsToolAccessoryConfiguration.getIsToolEquippedOfAUWBTracker();
    }
    bool isToolEquippedOfAPushStart() const
    {
        return itsToolTriggerConfiguration.getIsToolEquippedOfAPushStart();
    }
    // The torque coefficient differs from 1.0 (a NaN too).
    bool hasTorqueCoefficient() const { return !(rTorqueCoefficient == 1.0); }
    int getNbEmbeddedTorqueTransducers() const;
    double getIndexSpeed() const;
    std::uint32_t getIndexTorque() const;

    // Before the parameters of a tool are read: every record cleared, the
    // optional parts reset (kept), the torque coefficient kept.
    void reset();
    // Makes this object stand for the group of tools of the list, in list order.
    void merge(const std::vector<ToolParameters>& list);
    std::string dump() const;

    // Through the generic store and load, which fail without a serializer
    // factory: then logged, and out (or this object) is left unchanged.
    bool readToolParameters(std::string& out);
    bool writeToolParameters(const std::string& in);

    // Engineering units to tool units.
    double getTPMTorque(double newtonMetres) const;
    std::uint32_t getTPMTorqueAsInteger(double newtonMetres) const;
    std::uint32_t getTPMAngle(double degrees) const;
    std::int32_t getTPMSpeed(double rpm) const;
    std::uint32_t getTPMCurrent(double amperes) const;
    std::int32_t getTPMTime(double seconds) const;
    std::int32_t getTPMCalibrationValue(int n) const;
    std::int32_t getTPMAcceleration(double acceleration) const;
    double getTPMTorqueRate(double newtonMetresPerDegree) const;
    std::int32_t getTPMTorqueRateAsInteger(double newtonMetresPerDegree) const;
    double getTPMAngleTorqueRatio(double degreesPerNewtonMetre) const;
    std::int32_t getTPMAngleTorqueRatioAsInteger(double degreesPerNewtonMetre) const;

    // The torque, angle and time conversions above on the tool's factors, taken once when it is
    // made: those conversions compute through one, and a writer of many fields can keep one for an
    // operation on a tool that does not change meanwhile.
    class TPMConversions
    {
    public:
        explicit TPMConversions(const ToolParameters& tool);
        double torque(double newtonMetres) const
        {
            if (rCalibration == 0.0 || rOutputGearRatio == 0.0)
                return rTool.zeroTorqueFactors();
            const double t = newtonMetres / (rOutputGearRatio * rCalibration) * rTorqueUnit;
            return t > kMaxTorque ? kMaxTorque : t;
        }
        std::uint32_t torqueAsInteger(double newtonMetres) const
        {
            return boundedCast<std::uint32_t>(torque(newtonMetres));
        }
        double angleUnrounded(double degrees) const
        {
            return rOverallGearRatio * degrees / 360.0 * rAngleUnit;
        }
        std::uint32_t angle(double degrees) const
        {
            return boundedCast<std::uint32_t>(roundToPrecision(angleUnrounded(degrees), 0));
        }
        std::int32_t time(double seconds) const
        {
            return boundedCast<std::int32_t>(roundToPrecision(seconds * rTimeUnit, 0));
        }

    private:
        static constexpr double kMaxTorque = 262160;
        const ToolParameters& rTool;
        double rCalibration;
        double rOutputGearRatio;
        double rOverallGearRatio;
        double rTorqueUnit;
        double rAngleUnit;
        double rTimeUnit;
    };

    // Tool units to engineering units.
    double getITMTorque(int raw, double calibration) const;
    double getITMAngle(int raw) const;
    double getITMSpeed(int raw) const;
    double getITMCurrent(int raw) const;
    double getITMTime(std::uint32_t raw) const;
    double getITMTorqueRate(int raw, double calibration) const;
    double getITMOffset(int raw, int n) const;

    // Limits at the tool's output.
    double getToolMaximumTorque() const;
    double getToolMinimumTorque() const;
    double getToolNominalTorque() const;
    double getToolContinuousTorque() const;
    double getToolMaximumSpeed() const;
    double getOutputEfficiency() const;

    double getSpeedFromPercent(double percent) const { return getToolMaximumSpeed() * percent / 100; }
    // -1.0 when the maximum speed is 0.
    double getPercentFromSpeed(double rpm) const;
    std::int32_t getMaxNumberOfTurns() const;
    // The motor's direction (0 or 1) for a wanted output direction.
    int getMotorRotationDirection(int direction) const;

    double getCalibrationValue(int n) const;
    double getAccessoryCalibrationCoeff() const;
    double getTorqueCurrentFactor() const;
    double getTorqueCoefficient() const { return rTorqueCoefficient; }
    void setTorqueCoefficient(double v) { rTorqueCoefficient = v; }
    std::int32_t getTPMMaxAcceleration() const { return iTPMMaxAcceleration; }
    void computeTPMMaxAcceleration();

private:
    bool isModelOfFamily(int family) const;

    double overallGearRatio() const;
    double outputGearRatio(bool forSpeed) const;
    double outputTorqueLimit(double x) const;
    double outputTorqueScaling(double x) const;
    // The factor of the output torque limit, its clamps left out.
    double outputTorqueScale() const;
    double tpmAngleUnrounded(double degrees) const;
    // Logs that the torque conversion has a zero factor; its result then, 0.
    double zeroTorqueFactors() const;
    double torqueRateScale() const;
    // The limit of cabled accelerations from the current records; logs its
    // failures only when asked to.
    std::int32_t maxAcceleration(bool withLog) const;

    double rTorqueCoefficient = 1.0;
    std::int32_t iTPMMaxAcceleration = 0;
    std::unique_ptr<ToolParameters> itsAdditionalSensorParameters;
    AngleTransducer itsAngleTransducer;
    EmbeddedTorqueTransducer itsEmbeddedTorqueTransducer[2];
    std::unique_ptr<EndFitting> itsEndFitting;
    std::unique_ptr<RemovableAccessory> itsRemovableAccessory;
    TemperatureSupervision itsTemperatureSupervision;
    ToolAccessoryConfiguration itsToolAccessoryConfiguration;
    ToolCharacteristics itsToolCharacteristics;
    ToolHMI itsToolHMI;
    ToolIdentification itsToolIdentification;
    ToolLights itsToolLights;
    ToolMaintenance itsToolMaintenance;
    ToolTriggerConfiguration itsToolTriggerConfiguration;
    TorqueConfiguration itsTorqueConfiguration;
    VoltageSupervision itsVoltageSupervision;
};
