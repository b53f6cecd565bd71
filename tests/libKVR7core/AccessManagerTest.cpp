#include "AccessManager.h"
#include "AccessParamTextFactory.h"
#include "ConfigFolderManager.h"
#include "Directory.h"
#include "IPlatformConfigurator.h"
#include "MarkUpPSBuffer.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace access_manager_test
{
class Platform : public IPlatformConfigurator
{
public:
    explicit Platform(int v) : value(v) {}
    void getIntegerSetting(const std::string& key, int* v) override
    {
        asked = key;
        *v = value;
    }
    int value;
    std::string asked;
};

class TokenListener : public ListenerOnWriteToken
{
public:
    std::string getName() const override { return "TokenListener"; }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}
    void onWriteToken(const bool* b) override { states.push_back(*b); }
    std::vector<bool> states;
};

class SettingsListener : public ListenerOnUserAccessLevel
{
public:
    std::string getName() const override { return "SettingsListener"; }
    bool INIT_Subscription() override { return true; }
    void RESET_Subscription() override {}
    void onAccessManagerConfig(const std::string& s) override { configs.push_back(s); }
    void onUserAccessLevel(const std::string& s) override { users.push_back(s); }
    std::vector<std::string> configs;
    std::vector<std::string> users;
};

// The stored form of a local user granted every function.
std::string localUserText()
{
    User local("Local", {"CUST1", "CUST2"}, "Administrator", std::list<std::string>(27, "true"));
    MarkUpPSBuffer support("ConfigFile");
    EXPECT_EQ(local.Store(support), 0);
    return support.getBuffer();
}

// The rights of a session as a 27-character pattern.
std::string rightsOf(AccessManager& manager, int session)
{
    std::string out;
    for (int f = 0; f < 27; ++f)
        out += manager.getBFunctionAccessLevel(session, f) ? '1' : '0';
    return out;
}

const std::string kAll(27, '1');
const std::string kNone(27, '0');
const std::string kAllBut9And21 = "111111111011111111111011111";

std::string quietly(const std::function<void()>& f)
{
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

class AccessManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        quietly([this] { manager = std::make_unique<AccessManager>(); });
    }
    void TearDown() override
    {
        // The token is the whole process's: leave it free.
        quietly(
            [this]
            {
                for (int session = 0; session < manager->getMaxNbClients(); ++session)
                    manager->releaseWriteToken(session);
                manager.reset();
            });
    }
    std::unique_ptr<AccessManager> manager;
};

TEST(AccessManagerSessions, CountFromThePlatformSetting)
{
    {
        std::unique_ptr<AccessManager> m;
        quietly([&] { m = std::make_unique<AccessManager>(); });
        EXPECT_EQ(m->getMaxNbClients(), 6);
        quietly([&] { m.reset(); });
    }
    const std::string out = quietly([] { AccessManager m; });
    EXPECT_NE(out.find("AccessManager|L"), std::string::npos) << out;
    EXPECT_NE(out.find("|AccessManager|pIPlatformConfigurator is NULL; iMaxNbClients not retrieved\n"),
              std::string::npos)
        << out;
    struct Case
    {
        int setting;
        int sessions;
    } cases[] = {{4, 5}, {62, 63}, {63, 64}, {100, 64}, {INT_MAX, 64}, {-5, 1}, {0, 1}};
    for (const Case& k : cases)
    {
        Platform platform(k.setting);
        std::unique_ptr<AccessManager> m;
        quietly([&] { m = std::make_unique<AccessManager>(); });
        EXPECT_EQ(platform.asked, "KVR7PROTOCOL_MaxNumberOfClients");
        EXPECT_EQ(m->getMaxNbClients(), k.sessions) << k.setting;
        EXPECT_EQ(rightsOf(*m, k.sessions - 1), kAllBut9And21) << k.setting;
        EXPECT_EQ(rightsOf(*m, k.sessions), kNone) << k.setting;
        quietly([&] { m.reset(); });
    }
}

