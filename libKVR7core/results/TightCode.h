#pragma once

#include "PersistentItem.h"
#include "RecordAccessors.h"
#include "Serializable.h"

#include <cstdint>
#include <string>

// A text code a tightening carries, with a comment, a name and its number.
// Written through a serializer or straight into a persistence support.
class TightCode : public PersistentItem, public Serializable
{
public:
    TightCode() = default;
    explicit TightCode(std::uint32_t number) : uiTightCodeNbr(number) {}
    TightCode(const TightCode& other) : TightCode() { *this = other; }
    TightCode& operator=(const TightCode& other);
    ~TightCode() override = default;

    // Pass 0 both passes, 1 the attributes, 2 the links (none); 0 on success,
    // else the support's negative code.
    int Load(PersistenceSupport& support, int pass) override;
    int Store(PersistenceSupport& support) override;
    void cleanUpRelations() override {}
    std::string getPersistentClassName() const override { return "TightCode"; }
    void newLink(const std::string&, const std::string&) override {}
    virtual void loadAttributes(PersistenceSupport& support);
    virtual void storeAttributes(PersistenceSupport& support);

    std::string getClassName() const override { return "TightCode"; }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    void resetAttributes() override { reset(); }
    virtual void reset();

    // The three texts are empty; the number is not looked at.
    bool isEmpty() const { return sCode.empty() && sComment.empty() && sName.empty(); }
    bool operator==(const TightCode& other) const;
    bool operator!=(const TightCode& other) const { return !(*this == other); }

    OVIK_TEXT_ACCESSORS(sCode, SCode)
    OVIK_TEXT_ACCESSORS(sComment, SComment)
    OVIK_TEXT_ACCESSORS(sName, SName)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiTightCodeNbr, UiTightCodeNbr)

private:
    // The first or second pass of a load: the support's code, logged.
    int enterPass(PersistenceSupport& support, int pass);

    std::string sCode;
    std::string sComment;
    std::string sName;
    std::uint32_t uiTightCodeNbr = 0;
};
