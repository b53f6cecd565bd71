#include "OVikConfigApp.h"

#include "AppFolder.h"
#include "CKNestConnection.h"
#include "CmdUndoBase.h"
#include "MainWindow.h"
#include "OXF.h"
#include "OvikPSetWidget.h"
#include "OvikToolMaintenanceWidget.h"
#include "OvikUndoStack.h"
#include "Settings.h"
#include "SettingsCustom.h"
#include "ShortFuncInfo.h"
#include "ToolConfigDialog.h"
#include "ToolDatabase.h"
#include "ToolReadInfo.h"
#include "ToolSettings.h"
#include "ToolWriteChanges.h"
#include "WifiJobProvider.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QSerialPort>
#include <QThread>
#include <QTimer>

namespace
{
OVikConfigApp::KNestConnectionFactory& connectionFactory()
{
    static OVikConfigApp::KNestConnectionFactory factory;
    return factory;
}

// Long enough for the tool side to stop its active objects and close the port.
int s_iKNestStopTimeoutMs = 10000;

const char* boolText(bool b)
{
    return b ? "true" : "false";
}
} // namespace

// The window's icons live in this library; a static library has to register them.
static void initResources()
{
    Q_INIT_RESOURCE(ovikapp);
}

OVikConfigApp::OVikConfigApp(int& argc, char** argv) : QApplication(argc, argv)
{
    initResources();
    m_pUndoStack = new OvikUndoStack(this);
    m_pUndoStack->setUndoLimit(10);
    parseCommandLineArguments();
    // The new-tool dialog identifies the docked tool as the transfer page does.
    ToolConfigDialog::setToolReaderFactory([](const QString& sPortName) -> QObject*
                                           { return new ToolReadInfo(sPortName); });
}

OVikConfigApp::~OVikConfigApp()
{
    qDebug() << "OVikConfigApp::~OVikConfigApp";
    deleteKNestConnection();
    deleteLogThread();
    stopLog();
    releaseSerialPort(m_pSerialPort);
}

OVikConfigApp* OVikConfigApp::instance()
{
    return qobject_cast<OVikConfigApp*>(QCoreApplication::instance());
}

void OVikConfigApp::parseCommandLineArguments()
{
    const char* prefix = shortFuncInfo(Q_FUNC_INFO);
    qDebug().noquote() << QString::fromLatin1(prefix) + " - command line arguments:\n";
    const QStringList args = arguments();
    qDebug().nospace() << prefix << " - " << args;
    for (const QString& arg : args)
    {
        if (arg.compare(QLatin1String("-nolog"), Qt::CaseInsensitive) == 0)
        {
            m_bLogFile = false;
        }
        else if (arg.compare(QLatin1String("-dev"), Qt::CaseInsensitive) == 0)
        {
            m_bDevMode = true;
        }
    }
    qDebug().nospace().noquote() << prefix << " - logFile: " << boolText(m_bLogFile);
    qDebug().nospace().noquote() << prefix << " - devMode: " << boolText(m_bDevMode);
}

QString OVikConfigApp::damagedDatabaseAdvice(const QString& sDataBaseFileName)
{
    // The file names stand apart from the sentences: they show whatever the language.
    const QString sBackup = ToolDatabase::backupFileNameFor(sDataBaseFileName);
    const bool bBackup = QFileInfo(sBackup).isFile();
    return (bBackup ? tr("DCT_MOT_DAMAGED_DATABASE_RESTORE_BACKUP")
                    : tr("DCT_MOT_DAMAGED_DATABASE_NO_BACKUP")) +
           "\n" + tr("DCT_MOT_DAMAGED_FILE") + " " + QDir::toNativeSeparators(sDataBaseFileName) + "\n" +
           (bBackup ? tr("DCT_MOT_BACKUP_FILE") : tr("DCT_MOT_BACKUP_FILE_MISSING")) + " " +
           QDir::toNativeSeparators(sBackup);
}

