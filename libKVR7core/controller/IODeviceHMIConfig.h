#pragma once

#include "IOPhysicalElement.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

// The HMI of one IO device: its physical elements filed by position, at most one per
// position, owned by the configuration.
class IODeviceHMIConfig : public Serializable
{
public:
    using ElementMap = std::map<std::uint32_t, std::unique_ptr<IOPhysicalElement>>;

    IODeviceHMIConfig() = default;
    IODeviceHMIConfig(const IODeviceHMIConfig& other) : IODeviceHMIConfig() { *this = other; }
    // A deep copy in ascending position order.
    IODeviceHMIConfig& operator=(const IODeviceHMIConfig& other);
    ~IODeviceHMIConfig() override = default;

    std::string getClassName() const override { return "IODeviceHMIConfig"; }
    void resetAttributes() override { deleteAllItsIOPhysicalElement(); }
    void serializeRelations(Serializer& serializer) override;
    // Role "itsIOPhysicalElement", class "IOPhysicalElement": a new unfiled element.
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    // Files the read element under its own position, replacing the one there.
    bool unserializeFillMap(const std::string& roleName, Serializable* object) override;

    // Same positions with equal elements, whatever the filing order.
    bool operator==(const IODeviceHMIConfig& other) const;
    bool operator!=(const IODeviceHMIConfig& other) const { return !(*this == other); }

    const ElementMap& getItsIOPhysicalElement() const { return itsIOPhysicalElement; }
    IOPhysicalElement* getItsIOPhysicalElement(std::uint32_t position) const;
    int getNbIOPhysicalElement() const { return static_cast<int>(itsIOPhysicalElement.size()); }
    // False where no element is filed.
    bool hasInputAt(std::uint32_t position) const;

    // Takes the element over at the position; the one filed there is destroyed.
    void addItsIOPhysicalElement(std::uint32_t position, IOPhysicalElement* element);
    // A copy filed under the copy's position; null does nothing.
    void addCopyOfItsIOPhysicalElement(const IOPhysicalElement* element);
    // The element at the given one's position takes its fields, or a copy is filed.
    void updateItsIOPhysicalElement(const IOPhysicalElement& element);
    void deleteItsIOPhysicalElement(std::uint32_t position);
    // Removes and destroys that very element, wherever it is filed; an element the
    // configuration does not hold is left alone.
    void deleteItsIOPhysicalElement(IOPhysicalElement* element);
    void deleteAllItsIOPhysicalElement() { itsIOPhysicalElement.clear(); }
    // Empties the map; the elements are the caller's again.
    void clearItsIOPhysicalElement();

private:
    ElementMap itsIOPhysicalElement;
};
