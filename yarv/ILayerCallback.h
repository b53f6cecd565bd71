#pragma once

namespace YarvStackSpecificationPkg
{

// How a lower layer tells the layer above that it and everything below it ended.
class ILayerCallback
{
public:
    virtual ~ILayerCallback() = default;
    virtual void lowerLayersTerminated() = 0;
};

} // namespace YarvStackSpecificationPkg
