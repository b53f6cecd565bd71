#pragma once

#include "TimeValue.h"

#include <string>

// What files and directories share: a name, the path of the folder that holds
// the object (ending with the separator; empty for a directory built on a full
// path) and a time stamp whose value orders files by age.
class FileGeneric
{
public:
    FileGeneric() = default;
    FileGeneric(const std::string& name, const std::string& path) : sName(name), sPath(path) {}
    virtual ~FileGeneric() = default;

    virtual void setName(const std::string& name) = 0;
    virtual void setPath(const std::string& path);
    virtual void setTime(const TimeValue& time) = 0;

    const std::string& getName() const { return sName; }
    const std::string& getPath() const { return sPath; }
    const TimeValue& getTime() const { return timeStamp; }

protected:
    std::string sName;
    std::string sPath;
    TimeValue timeStamp;
};
