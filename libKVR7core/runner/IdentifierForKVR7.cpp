#include "IdentifierForKVR7.h"

#include "Serializer.h"

#include <vector>

namespace
{
const char* const kResultMasks = "itsResultMaskById";
}

IdentifierForKVR7::IdentifierForKVR7() : ExtendedIdentifierOwner(EXTENDED_IDENTIFIER_PSET_MODE) {}

IdentifierForKVR7::IdentifierForKVR7(const IdentifierForKVR7& other)
    : Loggable(other), SerializableCompatiblePersistentItem(other), ExtendedIdentifierOwner(other)
{
    *this = other;
}

IdentifierForKVR7& IdentifierForKVR7::operator=(const IdentifierForKVR7& other)
{
    if (this == &other)
        return *this;
    sComment = other.sComment;
    itsResultMask = other.itsResultMask;
    itsReferenceIdentifier = other.itsReferenceIdentifier;
    itsIdentifier = other.itsIdentifier;
    itsResultMaskById.clear();
    for (const auto& entry : other.itsResultMaskById)
        itsResultMaskById[entry.first] = std::make_unique<ResultMask>(*entry.second);
    return *this;
}

bool IdentifierForKVR7::operator==(const IdentifierForKVR7& other) const
{
    if (sComment != other.sComment || itsIdentifier != other.itsIdentifier ||
        itsResultMaskById.size() != other.itsResultMaskById.size())
        return false;
    for (const auto& entry : itsResultMaskById)
    {
        const ResultMask* theirs = other.getItsResultMaskById(entry.first);
        if (theirs == nullptr || *theirs != *entry.second)
            return false;
    }
    return itsReferenceIdentifier == other.itsReferenceIdentifier;
}

ResultMask* IdentifierForKVR7::getItsResultMaskById(std::uint32_t uiId) const
{
    auto it = itsResultMaskById.find(uiId);
    return it == itsResultMaskById.end() ? nullptr : it->second.get();
}

void IdentifierForKVR7::addItsResultMaskById(std::uint32_t uiId, ResultMask* mask)
{
    if (mask != nullptr)
        itsResultMaskById[uiId].reset(mask);
}

ResultMask* IdentifierForKVR7::removeItsResultMaskById(std::uint32_t uiId)
{
    auto it = itsResultMaskById.find(uiId);
    if (it == itsResultMaskById.end())
        return nullptr;
    ResultMask* mask = it->second.release();
    itsResultMaskById.erase(it);
    return mask;
}

void IdentifierForKVR7::removeItsResultMaskById(const ResultMask* mask)
{
    for (auto it = itsResultMaskById.begin(); it != itsResultMaskById.end(); ++it)
    {
        if (it->second.get() == mask)
        {
            it->second.release();
            itsResultMaskById.erase(it);
            return;
        }
    }
}

ResultMask* IdentifierForKVR7::getFirstResultMask() const
{
    return itsResultMaskById.empty() ? nullptr : itsResultMaskById.begin()->second.get();
}

void IdentifierForKVR7::synchronizeResultMask(bool toMask)
{
    if (toMask)
    {
        const ResultMask* first = getFirstResultMask();
        itsResultMask = first ? static_cast<const Mask&>(*first) : Mask();
        return;
    }
    auto mask = std::make_unique<ResultMask>(0, 0);
    static_cast<Mask&>(*mask) = itsResultMask;
    itsResultMaskById[0] = std::move(mask);
}

void IdentifierForKVR7::setDefaultValues()
{
    *this = IdentifierForKVR7();
}

void IdentifierForKVR7::serializeAttributes(Serializer& s)
{
    s.writeText(2, "sComment", sComment);
    itsIdentifier.serializeAttributes(s);
}

void IdentifierForKVR7::serializeRelations(Serializer& s)
{
    synchronizeResultMask(true);
    itsIdentifier.serializeRelations(s);
    s.writeRelation("itsReferenceIdentifier", &itsReferenceIdentifier);
    s.writeRelation("itsResultMask", &itsResultMask);
    std::vector<Serializable*> masks;
    for (const auto& entry : itsResultMaskById)
        masks.push_back(entry.second.get());
    s.writeRelationArray(kResultMasks, masks);
}