QString OVikConfigApp::newDatabaseFailure(const QString& sTemplate, const QString& sDestination,
                                          const QString& sDefault)
{
    const QString sWhy = tr("DCT_MOT_NEW_DATABASE_NOT_COPIED")
                             .arg(QDir::toNativeSeparators(sTemplate), QDir::toNativeSeparators(sDestination));
    if (!QFileInfo::exists(sTemplate))
    {
        return sWhy + "\n" + tr("DCT_MOT_NEW_DATABASE_TEMPLATE_MISSING");
    }
    // The folder the database belongs in, or the nearest one above it that is there.
    QString sFolder = QFileInfo(sDefault).absolutePath();
    if (!QFileInfo(sFolder).isDir())
    {
        sFolder = AppFolder::path();
    }
    return sWhy + "\n" +
           tr("DCT_MOT_NEW_DATABASE_FOLDER_ADVICE")
               .arg(QDir::toNativeSeparators(sFolder), QDir::toNativeSeparators(AppFolder::path()));
}

std::unique_ptr<MainWindow> OVikConfigApp::startProgram(WifiJobProvider* pWifiJobs)
{
    Settings::Instance();
    SettingsCustom::createInstance();
    if (!OXF::initialize(100, 100, true))
    {
        qCritical() << "main : OXF::initialize KO";
    }
    if (!initApplication())
    {
        return nullptr;
    }
    applyStyleSheet();
    WifiJobProvider::setInstance(pWifiJobs);
    // The window shows at once; the pages it does not show yet follow right after.
    auto window = std::make_unique<MainWindow>(nullptr, ToolConfigurationWidget::PageCreation::OutOfViewOnRequest);
    window->show();
    return window;
}

bool OVikConfigApp::initApplication()
{
    bool bResult = true;
    m_sStartFailure.clear();
    // The tool settings files' pass phrase is an installation setting, never written back.
    if (SoftSettings* pSoft = SoftSettings::getInstance();
        pSoft != nullptr && pSoft->getQSettings() != nullptr)
    {
        ToolSettings::setPassPhrase(
            pSoft->getQSettings()
                ->value("Tool_Settings/Pass_phrase", ToolSettings::defaultPassPhrase())
                .toString());
    }
    m_toolTypeLoader.loadToolListFromDir();
    // The pages sit below the shell: hand them the settings they show.
    OvikPSetWidget::setRehitPreventionReader(
        []
        {
            auto* pSettings = dynamic_cast<Settings*>(SoftSettings::getInstance());
            return pSettings != nullptr ? pSettings->getRehitPreventionValue() : 0;
        });
    Settings* pSettings = dynamic_cast<Settings*>(SoftSettings::getInstance());
    if (pSettings == nullptr)
    {
        qCritical() << "VikConfigApp::initApplication : Settings instance does not exists";
        reportAssert("false", __FILE__, __LINE__);
        m_sStartFailure = "Settings instance does not exists";
        bResult = false;
    }
    else
    {
        const QString sNotice = pSettings->fileNotice();
        if (!sNotice.isEmpty())
        {
            emit sig_traceLogUser("initApplication : " + sNotice, "OVikConfigApp");
            QMessageBox box(QMessageBox::Warning, tr("DCT_MOT_WARNING"), sNotice, QMessageBox::Ok);
            box.exec();
        }
        const QString sAppFolder = AppFolder::path();
        m_toolDeceleration.load(sAppFolder + "//" + "toolconfig" + "//" +
                                pSettings->getDecelerationTimeFile());
        m_toolDeceleration.trace();

        const QString sRemembered = pSettings->getLastLoaded();
        const QString sDefault = sAppFolder + "/base/database.db";
        QString sPath;
        bool bNotice = false;
        bool bCreate = false;
        if (!sRemembered.isEmpty() && QFileInfo::exists(AppFolder::resolve(sRemembered, AppFolder::ForRead)))
        {
            sPath = AppFolder::resolve(sRemembered, AppFolder::ForRead);
        }
        else
        {
            if (!sRemembered.isEmpty())
            {
                qDebug() << sRemembered << "does not exists";
                bNotice = true;
            }
            sPath = AppFolder::resolve(sDefault, AppFolder::ForRead);
            if (!QFileInfo::exists(sPath))
            {
                qDebug() << sPath << "does not exists";
                bCreate = true;
            }
        }

        if (bCreate)
        {
            const QString sTemplate =
                AppFolder::resolve(sAppFolder + "/empty/database.db", AppFolder::ForRead);
            sPath = AppFolder::resolve(sDefault, AppFolder::ForWrite);
            QDir().mkpath(QFileInfo(sPath).absolutePath());
            if (QFile::copy(sTemplate, sPath))
            {
                // An installed template may be read-only; the tool database is written.
                QFile::setPermissions(sPath,
                                      QFile::permissions(sPath) | QFile::ReadOwner | QFile::WriteOwner);
            }
            else
            {
                qCritical() << "OVikConfigApp::initApplication"
                            << "can't copy" << sTemplate << "to" << sPath;
                reportAssert("false", __FILE__, __LINE__);
                m_sStartFailure = newDatabaseFailure(sTemplate, sPath, sDefault);
                bResult = false;
            }
        }

        ToolDatabase* pDatabase = ToolDatabase::Instance();
        if (pDatabase == nullptr || !pDatabase->load(sPath))
        {
            qCritical() << "OVikConfigApp::initApplication"
                        << "loadDataBase failed";
            emit sig_traceLogUser("initApplication : loadDataBase failed", "OVikConfigApp");
            // The template could not be copied: that is the reason already given.
            if (m_sStartFailure.isEmpty())
            {
                m_sStartFailure = pDatabase != nullptr ? pDatabase->lastError() : QString("no tool database");
                if (pDatabase != nullptr && pDatabase->lastLoadFoundDamage())
                {
                    m_sStartFailure += "\n\n" + damagedDatabaseAdvice(sPath);
                    qCritical().noquote() << "OVikConfigApp::initApplication" << m_sStartFailure;
                }
            }
            bResult = false;
        }
        else
        {
            if (bNotice)
            {
                QMessageBox box(QMessageBox::Information, tr("DCT_MOT_INFORMATION"),
                                QString("Database \"") + sRemembered + "\" not found ! \n\n" +
                                    "This database is used instead : \"" + sPath + "\"",
                                QMessageBox::Ok);
                box.exec();
            }
            // In a protected folder the file opened is the user's own copy.
            pSettings->setLastLoadedDatabase(pDatabase->getDataBaseFileName());
            qDebug() << "OVikConfigApp::initApplication"
                     << "loadDataBase succeed";
            emit sig_traceLogUser("initApplication : loadDataBase succeed", "OVikConfigApp");
        }
    }

    if (SettingsCustom* pCustom = SettingsCustom::Instance())
    {
        pCustom->load();
        // The right the custom settings file names, once read.
        OvikToolMaintenanceWidget::setToolAccessoryRight(pCustom->getToolAccessoryRight());
    }
    return bResult;
}

