#pragma once

#include "Enum_TMAStatus.h"
#include "kNestLib.h"

#include <QObject>

#include <QMutex>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The tool side of one dock connection. Its kNestLib part carries the device
// requests and the serial registration; the reports that the tool side's threads
// make come out as signals, emitted on the reporting thread.
class RhpBinary;
class ToolParameters;

class CKNestLib : public QObject, public kNestLib_ImplementationPkg::kNestLib
{
    Q_OBJECT
public:
    CKNestLib();
    ~CKNestLib() override;

    void reportYarvDeviceStatus(Enum_DeviceStatusType eStatus, std::string sInfo) override;
    void reportTMAStatus(const Enum_TMAStatus& eStatus, uint32_t uiProgress,
                         const Enum_TMALoadError& eError) override;
    using kNestLib::reportTMAStatus;
    void reportTighteningStatus(int eStatus, bool bState) override;
    void reportToolTriggerStatus(uint16_t usStatus) override;

    // Replaces the tool parameters kept here by those of the mark-up text; nothing is emitted.
    void loadToolParameters(const std::string& sBuffer);
    // The tool status record: emits the state of the main and the direction trigger.
    void reportSpindleStatus(uint32_t uiDeviceId, const RhpBinary& data);
    using kNestLib::reportSpindleStatus;
    // Logged only.
    void reportSupervisorStatus(uint32_t uiDeviceId, const RhpBinary* pData);
    using kNestLib::reportSupervisorStatus;
    // Null until the first loadToolParameters.
    const ToolParameters* getToolParameters() const { return m_pToolParameters.get(); }

    // Set while a tool is reported connected.
    bool isConnected() const { return m_bConnected; }
    // From here on the device status is only logged.
    void setDestroying(bool bDestroying) { m_bDestroying = bDestroying; }
    bool isDestroying() const { return m_bDestroying; }
    // Keeps an object that the tool side's threads may still reach until they have ended.
    void keepUntilEnd(std::shared_ptr<void> pObject);

signals:
    void sig_YarvDeviceStatusReported(int status);
    void sig_statusReported(int status, int uiProgress);
    void sig_toolMainTriggerPushed(bool bPushed);
    void sig_toolDirectionTriggerPushed(bool bPushed);
    void sig_tighteningFinished();

private:
    std::unique_ptr<ToolParameters> m_pToolParameters;
    std::atomic<bool> m_bConnected{false};
    std::atomic<bool> m_bDestroying{false};
    QMutex m_keptMutex;
    std::vector<std::shared_ptr<void>> m_kept;
};
