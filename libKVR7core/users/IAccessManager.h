#pragma once

#include "GenericSingleton.h"
#include "OMProtected.h"

#include <string>

// Who may do what: per client session, the rights of its user; the one write
// token of the process; the access settings. The first access manager
// constructed is the process-wide instance.
class IAccessManager : public GenericSingleton<IAccessManager>
{
public:
    ~IAccessManager() override = default;

    // The operations lock.
    virtual OMProtected& getLock() { return itsLock; }
    virtual void enable(bool bActivated) = 0;
    virtual bool getBAccessManagerActivated() = 0;
    virtual bool getBFunctionAccessLevel(int iSession, const int& iFunction) = 0;
    virtual bool getBLockDisplay() = 0;
    virtual bool msgGetUserInfo(int iSession, std::string& sUserName, std::string& sLevelName) = 0;
    virtual bool msgUserSessionEnded(int iSession) = 0;
    virtual bool msgUserSessionStarted(int iSession) = 0;
    // 1 when the settings were stored into the text, else 3.
    virtual int getConfigText(std::string& sText) = 0;
    virtual bool releaseWriteToken(int iSession) = 0;
    virtual void setBLockDisplay(bool bLockDisplay) = 0;
    virtual bool takeWriteToken(int iSession) = 0;
    // 1 when the text was taken as the settings, else 3.
    virtual int setConfigText(const std::string& sText) = 0;

protected:
    OMProtected itsLock;
};
