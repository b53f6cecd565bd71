#pragma once

#include "OMEvent.h"

#include <cstdint>
#include <string>

namespace YarvImageLoaderSpecificationPkg
{
class IYarvImageLoaderCallback;
}

namespace YarvImageLoaderImplementationPkg
{

enum YarvImageLoaderEventId : short
{
    evTerminate_id = 23801,
    evLoad_id = 23802,
    evLoadComplete_id = 23803,
};

class evTerminate : public OMEvent
{
public:
    evTerminate() { setId(evTerminate_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

class evLoad : public OMEvent
{
public:
    evLoad(const std::string& path, YarvImageLoaderSpecificationPkg::IYarvImageLoaderCallback* callback,
           uint8_t deviceAddress, uint8_t prepareLoad, uint8_t completeLoad)
        : path(path), callback(callback), deviceAddress(deviceAddress), prepareLoad(prepareLoad),
          completeLoad(completeLoad)
    {
        setId(evLoad_id);
    }
    bool isTypeOf(short id) const { return hasId(id); }

    std::string path;
    YarvImageLoaderSpecificationPkg::IYarvImageLoaderCallback* callback;
    uint8_t deviceAddress;
    uint8_t prepareLoad;
    uint8_t completeLoad;
};

class evLoadComplete : public OMEvent
{
public:
    evLoadComplete() { setId(evLoadComplete_id); }
    bool isTypeOf(short id) const { return hasId(id); }
};

} // namespace YarvImageLoaderImplementationPkg
