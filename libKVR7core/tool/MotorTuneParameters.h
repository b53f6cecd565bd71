#pragma once

#include "RhpBinary.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// The tuning of a tool's motor angle sensor: electrical offset, pole pairs,
// delay and the 64-byte correction table. Every field is 0 after
// construction and after clear; the table is empty.
class MotorTuneParameters : public SerializableCompatiblePersistentItem
{
public:
    // Size of the motor tuning block, and of its correction table.
    static constexpr unsigned int kBlockSize = 84;
    static constexpr unsigned int kTableSize = 64;

    std::string getClassName() const override { return "MotorTuneParameters"; }
    void resetAttributes() override {}
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void clear();
    bool operator==(const MotorTuneParameters& other) const;
    bool operator!=(const MotorTuneParameters& other) const { return !(*this == other); }

    // The 84-byte block, least significant byte first.
    void toBlock(RhpBinary& block) const;
    // From a block of at least 84 bytes; the table takes the block's 64 table
    // bytes in place of what it held. A shorter block is refused (logged).
    bool setFromBlock(const RhpBinary& block);

    std::string dump() const;

    std::int32_t getAngleDelay() const { return angleDelay; }
    void setAngleDelay(std::int32_t v) { angleDelay = v; }
    RhpBinary& getCorrTable() { return corrTable; }
    const RhpBinary& getCorrTable() const { return corrTable; }
    void setCorrTable(const RhpBinary& v) { corrTable = v; }
    std::int32_t getCorrTableFormat() const { return corrTableFormat; }
    void setCorrTableFormat(std::int32_t v) { corrTableFormat = v; }
    std::int32_t getElectricalOffset() const { return electricalOffset; }
    void setElectricalOffset(std::int32_t v) { electricalOffset = v; }
    std::int32_t getMotorPolePairs() const { return motorPolePairs; }
    void setMotorPolePairs(std::int32_t v) { motorPolePairs = v; }
    std::int32_t getPsiM() const { return psiM; }
    void setPsiM(std::int32_t v) { psiM = v; }
    std::int32_t getPx2Check() const { return px2Check; }
    void setPx2Check(std::int32_t v) { px2Check = v; }
    std::int32_t getRevisionMajor() const { return revisionMajor; }
    void setRevisionMajor(std::int32_t v) { revisionMajor = v; }
    std::int32_t getRevisionMinor() const { return revisionMinor; }
    void setRevisionMinor(std::int32_t v) { revisionMinor = v; }

private:
    std::int32_t angleDelay = 0;
    RhpBinary corrTable;
    std::int32_t corrTableFormat = 0;
    std::int32_t electricalOffset = 0;
    std::int32_t motorPolePairs = 0;
    std::int32_t psiM = 0;
    std::int32_t px2Check = 0;
    std::int32_t revisionMajor = 0;
    std::int32_t revisionMinor = 0;
};
