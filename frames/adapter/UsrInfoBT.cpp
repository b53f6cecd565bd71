/*
 * Compares and prints user information; two objects are equal only if the text, the date in
 * seconds, the three integers and the identifier all match.
 */
#include "UsrInfoBT.h"

#include <string>

bool UsrInfoBT::operator==(const UsrInfoBT& other) const
{
    return sTxt == other.sTxt && tDate.getSeconds() == other.tDate.getSeconds() && tId == other.tId &&
           tSource == other.tSource && tStatus == other.tStatus &&
           itsUniqueIdentifier == other.itsUniqueIdentifier;
}

std::string UsrInfoBT::toString() const
{
    // One header line, then one line per field in the order operator== tests them.
    std::string text = "UsrInfoBT content:\n";
    text += "  - sTxt=" + sTxt + "\n";
    text += "  - tDate=" + tDate.format(0) + "\n";
    text += "  - tId=" + std::to_string(tId) + "\n";
    text += "  - tSource=" + std::to_string(tSource) + "\n";
    text += "  - tStatus=" + std::to_string(tStatus) + "\n";
    text += "  - itsUniqueIdentifier=" + itsUniqueIdentifier.getHexString() + "\n";
    return text;
}
