#pragma once

#include "CalibrationFactorsParameters.h"
#include "MeasurementControl.h"
#include "SerializableCompatiblePersistentItem.h"

// The per-spindle parameters of a cycle for one spindle; the program checks
// read its embedded measurement control.
class CycleParameterPerSpindle : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "CycleParameterPerSpindle"; }
    void resetAttributes() override { itsMeasurementControl.resetAttributes(); }

    // Never null.
    MeasurementControl* getItsMeasurementControl() { return &itsMeasurementControl; }
    const MeasurementControl* getItsMeasurementControl() const { return &itsMeasurementControl; }

    // Never null.
    CalibrationFactorsParameters* getItsCalibrationFactorsParameters()
    {
        return &itsCalibrationFactorsParameters;
    }
    const CalibrationFactorsParameters* getItsCalibrationFactorsParameters() const
    {
        return &itsCalibrationFactorsParameters;
    }

private:
    MeasurementControl itsMeasurementControl;
    CalibrationFactorsParameters itsCalibrationFactorsParameters;
};
