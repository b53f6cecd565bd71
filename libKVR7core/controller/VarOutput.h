#pragma once

#include "Serializable.h"

#include <cstdint>
#include <string>

// A variable output of an IO device: the output element at a position that shows a
// data item of a tightening unit, with a behaviour and its time.
class VarOutput : public Serializable
{
public:
    static constexpr std::int32_t kDefaultDataId = 10000;

    VarOutput(std::int32_t position, const std::int32_t& dataId, std::int32_t tuId, double behaviourTime,
              const std::int32_t& behaviour)
        : iElementPosition(position), iTuId(tuId), rBehaviourTime(behaviourTime), tBehaviour(behaviour),
          tDataId(dataId)
    {
    }
    VarOutput(const VarOutput& other) = default;
    VarOutput& operator=(const VarOutput& other) = default;
    ~VarOutput() override = default;

    std::string getClassName() const override { return "VarOutput"; }
    // Data id back to 10000, everything else 0.
    void resetAttributes() override;
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // All five fields, the time exactly (a NaN equals nothing).
    bool operator==(const VarOutput& other) const;
    bool operator!=(const VarOutput& other) const { return !(*this == other); }

    std::int32_t getIElementPosition() const { return iElementPosition; }
    void setIElementPosition(std::int32_t v) { iElementPosition = v; }
    std::int32_t getITuId() const { return iTuId; }
    void setITuId(std::int32_t v) { iTuId = v; }
    double getRBehaviourTime() const { return rBehaviourTime; }
    void setRBehaviourTime(double v) { rBehaviourTime = v; }
    std::int32_t getTBehaviour() const { return tBehaviour; }
    void setTBehaviour(std::int32_t v) { tBehaviour = v; }
    std::int32_t getTDataId() const { return tDataId; }

private:
    std::int32_t iElementPosition;
    std::int32_t iTuId;
    double rBehaviourTime;
    std::int32_t tBehaviour;
    std::int32_t tDataId;
};
