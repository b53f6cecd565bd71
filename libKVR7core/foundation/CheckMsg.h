#pragma once

#include "EnumError.h"
#include "Loggable.h"

#include <cstdint>
#include <string>

// The names of the set named bits, in increasing order, each followed by ", ".
std::string errorFlagsToText(const Enum_ERROR& status);
// True for 0 and for exactly one named bit.
bool isValidErrorFlag(const Enum_ERROR& status);

// One message of a check report. Immutable once built.
class CheckMsgBase : public Loggable
{
public:
    CheckMsgBase() = default;
    virtual ~CheckMsgBase() = default;

    // A new heap copy, owned by the caller.
    virtual CheckMsgBase* clone() const = 0;
    virtual std::string display() const { return std::string(); }
    // -1, 0, 1 or 2.
    virtual int getSeverity() const = 0;
    virtual bool isError() const = 0;

    int32_t getInformation() const { return iInformation; }

protected:
    int32_t iInformation = -1;
};

// A parameter that left its allowed range [rMin, rMax].
class CheckMsg : public CheckMsgBase
{
public:
    CheckMsg(uint32_t spindleId, const int32_t& stepType, const Enum_ERROR& status, const int32_t& parameter,
             const int32_t& information, double min, double max);

    CheckMsgBase* clone() const override;
    std::string display() const override;
    int getSeverity() const override;
    // True for a critical status (32 or more), as severity 2.
    bool isError() const override;
    virtual const char* getClassName() const { return "CheckMsg"; }

    uint32_t getSpindleId() const { return uiSpindleId; }
    int32_t getStepType() const { return iStepType; }
    Enum_ERROR getStatus() const { return tStatus; }
    int32_t getParameter() const { return iParameter; }
    double getMin() const { return rMin; }
    double getMax() const { return rMax; }

private:
    double rMax;
    double rMin;
    int32_t iParameter;
    int32_t iStepType;
    Enum_ERROR tStatus;
    uint32_t uiSpindleId;
};

// An input (information 19) or output (20) bit of an IO device whose
// configuration is incoherent.
class CheckMsg_Accessory : public CheckMsgBase
{
public:
    CheckMsg_Accessory(uint32_t bitNumber, const int32_t& information);

    CheckMsgBase* clone() const override;
    std::string display() const override;
    int getSeverity() const override { return 1; }
    bool isError() const override { return false; }
    virtual void reset() {}
    virtual const char* getClassName() const { return "CheckMsg_Accessory"; }
    virtual void update(int, int) {}

    uint32_t getBitNumber() const { return uiBitNumber; }

private:
    uint32_t uiBitNumber;
};
