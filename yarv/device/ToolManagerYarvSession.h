#pragma once

#include "AllLedsStatus.h"
#include "Loggable.h"
#include "OctetData.h"
#include "ToolParameters.h"
#include "YarvDeviceManagerYarvSession.h"

#include <cstdint>
#include <string>

class IEventLog;
class TimeMeasure;

namespace AlpRefHandlerSpecificationPkg
{
class IAlpRefHandlerTool;
}

namespace YarvDeviceManagerImplementationPkg
{

// The part of a connected tool's session manager that does not depend on the tool
// line: its parameter model, its reference handler (created by init, which ends its
// own life after shutdown), its counters and its LED image. No thread and no lock of
// its own: it runs on the thread of the tool's session, and every reference transfer
// blocks that thread until the handler answers.
class ToolManagerYarvSession : public Loggable, public virtual YarvDeviceManagerYarvSession
{
public:
    static constexpr int kLedPatternSize = 12;
    // Parameter ids of the tool session's writeDeviceParameter.
    static constexpr int kWarrantyDateParameter = 27;
    static constexpr int kTighteningCounterParameter = 29;
    static constexpr int kTorqueMaxCounterParameter = 60;
    static constexpr int kPulseCounterParameter = 90;

    ToolManagerYarvSession();
    ToolManagerYarvSession(IEventLog* eventLog, YarvStackSpecificationPkg::IYarvSession* session,
                           uint32_t checkPeriod);
    ~ToolManagerYarvSession() override;

    void flashTool(int led, double frequency, int a, int b, int c) override;
    virtual int toolSessionHookA() = 0;
    // 0 when read; the four values are the last shunt calibration.
    virtual int getShuntCalibrationReport(int& a, int& b, int& c, int& d);
    virtual int incrementPulseCounter(unsigned pulses);
    virtual void incrementPulseCounterIdx(unsigned pulses);
    // 3 for no overflow, else the status of the counter write.
    virtual int incrementTorqueMaxCounter(unsigned overflows);
    virtual void init();
    int readAllDeviceParameters(std::string& parameters, bool useCached) override;
    int readAllParameters() override = 0;
    bool readAlpReference(const std::string& name, OctetData& value) override;
    virtual void getTighteningCounters(int& tightenings, int& alarmCounter);
    virtual int toolSessionHookB() = 0;
    virtual void resetPendingPulses();
    virtual int toolSessionHookC(uint32_t value) = 0;
    void setLed(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override = 0;
    void setMultipleLeds(const AllLedsStatus& states) override;
    virtual int toolSessionHookD() = 0;
    uint8_t writeAlpReference(const std::string& name, const OctetData& value, bool updateChecksum) override;
    // The text with its zero byte, fitted to words * 2 bytes.
    virtual uint8_t writeAlpReferenceFromText(const std::string& name, const std::string& value,
                                              unsigned words, bool updateChecksum);
    virtual uint8_t writeMotorControl(const uint8_t block[128]);
    // One bit per 125 ms slot.
    virtual uint8_t computeLedByte(uint8_t frequency, uint8_t dutyCycle, unsigned delay);
    virtual IEventLog* getItsIEventLog() { return itsIEventLog; }

    // One call per tightening: every tenth writes the tightening counter.
    int incrementToolCounter();
    bool getLedByteOffset(int led, int& offset);
    uint8_t rawWriteAlpReference(const std::string& name, const OctetData& data, bool updateChecksum,
                                 uint16_t offset, int count);

    ToolParameters& getItsToolParameters() { return itsToolParameters; }
    ToolCharacteristics& getItsToolCharacteristics()
    {
        return *itsToolParameters.getItsToolCharacteristics();
    }
    ToolIdentification& getItsToolIdentification() { return *itsToolParameters.getItsToolIdentification(); }
    TorqueConfiguration& getItsTorqueConfiguration()
    {
        return *itsToolParameters.getItsTorqueConfiguration();
    }
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* getItsIAlpRefHandlerTool() const
    {
        return itsIAlpRefHandlerTool;
    }
    void setItsIAlpRefHandlerTool(AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* handler)
    {
        itsIAlpRefHandlerTool = handler;
    }
    void setItsIEventLog(IEventLog* eventLog) { itsIEventLog = eventLog; }
    int getToolFamily() { return getItsToolCharacteristics().getTToolFamily(); }

    bool isApplicationVersionAtLeast(uint16_t version, uint16_t revision, uint16_t build);
    void getSerialNumber(std::string& serialNumber, int& pendingTightenings);
    int64_t getMaintenanceAlarmDate(unsigned index);
    std::string getMaintenanceAlarmText(unsigned index);
    uint32_t getMaintenanceAlarmThreshold(unsigned index);
    uint32_t getMaintenanceAlarmPartialCounter(unsigned index);
    // Three texts of 32 bytes, one per alarm.
    void setMaintenanceAlarmTexts(const uint8_t texts[96]);
    bool isBadData() const { return mbBadData; }
    uint32_t getPulseCounter() const { return muiPulseCounter; }
    void setPendingTightenings(uint32_t pending) { muiPendingTightenings = pending; }

    const uint8_t* getLedPattern() const { return ledPattern; }
    bool getMbMustReadParameters() const { return mbMustReadParameters; }
    uint32_t getAlpRefCheckPeriod() const { return alpRefCheckPeriod; }

protected:
    void logEvent(uint32_t category, uint32_t severity, const char* format, ...) const;

    uint8_t ledPattern[kLedPatternSize];
    bool mbMustReadParameters;
    uint32_t muiPulseCounter;
    uint32_t muiPendingPulses;
    uint32_t mTighteningCounter;
    uint32_t muiPendingTightenings;
    uint32_t alpRefCheckPeriod;
    AlpRefHandlerSpecificationPkg::IAlpRefHandlerTool* itsIAlpRefHandlerTool;
    IEventLog* itsIEventLog;
    TimeMeasure* itsTimeMeasureCounter = nullptr;
    TimeMeasure* itsTimeMeasureDate = nullptr;
    TimeMeasure* itsTimeMeasureLed = nullptr;
    TimeMeasure* itsTimeMeasureLedRead = nullptr;
    TimeMeasure* itsTimeMeasureLedWrite = nullptr;
    ToolParameters itsToolParameters;

private:
    void resetMaintenanceAlarms();
};

} // namespace YarvDeviceManagerImplementationPkg