void OVikConfigApp::applyStyleSheet()
{
    QFile file(QCoreApplication::applicationDirPath() + "/complete_stylesheet.qss");
    if (!file.open(QIODevice::ReadOnly))
    {
        qDebug() << "can't open stylesheet file :" << QFileInfo(file).absoluteFilePath();
        return;
    }
    const QByteArray content = file.readAll();
    const int iNul = content.indexOf('\0');
    file.close();
    setStyleSheet(QString::fromLatin1(iNul < 0 ? content : content.left(iNul)));
    qDebug() << "main: stylesheet file " << QFileInfo(file).absoluteFilePath() << "loaded";
}

QObject* OVikConfigApp::getMainWindow() const
{
    return m_pMainWindow;
}

QStringList OVikConfigApp::writeChanges(const OvikTool& tool) const
{
    return ToolWriteChanges::sentences(ToolWriteChanges::of(tool));
}

void OVikConfigApp::setMainWindow(MainWindow* pMainWindow)
{
    m_pMainWindow = pMainWindow;
    if (pMainWindow != nullptr)
    {
        connect(this, SIGNAL(sg_DisplayInfoSaved(QString, int)), pMainWindow,
                SIGNAL(sg_DisplayInfoSaved(QString, int)), Qt::UniqueConnection);
        // A save that failed is shown too, or the user would take the edit as stored.
        connect(this, SIGNAL(sg_DisplayInfoError(QString, int)), pMainWindow,
                SIGNAL(sg_DisplayInfoError(QString, int)), Qt::UniqueConnection);
    }
}

