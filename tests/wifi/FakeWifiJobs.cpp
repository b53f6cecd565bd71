#include "FakeWifiJobs.h"

#include <QTimer>

FakeWifiJob::FakeWifiJob(FakeWifiJobs* owner, Kind eKind, bool bServerMode, bool bBootLoader,
                         const Wifi_config_data& data, const QString& sPath)
    : WifiJob(bServerMode, bBootLoader), m_pOwner(owner), m_eKind(eKind), m_data(data), m_sPath(sPath)
{
    owner->bLastServerMode = bServerMode;
    owner->bLastBootLoader = bBootLoader;
    ++owner->jobsAlive;
}

FakeWifiJob::~FakeWifiJob()
{
    if (isStopRequested())
    {
        ++m_pOwner->jobsStopped;
    }
    --m_pOwner->jobsAlive;
}

void FakeWifiJob::start()
{
    emit sg_progress_initNbStep(2);
    emit sg_progress("Connecting", 1);
    if (m_pOwner->bHold)
    {
        // Waits for events until the thread is asked to quit.
        return;
    }
    switch (m_eKind)
    {
    case READ:
        emit sg_wifi_data(&m_pOwner->readRecord);
        break;
    case WRITE:
        m_pOwner->setWritten(m_data);
        emit sg_wifi_data(&m_pOwner->writeResult);
        break;
    case WRITE_FROM_FILE:
    {
        QMutexLocker lock(&m_pOwner->mutex);
        m_pOwner->lastCommandFile = m_sPath;
        break;
    }
    }
    emit sg_progress(m_pOwner->status, 2);
    emit finished();
}

void FakeImportExport::write(QDataStream& s, const Wifi_config_data& d)
{
    s << d.sManufacturer << d.sModel << d.sSoftwareVersion << d.iIpAssignment << d.sIpAddress << d.sSubnetMask
      << d.sGateway << d.sMacAddress << d.sRemotePeer << d.sPort << d.sServerOption << d.sSsid
      << d.iSecurityType << d.iEncryptionMode << d.sPassPhrase << d.iRegulatoryDomain << d.sUserName
      << d.sDomainName << d.iDataRate << d.bLinkAdaptation << d.sCertificatePath << d.bEraseCertificate
      << d.lstChannels << d.bServerMode << d.sHostname << d.iQualityOfService << d.iBlockAck
      << d.bRoamingThresholdEnabled << d.iRoamingThreshold << d.sServerType << d.sRemotePeerHeld
      << d.sCertificateName << d.bCertificateNameRead << d.bChannelsAsHeld;
}

void FakeImportExport::read(QDataStream& s, Wifi_config_data& d)
{
    s >> d.sManufacturer >> d.sModel >> d.sSoftwareVersion >> d.iIpAssignment >> d.sIpAddress >>
        d.sSubnetMask >> d.sGateway >> d.sMacAddress >> d.sRemotePeer >> d.sPort >> d.sServerOption >>
        d.sSsid >> d.iSecurityType >> d.iEncryptionMode >> d.sPassPhrase >> d.iRegulatoryDomain >>
        d.sUserName >> d.sDomainName >> d.iDataRate >> d.bLinkAdaptation >> d.sCertificatePath >>
        d.bEraseCertificate >> d.lstChannels >> d.bServerMode >> d.sHostname >> d.iQualityOfService >>
        d.iBlockAck >> d.bRoamingThresholdEnabled >> d.iRoamingThreshold >> d.sServerType >>
        d.sRemotePeerHeld >> d.sCertificateName >> d.bCertificateNameRead >> d.bChannelsAsHeld;
}

void FakeImportExport::importWifiParam(const QString& path)
{
    Wifi_config_data data;
    data.iRegulatoryDomain = 0;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
    {
        emit sg_progress("Import error : file not opened", 1);
        return;
    }
    QDataStream s(&f);
    read(s, data);
    if (s.status() != QDataStream::Ok)
    {
        emit sg_progress("Import error : not a parameter file", 1);
        return;
    }
    emit sg_wifi_data(&data);
    emit sg_progress("Import Ok", 1);
}

void FakeImportExport::exportWifiParam(const QString& path, const Wifi_config_data& data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
    {
        emit sg_progress("Export error : file not opened", 1);
        return;
    }
    QDataStream s(&f);
    write(s, data);
    emit sg_progress("Export Ok", 1);
}
