#include "IOPhysicalElement.h"

#include "CheckedEnumeration.h"
#include "Serializer.h"

void IOPhysicalElement::resetAttributes()
{
    sDescription.clear();
    tColor = 0;
    tElementBehavior = 0;
    tElementType = 0;
    uiPosition = 0;
}

bool IOPhysicalElement::operator==(const IOPhysicalElement& other) const
{
    return tColor == other.tColor && tElementBehavior == other.tElementBehavior &&
           tElementType == other.tElementType && uiPosition == other.uiPosition &&
           sDescription == other.sDescription;
}

void IOPhysicalElement::setTColor(const std::int32_t& v)
{
    tColor = v;
    if (v == 0)
        tElementBehavior = 0;
    else if (v >= 1 && v <= 4)
    {
        if (tElementBehavior != 0)
            tElementBehavior = 1;
        if (isTypeOneToFour(tElementType))
            tElementType = 0;
    }
}

void IOPhysicalElement::setTElementBehavior(const std::int32_t& v)
{
    tElementBehavior = v;
    if (v == 1)
    {
        if (tColor == 0)
            tColor = 2;
        if (isTypeOneToFour(tElementType))
            tElementType = 0;
    }
    else if (v == 2 || v == 3)
    {
        tElementType = 0;
        tColor = 0;
    }
}

void IOPhysicalElement::setTElementType(const std::int32_t& v)
{
    tElementType = v;
    if (isTypeOneToFour(v))
    {
        tColor = 0;
        tElementBehavior = 0;
    }
    else if (v == 5)
        tElementBehavior = tElementBehavior == 1 ? 1 : 0;
}

bool IOPhysicalElement::usesOutput(int outputIndex) const
{
    if (outputIndex == 0)
        return tElementBehavior == 1 || tElementBehavior == 2;
    return outputIndex == 1 && tElementBehavior == 3;
}

void IOPhysicalElement::serializeAttributes(Serializer& s)
{
    s.writeInt32(0, "tColor", tColor);
    s.writeInt32(1, "tElementBehavior", tElementBehavior);
    s.writeInt32(2, "tElementType", tElementType);
    s.writeUInt32(3, "uiPosition", uiPosition);
    s.writeText(4, "sDescription", sDescription);
}

void IOPhysicalElement::unserializeAttributes(Serializer& s)
{
    static const char* const kFunction = "IOPhysicalElement::unserializeAttributes";
    s.readUInt32(3, "uiPosition", uiPosition);
    s.readText(4, "sDescription", sDescription);
    if (!readCheckedEnumeration(s, 0, "tColor", kNbColors, 0, tColor, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, "IOPhysicalElement", kFunction,
                    "Reading Error param : tColor set to default value : LIGHT_COLOR_NONE");
    if (!readCheckedEnumeration(s, 1, "tElementBehavior", kNbBehaviors, 0, tElementBehavior, true))
        KVR7_LOG_AT(
            *this, Loggable::ERROR, "IOPhysicalElement", kFunction,
            "Reading Error param : tElementBehavior set to default value : Enum_ElementBehavior_NONE");
    if (!readCheckedEnumeration(s, 2, "tElementType", kNbInputTypes, 0, tElementType, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, "IOPhysicalElement", kFunction,
                    "Reading Error param : tElementType set to default value : INPUT_ELEMENT_NONE");
}
