#pragma once

#include "PersistentItem.h"
#include "RecordAccessors.h"
#include "Serializable.h"

#include <cstdint>
#include <string>

class CheckReport;
class RhpBinary;
class ToolParameters;

// How a tool with a tube nut reindexes its output: speed, torque, the two
// directions, the torque limitation forward and the movement limits. Has a
// file form of its own, converts into a cabled tool's step block and checks
// itself against the tool's reindexing limits.
class ReindexTubenutParam : public PersistentItem, public Serializable
{
public:
    static constexpr std::int32_t Enum_ROTATION_DIR_COUNTER_CLOCKWISE = 1;
    static constexpr std::int32_t Enum_REINDEXATION_DIR_BWD = 0;
    static constexpr std::int32_t Enum_REINDEXATION_DIR_FWD = 1;

    ReindexTubenutParam() = default;
    ReindexTubenutParam(const ReindexTubenutParam& other) = default;
    ReindexTubenutParam& operator=(const ReindexTubenutParam& other) = default;
    ~ReindexTubenutParam() override = default;

    int Load(PersistenceSupport& support, int mode) override;
    int Store(PersistenceSupport& support) override;
    void cleanUpRelations() override {}
    std::string getPersistentClassName() const override { return "ReindexTubenutParam"; }
    void newLink(const std::string&, const std::string&) override {}

    std::string getClassName() const override { return "ReindexTubenutParam"; }
    void resetAttributes() override { *this = ReindexTubenutParam(); }
    void reset() { resetAttributes(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // Every attribute to its default.
    void setDefaultValues() { *this = ReindexTubenutParam(); }

    // Appends the reindexing step block: 0, or 0x8000 for a byte order other
    // than 1 (big-endian) and 2 (little-endian), nothing appended then.
    int convert(const ToolParameters& tool, int byteOrder, bool withoutReindexationDir, RhpBinary* out) const;
    // One message per bound passed; 0x2000 without tool or report.
    unsigned short check(const ToolParameters* tool, CheckReport* report) const;

    // Doubles compared exactly.
    bool operator==(const ReindexTubenutParam& other) const;
    bool operator!=(const ReindexTubenutParam& other) const { return !(*this == other); }

    OVIK_VALUE_ACCESSORS(double, rIndexSpeed, RIndexSpeed)
    OVIK_VALUE_ACCESSORS(std::int32_t, tEnumIndexDirection, TEnumIndexDirection)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiIndexTorque, UiIndexTorque)
    OVIK_VALUE_ACCESSORS(std::int32_t, tReindexationDir, TReindexationDir)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiPercentageTorqueLimitationInFwdDir,
                         UiPercentageTorqueLimitationInFwdDir)
    OVIK_VALUE_ACCESSORS(double, rBackwardMovementLimitation, RBackwardMovementLimitation)
    OVIK_VALUE_ACCESSORS(double, rForwardMovementLimitation, RForwardMovementLimitation)

private:
    double rIndexSpeed = 20.0;
    std::int32_t tEnumIndexDirection = Enum_ROTATION_DIR_COUNTER_CLOCKWISE;
    std::uint32_t uiIndexTorque = 5;
    std::int32_t tReindexationDir = Enum_REINDEXATION_DIR_BWD;
    std::uint32_t uiPercentageTorqueLimitationInFwdDir = 10;
    double rBackwardMovementLimitation = 15.0;
    double rForwardMovementLimitation = 10.0;
};
