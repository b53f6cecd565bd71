#include "ToolAccessoryConfiguration.h"

#include "RecordDump.h"
#include "Serializer.h"
#include "ValueHelpers.h"

void ToolAccessoryConfiguration::clear()
{
    *this = ToolAccessoryConfiguration();
}

bool ToolAccessoryConfiguration::operator==(const ToolAccessoryConfiguration& o) const
{
    const double eps = 0.00001;
    return bInverterModule == o.bInverterModule &&
           isToolEquippedOfAAccelerometer == o.isToolEquippedOfAAccelerometer &&
           isToolEquippedOfABarcodeReader == o.isToolEquippedOfABarcodeReader &&
           isToolEquippedOfACrowfoot == o.isToolEquippedOfACrowfoot &&
           isToolEquippedOfADisplayAndSelector == o.isToolEquippedOfADisplayAndSelector &&
           isToolEquippedOfAExternalTorqueAndAngleTransducer ==
               o.isToolEquippedOfAExternalTorqueAndAngleTransducer &&
           isToolEquippedOfAFan == o.isToolEquippedOfAFan &&
           isToolEquippedOfAFrontLight == o.isToolEquippedOfAFrontLight &&
           isToolEquippedOfAGyroscope == o.isToolEquippedOfAGyroscope &&
           isToolEquippedOfAIODevice == o.isToolEquippedOfAIODevice &&
           isToolEquippedOfAQRRFID == o.isToolEquippedOfAQRRFID &&
           isToolEquippedOfATorqueMultiplier == o.isToolEquippedOfATorqueMultiplier &&
           isToolEquippedOfATubeNut == o.isToolEquippedOfATubeNut &&
           isToolEquippedOfAUWBTracker == o.isToolEquippedOfAUWBTracker && uiIndexTorque == o.uiIndexTorque &&
           usRelease == o.usRelease && isEqualWithTolerance(rEfficiencyCoeff, o.rEfficiencyCoeff, eps) &&
           isEqualWithTolerance(rGearRatio, o.rGearRatio, eps) &&
           isEqualWithTolerance(rMaxTorque, o.rMaxTorque, eps) &&
           isEqualWithTolerance(rIndexSpeed, o.rIndexSpeed, eps);
}

std::uint16_t* ToolAccessoryConfiguration::getAccessoriesConfigurationBits(std::uint16_t words[2]) const
{
    words[0] = 0;
    words[1] = 0;
    const bool word0[] = {
        isToolEquippedOfAFrontLight,       isToolEquippedOfADisplayAndSelector,
        isToolEquippedOfABarcodeReader,    isToolEquippedOfAIODevice,
        isToolEquippedOfATorqueMultiplier, isToolEquippedOfAExternalTorqueAndAngleTransducer,
        isToolEquippedOfATubeNut,          isToolEquippedOfACrowfoot};
    for (unsigned int bit = 0; bit < 8; ++bit)
        if (word0[bit])
            words[0] = static_cast<std::uint16_t>(words[0] | (1u << bit));
    if (isToolEquippedOfAUWBTracker)
        words[1] |= 1u;
    if (isToolEquippedOfAQRRFID)
        words[1] |= 2u;
    return words;
}

void ToolAccessoryConfiguration::setFromAccessoriesConfigurationBits(const std::uint16_t words[2])
{
    bool* word0[] = {&isToolEquippedOfAFrontLight,       &isToolEquippedOfADisplayAndSelector,
                     &isToolEquippedOfABarcodeReader,    &isToolEquippedOfAIODevice,
                     &isToolEquippedOfATorqueMultiplier, &isToolEquippedOfAExternalTorqueAndAngleTransducer,
                     &isToolEquippedOfATubeNut,          &isToolEquippedOfACrowfoot,
                     &isToolEquippedOfAAccelerometer,    &isToolEquippedOfAFan};
    for (unsigned int bit = 0; bit < 10; ++bit)
        *word0[bit] = (words[0] & (1u << bit)) != 0;
    isToolEquippedOfAUWBTracker = (words[1] & 1u) != 0;
    isToolEquippedOfAQRRFID = (words[1] & 2u) != 0;
}

void ToolAccessoryConfiguration::serializeAttributes(Serializer& s)
{
    s.writeBool(1, "bInverterModule", bInverterModule);
    s.writeBool(17, "isToolEquippedOfAAccelerometer", isToolEquippedOfAAccelerometer);
    s.writeBool(2, "isToolEquippedOfABarcodeReader", isToolEquippedOfABarcodeReader);
    s.writeBool(3, "isToolEquippedOfACrowfoot", isToolEquippedOfACrowfoot);
    s.writeBool(4, "isToolEquippedOfADisplayAndSelector", isToolEquippedOfADisplayAndSelector);
    s.writeBool(5, "isToolEquippedOfAExternalTorqueAndAngleTransducer",
                isToolEquippedOfAExternalTorqueAndAngleTransducer);
    s.writeBool(18, "isToolEquippedOfAFan", isToolEquippedOfAFan);
    s.writeBool(6, "isToolEquippedOfAFrontLight", isToolEquippedOfAFrontLight);
    s.writeBool(19, "isToolEquippedOfAGyroscope", isToolEquippedOfAGyroscope);
    s.writeBool(7, "isToolEquippedOfAIODevice", isToolEquippedOfAIODevice);
    s.writeBool(20, "isToolEquippedOfAQRRFID", isToolEquippedOfAQRRFID);
    s.writeBool(8, "isToolEquippedOfATorqueMultiplier", isToolEquippedOfATorqueMultiplier);
    s.writeBool(9, "isToolEquippedOfATubeNut", isToolEquippedOfATubeNut);
    s.writeBool(21, "isToolEquippedOfAUWBTracker", isToolEquippedOfAUWBTracker);
    s.writeDouble(10, "rEfficiencyCoeff", rEfficiencyCoeff, -1);
    s.writeDouble(11, "rGearRatio", rGearRatio, -1);
    s.writeDouble(12, "rMaxTorque", rMaxTorque, -1);
    s.writeDouble(14, "rIndexSpeed", rIndexSpeed, -1);
    s.writeUInt32(15, "uiIndexTorque", uiIndexTorque);
    s.writeUInt16(16, "usRelease", usRelease);
}