TEST_F(AccessManagerTest, InvalidSessionOrFunctionAnswersFalse)
{
    EXPECT_EQ(quietly([this] { EXPECT_FALSE(manager->getBFunctionAccessLevel(6, 1)); }), "");
    std::string user = "u", level = "l";
    EXPECT_FALSE(manager->msgGetUserInfo(6, user, level));
    EXPECT_FALSE(manager->msgGetUserInfo(-1, user, level));
    EXPECT_EQ(user, "u");
    EXPECT_FALSE(manager->msgUserSessionStarted(6));
    EXPECT_FALSE(manager->msgUserSessionEnded(-1));
    EXPECT_FALSE(manager->releaseWriteToken(6));
    const std::string out = quietly([this] { EXPECT_FALSE(manager->takeWriteToken(6)); });
    EXPECT_NE(out.find("|takeWriteToken|invalid iSession number: 6\n"), std::string::npos) << out;
    for (int f : {27, -1, 1000})
        for (int session = 0; session < 6; ++session)
            EXPECT_FALSE(manager->getBFunctionAccessLevel(session, f)) << f;
}

TEST_F(AccessManagerTest, SessionsGetTheirUsersFromTheActivation)
{
    EXPECT_EQ(IAccessManager::GetInstance(), manager.get());
    EXPECT_EQ(ISubscriptionForUserAccessLevel::GetInstance(), manager.get());
    EXPECT_EQ(ISubscriptionForWriteToken::GetInstance(), manager.get());
    for (int session = 0; session < 6; ++session)
        EXPECT_EQ(rightsOf(*manager, session), kAllBut9And21) << session;
    std::string user, level;
    ASSERT_TRUE(manager->msgGetUserInfo(3, user, level));
    EXPECT_EQ(user, "Anonymous");
    EXPECT_EQ(level, "No Level");
    EXPECT_FALSE(manager->getBAccessManagerActivated());

    quietly([this] { manager->enable(true); });
    EXPECT_TRUE(manager->getBAccessManagerActivated());
    EXPECT_EQ(rightsOf(*manager, 0), kAllBut9And21) << "session 0 keeps its user";
    for (int session = 1; session < 6; ++session)
        EXPECT_EQ(rightsOf(*manager, session), kNone) << session;
    EXPECT_TRUE(manager->msgUserSessionStarted(0));
    EXPECT_EQ(rightsOf(*manager, 0), kNone);

    quietly([this] { manager->enable(false); });
    EXPECT_EQ(rightsOf(*manager, 4), kAllBut9And21);
    EXPECT_TRUE(manager->msgUserSessionEnded(4));
    EXPECT_EQ(rightsOf(*manager, 4), kAllBut9And21);
}

