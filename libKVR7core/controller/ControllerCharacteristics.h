#pragma once

#include "Characteristics.h"
#include "IControllerCharacteristics.h"

#include <string>

// The controller characteristics service: the controller's record, a
// removable module's record and their merge, which every query reads.
// Registers itself as the IControllerCharacteristics instance when none is.
class ControllerCharacteristics : public IControllerCharacteristics
{
public:
    ControllerCharacteristics() = default;
    ~ControllerCharacteristics() override = default;

    std::string getClassName() const { return "ControllerCharacteristics"; }

    // Never null.
    Characteristics* getMergedCharacteristics() { return &mergedCharacteristics; }
    Characteristics* getZunoCharacteristics() { return &zunoCharacteristics; }

    int getUiNbMaxCurve() const override { return mergedCharacteristics.getUiNbMaxCurve(); }
    // An unset maximum (-1) answers 15, the step count of a controller
    // without a removable module.
    unsigned int getUiNbMaxStep() const override
    {
        const int nbMaxStep = mergedCharacteristics.getUiNbMaxStep();
        return nbMaxStep >= 0 ? static_cast<unsigned int>(nbMaxStep) : kDefaultNbMaxStep;
    }
    static const unsigned int kDefaultNbMaxStep = 15;
    int getUiNbMaxAAForBTTU() const { return mergedCharacteristics.getUiNbMaxAAForBTTU(); }
    int getUiNbMaxAAForCabledTU() const { return mergedCharacteristics.getUiNbMaxAAForCabledTU(); }
    int getUiNbMaxAAForOvikTU() const { return mergedCharacteristics.getUiNbMaxAAForOvikTU(); }
    int getUiNbMaxAPForOvikTU() const { return mergedCharacteristics.getUiNbMaxAPForOvikTU(); }
    int getUiNbMaxPsetForOvikTU() const { return mergedCharacteristics.getUiNbMaxPsetForOvikTU(); }

private:
    Characteristics controllerCharacteristics;
    Characteristics mergedCharacteristics;
    Characteristics zunoCharacteristics;
};
