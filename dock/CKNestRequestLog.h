#pragma once

#include "Enum_DeviceRwResult.h"

#include <QDebug>

// The end line of a dock request in its common form ("<request> : ok" or
// "<request> : error: <result>"); the result passed on.
template <typename Result> Result endRequest(const char* pcRequest, int iResult)
{
    if (iResult == 0)
    {
        qDebug().noquote() << pcRequest << ": ok";
    }
    else
    {
        qDebug().noquote() << pcRequest << ": error: " << iResult;
    }
    return static_cast<Result>(iResult);
}

// A request in its common form: begin line, one call of the tool side (a failure
// without one), end line; the call's result.
template <typename Lib, typename Call>
Enum_DeviceRwResult commonRequest(Lib* pLib, const char* pcRequest, Call call)
{
    qDebug().noquote() << pcRequest;
    const int iResult = pLib != nullptr ? call(pLib) : DEVICE_RW_ERROR;
    return endRequest<Enum_DeviceRwResult>(pcRequest, iResult);
}
