#include "LogMessageHandler.h"
#include "MainWindow.h"
#include "OVikConfigApp.h"
#include "OvikTransfertEvent.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "ToolComWifiProvider.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QSharedMemory>
#include <QStandardPaths>

#include <memory>
#include <unistd.h>

namespace
{
// Its segment marks a running instance; the segment goes when this object does.
std::unique_ptr<QSharedMemory> s_pSingleInstanceGuard;
// The Wi-Fi jobs of the Wi-Fi pages, for the whole run.
ToolComWifiProvider s_wifiJobs;

// One running copy per user, as per session on the desktop the program comes from: the
// key names the user and its file lies in the user's own runtime folder, so another
// user's copy, running or ended, neither counts nor blocks.
QString singleInstanceKey()
{
    QString sFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (sFolder.isEmpty())
    {
        sFolder = QDir::tempPath();
    }
    return sFolder + "/{OvikConfig}-" + QString::number(geteuid());
}

// sWhy, when given, goes under the text.
void showError(const QString& sText, const QString& sWhy = QString())
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"), sText, QMessageBox::Ok);
    box.setInformativeText(sWhy);
    box.exec();
}

// A crashed instance leaves its segment behind here. Attaching and detaching removes a
// segment that nobody else holds, and leaves alone the one of a running instance. Each
// step has an object of its own: one whose create failed keeps failing.
void removeStaleSegment(const QString& sKey)
{
    QSharedMemory probe;
    probe.setNativeKey(sKey);
    if (probe.attach())
    {
        probe.detach();
    }
}

// Segments are found by a number made from the key file's inode, so another user's
// segment (a stale one of root's, say) can answer to this user's key and cannot be
// attached. Such a key is not this user's: the next one of a fixed row is taken, the
// same row for every copy of this user.
constexpr int kGuardKeyCount = 8;

bool createGuard()
{
    const QString sBaseKey = singleInstanceKey();
    for (int iKey = 0; iKey < kGuardKeyCount; ++iKey)
    {
        const QString sKey = iKey == 0 ? sBaseKey : sBaseKey + "." + QString::number(iKey);
        // Without its key file a stale segment cannot be attached; a failed create makes
        // that file, so the second try reaches it.
        for (int iTry = 0; iTry < 2; ++iTry)
        {
            removeStaleSegment(sKey);
            s_pSingleInstanceGuard = std::make_unique<QSharedMemory>();
            s_pSingleInstanceGuard->setNativeKey(sKey);
            if (s_pSingleInstanceGuard->create(4, QSharedMemory::ReadWrite))
            {
                return true;
            }
            if (s_pSingleInstanceGuard->error() != QSharedMemory::AlreadyExists)
            {
                s_pSingleInstanceGuard.reset();
                return false;
            }
        }
        s_pSingleInstanceGuard.reset();
        QSharedMemory probe;
        probe.setNativeKey(sKey);
        if (probe.attach())
        {
            // This user's copy holds it.
            probe.detach();
            return false;
        }
        if (probe.error() != QSharedMemory::PermissionDenied)
        {
            return false;
        }
        qWarning() << "main : single-instance key" << sKey << "is held by another user, next key";
    }
    return false;
}

int runApplication(OVikConfigApp& app)
{
    // Both transfer event numbers are fixed before any transfer exists.
    OvikTransfertReadEvent::eventType();
    OvikTransfertWriteEvent::eventType();
    QCoreApplication::setApplicationVersion(QStringLiteral("1.3.2.0"));
    QCoreApplication::setApplicationName(QStringLiteral("O-Vik Config"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brevandel"));
    const QString sAppFolder = QCoreApplication::applicationDirPath();
    QApplication::setWindowIcon(QIcon(sAppFolder + "/img/icones/window_icon.png"));
    QDir::setCurrent(sAppFolder);

    if (app.isLogFileEnabled())
    {
        qInstallMessageHandler(logMessageHandler);
    }
    qDebug() << "main : flag TEST_FLAG1 is NOT defined !";
    qDebug() << "main : flag TEST_FLAG is NOT defined !";

    const std::unique_ptr<MainWindow> window = app.startProgram(&s_wifiJobs);
    if (!window)
    {
        showError(QStringLiteral("Application can't start"), app.startFailure());
        return -1;
    }
    return app.exec();
}
} // namespace

int main(int argc, char** argv)
{
    qDebug() << "------------------------ OVikConfig start ----------------";
    const bool bFirstInstance = createGuard();
    int iExitCode = 0;
    {
        OVikConfigApp app(argc, argv);
        if (!bFirstInstance)
        {
            showError(QStringLiteral("Application is already running"));
            iExitCode = -2;
        }
        else
        {
            iExitCode = runApplication(app);
        }
        Settings::deleteInstance();
        SettingsCustom::deleteInstance();
    }
    return iExitCode;
}
