#pragma once

#include "LedStatus.h"
#include "SerializableCompatiblePersistentItem.h"

#include <map>
#include <memory>
#include <string>

// One request to set several LEDs of a tool at once: statuses filed by LED id, in
// ascending id order, owned by the set. An id may be filed more than once; the most
// recently added status of an id comes first. One thread uses a set at a time.
class AllLedsStatus : public SerializableCompatiblePersistentItem
{
public:
    using StatusMap = std::multimap<Enum_LedId, std::unique_ptr<LedStatus>>;

    AllLedsStatus() = default;
    AllLedsStatus(const AllLedsStatus& other) : AllLedsStatus() { *this = other; }
    // Every status replaced by a copy of the source's, filed under the copy's LED.
    AllLedsStatus& operator=(const AllLedsStatus& other);
    ~AllLedsStatus() override { cleanUpRelations(); }

    std::string getClassName() const override { return "AllLedsStatus"; }
    void resetAttributes() override { cleanUpRelations(); }
    void serializeRelations(Serializer& serializer) override;
    // Role "itsLedStatus": a new default status, handed over (the class name is not read).
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    // Files a read status under its own LED.
    bool unserializeFillMap(const std::string& roleName, Serializable* object) override;
    // Destroys every status.
    virtual void cleanUpRelations() { itsLedStatus.clear(); }

    // Same number of statuses, each found equal under its own LED in the other set.
    bool operator==(const AllLedsStatus& other) const;
    bool operator!=(const AllLedsStatus& other) const { return !(*this == other); }

    const StatusMap& getItsLedStatus() const { return itsLedStatus; }
    // The first status filed under the id, or null.
    LedStatus* getItsLedStatus(Enum_LedId id) const;
    // Takes the status over; null does nothing.
    void addItsLedStatus(Enum_LedId id, LedStatus* status);
    // The entry of that very status, or the first of the id, leaves the set; the status
    // is the caller's again.
    void removeItsLedStatus(LedStatus* status);
    void removeItsLedStatus(Enum_LedId id);
    // Every entry leaves the set; the statuses are the caller's again.
    void clearItsLedStatus();

private:
    StatusMap itsLedStatus;
};
