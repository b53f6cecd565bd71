#pragma once

#include "User.h"

#include <QObject>
#include <QString>

#include <memory>

// The application's current access level: which guarded functions the current user may
// use, and the access-manager state shown as the status bar's lock icon. One instance per
// process, GUI thread only. The application runs with a user entitled to every function.
class LocalAccessLevel : public QObject
{
    Q_OBJECT
public:
    // Function identifiers 0..26.
    static constexpr int FUNCTION_COUNT = Level::kNbFunctions;

    // The instance, created without parent on the first call.
    static LocalAccessLevel* Instance();
    // The instance, or null before the first Instance(); never creates.
    static LocalAccessLevel* existingInstance();
    // Deletes the instance; the next Instance() creates a new one.
    static void deleteInstance();

    ~LocalAccessLevel() override;

    // True when rights are enforced and the current user lacks the right (no user, or an
    // identifier outside 0..26); false while the access manager is off.
    bool isFunctionLocked(int functionId) const;
    // The current user's right; false without a user or outside 0..26.
    bool isFunctionGranted(int functionId) const;
    // The current user's level, or null without a current user.
    Level* getCurrentLevel() const;

    bool getAccessManagerState() const;
    // Name of the current user's level; empty without a user.
    QString getAccessLevel() const;
    QString getUserName() const;

signals:
    void sg_statusBarUpdateText(int iCell, QString sText);
    void sg_statusBarUpdateIcon(int iCell, QString sIconPath, bool bValue);
    void sg_updateMainWindowMenu();
    void sg_accessLevelRightsChange();

public slots:
    void accessManagerStateChanged(bool bAccessManagerState);
    void retranslate();

private:
    LocalAccessLevel();
    void updateAccessManagerStateStatusBarIcon();

    // The user whose rights the application follows.
    std::unique_ptr<User> m_pCurrentUser;
    bool bAccessManagerState = true;

    static LocalAccessLevel* s_pInstance;
};
