#pragma once

#include "AccessManagerParam.h"
#include "GenericConfigurator.h"
#include "IAccessManager.h"
#include "ISubscriptionForUserAccessLevel.h"
#include "ISubscriptionForWriteToken.h"
#include "User.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

class ISubscriptionForInitialisation;

// The core library's access model: one User per client session (session 0
// is the local one), two template users, the settings record kept in the
// configuration file "AccessManager", and the process-wide write token.
// Session and settings operations hold the operations lock (getLock) for
// their whole run, listener notifications included.
class AccessManager : public IAccessManager,
                      public virtual Loggable,
                      public ISubscriptionForUserAccessLevel,
                      public GenericConfigurator<AccessManagerParam>,
                      public ISubscriptionForWriteToken
{
public:
    // The right identifiers that only the local user brings to a session.
    static const int kLocalOnlyRight1 = 9;
    static const int kLocalOnlyRight2 = 21;
    static const int kMaxSessions = 64;

    AccessManager();
    ~AccessManager() override;

    using GenericPublisher<ListenerOnUserAccessLevel>::subscribe;
    using GenericPublisher<ListenerOnUserAccessLevel>::unsubscribe;
    using GenericPublisher<ListenerOnWriteToken>::subscribe;
    using GenericPublisher<ListenerOnWriteToken>::unsubscribe;

    OMProtected& getLock() override { return IAccessManager::getLock(); }

    void enable(bool bActivated) override;
    bool getBAccessManagerActivated() override;
    // False for an invalid session or a function outside 0..26.
    bool getBFunctionAccessLevel(int iSession, const int& iFunction) override;
    bool getBLockDisplay() override;
    bool msgGetUserInfo(int iSession, std::string& sUserName, std::string& sLevelName) override;
    // Gives the session its starting user and releases the write token it held.
    bool msgUserSessionEnded(int iSession) override;
    bool msgUserSessionStarted(int iSession) override;
    int getConfigText(std::string& sText) override;
    bool releaseWriteToken(int iSession) override;
    void setBLockDisplay(bool bLockDisplay) override;
    bool takeWriteToken(int iSession) override;
    int setConfigText(const std::string& sText) override;

    // The settings changes as a client session asks them: refused (false, or
    // 3 for the text, and logged) unless the session holds the write token
    // and its user holds both rights that only the local user brings.
    bool enableForSession(int iSession, bool bActivated);
    bool setBLockDisplayForSession(int iSession, bool bLockDisplay);
    int setConfigTextForSession(int iSession, const std::string& sText);

    bool INIT_Subscription() override;
    // Rebuilds the user of session 0 from the local user's text; the caller
    // holds the operations lock.
    void createUser();
    // The end of the system's initialisation: every session gets its starting
    // template and the settings are published.
    void sendINITSubscriptionDone() override;
    void RESET_Subscription() override;
    Directory* getCfgDirectory() override;
    std::string getName() const override { return "AccessManager"; }
    // Publishes the current record, as mark-up text with the root
    // "ConfigFile", to the user-access-level listeners in subscription order.
    void notifyConfigChanged();
    void onParamChanged(const AccessManagerParam& oldParam, const AccessManagerParam& newParam) override;
    void onUserAccessLevelSubscribed(ListenerOnUserAccessLevel* listener);
    void onWriteTokenSubscribed(ListenerOnWriteToken* listener);

    int getMaxNbClients() const { return iMaxNbClients; }
    // The local user's text (the stored form of a User); createUser reads it.
    void setSUserAccessLevel(const std::string& sText);
    std::string getSUserAccessLevel() const;

protected:
    void onSubscribe(ListenerOnUserAccessLevel* listener) override { onUserAccessLevelSubscribed(listener); }
    void onSubscribe(ListenerOnWriteToken* listener) override { onWriteTokenSubscribed(listener); }

private:
    bool isValidSession(int iSession) const { return iSession >= 0 && iSession < iMaxNbClients; }
    bool isActivated();
    // The session's user, or null.
    User* sessionUser(int iSession) const;
    void giveStartingUser(int iSession, const char* function);
    void notifyWriteToken();
    bool maySessionChangeSettings(int iSession, const char* function);
    void logError(int line, const char* function, const std::string& message) const;

    int iMaxNbClients = 5;
    std::map<int, std::unique_ptr<User>> mUsers;
    User mDefaultUser;
    User mAnonymousUser;
    OMProtected itsSecondLock;
    // Own mutex: a new listener is told the text under its publisher's lock.
    mutable std::mutex userTextMutex;
    std::string sUserAccessLevel;
    ISubscriptionForInitialisation* itsISubscriptionForInitialisation = nullptr;

    // The write token is one for the whole process, whatever the number of
    // access managers; its own mutex keeps two managers apart.
    static std::mutex tokenMutex;
    static bool bWriteToken;
    static int iSessionWithWriteToken;
};