void IdentifierForKVR7::unserializeAttributes(Serializer& s)
{
    s.readText(2, "sComment", sComment);
    itsIdentifier.unserializeAttributes(s);
}

Serializable* IdentifierForKVR7::unserializeGetCompositionPointer(const std::string& roleName,
                                                                  const std::string& className, int index,
                                                                  bool& created)
{
    created = false;
    if (Mask* mask = identifierComposition(roleName, className))
        return mask;
    if (className == "Mask")
    {
        if (roleName == "itsReferenceIdentifier")
            return &itsReferenceIdentifier;
        if (roleName == "itsResultMask")
            return &itsResultMask;
    }
    if (roleName == kResultMasks && className == "ResultMask")
    {
        created = true;
        return new ResultMask(0, 0);
    }
    return nullptr;
}

bool IdentifierForKVR7::unserializeFillMap(const std::string& roleName, Serializable* object)
{
    auto* mask = dynamic_cast<ResultMask*>(object);
    if (roleName != kResultMasks || mask == nullptr)
        return false;
    addItsResultMaskById(mask->getUiId(), mask);
    return true;
}

void IdentifierForKVR7::postUnserialize()
{
    if (getESource() != IDENT_SOURCE_UNKNOWN && itsResultMaskById.empty())
        synchronizeResultMask(false);
}

IdentifierPsetMode::IdentifierPsetMode(const IdentifierPsetMode& other) : Loggable(other), IdentifierForKVR7()
{
    *this = other;
}

IdentifierPsetMode& IdentifierPsetMode::operator=(const IdentifierPsetMode& other)
{
    if (this == &other)
        return *this;
    bResetAtPsetSelection = other.bResetAtPsetSelection;
    itsTightCode = other.itsTightCode;
    IdentifierForKVR7::operator=(other);
    return *this;
}

bool IdentifierPsetMode::operator==(const IdentifierForKVR7& other) const
{
    const auto* slot = dynamic_cast<const IdentifierPsetMode*>(&other);
    return slot != nullptr && bResetAtPsetSelection == slot->bResetAtPsetSelection &&
           itsTightCode == slot->itsTightCode && IdentifierForKVR7::operator==(other);
}

bool IdentifierPsetMode::checkIdentifier(int source, const std::string& identifier, int slotIndex,
                                         int toolNumber)
{
    if (!itsIdentifier.isMatching(source, toolNumber, identifier))
        return false;
    fillTightCode(identifier, static_cast<std::uint32_t>(slotIndex + 1));
    return true;
}

void IdentifierPsetMode::fillTightCode(const std::string& identifier, std::uint32_t number)
{
    const ResultMask* first = getFirstResultMask();
    if (first == nullptr)
        return;
    itsTightCode.setSName(getSName());
    itsTightCode.setSComment(sComment);
    itsTightCode.setSCode(first->applyMask(identifier));
    itsTightCode.setUiTightCodeNbr(number);
}

bool IdentifierPsetMode::setTightCode(const TightCode& code)
{
    itsTightCode = code;
    return true;
}

void IdentifierPsetMode::copyConfigurationFrom(const IdentifierPsetMode& other)
{
    bResetAtPsetSelection = other.bResetAtPsetSelection;
    sComment = other.sComment;
    itsResultMask = other.itsResultMask;
    itsReferenceIdentifier = other.itsReferenceIdentifier;
    itsIdentifier = other.itsIdentifier;
    for (const auto& entry : other.itsResultMaskById)
        itsResultMaskById[entry.first] = std::make_unique<ResultMask>(*entry.second);
}

void IdentifierPsetMode::setDefaultValues()
{
    *this = IdentifierPsetMode();
}

void IdentifierPsetMode::serializeAttributes(Serializer& s)
{
    IdentifierForKVR7::serializeAttributes(s);
    s.writeBool(101, "bResetAtPsetSelection", bResetAtPsetSelection);
}

void IdentifierPsetMode::unserializeAttributes(Serializer& s)
{
    IdentifierForKVR7::unserializeAttributes(s);
    s.readBool(101, "bResetAtPsetSelection", bResetAtPsetSelection);
}
