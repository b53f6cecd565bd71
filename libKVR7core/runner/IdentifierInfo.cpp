/*
 * Looks up, compares and merges identifier results, where a target marked with unit -1 is still
 * free to be filled.
 */
#include "IdentifierInfo.h"

#include <algorithm>

const TightCode* IdentifierInfo::getTightCode(unsigned index) const
{
    auto it = itsTightCodes.find(index);
    return it == itsTightCodes.end() ? nullptr : &it->second;
}

bool IdentifierInfo::operator==(const IdentifierInfo& other) const
{
    return itsTightCodes == other.itsTightCodes && itsIndexes == other.itsIndexes &&
           iStatus == other.iStatus && iTU == other.iTU && sStatusText == other.sStatusText;
}

bool IdentifierInfo::mergeInto(IdentifierInfo& target) const
{
    // A default-built object has unit 0, so a target must be set to -1 beforehand to be filled;
    // its status text stays as it was.
    if (target.iTU != -1)
        return target.iTU == iTU;
    target.iTU = iTU;
    target.iStatus = iStatus;
    target.itsTightCodes = itsTightCodes;
    for (int index : itsIndexes)
        if (std::find(target.itsIndexes.begin(), target.itsIndexes.end(), index) == target.itsIndexes.end())
            target.itsIndexes.push_back(index);
    return true;
}
