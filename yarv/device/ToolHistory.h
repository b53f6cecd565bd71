#pragma once

#include "Loggable.h"

#include <string>

namespace YarvDeviceManagerImplementationPkg
{

// The signature and the parameter text of the last tool read in full, so that the
// same tool reconnecting needs only its dynamic parameters read.
class ToolHistory : public Loggable
{
public:
    ToolHistory() = default;

    std::string getLastSignature() const { return sLastSignature; }
    std::string getLastParameters() const { return sLastParameters; }
    void setLastToolData(const std::string& signature, const std::string& parameters)
    {
        sLastSignature = signature;
        sLastParameters = parameters;
    }
    void clearLastSignature() { sLastSignature.clear(); }
    // After a write to the tool: what was remembered no longer describes it.
    void forgetLastToolData()
    {
        sLastSignature.clear();
        sLastParameters.clear();
    }
    // Called when the history is handed out; keeps everything.
    void resetHistory() {}

private:
    std::string sLastSignature;
    std::string sLastParameters;
};

} // namespace YarvDeviceManagerImplementationPkg