TEST_F(AccessManagerTest, WriteTokenIsTakenAndReleasedOnceAndListenersHearIt)
{
    TokenListener early;
    manager->subscribe(&early);
    EXPECT_EQ(early.states, std::vector<bool>{false}) << "told at once";

    EXPECT_TRUE(manager->takeWriteToken(2));
    std::string out = quietly([this] { EXPECT_FALSE(manager->takeWriteToken(3)); });
    EXPECT_NE(out.find("|takeWriteToken|bWriteToken already taken\n"), std::string::npos) << out;
    out = quietly([this] { EXPECT_FALSE(manager->takeWriteToken(2)); });
    EXPECT_NE(out.find("bWriteToken already taken"), std::string::npos);

    TokenListener late;
    manager->subscribe(&late);
    EXPECT_EQ(late.states, std::vector<bool>{true});

    EXPECT_EQ(quietly([this] { EXPECT_FALSE(manager->releaseWriteToken(3)); }), "");
    EXPECT_TRUE(manager->releaseWriteToken(2));
    EXPECT_FALSE(manager->releaseWriteToken(2));
    EXPECT_TRUE(manager->takeWriteToken(3));
    EXPECT_EQ(early.states, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(late.states, (std::vector<bool>{true, false, true}));

    // A session that ends gives its token back; another session's end does not.
    EXPECT_TRUE(manager->msgUserSessionEnded(1));
    quietly([this] { EXPECT_FALSE(manager->takeWriteToken(1)); });
    EXPECT_TRUE(manager->msgUserSessionEnded(3));
    EXPECT_EQ(early.states.back(), false);
    EXPECT_TRUE(manager->takeWriteToken(4));
    manager->unsubscribe(&early);
    manager->unsubscribe(&late);
}

TEST_F(AccessManagerTest, TheTokenIsOneForEveryAccessManager)
{
    std::unique_ptr<AccessManager> second;
    quietly([&] { second = std::make_unique<AccessManager>(); });
    EXPECT_TRUE(manager->takeWriteToken(1));
    quietly([&] { EXPECT_FALSE(second->takeWriteToken(2)); });
    EXPECT_TRUE(second->releaseWriteToken(1)) << "the holder is a session number, whichever manager";
    EXPECT_TRUE(manager->takeWriteToken(2));
    quietly([&] { second.reset(); });
}

TEST_F(AccessManagerTest, LocalUserRewritesTheDefaultUserAtRunTime)
{
    manager->setSUserAccessLevel(localUserText());
    manager->createUser();
    EXPECT_EQ(rightsOf(*manager, 0), kAll);
    EXPECT_EQ(rightsOf(*manager, 2), kAllBut9And21) << "only session 0 is rebuilt";

    // The default user now holds 9 and 21: a deactivation hands it out as it is.
    quietly([this] { manager->enable(true); });
    EXPECT_EQ(rightsOf(*manager, 0), kAll);
    quietly([this] { manager->enable(false); });
    EXPECT_EQ(rightsOf(*manager, 0), kAll);
    EXPECT_EQ(rightsOf(*manager, 3), kAll);
    // A session that starts gets the default user without them, from then on for all.
    EXPECT_TRUE(manager->msgUserSessionStarted(3));
    EXPECT_EQ(rightsOf(*manager, 3), kAllBut9And21);
    quietly([this] { manager->sendINITSubscriptionDone(); });
    EXPECT_EQ(rightsOf(*manager, 0), kAllBut9And21);

    // Activated, session 0 becomes the local user itself.
    quietly([this] { manager->enable(true); });
    manager->createUser();
    std::string user, level;
    ASSERT_TRUE(manager->msgGetUserInfo(0, user, level));
    EXPECT_EQ(user, "Local");
    EXPECT_EQ(level, "Administrator");
    EXPECT_EQ(rightsOf(*manager, 0), kAll);

    // Without a local user text: none while activated, the default user otherwise.
    manager->setSUserAccessLevel("");
    quietly([this] { manager->createUser(); });
    EXPECT_EQ(rightsOf(*manager, 0), kNone);
    quietly([this] { manager->enable(false); });
    EXPECT_EQ(rightsOf(*manager, 0), kAllBut9And21);
    ASSERT_TRUE(manager->msgGetUserInfo(0, user, level));
    EXPECT_EQ(user, "Anonymous");
}

TEST_F(AccessManagerTest, UserTextListenerHearsOnlyAFilledText)
{
    SettingsListener first;
    manager->subscribe(&first);
    EXPECT_TRUE(first.users.empty());
    manager->setSUserAccessLevel(localUserText());
    SettingsListener second;
    manager->subscribe(&second);
    EXPECT_EQ(second.users, std::vector<std::string>{localUserText()});
    EXPECT_TRUE(first.users.empty());
    manager->unsubscribe(&first);
    manager->unsubscribe(&second);
}

// Settings kept in a real configuration file through a serializer.
class AccessManagerSettings : public AccessManagerTest
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(temp.path().empty());
        directory = std::make_unique<Directory>(temp.path());
        folders = std::make_unique<ConfigFolderManager>(directory.get());
        AccessManagerTest::SetUp();
        quietly([this] { manager->INIT_Subscription(); });
        manager->subscribe(&listener);
    }
    void TearDown() override
    {
        manager->unsubscribe(&listener);
        AccessManagerTest::TearDown();
    }
    std::string file() const
    {
        std::ifstream in(temp.path("AccessManager"));
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    AccessParamTextFactory factory;
    TempFolder temp{"ovikaccess"};
    std::unique_ptr<Directory> directory;
    std::unique_ptr<ConfigFolderManager> folders;
    SettingsListener listener;
};

