#include "LocalAccessLevel.h"

#include <QDebug>

#include <list>
#include <string>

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

// The application's user is entitled to every function.
LocalAccessLevel::LocalAccessLevel()
    : QObject(nullptr), m_pCurrentUser(std::make_unique<User>(
                            "Local", std::list<std::string>(), "Administrator",
                            std::list<std::string>(static_cast<size_t>(FUNCTION_COUNT), "true")))
{
    qDebug() << "LocalAccessLevel::LocalAccessLevel()";
    setObjectName("LocalAccessLevel");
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
    return m_pCurrentUser->getItsCurrentLevel().getAAccessLevelFunctionArray(functionId);
}

Level* LocalAccessLevel::getCurrentLevel() const
{
    return m_pCurrentUser ? &m_pCurrentUser->getItsCurrentLevel() : nullptr;
}

bool LocalAccessLevel::getAccessManagerState() const
{
    qDebug() << "LocalAccessLevel::getAccessManagerState()";
    return bAccessManagerState;
}

QString LocalAccessLevel::getAccessLevel() const
{
    qDebug() << "LocalAccessLevel::getAccessLevel()";
    return m_pCurrentUser ? QString::fromStdString(m_pCurrentUser->getItsCurrentLevel().getSName())
                          : QString();
}

QString LocalAccessLevel::getUserName() const
{
    qDebug() << "LocalAccessLevel::getUserName()";
    return m_pCurrentUser ? QString::fromStdString(m_pCurrentUser->getSName()) : QString();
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
