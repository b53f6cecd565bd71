/*
 * Keeps one User per session number, answers questions about rights from it, hands out the single
 * write token and applies changes to the settings record. Sessions receive copies of one of two
 * templates: mAnonymousUser, without any right, while access management is activated, and
 * mDefaultUser otherwise. A settings change is made in itsParam under the record's lock, then
 * written to the file and published to the listeners. Locks are taken in the order operations
 * lock, then record lock or tokenMutex. Public methods call each other with the operations lock
 * held, so the code relies on that lock being re-entrant.
 */
#include "AccessManager.h"

#include "IPlatformConfigurator.h"
#include "ISubscriptionForInitialisation.h"
#include "MarkUpPSBuffer.h"

#include <algorithm>

namespace
{
const char* const kFile = "AccessManager";
typedef OMResourceGuard<OMProtected> Guard;
} // namespace

// These three belong together: iSessionWithWriteToken is -1 exactly while bWriteToken is false,
// and both change in one scope under tokenMutex.
std::mutex AccessManager::tokenMutex;
bool AccessManager::bWriteToken = false;
int AccessManager::iSessionWithWriteToken = -1;

AccessManager::AccessManager()
{
    // When no configurator exists, the initial 5 stays and the sum below gives 6 sessions,
    // numbered 0 to 5; a setting of 100 gives 64. The sum is made in long long so that the largest
    // int does not overflow before it is clamped.
    if (IPlatformConfigurator* configurator = GenericSingleton<IPlatformConfigurator>::GetInstance())
        configurator->getIntegerSetting("KVR7PROTOCOL_MaxNumberOfClients", &iMaxNbClients);
    else
        logError(__LINE__, "AccessManager", "pIPlatformConfigurator is NULL; iMaxNbClients not retrieved");
    // One session more than the clients (the local one), 64 at the most; a
    // setting below 0 still leaves the local session.
    iMaxNbClients =
        static_cast<int>(std::clamp<long long>(static_cast<long long>(iMaxNbClients) + 1, 1, kMaxSessions));

    // Both templates carry the same names, so msgGetUserInfo cannot tell them apart; only their
    // rights differ.
    for (User* user : {&mDefaultUser, &mAnonymousUser})
    {
        user->setSName("Anonymous");
        user->getItsCurrentLevel().setSName("No Level");
    }
    mAnonymousUser.getItsCurrentLevel().setAllFunctionAccessLevels(false);
    // Grant everything first, then take back 9 and 21: the default user ends up with 25 of the 27
    // rights. In the other order the two would be granted again.
    mDefaultUser.getItsCurrentLevel().setAllFunctionAccessLevels(true);
    mDefaultUser.getItsCurrentLevel().setAAccessLevelFunctionArray(kLocalOnlyRight1, false);
    mDefaultUser.getItsCurrentLevel().setAAccessLevelFunctionArray(kLocalOnlyRight2, false);

    // This is the one place that adds entries to mUsers. Later changes assign into the existing
    // User objects, so an entry keeps its address until the destructor clears the map.
    for (int session = 0; session < iMaxNbClients; ++session)
    {
        std::unique_ptr<User>& user = mUsers[session];
        if (!user)
            user = std::make_unique<User>(mDefaultUser);
        else
            *user = mDefaultUser;
    }
}

AccessManager::~AccessManager()
{
    RESET_Subscription();
    mUsers.clear();
}

void AccessManager::logError(int line, const char* function, const std::string& message) const
{
    if (Loggable::getLogLevel() > 1)
        log(Loggable::ERROR, kFile, line, true, function, message);
}

// Takes the record's lock only, so it can be called with the operations lock already held.
bool AccessManager::isActivated()
{
    Guard guard(GenericConfigurator<AccessManagerParam>::itsLock);
    return itsParam.getBAccessManagerActivated();
}

// Uses find and not operator[], which would insert an empty entry for an unknown session. The map
// keeps ownership of the returned user.
User* AccessManager::sessionUser(int iSession) const
{
    auto it = mUsers.find(iSession);
    return it == mUsers.end() ? nullptr : it->second.get();
}

// False can mean a denied right, a bad argument or a missing user; of these only the missing user
// is logged here.
bool AccessManager::getBFunctionAccessLevel(int iSession, const int& iFunction)
{
    Guard guard(getLock());
    if (!isValidSession(iSession) || iFunction < 0 || iFunction >= Level::kNbFunctions)
        return false;
    const User* user = sessionUser(iSession);
    if (!user)
    {
        logError(__LINE__, "getBFunctionAccessLevel", "mUsers[" + std::to_string(iSession) + "] not found");
        return false;
    }
    return user->getItsCurrentLevel().getAAccessLevelFunctionArray(iFunction);
}