TEST_F(AccessManagerSettings, EachChangeIsWrittenThenPublished)
{
    EXPECT_EQ(file(), "AMP||0|0") << "filled with the defaults at init";
    manager->setSUserAccessLevel(localUserText());
    manager->createUser();

    quietly([this] { manager->enable(false); });
    EXPECT_TRUE(listener.configs.empty()) << "the current value changes nothing";

    // Deactivated, session 0 holds the default user, which has no code.
    quietly([this] { manager->enable(true); });
    EXPECT_EQ(file(), "AMP||1|0");
    EXPECT_EQ(listener.configs, std::vector<std::string>{"AMP||1|0"});

    quietly([this] { manager->setBLockDisplay(true); });
    quietly([this] { manager->setBLockDisplay(true); });
    EXPECT_TRUE(manager->getBLockDisplay());
    EXPECT_EQ(file(), "AMP||1|1");
    EXPECT_EQ(listener.configs.size(), 2u);
    std::string user, level;
    ASSERT_TRUE(manager->msgGetUserInfo(0, user, level));
    EXPECT_EQ(user, "Local") << "activated, the rebuild gives session 0 the local user";

    std::string text;
    EXPECT_EQ(manager->getConfigText(text), 1);
    EXPECT_EQ(text, "AMP||1|1");

    for (const std::string& bad : {std::string("garbage"), std::string(""), std::string("AMP|x|1")})
    {
        quietly([&] { EXPECT_EQ(manager->setConfigText(bad), 3) << bad; });
        EXPECT_EQ(file(), "AMP||1|1") << bad;
        EXPECT_EQ(listener.configs.size(), 2u) << bad;
        EXPECT_TRUE(manager->getBAccessManagerActivated());
    }
    quietly([this] { EXPECT_EQ(manager->setConfigText("AMP|Z9|0|0"), 1); });
    EXPECT_FALSE(manager->getBAccessManagerActivated());
    EXPECT_EQ(file(), "AMP|Z9|0|0");
    EXPECT_EQ(listener.configs.back(), "AMP|Z9|0|0");
    EXPECT_EQ(rightsOf(*manager, 0), kAll) << "session 0 rebuilt from the local user";

    quietly([this] { manager->sendINITSubscriptionDone(); });
    EXPECT_EQ(listener.configs.size(), 4u);
}

TEST_F(AccessManagerTest, WithoutSerializerTheSettingsTextIsRefused)
{
    std::string text;
    std::string out = quietly([&] { EXPECT_EQ(manager->getConfigText(text), 3); });
    EXPECT_NE(out.find("not possible to Store class AccessManager"), std::string::npos) << out;
    out = quietly([&] { EXPECT_EQ(manager->setConfigText("AMP||1|0"), 3); });
    EXPECT_NE(out.find("not possible to Load class AccessManager"), std::string::npos) << out;
    EXPECT_FALSE(manager->getBAccessManagerActivated());
}

// Only a session holding the write token and both rights that the local
// user alone brings may change the access settings.
TEST_F(AccessManagerTest, SettingsChangeFromASessionNeedsTheTokenAndTheLocalRights)
{
    std::string out = quietly([this] { EXPECT_FALSE(manager->enableForSession(2, true)); });
    EXPECT_NE(out.find("|enableForSession|session 2 may not change the access settings\n"), std::string::npos)
        << out;
    EXPECT_TRUE(manager->takeWriteToken(2));
    quietly([this]
            { EXPECT_FALSE(manager->enableForSession(2, true)) << "the default user lacks 9 and 21"; });
    quietly([this] { EXPECT_FALSE(manager->setBLockDisplayForSession(2, true)); });
    quietly([this] { EXPECT_EQ(manager->setConfigTextForSession(2, "AMP||1|0"), 3); });
    EXPECT_FALSE(manager->getBAccessManagerActivated());
    EXPECT_FALSE(manager->getBLockDisplay());

    manager->setSUserAccessLevel(localUserText());
    manager->createUser();
    quietly([this] { EXPECT_FALSE(manager->enableForSession(0, true)) << "session 0 lacks the token"; });
    EXPECT_TRUE(manager->releaseWriteToken(2));
    EXPECT_TRUE(manager->takeWriteToken(0));
    quietly([this] { EXPECT_TRUE(manager->enableForSession(0, true)); });
    EXPECT_TRUE(manager->getBAccessManagerActivated());
    quietly([this] { EXPECT_TRUE(manager->setBLockDisplayForSession(0, true)); });
    EXPECT_TRUE(manager->getBLockDisplay());
    quietly([this] { EXPECT_FALSE(manager->enableForSession(6, false)); });
}
} // namespace access_manager_test
