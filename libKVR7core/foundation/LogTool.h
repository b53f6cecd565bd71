#pragma once

#include <string>

// Provider of the short prefix put in front of a unit's, tool's or group's log lines.
class ILogInfos
{
public:
    virtual ~ILogInfos() = default;
    virtual std::string getLogPrefix() const = 0;
};

// "[TU:n][Tool:m]"; a number below 0 leaves its part out.
class LogTool : public ILogInfos
{
public:
    LogTool();
    LogTool(int iTUNumber, int iToolNumber);

    std::string getLogPrefix() const override { return sLogPrefix; }

    void setTUNumber(int n);
    void setToolNumber(int n);
    void setNumbers(int iTU, int iTool);

protected:
    virtual void updateLogPrefix();

    int iTUNumber;
    int iToolNumber;
    std::string sLogPrefix;
};

// "[TU:n][Group:g][Tool:m]"; group 0 gives no group part.
class LogGroup : public LogTool
{
public:
    LogGroup();
    LogGroup(int iTU, int iGroup, int iTool);
    LogGroup(int iTU, bool isGroup, int n);

    void setGroupNumber(int n);
    void setNumbers(int iTU, int iGroup, int iTool);
    using LogTool::setNumbers;

protected:
    void updateLogPrefix() override;

private:
    int iGroupNumber;
};
