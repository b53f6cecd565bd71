#pragma once

#include "ExtendedIdentifier.h"

#include <cstdint>
#include <string>

// The embedded identifier definition of a configured identifier, with the
// accessors its owners share. Its keys go into the owner's record and its mask
// is the owner's "itsMask" relation.
class ExtendedIdentifierOwner
{
public:
    bool getBAcceptAny() const { return itsIdentifier.getBAcceptAny(); }
    void setBAcceptAny(bool b) { itsIdentifier.setBAcceptAny(b); }
    IDENT_SOURCE getESource() const { return itsIdentifier.getESource(); }
    void setESource(IDENT_SOURCE source) { itsIdentifier.setESource(source); }
    const std::string& getSName() const { return itsIdentifier.getSName(); }
    void setSName(const std::string& name) { itsIdentifier.setSName(name); }
    const std::string& getSToolList() const { return itsIdentifier.getSToolList(); }
    void setSToolList(const std::string& list) { itsIdentifier.setSToolList(list); }
    std::uint32_t getUiLength() const { return itsIdentifier.getUiLength(); }
    void setUiLength(std::uint32_t length) { itsIdentifier.setUiLength(length); }
    Mask* getItsMask() { return itsIdentifier.getItsMask(); }
    ExtendedIdentifier* getExtendedIdentifier() { return &itsIdentifier; }
    const ExtendedIdentifier* getExtendedIdentifier() const { return &itsIdentifier; }

    bool isMatching(int source, int toolNumber, const std::string& identifier) const
    {
        return itsIdentifier.isMatching(source, toolNumber, identifier);
    }

protected:
    explicit ExtendedIdentifierOwner(EXTENDED_IDENTIFIER kind) : itsIdentifier(kind) {}
    ExtendedIdentifierOwner(const ExtendedIdentifierOwner& other) = default;
    ExtendedIdentifierOwner& operator=(const ExtendedIdentifierOwner& other) = default;
    ~ExtendedIdentifierOwner() = default;

    // The identifier's mask for its relation, or null for another one.
    Mask* identifierComposition(const std::string& roleName, const std::string& className)
    {
        return roleName == "itsMask" && className == "Mask" ? itsIdentifier.getItsMask() : nullptr;
    }

    ExtendedIdentifier itsIdentifier;
};
