/*
 * Holds one piece of user information as plain values, with equality and a text form. The date and
 * the identifier are edited in place through pointers, the other fields through setters.
 */
#pragma once

#include "TimeValue.h"
#include "UniqueIdentifier.h"

#include <string>

// One block of user information exchanged with a tool.
class UsrInfoBT
{
public:
    UsrInfoBT() : tDate(0) {}
    virtual ~UsrInfoBT() = default;

    std::string getSTxt() const { return sTxt; }
    void setSTxt(const std::string& text) { sTxt = text; }
    // Points into this object, so it must not outlive it.
    TimeValue* getTDate() { return &tDate; }
    int getTId() const { return tId; }
    void setTId(int v) { tId = v; }
    int getTSource() const { return tSource; }
    void setTSource(int v) { tSource = v; }
    int getTStatus() const { return tStatus; }
    void setTStatus(int v) { tStatus = v; }
    UniqueIdentifier* getItsUniqueIdentifier() { return &itsUniqueIdentifier; }

    // Dates compare by whole seconds.
    bool operator==(const UsrInfoBT& other) const;
    // Derived from operator==, so a new field needs adding only there.
    bool operator!=(const UsrInfoBT& other) const { return !(*this == other); }
    std::string toString() const;

private:
    std::string sTxt;
    TimeValue tDate;
    int tId = 0;
    int tSource = 0;
    int tStatus = 0;
    UniqueIdentifier itsUniqueIdentifier;
};
