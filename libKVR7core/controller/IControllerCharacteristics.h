#pragma once

#include "GenericSingleton.h"

// The process-wide controller characteristics service, as the model asks it.
// Its instance is the first ControllerCharacteristics constructed, or null.
class IControllerCharacteristics : public GenericSingleton<IControllerCharacteristics>
{
public:
    ~IControllerCharacteristics() override = default;

    // Maximum number of curves kept (-1 unset), from the merged characteristics.
    virtual int getUiNbMaxCurve() const = 0;
    // Maximum number of steps of a spindle program, from the merged
    // characteristics.
    virtual unsigned int getUiNbMaxStep() const = 0;
};
