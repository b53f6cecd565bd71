#pragma once

#include "AbstractImportExportWifi.h"
#include "WifiJob.h"
#include "WifiJobProvider.h"
#include "Wifi_config_data.h"

#include <QDataStream>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <atomic>

class FakeWifiJobs;

// A job of the test double: reports its steps and ends at once, or, when held, waits
// in its thread's event loop until it is stopped.
class FakeWifiJob : public WifiJob
{
    Q_OBJECT
public:
    enum Kind
    {
        READ,
        WRITE,
        WRITE_FROM_FILE
    };
    FakeWifiJob(FakeWifiJobs* owner, Kind eKind, bool bServerMode, bool bBootLoader,
                const Wifi_config_data& data, const QString& sPath);
    ~FakeWifiJob() override;

    Kind kind() const { return m_eKind; }
    Wifi_config_data& record() { return m_data; }

public slots:
    void start() override;

private:
    FakeWifiJobs* m_pOwner;
    Kind m_eKind;
    Wifi_config_data m_data;
    QString m_sPath;
};

// Parameter files of the test double: the record's fields in a data stream.
class FakeImportExport : public AbstractImportExportWifi
{
    Q_OBJECT
public:
    FakeImportExport(QObject* parent, bool bServerMode)
        : AbstractImportExportWifi(parent), m_bServerMode(bServerMode)
    {
    }
    void importWifiParam(const QString& path) override;
    void exportWifiParam(const QString& path, const Wifi_config_data& data) override;
    static void write(QDataStream& s, const Wifi_config_data& d);
    static void read(QDataStream& s, Wifi_config_data& d);

private:
    bool m_bServerMode;
};

// The job control's provider in the tests; never the program's.
class FakeWifiJobs : public WifiJobProvider
{
public:
    FakeWifiJobs() { WifiJobProvider::setInstance(this); }
    ~FakeWifiJobs() override { WifiJobProvider::setInstance(nullptr); }

    WifiJob* createReadJob(QSerialPort*, const QString& portName, Enum_Type_Board_Wifi, bool bServerMode,
                           bool bBootLoader) override
    {
        lastPortName = portName;
        return new FakeWifiJob(this, FakeWifiJob::READ, bServerMode, bBootLoader, Wifi_config_data(),
                               QString());
    }
    WifiJob* createWriteJob(QSerialPort*, const QString& portName, Enum_Type_Board_Wifi, bool bServerMode,
                            bool bBootLoader, const Wifi_config_data& data) override
    {
        lastPortName = portName;
        auto* job = new FakeWifiJob(this, FakeWifiJob::WRITE, bServerMode, bBootLoader, data, QString());
        lastWriteJob = job;
        return job;
    }
    WifiJob* createWriteFromFileJob(QSerialPort*, const QString& portName, Enum_Type_Board_Wifi,
                                    bool bServerMode, bool bBootLoader, const QString& sPath) override
    {
        lastPortName = portName;
        return new FakeWifiJob(this, FakeWifiJob::WRITE_FROM_FILE, bServerMode, bBootLoader,
                               Wifi_config_data(), sPath);
    }
    AbstractImportExportWifi* createImportExport(Enum_Type_Board_Wifi, QObject* parent,
                                                 bool bServerMode) override
    {
        return new FakeImportExport(parent, bServerMode);
    }

    Wifi_config_data written() const
    {
        QMutexLocker lock(&mutex);
        return m_written;
    }
    void setWritten(const Wifi_config_data& d)
    {
        QMutexLocker lock(&mutex);
        m_written = d;
    }

    // What a read hands back; lives as long as the provider, as the command set's record.
    Wifi_config_data readRecord;
    // What an ODIN write learns.
    Wifi_config_data writeResult;
    QString status = "Read Ok";
    bool bHold = false;
    bool bLastServerMode = false;
    bool bLastBootLoader = true;
    QString lastPortName;
    QString lastCommandFile;
    FakeWifiJob* lastWriteJob = nullptr;
    std::atomic<int> jobsAlive{0};
    std::atomic<int> jobsStopped{0};
    mutable QMutex mutex;

private:
    Wifi_config_data m_written;
};
