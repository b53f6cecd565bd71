/*
 * Declares a plain value record of three settings that is copied, compared and serialized as a
 * whole. It has no lock of its own, so whoever shares an instance between threads must guard it,
 * as AccessManager does with its configurator's lock.
 */
#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <string>

// Settings record of the access manager, kept by its configurator in the
// configuration file "AccessManager".
class AccessManagerParam : public SerializableCompatiblePersistentItem
{
public:
    AccessManagerParam();
    AccessManagerParam(const AccessManagerParam& other);
    ~AccessManagerParam() override;

    AccessManagerParam& operator=(const AccessManagerParam& other);
    // Compares the three settings only. A new field has to be added here and in the copy,
    // assignment and both serialization methods.
    bool operator==(const AccessManagerParam& other) const;
    bool operator!=(const AccessManagerParam& other) const { return !(*this == other); }

    std::string getClassName() const override { return "AccessManager"; }
    void resetAttributes() override;
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    bool getBAccessManagerActivated() const { return bAccessManagerActivated; }
    void setBAccessManagerActivated(bool b) { bAccessManagerActivated = b; }
    bool getBLockDisplay() const { return bLockDisplay; }
    void setBLockDisplay(bool b) { bLockDisplay = b; }
    std::string getSCustomerCode() const { return sCustomerCode; }
    void setSCustomerCode(const std::string& s) { sCustomerCode = s; }

private:
    std::string sCustomerCode;
    bool bAccessManagerActivated;
    bool bLockDisplay;
};
