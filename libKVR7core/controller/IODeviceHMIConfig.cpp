#include "IODeviceHMIConfig.h"

#include "OwnedEntries.h"
#include "Serializer.h"

#include <vector>

IODeviceHMIConfig& IODeviceHMIConfig::operator=(const IODeviceHMIConfig& other)
{
    if (this == &other)
        return *this;
    deleteAllItsIOPhysicalElement();
    for (const auto& entry : other.itsIOPhysicalElement)
        addCopyOfItsIOPhysicalElement(entry.second.get());
    return *this;
}

bool IODeviceHMIConfig::operator==(const IODeviceHMIConfig& other) const
{
    if (itsIOPhysicalElement.size() != other.itsIOPhysicalElement.size())
        return false;
    for (const auto& entry : itsIOPhysicalElement)
    {
        const IOPhysicalElement* there = other.getItsIOPhysicalElement(entry.first);
        if (there == nullptr || *there != *entry.second)
            return false;
    }
    return true;
}

IOPhysicalElement* IODeviceHMIConfig::getItsIOPhysicalElement(std::uint32_t position) const
{
    auto found = itsIOPhysicalElement.find(position);
    return found == itsIOPhysicalElement.end() ? nullptr : found->second.get();
}

bool IODeviceHMIConfig::hasInputAt(std::uint32_t position) const
{
    const IOPhysicalElement* element = getItsIOPhysicalElement(position);
    return element != nullptr && element->hasInput();
}

void IODeviceHMIConfig::addItsIOPhysicalElement(std::uint32_t position, IOPhysicalElement* element)
{
    std::unique_ptr<IOPhysicalElement>& slot = itsIOPhysicalElement[position];
    // Filing the element already held there keeps it.
    if (slot.get() != element)
        slot.reset(element);
}

void IODeviceHMIConfig::addCopyOfItsIOPhysicalElement(const IOPhysicalElement* element)
{
    if (element == nullptr)
        return;
    auto* copy = new IOPhysicalElement(*element);
    addItsIOPhysicalElement(copy->getUiPosition(), copy);
}

void IODeviceHMIConfig::updateItsIOPhysicalElement(const IOPhysicalElement& element)
{
    IOPhysicalElement* held = getItsIOPhysicalElement(element.getUiPosition());
    if (held != nullptr)
        *held = element;
    else
        addCopyOfItsIOPhysicalElement(&element);
}

void IODeviceHMIConfig::deleteItsIOPhysicalElement(std::uint32_t position)
{
    itsIOPhysicalElement.erase(position);
}

void IODeviceHMIConfig::deleteItsIOPhysicalElement(IOPhysicalElement* element)
{
    removeEntryHolding(itsIOPhysicalElement, element, true);
}

void IODeviceHMIConfig::clearItsIOPhysicalElement()
{
    releaseAllEntries(itsIOPhysicalElement);
}

void IODeviceHMIConfig::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> elements;
    elements.reserve(itsIOPhysicalElement.size());
    for (const auto& entry : itsIOPhysicalElement)
        elements.push_back(entry.second.get());
    s.writeRelationArray("itsIOPhysicalElement", elements);
}

Serializable* IODeviceHMIConfig::unserializeGetCompositionPointer(const std::string& roleName,
                                                                  const std::string& className, int,
                                                                  bool& created)
{
    if (roleName != "itsIOPhysicalElement" || className != "IOPhysicalElement")
        return nullptr;
    created = true;
    return new IOPhysicalElement(0);
}

bool IODeviceHMIConfig::unserializeFillMap(const std::string& roleName, Serializable* object)
{
    if (roleName != "itsIOPhysicalElement")
        return false;
    auto* element = dynamic_cast<IOPhysicalElement*>(object);
    if (element != nullptr)
        addItsIOPhysicalElement(element->getUiPosition(), element);
    else
        delete object; // handed over, but not an element: nothing to file
    return true;
}
