#pragma once

#include "SerializableCompatiblePersistentItem.h"

// The spindle's settings of the Quenvard start and stop function; a program
// hands the time to its last tightening step when the function is enabled.
class QuenvardParameters : public SerializableCompatiblePersistentItem
{
public:
    std::string getClassName() const override { return "QuenvardParameters"; }
    void resetAttributes() override { *this = QuenvardParameters(); }

    bool getBQuenvardEnabled() const { return bQuenvardEnabled; }
    void setBQuenvardEnabled(bool v) { bQuenvardEnabled = v; }
    double getRQuenvardTime() const { return rQuenvardTime; }
    void setRQuenvardTime(double v) { rQuenvardTime = v; }

private:
    bool bQuenvardEnabled = false;
    double rQuenvardTime = 0.0;
};
