#pragma once

#include "BTFrameMotorParameters.h"
#include "Loggable.h"

// Motor-parameters frame of API versions 32 to 36: a bare 120-byte block, the
// fields of offsets 0 to 107 then 12 zero bytes. Stateless. The later versions
// keep the same fields and carry more of the pulse-mode ones.
class BTFrameMotorParametersV32 : public BTFrameMotorParameters, public Loggable
{
public:
    ~BTFrameMotorParametersV32() override = default;

    // Replaces the content of aBuffer with the block; false (aBuffer untouched)
    // when a value is not finite.
    bool build(RhpBinary& aBuffer, const MotorParameters& params, const ToolParameters& tool) override;
    // 0, or 8 (record cleared) when the size is not the block's.
    int extract(const RhpBinary& aBuffer, MotorParameters& params, const ToolParameters& tool) override;

protected:
    struct Layout
    {
        const char* source;           // the class name the log lines carry
        unsigned int blockSize;       // bytes of the block
        unsigned int fieldsEnd;       // offset after the last field carried
        const char* sizeErrorMessage; // followed by the received size
    };

    bool buildBlock(const Layout& layout, RhpBinary& aBuffer, const MotorParameters& params,
                    const ToolParameters& tool);
    int extractBlock(const Layout& layout, const RhpBinary& aBuffer, MotorParameters& params,
                     const ToolParameters& tool);
};
