#pragma once

#include "GenericSingleton.h"

#include <string>

// User-information handler. Looked up by its users, never registered in this program.
class IUsrInfoHandler : public GenericSingleton<IUsrInfoHandler>
{
public:
    ~IUsrInfoHandler() override = default;

    virtual void clearUsrInfo(int code, int tightUnitId, int spindleId) = 0;
    virtual void showUsrInfo(int code, int tightUnitId, int spindleId, int value, const std::string& text,
                             int duration) = 0;
};
