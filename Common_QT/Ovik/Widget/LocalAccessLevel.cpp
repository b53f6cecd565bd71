#include "LocalAccessLevel.h"

#include <QDebug>

LocalAccessLevel* LocalAccessLevel::s_pInstance = nullptr;

LocalAccessLevel* LocalAccessLevel::Instance()
{
    if (!s_pInstance)
    {
        s_pInstance = new LocalAccessLevel();
    }
    return s_pInstance;
}

LocalAccessLevel* LocalAccessLevel::existingInstance()
{
    return s_pInstance;
}

void LocalAccessLevel::deleteInstance()
{
    LocalAccessLevel* pInstance = s_pInstance;
    s_pInstance = nullptr;
    delete pInstance;
}

LocalAccessLevel::LocalAccessLevel() : QObject(nullptr), m_pCurrentUser(new CurrentUser)
{
    qDebug() << "LocalAccessLevel::LocalAccessLevel()";
    setObjectName("LocalAccessLevel");
    m_pCurrentUser->sName = "Local";
    m_pCurrentUser->sLevelName = "Administrator";
    m_pCurrentUser->aRights.fill(true);
}

LocalAccessLevel::~LocalAccessLevel()
{
    qDebug() << "LocalAccessLevel::~LocalAccessLevel()";
    if (s_pInstance == this)
    {
        s_pInstance = nullptr;
    }
}

bool LocalAccessLevel::isFunctionLocked(int functionId) const
{
    if (!bAccessManagerState)
    {
        return false;
    }
    return !isFunctionGranted(functionId);
}

bool LocalAccessLevel::isFunctionGranted(int functionId) const
{
    if (!m_pCurrentUser || functionId < 0 || functionId >= FUNCTION_COUNT)
    {
        return false;
    }
    return m_pCurrentUser->aRights[static_cast<size_t>(functionId)];
}

bool LocalAccessLevel::getAccessManagerState() const
{
    qDebug() << "LocalAccessLevel::getAccessManagerState()";
    return bAccessManagerState;
}

QString LocalAccessLevel::getAccessLevel() const
{
    qDebug() << "LocalAccessLevel::getAccessLevel()";
    return m_pCurrentUser ? m_pCurrentUser->sLevelName : QString();
}

QString LocalAccessLevel::getUserName() const
{
    qDebug() << "LocalAccessLevel::getUserName()";
    return m_pCurrentUser ? m_pCurrentUser->sName : QString();
}

void LocalAccessLevel::accessManagerStateChanged(bool bState)
{
    qDebug().noquote() << QString("LocalAccessLevel::accessManagerStateChanged() : ") +
                              (bState ? "true" : "false");
    bAccessManagerState = bState;
    emit sg_updateMainWindowMenu();
    updateAccessManagerStateStatusBarIcon();
}

void LocalAccessLevel::retranslate()
{
    qDebug() << "LocalAccessLevel::retranslate() :";
}

void LocalAccessLevel::updateAccessManagerStateStatusBarIcon()
{
    qDebug() << "LocalAccessLevel::updateAccessManagerStateStatusBarIcon()";
    if (bAccessManagerState)
    {
        emit sg_statusBarUpdateIcon(1, ":/img/icones/access-managerlock_20.png", false);
    }
    else
    {
        emit sg_statusBarUpdateIcon(1, ":/img/icones/access-managerunlock_20.png", false);
    }
}
