#include "ExtendedIdentifier.h"

#include "Serializer.h"
#include "TextHelpers.h"
#include "ValueHelpers.h"

#include <algorithm>
#include <vector>

namespace
{
const char* const kFile = "ExtendedIdentifier";
// Source 2 also takes identifiers of these sources; 9 is checked against the tool list.
const int kGroupingSource = 2;
const int kToolSource = 9;

bool isGroupedUnderSource2(int source)
{
    return source == 4 || source == 5 || source == 6 || source == 7 || source == kToolSource;
}
} // namespace

ExtendedIdentifier::ExtendedIdentifier(EXTENDED_IDENTIFIER tType) : tType(tType) {}

ExtendedIdentifier& ExtendedIdentifier::operator=(const ExtendedIdentifier& other)
{
    if (this == &other)
        return *this;
    bAcceptAny = other.bAcceptAny;
    eSource = other.eSource;
    sName = other.sName;
    sToolList = other.sToolList;
    tType = other.tType;
    uiLength = other.uiLength;
    itsMask = other.itsMask;
    return *this;
}

bool ExtendedIdentifier::operator==(const ExtendedIdentifier& other) const
{
    return bAcceptAny == other.bAcceptAny && eSource == other.eSource && sName == other.sName &&
           sToolList == other.sToolList && uiLength == other.uiLength && tType == other.tType &&
           itsMask == other.itsMask;
}

bool ExtendedIdentifier::isMatching(int source, int toolNumber, const std::string& identifier) const
{
    if (eSource == IDENT_SOURCE_UNKNOWN)
        return false;
    if (source == eSource)
    {
        if (source == kToolSource && sToolList != "ALL")
        {
            std::vector<int> tools;
            parseCommaList(sToolList, tools);
            if (std::find(tools.begin(), tools.end(), toolNumber) == tools.end())
                return false;
        }
    }
    else if (eSource != kGroupingSource || !isGroupedUnderSource2(source))
        return false;

    if (bAcceptAny)
        return true;
    const bool lengthHolds = uiLength == 0 || uiLength == identifier.size();
    if (itsMask.getSStringToMatch().empty())
        return uiLength != 0 && lengthHolds;
    return lengthHolds && itsMask.applyMask(identifier) == itsMask.getSStringToMatch();
}

int ExtendedIdentifier::getAttributeIndex(int index) const
{
    if (tType != EXTENDED_IDENTIFIER_START_BY_IDENT)
        return index;
    switch (index)
    {
    case 1:
        return 101;
    case 3:
        return 104;
    case 4:
        return 105;
    case 5:
        return 103;
    default:
        return index;
    }
}

void ExtendedIdentifier::serializeAttributes(Serializer& s)
{
    s.writeInt32(108, "tType", tType);
    s.writeBool(getAttributeIndex(1), "bAcceptAny", bAcceptAny);
    s.writeInt32(getAttributeIndex(5), "eSource", eSource);
    s.writeText(getAttributeIndex(3), "sName", sName);
    s.writeUInt32(getAttributeIndex(4), "uiLength", uiLength);
    s.writeText(107, "sToolList", sToolList);
}

void ExtendedIdentifier::serializeRelations(Serializer& s)
{
    s.writeRelation("itsMask", &itsMask);
}

void ExtendedIdentifier::unserializeAttributes(Serializer& s)
{
    std::int32_t type = EXTENDED_IDENTIFIER_IDENTIFIER_ACTION;
    s.readInt32(108, "tType", type);
    if (!isStrictlyBetween(0, 4, type, "EXTENDED_IDENTIFIER"))
    {
        type = EXTENDED_IDENTIFIER_IDENTIFIER_ACTION;
        KVR7_LOG_AT(
            *this, Loggable::ERROR, kFile, "unserializeAttributes",
            "Reading Error param : tType set to default value : EXTENDED_IDENTIFIER_IDENTIFIER_ACTION");
    }
    tType = static_cast<EXTENDED_IDENTIFIER>(type);
    s.readBool(getAttributeIndex(1), "bAcceptAny", bAcceptAny);
    std::int32_t source = IDENT_SOURCE_UNKNOWN;
    s.readInt32(getAttributeIndex(5), "eSource", source);
    if (!isStrictlyBetween(-1, 11, source, "IDENT_SOURCE"))
    {
        source = IDENT_SOURCE_UNKNOWN;
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "unserializeAttributes",
                    "Reading Error param : eSource set to default value : IDENT_SOURCE_UNKNOWN");
    }
    eSource = static_cast<IDENT_SOURCE>(source);
    s.readText(getAttributeIndex(3), "sName", sName);
    s.readUInt32(getAttributeIndex(4), "uiLength", uiLength);
    s.readText(107, "sToolList", sToolList);
}

Serializable* ExtendedIdentifier::unserializeGetCompositionPointer(const std::string& roleName,
                                                                   const std::string& className, int, bool&)
{
    if (roleName == "itsMask" && className == "Mask")
        return &itsMask;
    return nullptr;
}
