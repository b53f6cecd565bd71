/*
 * Runs radio module work for a page and reports back through signals. Reads, writes and command
 * files pass through startJob, which gets a job from the provider, gives it its own thread and
 * lists both until the thread object is gone. Parameter files are handled by a short-lived file
 * object during the call itself. Records from a Read or an import end in receiveWifiDataRead,
 * which sends them out as numbered texts; a Read's record first refreshes the stored module state.
 * The options map decides server mode for jobs, files and display alike.
 */
#include "WirelessControl.h"

#include "AbstractImportExportWifi.h"
#include "ComEventType.h"
#include "ShortFuncInfo.h"
#include "WifiJob.h"
#include "WifiJobProvider.h"

#include <QRegularExpression>
#include <QThread>
#include <QtDebug>

namespace
{
// How long the control waits for a job asked to stop when it goes.
constexpr unsigned long kStopWaitMs = 30000;
} // namespace

WirelessControl::WirelessControl(QObject* parent, QSerialPort* port, Enum_Type_Board_Wifi boardType)
    : QObject(parent), m_pSerialPort(port), m_eBoardType(boardType)
{
    // The jobs emit from their own threads, so their signals are queued; Qt can queue an argument
    // only if its type is registered by the name used in the connection.
    ComEventType::registerType();
    qRegisterMetaType<Wifi_config_data>("Wifi_config_data");
    qRegisterMetaType<Wifi_config_data*>("Wifi_config_data*");
    // Key 0 is server mode and key 1 the boot loader flag; startJob reads both when a job is made,
    // so a later change does not alter the values already passed.
    m_options[0] = true;
    m_options[1] = false;
    m_moduleState = WifiModulePlan::unknownState(boardType);
}

WirelessControl::~WirelessControl()
{
    stopJobs();
}

bool WirelessControl::isAvailable()
{
    return WifiJobProvider::instance() != nullptr;
}

// An entry can outlive its run: the pointer turns null once the thread object is deleted, and
// until then isRunning() tells an ended thread from a live one.
int WirelessControl::runningJobs() const
{
    int iCount = 0;
    for (const RunningJob& r : m_lRunning)
    {
        if (r.thread && r.thread->isRunning())
        {
            ++iCount;
        }
    }
    return iCount;
}

// The stop request comes first because quit() only ends the thread's event loop, which cannot
// happen while a job's slot is still running. The wait blocks the calling thread and applies to
// each job in turn, so two jobs that do not stop hold it for up to 60 seconds.
void WirelessControl::stopJobs()
{
    for (RunningJob& r : m_lRunning)
    {
        if (!r.thread)
        {
            continue;
        }
        if (r.job)
        {
            r.job->requestStop();
        }
        r.thread->quit();
        if (!r.thread->wait(kStopWaitMs))
        {
            qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": a Wi-Fi job did not stop";
        }
    }
    m_lRunning.clear();
}

void WirelessControl::WifiReadParam()
{
    qDebug() << Q_FUNC_INFO;
    startJob(JOB_READ, nullptr, QString());
}

void WirelessControl::WifiWriteParam(const Wifi_config_data& data)
{
    qDebug() << Q_FUNC_INFO;
    startJob(JOB_WRITE, &data, QString());
}

void WirelessControl::writeWifiParamFromFile(QString sCmdFilePath)
{
    qDebug() << Q_FUNC_INFO;
    startJob(JOB_WRITE_FROM_FILE, nullptr, sCmdFilePath);
}

