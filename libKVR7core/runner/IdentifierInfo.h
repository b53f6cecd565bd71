#pragma once

#include "TightCode.h"

#include <list>
#include <map>
#include <string>

// What the identifier listeners receive: the tight codes of the identifier
// slots by slot index, the slot indexes concerned, a status with its text and
// the tightening unit. Copies are deep.
class IdentifierInfo
{
public:
    using TightCodeMap = std::map<unsigned, TightCode>;

    IdentifierInfo() = default;
    virtual ~IdentifierInfo() = default;

    int getStatus() const { return iStatus; }
    void setStatus(int status) { iStatus = status; }
    std::string getStatusText() const { return sStatusText; }
    void setStatusText(const std::string& text) { sStatusText = text; }
    int getTU() const { return iTU; }
    void setTU(int tu) { iTU = tu; }
    const std::list<int>& getIndexes() const { return itsIndexes; }
    void setIndexes(const std::list<int>& indexes) { itsIndexes = indexes; }
    const TightCodeMap& getTightCodes() const { return itsTightCodes; }
    void setTightCodes(const TightCodeMap& codes) { itsTightCodes = codes; }
    // The code of that slot index, or null.
    const TightCode* getTightCode(unsigned index) const;

    bool operator==(const IdentifierInfo& other) const;
    bool operator!=(const IdentifierInfo& other) const { return !(*this == other); }

    // Into a target of unit -1: it takes unit, status and codes and the indexes
    // it lacks; true. Otherwise nothing is copied and the answer is whether
    // both units are equal.
    bool mergeInto(IdentifierInfo& target) const;

private:
    TightCodeMap itsTightCodes;
    std::list<int> itsIndexes;
    int iStatus = -1;
    std::string sStatusText;
    int iTU = 0;
};
