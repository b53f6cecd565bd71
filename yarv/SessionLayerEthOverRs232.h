#pragma once

#include "IYarvEthOverRs232Connection.h"
#include "SessionLayerEth.h"

namespace YarvStackImplementationPkg
{

// The session layer of the serial dock; it knows its transport only to be found again.
class SessionLayerEthOverRs232 : public SessionLayerEth
{
public:
    explicit SessionLayerEthOverRs232(IEventLog* eventLog) : SessionLayerEth(eventLog) {}

    void setConnection(YarvStackSpecificationPkg::IYarvEthOverRs232Connection* connection)
    {
        mConnection = connection;
    }
    YarvStackSpecificationPkg::IYarvEthOverRs232Connection* getConnection() const { return mConnection; }

protected:
    void printLine(const char* ethText, const char* overRs232Text) override;
    void onToolFound() override;
    const char* toolSearchFailureText() const override
    {
        return "[SessionLayerEthOverRs232] ToolSearch state - Device Connection Failed";
    }

private:
    YarvStackSpecificationPkg::IYarvEthOverRs232Connection* mConnection = nullptr;
};

} // namespace YarvStackImplementationPkg
