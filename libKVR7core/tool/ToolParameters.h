#pragma once

#include "EmbeddedTorqueTransducer.h"
#include "SerializableCompatiblePersistentItem.h"
#include "ToolAccessoryConfiguration.h"
#include "ToolCharacteristics.h"
#include "ToolIdentification.h"
#include "TorqueConfiguration.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Everything the model knows about one tool, the input of every default and
// check. Owns its records (by value) and the optional additional-sensor
// parameters (a complete ToolParameters, which may hold one in turn). No
// lock: used on its owner's thread.
class ToolParameters : public SerializableCompatiblePersistentItem
{
public:
    ToolParameters();
    ToolParameters(const ToolParameters& other);
    ~ToolParameters() override;
    ToolParameters& operator=(const ToolParameters& other);

    std::string getClassName() const override { return "ToolParameters"; }
    void resetAttributes() override {}
    void serializeRelations(Serializer& serializer) override;
    // The embedded record of a relation; creates the additional sensor. The
    // caller never owns the result.
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    // Never null: the records are embedded.
    ToolCharacteristics* getItsToolCharacteristics() { return &itsToolCharacteristics; }
    const ToolCharacteristics* getItsToolCharacteristics() const { return &itsToolCharacteristics; }
    ToolIdentification* getItsToolIdentification() { return &itsToolIdentification; }
    const ToolIdentification* getItsToolIdentification() const { return &itsToolIdentification; }
    ToolAccessoryConfiguration* getItsToolAccessoryConfiguration() { return &itsToolAccessoryConfiguration; }
    const ToolAccessoryConfiguration* getItsToolAccessoryConfiguration() const
    {
        return &itsToolAccessoryConfiguration;
    }
    TorqueConfiguration* getItsTorqueConfiguration() { return &itsTorqueConfiguration; }
    const TorqueConfiguration* getItsTorqueConfiguration() const { return &itsTorqueConfiguration; }
    // 0 main, 1 second; null (logged) for any other index.
    EmbeddedTorqueTransducer* getItsEmbeddedTorqueTransducer(int n);
    const EmbeddedTorqueTransducer* getItsEmbeddedTorqueTransducer(int n) const;

    double getTorqueCoefficient() const { return rTorqueCoefficient; }
    void setTorqueCoefficient(double v) { rTorqueCoefficient = v; }
    std::int32_t getTPMMaxAcceleration() const { return iTPMMaxAcceleration; }

    bool isBatteryTool() const { return itsToolCharacteristics.isBatteryFamily(); }
    bool isLumaspanTool() const { return itsToolCharacteristics.isLumaspanFamily(); }
    bool isFamily7Tool() const { return itsToolCharacteristics.isFamily7(); }
    bool isKVR2ToolWithWinch() const { return itsToolCharacteristics.isKVR2WithWinch(); }
    bool isToolType3() const { return itsToolCharacteristics.isToolType3(); }
    bool isPulseTool() const { return itsToolCharacteristics.getIsPulseSupported(); }
    bool hasOutputAccessory() const { return itsToolAccessoryConfiguration.hasOutputAccessory(); }

    // Degrees at the output in steps of the motor's angle sensor.
    std::uint32_t getTPMAngle(double degrees) const;
    // Limits at the tool's output, through the output accessory and the torque coefficient.
    double getToolMaximumTorque() const;
    double getToolMaximumSpeed() const;

    bool hasAdditionalSensorParameters() const { return itsAdditionalSensorParameters != nullptr; }
    // Copies the additional sensor into out; false (out unchanged) without one.
    bool getAdditionalSensorParameters(ToolParameters& out) const;
    // A copy of the given parameters becomes the additional sensor; null removes it.
    void setAdditionalSensorParameters(const ToolParameters* parameters);
    void setItsAdditionalSensorParameters(const ToolParameters* parameters)
    {
        setAdditionalSensorParameters(parameters);
    }

    // Makes this object stand for the group of tools of the list, in list order.
    void merge(const std::vector<ToolParameters>& list);

private:
    double overallGearRatio() const;
    double outputGearRatioForSpeed() const;
    double outputTorqueLimit(double x) const;

    double rTorqueCoefficient = 1.0;
    std::int32_t iTPMMaxAcceleration = 0;
    std::unique_ptr<ToolParameters> itsAdditionalSensorParameters;
    EmbeddedTorqueTransducer itsEmbeddedTorqueTransducer[2];
    ToolAccessoryConfiguration itsToolAccessoryConfiguration;
    ToolCharacteristics itsToolCharacteristics;
    ToolIdentification itsToolIdentification;
    TorqueConfiguration itsTorqueConfiguration;
};
