/*
 * Implements a user with a name, a list of customer codes and a Level held by value, so copying a
 * user copies its rights as well. Codes are stored as one text separated by blanks, which is why
 * the constructor and setCustomerCodes refuse codes that are empty or contain a blank. Load splits
 * that text again and reads the level as a linked object.
 */
#include "User.h"

#include "PersistenceReport.h"
#include "PersistenceSupport.h"

#include <sstream>

namespace
{
const char* const kFile = "User";
}

User::User() = default;

User::User(const std::string& name, const std::list<std::string>& codes, const std::string& levelName,
           const std::list<std::string>& rights)
    : sName(name)
{
    // A bad code is logged and skipped while the others are kept, unlike setCustomerCodes, which
    // refuses the whole list.
    for (const std::string& code : codes)
    {
        if (isValidCustomerCode(code))
            customerCodes.push_back(code);
        else
            refuseCode("User", code);
    }
    itsCurrentLevel.setSName(levelName);
    int function = 0;
    for (const std::string& right : rights)
    {
        // The position in the list is the function identifier. Entries after the 27th are ignored,
        // and functions without an entry stay denied.
        if (function >= Level::kNbFunctions)
            break;
        // Only the exact text "true" grants: from "true", "false", "TRUE" just function 0 is
        // granted.
        itsCurrentLevel.setAAccessLevelFunctionArray(function++, right == "true");
    }
}

User::User(const User& other)
    : PersistentItem(other), Loggable(other), customerCodes(other.customerCodes), sName(other.sName),
      itsCurrentLevel(other.itsCurrentLevel)
{
}

User& User::operator=(const User& other)
{
    if (this != &other)
    {
        customerCodes.clear();
        for (const std::string& code : other.customerCodes)
            customerCodes.push_back(code);
        sName = other.sName;
        itsCurrentLevel = other.itsCurrentLevel;
    }
    return *this;
}

User::~User() = default;

// A code such as "A1 B2" would come back from storage as two codes.
bool User::isValidCustomerCode(const std::string& code)
{
    return !code.empty() && code.find(' ') == std::string::npos;
}

void User::refuseCode(const char* function, const std::string& code) const
{
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, function,
                "customer code refused (empty or with a blank): \"" << code << "\"");
}

bool User::setCustomerCodes(const std::list<std::string>& codes)
{
    // All codes are checked before the list is touched, so a refusal leaves the old codes in
    // place.
    for (const std::string& code : codes)
        if (!isValidCustomerCode(code))
        {
            refuseCode("setCustomerCodes", code);
            return false;
        }
    if (&codes != &customerCodes)
        customerCodes = codes;
    return true;
}

std::string User::getFirstCustomerCode() const
{
    return customerCodes.empty() ? std::string() : customerCodes.front();
}

int User::Load(PersistenceSupport& support, int pass)
{
    if (pass >= 2)
        return 0;
    const int rc = support.loadRootObject(this, 0);
    if (reportLoadFailure(*this, rc, kFile, "Load"))
        return rc;
    support.getString("sName", sName);
    std::string codes;
    support.getString("customerCodes", codes);
    std::istringstream words(codes);
    // "A1  B2 " gives the codes A1 and B2; the empty piece between the two blanks is dropped.
    for (std::string code; std::getline(words, code, ' ');)
        if (!code.empty())
            customerCodes.push_back(code);
    support.loadLinkedObject("itsCurrentLevel", &itsCurrentLevel, 0);
    support.endLoad(this, pass == 0 ? 1 : 0);
    return 0;
}

int User::Store(PersistenceSupport& support)
{
    const int begin = support.beginStore(this);
    if (begin == -1)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "Store", " Cannot open the file");
    if (begin != 0)
        return begin;
    support.putString("sName", sName);
    std::string codes;
    // Each code is followed by a blank, the last one too; the trailing blank adds no code when
    // Load splits the text.
    for (const std::string& code : customerCodes)
        codes += code + " ";
    support.putString("customerCodes", codes);
    // The relation name must be the one Load passes to loadLinkedObject.
    support.storeRelation("itsCurrentLevel", &itsCurrentLevel);
    return reportStoreEnd(*this, support.endStore(this), kFile, "Store");
}
