#pragma once

namespace AlpRefHandlerSpecificationPkg
{

class IAlpRefHandler
{
public:
    virtual ~IAlpRefHandler() = default;
};

} // namespace AlpRefHandlerSpecificationPkg