// On false both output strings are left as the caller passed them.
bool AccessManager::msgGetUserInfo(int iSession, std::string& sUserName, std::string& sLevelName)
{
    Guard guard(getLock());
    if (!isValidSession(iSession))
        return false;
    const User* user = sessionUser(iSession);
    if (!user)
    {
        logError(__LINE__, "msgGetUserInfo", "mUser[" + std::to_string(iSession) + "] not found");
        return false;
    }
    sUserName = user->getSName();
    sLevelName = user->getItsCurrentLevel().getSName();
    return true;
}

// Takes no operations lock itself; both callers already hold it. A missing user is logged under
// the caller's name, passed in function.
void AccessManager::giveStartingUser(int iSession, const char* function)
{
    User* user = sessionUser(iSession);
    if (!user)
    {
        logError(__LINE__, function, "mUsers[" + std::to_string(iSession) + "] not found");
        return;
    }
    if (isActivated())
        *user = mAnonymousUser;
    else
    {
        // createUser may have set these two rights in the shared template for session 0, so they
        // are cleared before the template is copied to a starting session.
        mDefaultUser.getItsCurrentLevel().setAAccessLevelFunctionArray(kLocalOnlyRight1, false);
        mDefaultUser.getItsCurrentLevel().setAAccessLevelFunctionArray(kLocalOnlyRight2, false);
        *user = mDefaultUser;
    }
}

bool AccessManager::msgUserSessionStarted(int iSession)
{
    Guard guard(getLock());
    if (!isValidSession(iSession))
        return false;
    giveStartingUser(iSession, "msgUserSessionStarted");
    return true;
}

bool AccessManager::msgUserSessionEnded(int iSession)
{
    Guard guard(getLock());
    if (!isValidSession(iSession))
        return false;
    // The result of the release that follows is ignored on purpose: it is false for a session that
    // did not hold the token, and the end of the session still succeeds.
    giveStartingUser(iSession, "msgUserSessionEnded");
    // A session that is gone cannot give its token back.
    releaseWriteToken(iSession);
    return true;
}

bool AccessManager::takeWriteToken(int iSession)
{
    Guard guard(getLock());
    if (!isValidSession(iSession))
    {
        logError(__LINE__, "takeWriteToken", "invalid iSession number: " + std::to_string(iSession));
        return false;
    }
    {
        std::lock_guard<std::mutex> token(tokenMutex);
        // The holder is not treated specially: if session 3 has the token and asks again, it gets
        // false like any other session.
        if (!bWriteToken)
        {
            iSessionWithWriteToken = iSession;
            bWriteToken = true;
            // Marks success for the test after the scope. Valid sessions are never negative, so -1
            // cannot be confused with a real one, and logging and notification run after
            // tokenMutex is released.
            iSession = -1;
        }
    }
    if (iSession != -1)
    {
        logError(__LINE__, "takeWriteToken", "bWriteToken already taken");
        return false;
    }
    notifyWriteToken();
    return true;
}

bool AccessManager::releaseWriteToken(int iSession)
{
    Guard guard(getLock());
    if (!isValidSession(iSession))
        return false;
    {
        std::lock_guard<std::mutex> token(tokenMutex);
        // Only the holder can give the token back: with session 3 holding it, a release by session
        // 2 changes nothing and notifies nobody.
        if (!bWriteToken || iSessionWithWriteToken != iSession)
            return false;
        iSessionWithWriteToken = -1;
        bWriteToken = false;
    }
    notifyWriteToken();
    return true;
}

// The state is copied under tokenMutex and the listeners run after its release. std::mutex is not
// recursive, so a listener that took or released the token from its callback would otherwise block
// itself. The pointer handed over refers to a local variable and is valid only during the call.
void AccessManager::notifyWriteToken()
{
    bool state;
    {
        std::lock_guard<std::mutex> token(tokenMutex);
        state = bWriteToken;
    }
    ISubscriptionForWriteToken::forEachListener([&state](ListenerOnWriteToken* listener)
                                                { listener->onWriteToken(&state); });
}

// Tells a new listener the present state at once, so that it need not wait for the next change of
// the token.
void AccessManager::onWriteTokenSubscribed(ListenerOnWriteToken* listener)
{
    bool state;
    {
        std::lock_guard<std::mutex> token(tokenMutex);
        state = bWriteToken;
    }
    listener->onWriteToken(&state);
}

bool AccessManager::getBAccessManagerActivated()
{
    Guard guard(getLock());
    return isActivated();
}