void WirelessControl::startJob(JobKind eKind, const Wifi_config_data* data, const QString& sPath)
{
    WifiJobProvider* pProvider = WifiJobProvider::instance();
    if (pProvider == nullptr)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": the Wi-Fi jobs are not available";
        return;
    }
    // The thread has no parent, so destroying the control does not delete it while it runs; its
    // own finished signal disposes of it below.
    auto* thread = new QThread();
    const bool bServerMode = m_options[0].toBool();
    const bool bBootLoader = m_options[1].toBool();
    WifiJob* job = nullptr;
    switch (eKind)
    {
    case JOB_READ:
        job = pProvider->createReadJob(m_pSerialPort, m_sPortName, m_eBoardType, bServerMode, bBootLoader);
        break;
    case JOB_WRITE:
        // This kind needs a non-null data; WifiWriteParam passes the address of its argument.
        job = pProvider->createWriteJob(m_pSerialPort, m_sPortName, m_eBoardType, bServerMode, bBootLoader,
                                        *data);
        break;
    case JOB_WRITE_FROM_FILE:
        job = pProvider->createWriteFromFileJob(m_pSerialPort, m_sPortName, m_eBoardType, bServerMode,
                                                bBootLoader, sPath);
        break;
    }
    if (job == nullptr)
    {
        delete thread;
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO) << ": no job was made";
        return;
    }
    // Moving the job before the thread starts makes its start() slot run there. Qt refuses to move
    // an object that has a parent.
    job->moveToThread(thread);
    connect(thread, SIGNAL(started()), job, SLOT(start()));
    connect(job, SIGNAL(finished()), thread, SLOT(quit()));
    connect(job, SIGNAL(finished()), this, SIGNAL(sig_WorkDone()));
    connect(job, SIGNAL(sg_progress_initNbStep(int)), this, SIGNAL(sig_initProgressBar(int)));
    connect(job, SIGNAL(sg_progress(QString, int)), this, SIGNAL(sig_progressCom(QString, int)));
    connect(job, SIGNAL(sg_moduleDetected(int)), this, SIGNAL(sig_moduleDetected(int)));
    // Deletion waits for the thread's end, not the job's: Qt still handles deferred deletions in a
    // thread that has finished its loop. Deleting the two objects clears the pointers in
    // m_lRunning.
    connect(thread, SIGNAL(finished()), job, SLOT(deleteLater()));
    connect(thread, SIGNAL(finished()), thread, SLOT(deleteLater()));
    if (eKind == JOB_READ)
    {
        // A Read goes through receiveModuleRead so that the stored state follows the module; an
        // import is connected to receiveWifiDataRead directly, as a file says nothing of what the
        // module holds.
        connect(job, SIGNAL(sg_wifi_data(Wifi_config_data*)), this,
                SLOT(receiveModuleRead(Wifi_config_data*)));
    }
    else if (eKind == JOB_WRITE && m_eBoardType == ODIN)
    {
        connect(job, SIGNAL(sg_wifi_data(Wifi_config_data*)), this,
                SLOT(receiveWifiWriteResult(Wifi_config_data*)));
    }
    // Ended jobs drop out of the list.
    for (int i = m_lRunning.size() - 1; i >= 0; --i)
    {
        // Going from the end keeps the indexes still to be visited valid after a removal.
        if (!m_lRunning.at(i).thread)
        {
            m_lRunning.removeAt(i);
        }
    }
    // The job is listed before it starts, so stopJobs can reach it from its first moment.
    m_lRunning.append({thread, job});
    thread->start(QThread::InheritPriority);
}

// Gives a new file object for the current server mode, or null without a provider; the caller must
// dispose of it after use.
AbstractImportExportWifi* WirelessControl::makeFileObject()
{
    WifiJobProvider* pProvider = WifiJobProvider::instance();
    if (pProvider == nullptr)
    {
        qWarning().noquote() << "WirelessControl : the Wi-Fi jobs are not available";
        return nullptr;
    }
    return pProvider->createImportExport(m_eBoardType, this, m_options[0].toBool());
}

