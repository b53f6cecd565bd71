#pragma once

#include "CheckMsg.h"
#include "Loggable.h"

#include <cstdint>
#include <string>
#include <vector>

// The messages of one check, in the order they were added. The report owns
// clones of them; itsCheckMsg only points at the CheckMsg among them.
// Used by one thread at a time.
class CheckReport : public Loggable
{
public:
    typedef std::vector<CheckMsg*>::const_iterator CheckMsgIterator;

    CheckReport() = default;
    CheckReport(const CheckReport&) = delete;
    CheckReport& operator=(const CheckReport&) = delete;
    virtual ~CheckReport();
    virtual const char* getClassName() const { return "CheckReport"; }

    // Stores a clone of the message; the caller keeps its own.
    void addMsg(const CheckMsgBase& message);
    void add(uint32_t spindleId, const int32_t& stepType, const Enum_ERROR& status, const int32_t& parameter,
             const int32_t& information, double min, double max);

    // Null when the index is outside the report.
    CheckMsgBase* getMsg(int32_t index) const;
    int32_t getMsgCount() const { return static_cast<int32_t>(itsCheckMsgBase.size()); }
    std::string display() const;
    bool hasError() const;
    void clear();

    CheckMsgIterator beginCheckMsg() const { return itsCheckMsg.begin(); }
    CheckMsgIterator endCheckMsg() const { return itsCheckMsg.end(); }

private:
    std::vector<CheckMsgBase*> itsCheckMsgBase;
    std::vector<CheckMsg*> itsCheckMsg;
};
