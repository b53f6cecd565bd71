#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

enum tyMAC_STEP_TYPE
{
    tyROTATION_MAC_STEP = 0,
    tyACTION_ON_NOK_MAC_STEP = 1,
    tyJUMP_MAC_STEP = 2,
    tyEND_MAC_STEP = 3,
    tySYNCHRO_MAC_STEP = 4
};

// One numbered step of a cycle.
class MacStep : public SerializableCompatiblePersistentItem
{
public:
    MacStep() = default;
    MacStep(const MacStep& other) = default;
    MacStep& operator=(const MacStep& other);
    ~MacStep() override = default;

    std::string getClassName() const override { return "MacStep"; }
    void resetAttributes() override { resetToDefaults(); }
    virtual void resetToDefaults() {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // A new step of the same class; the caller owns it.
    virtual MacStep* clone() const = 0;
    virtual int getMacStepType() const = 0;
    // The base fields; subclasses also compare their class and own fields.
    virtual bool operator==(const MacStep& other) const;
    bool operator!=(const MacStep& other) const { return !(*this == other); }
    virtual void setNumOfTheStep(std::uint32_t number) { NumOfTheStep = number; }

    std::uint32_t getNumOfTheStep() const { return NumOfTheStep; }
    std::string getSComment() const { return sComment; }
    void setSComment(const std::string& comment) { sComment = comment; }

private:
    std::string sComment = " ";
    std::uint32_t NumOfTheStep = 0;
};
