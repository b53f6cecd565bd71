#pragma once

#include "../Ovik_Tool/FakeDock.h"
#include "CKNestConnection.h"
#include "Enum_DeviceType.h"
#include "OVikConfigApp.h"

#include <QDir>
#include <QPointer>

// What the fake dock connection does: the tool memory it serves (owned by the test),
// the status its thread reports once it runs (-1 for none) and the answers to the
// boot-option and synchronisation requests.
struct FakeDockScript
{
    FakeDock* pDock = nullptr;
    int iStatusOnStart = 1;
    int iBootOptionsResult = 0;
    int iSyncResult = 0;
    bool bConnected = true;
};

// A dock connection whose tool side is an in-memory tool. Its thread is real: it
// reports the scripted status from that thread, as the dock does, then runs the
// connection's event loop until quit. The requests run on the caller's thread.
class FakeKNestConnection : public CKNestConnection
{
public:
    FakeKNestConnection(QObject* parent, const QString& portName, QSerialPort* port,
                        const FakeDockScript& script)
        : CKNestConnection(parent, portName, true, port, DEVICE_TYPE_DOCK_CONNECTION), m_script(script)
    {
    }

    Enum_DeviceRwResult ReadBank(const int& iBoard, const int& iBank, const quint32& uiAddress,
                                 const quint8& ucLength, quint8* pBuffer) override
    {
        return m_script.pDock != nullptr
                   ? m_script.pDock->ReadBank(iBoard, iBank, uiAddress, ucLength, pBuffer)
                   : DEVICE_RW_ERROR;
    }
    Enum_DeviceRwResult WriteBank(const int& iBoard, const quint32& uiAddress, const quint8& ucLength,
                                  quint8* pBuffer) override
    {
        return m_script.pDock != nullptr ? m_script.pDock->WriteBank(iBoard, uiAddress, ucLength, pBuffer)
                                         : DEVICE_RW_ERROR;
    }
    bool ReadBootLoaderVersion(int iBoard, QByteArray& version, bool bLongForm) override
    {
        return m_script.pDock != nullptr && m_script.pDock->ReadBootLoaderVersion(iBoard, version, bLongForm);
    }
    int sendSetBootOptions(bool) override { return m_script.iBootOptionsResult; }
    int sendGetSync(int) override { return m_script.iSyncResult; }
    bool IsConnected() override { return m_script.bConnected; }

protected:
    void run() override
    {
        if (m_script.iStatusOnStart >= 0)
        {
            emit sig_kNestYarvDeviceStatusReported(m_script.iStatusOnStart);
        }
        // The scripted dock stands in for the tool side: only the thread's event loop runs.
        exec();
    }

private:
    FakeDockScript m_script;
};

// Makes the application object create fake dock connections while it lives. The
// script can be changed between transfers; each connection takes it as it stands.
// The connection's reference tables folder must exist in the application folder
// (`prepareAppFolder`), or its constructor warns in a modal box.
class FakeDockInstaller
{
public:
    explicit FakeDockInstaller(FakeDock* pDock)
    {
        script.pDock = pDock;
        OVikConfigApp::setKNestConnectionFactory(
            [this](OVikConfigApp* pApp, const QString& portName, QSerialPort* port) -> CKNestConnection*
            {
                auto* pConnection = new FakeKNestConnection(pApp, portName, port, script);
                last = pConnection;
                ++created;
                return pConnection;
            });
    }
    ~FakeDockInstaller() { OVikConfigApp::setKNestConnectionFactory(nullptr); }
    FakeDockInstaller(const FakeDockInstaller&) = delete;
    FakeDockInstaller& operator=(const FakeDockInstaller&) = delete;

    static bool prepareAppFolder(const QString& sAppFolder) { return QDir(sAppFolder).mkpath("yarv"); }

    FakeDockScript script;
    QPointer<CKNestConnection> last;
    int created = 0;
};