bool AccessManager::getBLockDisplay()
{
    Guard guard(getLock());
    Guard record(GenericConfigurator<AccessManagerParam>::itsLock);
    return itsParam.getBLockDisplay();
}

void AccessManager::enable(bool bActivated)
{
    Guard guard(getLock());
    {
        Guard record(GenericConfigurator<AccessManagerParam>::itsLock);
        // An unchanged value ends here, with no file write, no new users and no publication.
        if (itsParam.getBAccessManagerActivated() == bActivated)
            return;
        itsParam.setBAccessManagerActivated(bActivated);
    }
    const User& sessionTemplate = bActivated ? mAnonymousUser : mDefaultUser;
    // Starts at 1 because session 0 is handled apart: on activation it keeps its present user, on
    // deactivation createUser rebuilds it.
    for (int session = 1; session < iMaxNbClients; ++session)
    {
        if (User* user = sessionUser(session))
            *user = sessionTemplate;
        else
            logError(__LINE__, "enable", "mUsers(" + std::to_string(session) + ") not found");
    }
    if (bActivated)
    {
        const User* local = sessionUser(0);
        if (!local)
        {
            logError(__LINE__, "enable", "mUsers(0) not found");
            return;
        }
        {
            // The code must be in the record before writeConfigToFile so that the file holds it. A
            // local user without codes stores an empty one.
            Guard record(GenericConfigurator<AccessManagerParam>::itsLock);
            itsParam.setSCustomerCode(local->getFirstCustomerCode());
        }
        writeConfigToFile();
    }
    else
    {
        writeConfigToFile();
        createUser();
    }
    notifyConfigChanged();
}

void AccessManager::setBLockDisplay(bool bLockDisplay)
{
    Guard guard(getLock());
    {
        // The record's lock covers just the comparison and the change; onParamChanged takes it
        // again when the new value is published.
        Guard record(GenericConfigurator<AccessManagerParam>::itsLock);
        if (itsParam.getBLockDisplay() == bLockDisplay)
            return;
        itsParam.setBLockDisplay(bLockDisplay);
    }
    writeConfigToFile();
    createUser();
    notifyConfigChanged();
}

// Stores from a copy, so the record's lock is not held while the text is built. sText is passed to
// getText even when Store failed, so the return value decides whether it may be used.
int AccessManager::getConfigText(std::string& sText)
{
    AccessManagerParam copy;
    {
        Guard record(GenericConfigurator<AccessManagerParam>::itsLock);
        copy = itsParam;
    }
    MarkUpPSBuffer support("ConfigFile");
    const int rc = copy.Store(support);
    support.getText(sText);
    return rc == 0 ? 1 : 3;
}

int AccessManager::setConfigText(const std::string& sText)
{
    // The operations lock as well: the rebuild of session 0 and the
    // publication must not interleave with the session operations.
    Guard guard(getLock());
    Guard second(itsSecondLock);
    MarkUpPSBuffer support("ConfigFile");
    support.setBuffer(sText);
    // A trial load into a throwaway record: a text that does not load returns 3 before the current
    // settings are even copied.
    AccessManagerParam candidate;
    if (candidate.Load(support, 0) != 0)
        return 3;
    AccessManagerParam loaded;
    {
        Guard record(GenericConfigurator<AccessManagerParam>::itsLock);
        loaded = itsParam;
    }
    if (loaded.Load(support, 0) != 0)
        return 3;
    {
        // The record is replaced by one assignment, after both loads succeeded, so readers under
        // this lock see the old settings or the new ones, never a mixture.
        Guard record(GenericConfigurator<AccessManagerParam>::itsLock);
        itsParam = loaded;
    }
    writeConfigToFile();
    createUser();
    notifyConfigChanged();
    return 1;
}

// Callers hold the operations lock across this check and the change that follows, so the session's
// user cannot be replaced in between.
bool AccessManager::maySessionChangeSettings(int iSession, const char* function)
{
    bool allowed = false;
    if (isValidSession(iSession))
    {
        bool holdsToken;
        {
            std::lock_guard<std::mutex> token(tokenMutex);
            holdsToken = bWriteToken && iSessionWithWriteToken == iSession;
        }
        const User* user = sessionUser(iSession);
        allowed = holdsToken && user &&
                  user->getItsCurrentLevel().getAAccessLevelFunctionArray(kLocalOnlyRight1) &&
                  user->getItsCurrentLevel().getAAccessLevelFunctionArray(kLocalOnlyRight2);
    }
    if (!allowed)
        logError(__LINE__, function,
                 "session " + std::to_string(iSession) + " may not change the access settings");
    return allowed;
}

