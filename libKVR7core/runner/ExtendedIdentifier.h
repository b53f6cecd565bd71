#pragma once

#include "Mask.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// Where an identifier comes from: the numbers 0 to 10; 0 never matches.
enum IDENT_SOURCE : std::int32_t
{
    IDENT_SOURCE_UNKNOWN = 0
};

// The kind of owner an ExtendedIdentifier is embedded in; it decides the
// indexes of its keys in the owner's record.
enum EXTENDED_IDENTIFIER : std::int32_t
{
    EXTENDED_IDENTIFIER_IDENTIFIER_ACTION = 1,
    EXTENDED_IDENTIFIER_PSET_MODE = 2,
    EXTENDED_IDENTIFIER_START_BY_IDENT = 3
};

// What a received identifier must satisfy: its source, the tools allowed to
// send it, its length and a mask with the text to match. Never stored on its
// own: the owner calls its serialization operations on the owner's serializer.
class ExtendedIdentifier : public SerializableCompatiblePersistentItem
{
public:
    explicit ExtendedIdentifier(EXTENDED_IDENTIFIER tType);
    ExtendedIdentifier(const ExtendedIdentifier& other) = default;
    ExtendedIdentifier& operator=(const ExtendedIdentifier& other);
    ~ExtendedIdentifier() override = default;

    bool getBAcceptAny() const { return bAcceptAny; }
    void setBAcceptAny(bool b) { bAcceptAny = b; }
    IDENT_SOURCE getESource() const { return eSource; }
    void setESource(IDENT_SOURCE source) { eSource = source; }
    const std::string& getSName() const { return sName; }
    void setSName(const std::string& name) { sName = name; }
    const std::string& getSToolList() const { return sToolList; }
    void setSToolList(const std::string& list) { sToolList = list; }
    EXTENDED_IDENTIFIER getTType() const { return tType; }
    void setTType(EXTENDED_IDENTIFIER type) { tType = type; }
    std::uint32_t getUiLength() const { return uiLength; }
    void setUiLength(std::uint32_t length) { uiLength = length; }
    Mask* getItsMask() { return &itsMask; }
    const Mask* getItsMask() const { return &itsMask; }

    // Whether an identifier received from source, sent by that tool, satisfies this definition.
    bool isMatching(int source, int toolNumber, const std::string& identifier) const;
    // The index a key of types 1 and 2 has in this object's record.
    int getAttributeIndex(int index) const;

    std::string getClassName() const override { return "ExtendedIdentifier"; }
    // Owners reset their identifier by assigning a new owner.
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    // An out-of-range tType or eSource is read as its default, and logged.
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    virtual bool operator==(const ExtendedIdentifier& other) const;
    bool operator!=(const ExtendedIdentifier& other) const { return !(*this == other); }

private:
    bool bAcceptAny = false;
    IDENT_SOURCE eSource = IDENT_SOURCE_UNKNOWN;
    std::string sName;
    std::string sToolList = "ALL";
    EXTENDED_IDENTIFIER tType;
    std::uint32_t uiLength = 0;
    Mask itsMask;
};