void OVikConfigApp::createSerialPort(const QString& portName)
{
    qDebug().noquote() << "BTLoaderApp::createSerialPort : : create connection on port " + portName;
    emit sig_traceLogUser("createSerialPort : create connection on port " + portName, "BTLoaderApp");
    m_sPortName = portName;
    // A port that no connection took is not needed any more.
    releaseSerialPort(m_pSerialPort);
    m_pSerialPort = new QSerialPort(portName);

    Settings* pSettings = dynamic_cast<Settings*>(SoftSettings::getInstance());
    if (pSettings == nullptr)
    {
        qCritical() << shortFuncInfo(Q_FUNC_INFO) << ": no settings, the port keeps its defaults";
        return;
    }
    m_pSerialPort->setBaudRate(pSettings->getBaudRate());
    m_pSerialPort->setParity(pSettings->getParity() ? QSerialPort::OddParity : QSerialPort::NoParity);
    m_pSerialPort->setDataBits(static_cast<QSerialPort::DataBits>(pSettings->getBitLen()));
    m_pSerialPort->setStopBits(pSettings->getStopBit() == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    m_pSerialPort->setFlowControl(pSettings->getHandShake() ? QSerialPort::HardwareControl
                                                            : QSerialPort::NoFlowControl);
}

QSerialPort* OVikConfigApp::getSerialPort()
{
    qDebug() << "BTLoaderApp::getKNestConnection()";
    return m_pSerialPort;
}

CKNestConnection* OVikConfigApp::getKNestConnection()
{
    qDebug() << "BTLoaderApp::getKNestConnection()";
    return m_pKNestConnection;
}

void OVikConfigApp::createKNestConnection()
{
    qDebug() << "OVikConfigApp::createKNestConnection"
             << "com port :" << m_sPortName << static_cast<QObject*>(m_pKNestConnection);
    // A live connection would be lost with its thread still running: end it first. The
    // port it held went with it; the new one then makes its own from the port name.
    if (m_pKNestConnection != nullptr)
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << ": a connection is still open, deleting it first";
        deleteKNestConnection();
    }
    processEvents();

    CKNestConnection* pConnection =
        connectionFactory()
            ? connectionFactory()(this, m_sPortName, m_pSerialPort)
            : new CKNestConnection(this, m_sPortName, true, m_pSerialPort, DEVICE_TYPE_DOCK_CONNECTION);
    if (pConnection == nullptr)
    {
        qCritical() << shortFuncInfo(Q_FUNC_INFO) << ": the dock connection could not be made";
        return;
    }
    m_pKNestConnection = pConnection;
    m_pConnectionPort = m_pSerialPort;
    connect(pConnection, &CKNestConnection::sig_kNestYarvDeviceStatusReported, this,
            &OVikConfigApp::sg_updateDeviceStatus);
    connect(pConnection, &CKNestConnection::sig_kNestSerialComFailed, this,
            &OVikConfigApp::sg_KNestSerialComFailed);
    // The trial open runs here while the port still belongs to this thread: an open port
    // makes its notifiers as children, which only the port's own thread may do.
    pConnection->initSerialConnection(m_pSerialPort, m_sPortName);
    if (m_pSerialPort != nullptr)
    {
        m_pSerialPort->moveToThread(pConnection);
    }

    pConnection->start(QThread::InheritPriority);
    pConnection->setPriority(QThread::HighPriority);
    // The thread does not end here: this only gives it time to get going.
    pConnection->wait(20);
    processEvents();

    // The warning about missing reference tables waits for the event loop: its box
    // runs its own loop, and nothing in this call may be on the stack meanwhile, so a
    // transfer or the end of the application can come in without a half-made connection.
    if (pConnection->referenceTablesMissing())
    {
        QTimer::singleShot(0, this,
                           []
                           {
                               QMessageBox box(QMessageBox::Warning, CKNestConnection::tr("DCT_MOT_WARNING"),
                                               CKNestConnection::referenceTablesMissingText(),
                                               QMessageBox::Ok);
                               box.exec();
                           });
    }
}

bool OVikConfigApp::stopThread(QThread* pThread, const char* sWhat)
{
    pThread->quit();
    if (pThread->wait(static_cast<unsigned long>(s_iKNestStopTimeoutMs)))
    {
        return true;
    }
    qCritical() << "OVikConfigApp::stopThread() :" << sWhat << "did not end within" << s_iKNestStopTimeoutMs
                << "ms";
    return false;
}