void WirelessControl::importWifiParamFromFile(const QString& pathFile, const Wifi_config_data& base)
{
    qDebug() << Q_FUNC_INFO << pathFile;
    AbstractImportExportWifi* pFile = makeFileObject();
    if (pFile == nullptr)
    {
        return;
    }
    // The base and the connections must be in place before importWifiParam, which delivers its
    // record and progress during the call.
    pFile->setImportBase(base);
    connect(pFile, SIGNAL(sg_wifi_data(Wifi_config_data*)), this,
            SLOT(receiveWifiDataRead(Wifi_config_data*)));
    emit sig_initProgressBar(1);
    connect(pFile, SIGNAL(sg_progress(QString, int)), this, SIGNAL(sig_progressCom(QString, int)));
    pFile->importWifiParam(pathFile);
    pFile->deleteLater();
}

void WirelessControl::exportWifiParam(const QString& pathFile, const Wifi_config_data& data)
{
    qDebug() << Q_FUNC_INFO;
    AbstractImportExportWifi* pFile = makeFileObject();
    if (pFile == nullptr)
    {
        return;
    }
    emit sig_initProgressBar(1);
    connect(pFile, SIGNAL(sg_progress(QString, int)), this, SIGNAL(sig_progressCom(QString, int)));
    pFile->exportWifiParam(pathFile, data);
    pFile->deleteLater();
}

// The record is changed only if the file object delivers one; otherwise it keeps its contents and
// the result is false. The stored module state is left alone.
bool WirelessControl::readParamFile(const QString& pathFile, Wifi_config_data& record)
{
    AbstractImportExportWifi* pFile = makeFileObject();
    if (pFile == nullptr)
    {
        return false;
    }
    bool bRead = false;
    // The lambda holds references to the caller's record and a local flag, so the connection must
    // not outlive this call; deleting the file object below ends it.
    connect(pFile, &AbstractImportExportWifi::sg_wifi_data, this,
            [&record, &bRead](Wifi_config_data* pData)
            {
                if (pData != nullptr)
                {
                    record = *pData;
                    bRead = true;
                }
            });
    pFile->importWifiParam(pathFile);
    delete pFile;
    return bRead;
}

QStringList WirelessControl::fileLines(const QString& pathFile)
{
    AbstractImportExportWifi* pFile = makeFileObject();
    if (pFile == nullptr)
    {
        return {};
    }
    const QStringList lines = pFile->fileLines(pathFile);
    delete pFile;
    return lines;
}

QList<WifiCommandWrite> WirelessControl::settingsSetBy(const QString& pathFile)
{
    return askFile(pathFile, &AbstractImportExportWifi::settingsSetBy);
}

QList<WifiCommandWrite> WirelessControl::askFile(const QString& pathFile, FileQuestion question)
{
    AbstractImportExportWifi* pFile = makeFileObject();
    if (pFile == nullptr)
    {
        return {};
    }
    const QList<WifiCommandWrite> answer = (pFile->*question)(pathFile);
    delete pFile;
    return answer;
}

bool WirelessControl::splitRemotePeer(const QString& sPeer, QString& sAddress, QString& sPort)
{
    QString sText = sPeer;
    sText.remove('"');
    // The options after the port, and the scheme in any case, are part of neither.
    const int iOptions = sText.indexOf('?');
    if (iOptions >= 0)
    {
        sText.truncate(iOptions);
    }
    // The scheme must go before the split, since its colon would make a third part.
    static const QRegularExpression s_scheme("^[A-Za-z][A-Za-z0-9+.-]*://");
    sText.remove(s_scheme);
    sText.remove('/');
    const QStringList parts = sText.split(':', Qt::KeepEmptyParts);
    if (parts.size() != 2)
    {
        return false;
    }
    sAddress = parts.at(0);
    sPort = parts.at(1);
    return true;
}

void WirelessControl::WifiFactoryReset() {}

