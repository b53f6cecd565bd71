#pragma once

#include "Loggable.h"
#include "PSetFields.h"
#include "PSetLayout.h"

class ToolParameters;

// Shared virtual base of the step sections of a PSet frame: which version's
// layout and names they write with.
class PSetSectionBase : public virtual Loggable
{
public:
    ~PSetSectionBase() override = default;

    virtual const PSetStepVersion& stepVersion() const = 0;

protected:
    // The field writer of one operation on a step block, logging under source.
    PSetFields fields(unsigned char* block, const ToolParameters& tool, const char* source,
                      const char* operation) const
    {
        return PSetFields(*this, source, operation, block, tool, stepVersion().bTorqueCoefficient);
    }
};