CKNestConnection* OVikConfigApp::detachKNestConnection()
{
    CKNestConnection* pConnection = m_pKNestConnection;
    m_pKNestConnection = nullptr;
    if (pConnection == nullptr)
    {
        return nullptr;
    }
    // The connection disposes of the port it was handed.
    if (m_pSerialPort == m_pConnectionPort)
    {
        m_pSerialPort = nullptr;
    }
    m_pConnectionPort = nullptr;
    // Its last reports (the tool gone as it ends) are for nobody.
    disconnect(pConnection, nullptr, this, nullptr);
    return pConnection;
}

void OVikConfigApp::stopAndDelete(CKNestConnection* pConnection)
{
    if (stopThread(pConnection, "the dock connection"))
    {
        delete pConnection;
        return;
    }
    // Deleting a running thread would end the process: it goes once it has ended, and
    // it no longer hangs on the application object, which may be going away.
    pConnection->setParent(nullptr);
    connect(pConnection, &QThread::finished, pConnection, &QObject::deleteLater);
    if (pConnection->isFinished())
    {
        pConnection->deleteLater();
    }
}

void OVikConfigApp::deleteKNestConnection()
{
    qDebug() << "BTLoaderApp::deleteKNestConnection";
    CKNestConnection* pConnection = detachKNestConnection();
    const bool bWasEnding = isKNestConnectionEnding();
    const QList<CKNestConnection*> ending = m_endingConnections;
    m_endingConnections.clear();
    for (CKNestConnection* pEnding : ending)
    {
        disconnect(pEnding, &QThread::finished, this, nullptr);
        stopAndDelete(pEnding);
    }
    if (pConnection != nullptr)
    {
        stopAndDelete(pConnection);
    }
    if (bWasEnding)
    {
        emit sg_kNestConnectionEnded();
    }
}

void OVikConfigApp::endKNestConnection()
{
    CKNestConnection* pConnection = detachKNestConnection();
    if (pConnection == nullptr)
    {
        return;
    }
    qDebug() << "BTLoaderApp::endKNestConnection";
    m_endingConnections.append(pConnection);
    const QPointer<CKNestConnection> guard(pConnection);
    const auto ended = [this, guard]
    {
        CKNestConnection* pConnection = guard.data();
        if (pConnection == nullptr || !m_endingConnections.removeOne(pConnection))
        {
            return;
        }
        // Its thread has emitted its last signal; it is gone in a moment.
        pConnection->wait();
        delete pConnection;
        if (m_endingConnections.isEmpty())
        {
            emit sg_kNestConnectionEnded();
        }
    };
    connect(pConnection, &QThread::finished, this, ended, Qt::QueuedConnection);
    pConnection->quit();
    // A thread that has already ended, or never ran, reports nothing more.
    if (pConnection->isFinished() || !pConnection->isRunning())
    {
        QMetaObject::invokeMethod(this, ended, Qt::QueuedConnection);
    }
    // One that does not end in time no longer keeps the next connection waiting: it goes
    // once it has ended.
    QTimer::singleShot(
        s_iKNestStopTimeoutMs, this,
        [this, guard]
        {
            CKNestConnection* pStuck = guard.data();
            if (pStuck == nullptr || !m_endingConnections.removeOne(pStuck))
            {
                return;
            }
            qCritical() << "OVikConfigApp::endKNestConnection() : the dock connection did not end within"
                        << s_iKNestStopTimeoutMs << "ms";
            disconnect(pStuck, &QThread::finished, this, nullptr);
            pStuck->setParent(nullptr);
            connect(pStuck, &QThread::finished, pStuck, &QObject::deleteLater);
            if (pStuck->isFinished())
            {
                pStuck->deleteLater();
            }
            if (m_endingConnections.isEmpty())
            {
                emit sg_kNestConnectionEnded();
            }
        });
}

void OVikConfigApp::releaseSerialPort(QSerialPort* pPort)
{
    if (pPort == nullptr || pPort == m_pConnectionPort)
    {
        return;
    }
    if (pPort == m_pSerialPort)
    {
        m_pSerialPort = nullptr;
    }
    delete pPort;
}

void OVikConfigApp::setKNestConnectionFactory(KNestConnectionFactory factory)
{
    connectionFactory() = std::move(factory);
}

const OVikConfigApp::KNestConnectionFactory& OVikConfigApp::kNestConnectionFactory()
{
    return connectionFactory();
}