void WirelessControl::receiveWifiDataRead(Wifi_config_data* data)
{
    if (data == nullptr)
    {
        return;
    }
    const QString sLine(39, '-');
    qDebug() << Q_FUNC_INFO;
    qDebug().noquote() << sLine;
    qDebug() << "manufacturer:" << data->sManufacturer;
    qDebug() << "model:" << data->sModel;
    qDebug() << "software version:" << data->sSoftwareVersion;
    qDebug().noquote() << sLine;

    emit sig_wifiParameterRead(24, QString::number(data->iIpAssignment));
    emit sig_wifiParameterRead(0, data->sIpAddress);
    emit sig_wifiParameterRead(1, data->sSubnetMask);
    emit sig_wifiParameterRead(2, data->sGateway);
    emit sig_wifiParameterRead(23, data->sMacAddress);
    emit sig_wifiParameterRead(28, data->sHostname);
    // A server has just its own port to show, under id 10. A client shows the peer's address under
    // 12 and its port under the same id 10; a peer that does not split sends neither, so the
    // receiver hears nothing about them.
    if (m_options[0].toBool())
    {
        emit sig_wifiParameterRead(10, data->sPort);
    }
    else
    {
        QString sAddress;
        QString sPort;
        if (splitRemotePeer(data->sRemotePeer, sAddress, sPort))
        {
            emit sig_wifiParameterRead(12, sAddress);
            emit sig_wifiParameterRead(10, sPort);
        }
    }
    emit sig_wifiParameterRead(3, data->sSsid);
    emit sig_wifiParameterRead(14, QString::number(data->iSecurityType));
    if (m_eBoardType == CONNECTBLUE)
    {
        emit sig_wifiParameterRead(15, QString::number(data->iEncryptionMode));
    }
    emit sig_wifiParameterRead(13, data->sUserName);
    emit sig_wifiParameterRead(26, data->sDomainName);
    if (m_eBoardType == CONNECTBLUE)
    {
        emit sig_wifiParameterRead(16, QString::number(data->iDataRate));
        emit sig_wifiParameterRead(25, data->bLinkAdaptation ? "1" : "0");
    }
    emit sig_wifiParameterRead(27, data->sSoftwareVersion);
    if (m_eBoardType == ODIN)
    {
        emit sig_wifiParameterRead(29, QString::number(data->iBlockAck));
    }
    emit sig_wifiParameterRead(30, QString::number(data->iQualityOfService));
    emit sig_wifiParameterRead(19, QString::number(data->iRegulatoryDomain));
    emit sig_wifiParameterRead(20, data->lstChannels.join(","));
    emit sig_wifiParameterRead(31, QString::number(data->iRoamingThreshold));
}

void WirelessControl::receiveModuleRead(Wifi_config_data* data)
{
    if (data != nullptr)
    {
        // State and record are stored before the signals go out, so a directly connected slot that
        // asks for them gets the new ones. A null record leaves both as they were.
        m_moduleState = WifiModulePlan::stateOfRecord(m_eBoardType, *data);
        m_lastRead = *data;
    }
    receiveWifiDataRead(data);
}

void WirelessControl::receiveWifiWriteResult(Wifi_config_data* data)
{
    if (data == nullptr)
    {
        return;
    }
    // After a write just these three values are sent on, so the other fields shown are not
    // disturbed, and the stored state is not updated here.
    emit sig_wifiParameterRead(27, data->sSoftwareVersion);
    emit sig_wifiParameterRead(29, QString::number(data->iBlockAck));
    emit sig_wifiParameterRead(30, QString::number(data->iQualityOfService));
}

// One channel outside band5 decides the result at once: 1,36 gives 80, as does text that is no
// number, which toInt() turns into 0. Otherwise a single channel of unii1 is enough for 10, so
// 36,149 gives 10 while 149,153 gives 1. An empty list also gives 1.
int WirelessControl::getRegulatoryDomainFromBand(QStringList lRadioband) const
{
    static const QList<int> band5{36, 40, 44, 48, 149, 153, 157, 161, 165};
    static const QList<int> unii1{36, 40, 44, 48};
    bool bUnii1 = false;
    for (const QString& s : lRadioband)
    {
        const int c = s.toInt();
        if (!band5.contains(c))
        {
            return 80;
        }
        bUnii1 = bUnii1 || unii1.contains(c);
    }
    return bUnii1 ? 10 : 1;
}