// True means the session was allowed to ask, even if the setting already had that value and enable
// did nothing.
bool AccessManager::enableForSession(int iSession, bool bActivated)
{
    Guard guard(getLock());
    if (!maySessionChangeSettings(iSession, "enableForSession"))
        return false;
    enable(bActivated);
    return true;
}

bool AccessManager::setBLockDisplayForSession(int iSession, bool bLockDisplay)
{
    Guard guard(getLock());
    if (!maySessionChangeSettings(iSession, "setBLockDisplayForSession"))
        return false;
    setBLockDisplay(bLockDisplay);
    return true;
}

// A refusal gives the same 3 as a text that does not load, so the code alone does not tell them
// apart.
int AccessManager::setConfigTextForSession(int iSession, const std::string& sText)
{
    Guard guard(getLock());
    if (!maySessionChangeSettings(iSession, "setConfigTextForSession"))
        return 3;
    return setConfigText(sText);
}

void AccessManager::createUser()
{
    User loadedUser;
    MarkUpPSBuffer support("ConfigFile");
    support.setBuffer(getSUserAccessLevel());
    const bool loaded = loadedUser.Load(support, 0) == 0;
    User* local = sessionUser(0);
    if (!local)
    {
        logError(__LINE__, "createUser", "mUsers(0) not found");
        return;
    }
    // While activated, the loaded user counts as a whole, and a failed load leaves session 0
    // without rights. Otherwise session 0 gets the default user and only rights 9 and 21 come from
    // the text: with 9 granted and 21 not, it holds all rights except 21. A failed load then
    // denies both.
    if (isActivated())
        *local = loaded ? loadedUser : mAnonymousUser;
    else
    {
        Level& level = mDefaultUser.getItsCurrentLevel();
        for (int right : {kLocalOnlyRight1, kLocalOnlyRight2})
            level.setAAccessLevelFunctionArray(
                right, loaded && loadedUser.getItsCurrentLevel().getAAccessLevelFunctionArray(right));
        *local = mDefaultUser;
    }
}

void AccessManager::setSUserAccessLevel(const std::string& sText)
{
    std::lock_guard<std::mutex> text(userTextMutex);
    sUserAccessLevel = sText;
}

// Returns a copy, since a reference would be read after the mutex is released.
std::string AccessManager::getSUserAccessLevel() const
{
    std::lock_guard<std::mutex> text(userTextMutex);
    return sUserAccessLevel;
}

void AccessManager::sendINITSubscriptionDone()
{
    Guard guard(getLock());
    const User& sessionTemplate = isActivated() ? mAnonymousUser : mDefaultUser;
    // Unlike enable, this loop includes session 0, so the template also replaces a user that
    // createUser put there.
    for (int session = 0; session < iMaxNbClients; ++session)
    {
        if (User* user = sessionUser(session))
            *user = sessionTemplate;
        else
            logError(__LINE__, "sendINITSubscriptionDone",
                     "mUsers[" + std::to_string(session) + "]  not found");
    }
    notifyConfigChanged();
}

bool AccessManager::INIT_Subscription()
{
    return GenericConfigurator<AccessManagerParam>::INIT_Subscription();
}

void AccessManager::RESET_Subscription()
{
    itsISubscriptionForInitialisation = GenericSingleton<ISubscriptionForInitialisation>::GetInstance();
    GenericConfigurator<AccessManagerParam>::RESET_Subscription();
}

Directory* AccessManager::getCfgDirectory()
{
    if (!itsIFileSystemManagerForITM)
        return nullptr;
    return itsIFileSystemManagerForITM->getCfgDirectory(getName());
}

// Both arguments are ignored: the text is built from itsParam as it is now. The record's lock is
// released before the listeners run.
void AccessManager::onParamChanged(const AccessManagerParam&, const AccessManagerParam&)
{
    MarkUpPSBuffer support("ConfigFile");
    {
        Guard record(GenericConfigurator<AccessManagerParam>::itsLock);
        itsParam.Store(support);
    }
    std::string text;
    support.getText(text);
    ISubscriptionForUserAccessLevel::forEachListener([&text](ListenerOnUserAccessLevel* listener)
                                                     { listener->onAccessManagerConfig(text); });
}

// The arguments merely satisfy the signature, as onParamChanged reads the record itself.
void AccessManager::notifyConfigChanged()
{
    onParamChanged(itsParam, itsParam);
}

void AccessManager::onUserAccessLevelSubscribed(ListenerOnUserAccessLevel* listener)
{
    // Works on a copy, so userTextMutex is free while the listener runs and the listener may
    // itself set or read the text.
    const std::string text = getSUserAccessLevel();
    if (!text.empty())
        listener->onUserAccessLevel(text);
}
