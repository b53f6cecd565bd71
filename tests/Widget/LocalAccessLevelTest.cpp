/*
 * Tests the single LocalAccessLevel object: its lifetime, its answers about locked functions, and
 * the signals and log lines it produces. Whether a function is locked depends both on the rights
 * for its identifier and on the state last passed to accessManagerStateChanged. The instance is
 * shared by the whole process, so the fixture deletes it around each test; otherwise a changed
 * state or a connected lambda would carry over into the next one.
 */
#include "LocalAccessLevel.h"

#include "../widgets/MessageCapture.h"

#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Each test starts without an instance and leaves none behind.
class LocalAccessLevelTest : public ::testing::Test
{
protected:
    void SetUp() override { LocalAccessLevel::deleteInstance(); }
    void TearDown() override { LocalAccessLevel::deleteInstance(); }
};
} // namespace

TEST_F(LocalAccessLevelTest, ExistingInstanceIsNullUntilFirstInstanceCall)
{
    EXPECT_EQ(LocalAccessLevel::existingInstance(), nullptr);
    LocalAccessLevel* pLevel = LocalAccessLevel::Instance();
    ASSERT_NE(pLevel, nullptr);
    EXPECT_EQ(LocalAccessLevel::existingInstance(), pLevel);
    EXPECT_EQ(LocalAccessLevel::Instance(), pLevel);
    EXPECT_EQ(pLevel->objectName(), "LocalAccessLevel");
    // Without a parent no QObject tree deletes the instance, so its life ends with deleteInstance.
    EXPECT_EQ(pLevel->parent(), nullptr);
}

TEST_F(LocalAccessLevelTest, DeleteInstanceForgetsItAndNextCallCreatesAnother)
{
    // A QPointer becomes null when its object is destroyed, so the check below proves that the
    // deletion happened within the call and was not postponed.
    QPointer<LocalAccessLevel> pFirst = LocalAccessLevel::Instance();
    LocalAccessLevel::deleteInstance();
    EXPECT_TRUE(pFirst.isNull());
    EXPECT_EQ(LocalAccessLevel::existingInstance(), nullptr);
    // The new instance is compared with null only, since it may be placed at the address of the
    // old one.
    EXPECT_NE(LocalAccessLevel::Instance(), nullptr);
    // A second delete with nothing left is harmless.
    LocalAccessLevel::deleteInstance();
    LocalAccessLevel::deleteInstance();
    EXPECT_EQ(LocalAccessLevel::existingInstance(), nullptr);
}

TEST_F(LocalAccessLevelTest, EntitledUserHasNoFunctionLockedInEitherState)
{
    LocalAccessLevel* pLevel = LocalAccessLevel::Instance();
    // A new instance starts with rights enforced.
    EXPECT_TRUE(pLevel->getAccessManagerState());
    for (bool bState : {true, false})
    {
        pLevel->accessManagerStateChanged(bState);
        for (int id = 0; id < LocalAccessLevel::FUNCTION_COUNT; ++id)
        {
            EXPECT_FALSE(pLevel->isFunctionLocked(id)) << id << " state " << bState;
            EXPECT_TRUE(pLevel->isFunctionGranted(id)) << id;
        }
    }
}

TEST_F(LocalAccessLevelTest, IdentifierOutsideRangeIsLockedOnlyWhileRightsAreEnforced)
{
    LocalAccessLevel* pLevel = LocalAccessLevel::Instance();
    // The list tries both sides of the valid range. While rights are enforced, not granted means
    // locked; with the state false, even 27 is unlocked.
    for (int id : {27, -1, 1000})
    {
        EXPECT_FALSE(pLevel->isFunctionGranted(id)) << id;
        EXPECT_TRUE(pLevel->isFunctionLocked(id)) << id;
    }
    pLevel->accessManagerStateChanged(false);
    EXPECT_FALSE(pLevel->isFunctionLocked(27));
    EXPECT_FALSE(pLevel->getAccessManagerState());
}

TEST_F(LocalAccessLevelTest, StateChangeUpdatesMenuThenIconWithoutRightsChange)
{
    LocalAccessLevel* pLevel = LocalAccessLevel::Instance();
    // Both signals write into one list because separate spies would give the counts but not the
    // order between menu and icon.
    QList<QString> order;
    QObject::connect(pLevel, &LocalAccessLevel::sg_updateMainWindowMenu, [&order]() { order << "menu"; });
    QObject::connect(pLevel, &LocalAccessLevel::sg_statusBarUpdateIcon,
                     [&order](int iCell, QString sIcon, bool bValue)
                     { order << QString("icon %1 %2 %3").arg(iCell).arg(sIcon).arg(bValue); });
    QSignalSpy rights(pLevel, &LocalAccessLevel::sg_accessLevelRightsChange);

    pLevel->accessManagerStateChanged(false);
    pLevel->accessManagerStateChanged(true);

    // Each change gives the menu entry first and then the icon entry. The closing 0 is bValue,
    // false in both states; only the icon name differs.
    EXPECT_EQ(order, (QList<QString>{"menu", "icon 1 :/img/icones/access-managerunlock_20.png 0", "menu",
                                     "icon 1 :/img/icones/access-managerlock_20.png 0"}));
    EXPECT_EQ(rights.count(), 0);
}

TEST_F(LocalAccessLevelTest, NamesAreNotEmptyAndReadsAreLogged)
{
    // The capture has to exist before the first Instance call, or the constructor's line would be
    // missed.
    MessageCapture capture;
    LocalAccessLevel* pLevel = LocalAccessLevel::Instance();
    EXPECT_FALSE(pLevel->getAccessLevel().isEmpty());
    EXPECT_FALSE(pLevel->getUserName().isEmpty());
    pLevel->getAccessManagerState();
    pLevel->retranslate();
    pLevel->accessManagerStateChanged(false);
    const QString sLog = capture.texts(QtDebugMsg).join('\n');
    for (const char* text :
         {"LocalAccessLevel::LocalAccessLevel()", "LocalAccessLevel::getAccessLevel()",
          "LocalAccessLevel::getUserName()", "LocalAccessLevel::getAccessManagerState()",
          "LocalAccessLevel::retranslate() :", "LocalAccessLevel::accessManagerStateChanged() : ",
          "LocalAccessLevel::updateAccessManagerStateStatusBarIcon()"})
    {
        EXPECT_TRUE(sLog.contains(text)) << text;
    }
    EXPECT_TRUE(sLog.contains("false"));
    // The instance is deleted here, while the capture is still alive. TearDown runs after the
    // capture has gone, too late to see the destructor's line.
    LocalAccessLevel::deleteInstance();
    EXPECT_TRUE(capture.texts(QtDebugMsg).join('\n').contains("LocalAccessLevel::~LocalAccessLevel()"));
}