void OVikConfigApp::setKNestStopTimeout(int iMilliseconds)
{
    s_iKNestStopTimeoutMs = iMilliseconds;
}

int OVikConfigApp::kNestStopTimeout()
{
    return s_iKNestStopTimeoutMs;
}

void OVikConfigApp::deleteLogThread()
{
    qDebug() << "OVikConfigApp::deleteLogThread";
    if (m_pLogThread != nullptr && stopThread(m_pLogThread, "the user-trace log"))
    {
        m_pLogThread->deleteLater();
        m_pLogThread = nullptr;
    }
}

void OVikConfigApp::quitApp()
{
    qDebug() << "OVikConfigApp::quitApp";
    // A single-shot timer of its own, named, that goes once it has fired.
    auto* pTimer = new QTimer(this);
    pTimer->setObjectName("quitTimer");
    pTimer->setSingleShot(true);
    connect(pTimer, &QTimer::timeout, this, &QCoreApplication::quit);
    connect(pTimer, &QTimer::timeout, pTimer, &QObject::deleteLater);
    pTimer->start(1000);
}

void OVikConfigApp::stopLog()
{
    qDebug() << "OVikConfigApp::stopLog()";
}

bool OVikConfigApp::pushUndo(CmdUndoBase* cmd)
{
    if (CmdUndoOvikConfig* pConfigCmd = dynamic_cast<CmdUndoOvikConfig*>(cmd))
    {
        pConfigCmd->setReceiver(this);
    }
    return m_pUndoStack->appendUndo(cmd);
}

void OVikConfigApp::onAppendUndo(CmdUndoBase* cmd, bool& bResult)
{
    if (dynamic_cast<CmdUndoOvikConfig*>(cmd) == nullptr)
    {
        reportAssert("false", __FILE__, __LINE__);
    }
    bResult = pushUndo(cmd);
}

void OVikConfigApp::onAppendUndo(CmdUndoBase* cmd)
{
    pushUndo(cmd);
}

void OVikConfigApp::onUndo()
{
    // An undo that cannot give back what its command changed is refused: the command
    // stays where it is, and the user is told why.
    const int iIndex = m_pUndoStack->index();
    const auto* pTop =
        iIndex > 0 ? dynamic_cast<const CmdUndoOvikConfig*>(m_pUndoStack->command(iIndex - 1)) : nullptr;
    const QString sRefusal = pTop != nullptr ? pTop->undoRefusal() : QString();
    if (!sRefusal.isEmpty())
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << pTop->text() << ": undo refused:" << sRefusal;
        onUndoRefused(sRefusal);
        return;
    }
    m_pUndoStack->undo();
    const QUndoCommand* pDone = m_pUndoStack->command(m_pUndoStack->index());
    const auto* pDatabaseCmd = dynamic_cast<const CmdUndoOvikConfig*>(pDone);
    if (pDatabaseCmd != nullptr && pDatabaseCmd->undoChangedNothing())
    {
        // Its write failed and said so: the database is as it was, and the command stays
        // done, where it was, to be undone again.
        m_pUndoStack->redo();
        return;
    }
    if (CmdUndoBase* pCmd = dynamic_cast<CmdUndoBase*>(const_cast<QUndoCommand*>(pDone)))
    {
        pCmd->updateAfterUndo();
    }
}

void OVikConfigApp::onDatabaseModification(CmdUndoOvikConfig::UndoOvikConfigDbModif p_nDbModif)
{
    switch (static_cast<int>(p_nDbModif))
    {
    case 1:
        emit sg_DisplayInfoSaved(tr("DCT_MOT_SUCCESSFULLY_SAVED"), 2);
        break;
    case 0:
        emit sg_DisplayInfoError(tr("DCT_MOT_FAILED_SAVE_ITEM_IN_DATABASE"), 3);
        break;
    default:
        reportAssert("false", __FILE__, __LINE__);
        break;
    }
}

void OVikConfigApp::onUndoRefused(QString sRefusal)
{
    emit sg_DisplayInfoError(sRefusal, 3);
}

void OVikConfigApp::toolConnectionStatusChanged(bool bToolConnected)
{
    if (bToolConnected != m_bToolConnected)
    {
        m_bToolConnected = bToolConnected;
        emit sg_toolConnected(bToolConnected);
    }
}
