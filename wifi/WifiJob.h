#pragma once

#include "Wifi_config_data.h"

#include <QObject>
#include <QString>

#include <atomic>

// What the Wi-Fi page sees of a job that talks to the tool's radio module on a thread of its own: read,
// write, or send the command lines of a file. It reports by signals (queued to the GUI
// thread) and always ends with finished(), after success or failure.
class WifiJob : public QObject
{
    Q_OBJECT

public:
    WifiJob(bool bServerMode, bool bBootLoader)
        : QObject(nullptr), m_bServerMode(bServerMode), m_bBootLoader(bBootLoader)
    {
    }

    bool isServerMode() const { return m_bServerMode; }
    bool hasBootLoaderStates() const { return m_bBootLoader; }
    // Asked from any thread when the page goes: the job ends as soon as it can, with finished().
    void requestStop() { m_bStopRequested = true; }
    bool isStopRequested() const { return m_bStopRequested; }

public slots:
    // Begins the job's state machine in the job's thread.
    virtual void start() = 0;

signals:
    void sg_wifi_data(Wifi_config_data* data);
    void sg_progress_initNbStep(int nbStep);
    void sg_progress(QString status, int step);
    // The kind of radio module the tool reports (Enum_Type_Board_Wifi), once it is known.
    void sg_moduleDetected(int kind);
    void finished();

private:
    bool m_bServerMode;
    bool m_bBootLoader;
    std::atomic<bool> m_bStopRequested{false};
};
