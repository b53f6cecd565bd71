/*
 * Derives a battery-tool accessory from a tool by merging its removable accessory, which may be
 * absent, with its accessory configuration. Construction leaves the tool-dependent GUID cleared;
 * generateUniqueIdentifierDependingTool computes it from the current values and has to be called
 * again after a later change.
 */
#include "RemovableAccessoryForBT.h"

#include "CRCCalculator.h"
#include "RhpBinary.h"
#include "ToolParameters.h"

namespace
{
const char* const kFile = "RemovableAccessoryForBT";
}

RemovableAccessoryForBT::RemovableAccessoryForBT()
{
    // The base constructor has just generated a GUID; it is dropped so that a tool without an
    // accessory yields none.
    getUniqueIdentifier().clear();
    sGUIDDependingTool.clear();
}

RemovableAccessoryForBT::RemovableAccessoryForBT(const ToolParameters& tool) : RemovableAccessoryForBT()
{
    const RemovableAccessory* a = tool.getRemovableAccessory();
    const ToolAccessoryConfiguration& c = *tool.getItsToolAccessoryConfiguration();
    if (a)
    {
        setREfficiencyCoeff(a->getREfficiencyCoeff());
        setRGearRatio(a->getRGearRatio());
        setRMaxInputTorque(a->getRMaxInputTorque());
    }
    setTRotationDirection(tool.getMotorRotationDirection(0));
    // An exclusive or: two inverters cancel out, so true and true give false, while one alone
    // gives true. Without an accessory the configuration decides.
    setBInverter(c.getBInverterModule() != (a && a->getBInverter()));
    if (a)
    {
        setRCalibrationValueCoeff(a->getRCalibrationValueCoeff());
        getUniqueIdentifier() = a->getUniqueIdentifier();
        setSDescription(a->getSDescription());
        getACalibrationDate() = a->getACalibrationDate();
        setRTorqueCurrentFactorCoeff(a->getRTorqueCurrentFactorCoeff());
        // Shifts the zero-based number to the one the tool counts: 0 becomes 1.
        setUiID(a->getUiID() + 1);
    }
    setBIsTubeNutAccessory(tool.isTubeNutTool());
    // For other tools the re-indexing limits keep the base defaults, 20 and 60.0.
    if (getBIsTubeNutAccessory())
    {
        // The tool's own tube nut takes precedence over the accessory's; with neither, torque and
        // speed are 0.
        const bool ownTubeNut = c.getIsToolEquippedOfATubeNut();
        const bool accessoryTubeNut = a && a->getBIsTubeNutAccessory();
        setUiReindexMaxTorque(ownTubeNut         ? static_cast<std::int32_t>(c.getUiIndexTorque())
                              : accessoryTubeNut ? a->getUiReindexMaxTorque()
                                                 : 0);
        setRReindexMaxSpeed(ownTubeNut         ? c.getRIndexSpeed()
                            : accessoryTubeNut ? a->getRReindexMaxSpeed()
                                               : 0.0);
    }
}

void RemovableAccessoryForBT::generateUniqueIdentifierDependingTool()
{
    sGUIDDependingTool.clear();
    RemovableAccessoryForBT copy;
    // The cast selects the base assignment, so the accessory values and the GUID are copied while
    // the copy's tool-dependent GUID stays cleared.
    static_cast<RemovableAccessory&>(copy) = *this;
    RhpBinary block;
    if (!copy.serialize(block, 1, "", ""))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "generateUniqueIdentifierDependingTool",
                    "serialization error !");
        return;
    }
    sGUIDDependingTool = getUniqueIdentifier();
    const std::uint32_t crc = CRCCalculator::computeCRC32(0, block.getData(), block.getSize());
    sGUIDDependingTool.setGuidPart4(sGUIDDependingTool.getGuidPart4() + crc);
}
