/*
 * Copies, compares, resets and serializes the three settings of the record; resetAttributes goes
 * through assignment from a fresh object, so the constructor's defaults are the only ones to
 * maintain.
 */
#include "AccessManagerParam.h"

#include "Serializer.h"

AccessManagerParam::AccessManagerParam() : bAccessManagerActivated(false), bLockDisplay(false) {}

AccessManagerParam::AccessManagerParam(const AccessManagerParam& other)
    : Loggable(other), SerializableCompatiblePersistentItem(other), sCustomerCode(other.sCustomerCode),
      bAccessManagerActivated(other.bAccessManagerActivated), bLockDisplay(other.bLockDisplay)
{
}

AccessManagerParam::~AccessManagerParam() = default;

// Assigns the three settings and leaves the base class parts of the target as they are, whereas
// the copy constructor copies the bases too.
AccessManagerParam& AccessManagerParam::operator=(const AccessManagerParam& other)
{
    if (this != &other)
    {
        sCustomerCode = other.sCustomerCode;
        bAccessManagerActivated = other.bAccessManagerActivated;
        bLockDisplay = other.bLockDisplay;
    }
    return *this;
}

bool AccessManagerParam::operator==(const AccessManagerParam& other) const
{
    return sCustomerCode == other.sCustomerCode && bAccessManagerActivated == other.bAccessManagerActivated &&
           bLockDisplay == other.bLockDisplay;
}

void AccessManagerParam::resetAttributes()
{
    *this = AccessManagerParam();
}

void AccessManagerParam::serializeAttributes(Serializer& serializer)
{
    serializer.writeText(0, "sCustomerCode", sCustomerCode);
    serializer.writeBool(1, "bAccessManagerActivated", bAccessManagerActivated);
    serializer.writeBool(2, "bLockDisplay", bLockDisplay);
}

// Index and key of each field must match those in serializeAttributes, or a stored setting is not
// found again under its name.
void AccessManagerParam::unserializeAttributes(Serializer& serializer)
{
    serializer.readText(0, "sCustomerCode", sCustomerCode);
    serializer.readBool(1, "bAccessManagerActivated", bAccessManagerActivated);
    serializer.readBool(2, "bLockDisplay", bLockDisplay);
}
