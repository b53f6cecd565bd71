#pragma once

#include "Level.h"
#include "Loggable.h"
#include "PersistentItem.h"

#include <list>
#include <string>

// A person known to the access model: a name, customer codes and the user's
// current level (owned by value). The codes are stored as one text, each
// followed by a blank, so a code is never empty and holds no blank.
class User : public PersistentItem, public Loggable
{
public:
    User();
    // Right i is granted exactly when rights[i] is "true". A code that is
    // empty or holds a blank is refused (logged and left out).
    User(const std::string& name, const std::list<std::string>& customerCodes, const std::string& levelName,
         const std::list<std::string>& rights);
    User(const User& other);
    User& operator=(const User& other);
    ~User() override;

    std::string getSName() const { return sName; }
    void setSName(const std::string& name) { sName = name; }
    std::list<std::string> getCustomerCodes() const { return customerCodes; }
    // Replaces the codes; false, logged, and nothing changed when a code is
    // empty or holds a blank.
    bool setCustomerCodes(const std::list<std::string>& codes);
    // Empty when the user has no code.
    std::string getFirstCustomerCode() const;
    Level& getItsCurrentLevel() { return itsCurrentLevel; }
    const Level& getItsCurrentLevel() const { return itsCurrentLevel; }

    // Pass 2 or more reads nothing. Read codes are appended to the list.
    int Load(PersistenceSupport& support, int pass) override;
    int Store(PersistenceSupport& support) override;
    void cleanUpRelations() override {}
    std::string getPersistentClassName() const override { return "User"; }
    void newLink(const std::string&, const std::string&) override {}

    // Not empty and without a blank: it survives the stored form.
    static bool isValidCustomerCode(const std::string& code);

private:
    void refuseCode(const char* function, const std::string& code) const;

    std::list<std::string> customerCodes;
    std::string sName;
    Level itsCurrentLevel;
};
