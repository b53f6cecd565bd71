#pragma once

#include "MaintenanceAlarm.h"
#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"
#include "TimeValue.h"

#include <cstdint>
#include <string>

// How much a tool has worked: its life counters, the warranty date and three
// maintenance alarms. Held by value by ToolParameters.
class ToolMaintenance : public SerializableCompatiblePersistentItem
{
public:
    static constexpr unsigned int kNbAlarms = 3;
    // Size of the block of alarm texts, 32 bytes per alarm.
    static constexpr unsigned int kAlarmTextsSize = 96;

    std::string getClassName() const override { return "ToolMaintenance"; }
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    // Every counter 0, warranty date 01/01/1970; the alarms are kept.
    void clear();

    // Alarm n for n up to 2, else null.
    MaintenanceAlarm* getItsMaintenanceAlarm(unsigned int n);
    const MaintenanceAlarm* getItsMaintenanceAlarm(unsigned int n) const;

    // Three texts of 32 bytes, each ending at its first zero byte. A block of
    // another size is refused (logged) and changes nothing.
    bool setAlarmTexts(const unsigned char* block, unsigned int size);

    std::string dump() const;

    TimeValue& getWarrantyDate() { return WarrantyDate; }
    const TimeValue& getWarrantyDate() const { return WarrantyDate; }
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiMaxNumberUpdates, UiMaxNumberUpdates)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiNumberOfPulses, UiNumberOfPulses)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiNumberOfTights, UiNumberOfTights)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiTorqueMaxCounter, UiTorqueMaxCounter)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiTorqueNominalCounter, UiTorqueNominalCounter)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiValidatedLifeTimeForAngleHead, UiValidatedLifeTimeForAngleHead)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiValidatedLifeTimeForElectricMotor,
                         UiValidatedLifeTimeForElectricMotor)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiValidatedLifeTimeForGearBox, UiValidatedLifeTimeForGearBox)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiValidatedLifeTimeForTorqueTransducer,
                         UiValidatedLifeTimeForTorqueTransducer)
    OVIK_VALUE_ACCESSORS(std::uint16_t, usConsumedLifeTimeForAngleHead, UsConsumedLifeTimeForAngleHead)
    OVIK_VALUE_ACCESSORS(std::uint16_t, usConsumedLifeTimeForElectricMotor,
                         UsConsumedLifeTimeForElectricMotor)
    OVIK_VALUE_ACCESSORS(std::uint16_t, usConsumedLifeTimeForGearBox, UsConsumedLifeTimeForGearBox)
    OVIK_VALUE_ACCESSORS(std::uint16_t, usConsumedLifeTimeForTorqueTransducer,
                         UsConsumedLifeTimeForTorqueTransducer)

private:
    TimeValue WarrantyDate;
    std::uint32_t uiMaxNumberUpdates = 0;
    std::uint32_t uiNumberOfPulses = 0;
    std::uint32_t uiNumberOfTights = 0;
    std::uint32_t uiTorqueMaxCounter = 0;
    std::uint32_t uiTorqueNominalCounter = 0;
    std::uint32_t uiValidatedLifeTimeForAngleHead = 0;
    std::uint32_t uiValidatedLifeTimeForElectricMotor = 0;
    std::uint32_t uiValidatedLifeTimeForGearBox = 0;
    std::uint32_t uiValidatedLifeTimeForTorqueTransducer = 0;
    std::uint16_t usConsumedLifeTimeForAngleHead = 0;
    std::uint16_t usConsumedLifeTimeForElectricMotor = 0;
    std::uint16_t usConsumedLifeTimeForGearBox = 0;
    std::uint16_t usConsumedLifeTimeForTorqueTransducer = 0;
    MaintenanceAlarm itsMaintenanceAlarm[kNbAlarms];
};