void ToolAccessoryConfiguration::unserializeAttributes(Serializer& s)
{
    s.readBool(1, "bInverterModule", bInverterModule);
    s.readBool(17, "isToolEquippedOfAAccelerometer", isToolEquippedOfAAccelerometer);
    s.readBool(2, "isToolEquippedOfABarcodeReader", isToolEquippedOfABarcodeReader);
    s.readBool(3, "isToolEquippedOfACrowfoot", isToolEquippedOfACrowfoot);
    s.readBool(4, "isToolEquippedOfADisplayAndSelector", isToolEquippedOfADisplayAndSelector);
    s.readBool(5, "isToolEquippedOfAExternalTorqueAndAngleTransducer",
               isToolEquippedOfAExternalTorqueAndAngleTransducer);
    s.readBool(18, "isToolEquippedOfAFan", isToolEquippedOfAFan);
    s.readBool(6, "isToolEquippedOfAFrontLight", isToolEquippedOfAFrontLight);
    s.readBool(19, "isToolEquippedOfAGyroscope", isToolEquippedOfAGyroscope);
    s.readBool(7, "isToolEquippedOfAIODevice", isToolEquippedOfAIODevice);
    s.readBool(20, "isToolEquippedOfAQRRFID", isToolEquippedOfAQRRFID);
    s.readBool(8, "isToolEquippedOfATorqueMultiplier", isToolEquippedOfATorqueMultiplier);
    s.readBool(9, "isToolEquippedOfATubeNut", isToolEquippedOfATubeNut);
    s.readBool(21, "isToolEquippedOfAUWBTracker", isToolEquippedOfAUWBTracker);
    s.readDouble(10, "rEfficiencyCoeff", rEfficiencyCoeff);
    s.readDouble(11, "rGearRatio", rGearRatio);
    s.readDouble(12, "rMaxTorque", rMaxTorque);
    // Older documents hold the index speed as an integer; the double wins.
    std::uint32_t oldIndexSpeed = 0;
    if (s.readUInt32(13, "uiIndexSpeed", oldIndexSpeed))
        rIndexSpeed = oldIndexSpeed;
    s.readDouble(14, "rIndexSpeed", rIndexSpeed);
    s.readUInt32(15, "uiIndexTorque", uiIndexTorque);
    s.readUInt16(16, "usRelease", usRelease);
}

std::string ToolAccessoryConfiguration::dump() const
{
    RecordDump d("ToolAccessoryConfiguration");
    d.add("isToolEquippedOfAAccelerometer", isToolEquippedOfAAccelerometer)
        .add("isToolEquippedOfABarcodeReader", isToolEquippedOfABarcodeReader)
        .add("isToolEquippedOfACrowfoot", isToolEquippedOfACrowfoot)
        .add("isToolEquippedOfADisplayAndSelector", isToolEquippedOfADisplayAndSelector)
        .add("isToolEquippedOfAExternalTorqueAndAngleTransducer",
             isToolEquippedOfAExternalTorqueAndAngleTransducer)
        .add("isToolEquippedOfAFan", isToolEquippedOfAFan)
        .add("isToolEquippedOfAFrontLight", isToolEquippedOfAFrontLight)
        .add("isToolEquippedOfAGyroscope", isToolEquippedOfAGyroscope)
        .add("isToolEquippedOfAIODevice", isToolEquippedOfAIODevice)
        .add("isToolEquippedOfAQRRFID", isToolEquippedOfAQRRFID)
        .add("isToolEquippedOfATorqueMultiplier", isToolEquippedOfATorqueMultiplier)
        .add("isToolEquippedOfATubeNut", isToolEquippedOfATubeNut)
        .add("isToolEquippedOfAUWBTracker", isToolEquippedOfAUWBTracker)
        .add("bInverterModule", bInverterModule)
        .add("rEfficiencyCoeff", rEfficiencyCoeff)
        .add("rGearRatio", rGearRatio)
        .add("rMaxTorque", rMaxTorque)
        .add("rIndexSpeed", rIndexSpeed)
        .add("uiIndexTorque", uiIndexTorque)
        .add("usRelease", usRelease);
    return d.str();
}
