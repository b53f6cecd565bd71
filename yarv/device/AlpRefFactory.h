#pragma once

#include <string>

namespace AlpRefHandlerImplementationPkg
{

class AlpRef;

// Makes the reference object of a class text (or, when it is empty, of the name).
class AlpRefFactory
{
public:
    virtual ~AlpRefFactory() = default;
    // A new object that the caller owns; a plain AlpRef when nothing matches.
    AlpRef* createAlpRef(const std::string& name, const std::string& className) const;
};

} // namespace AlpRefHandlerImplementationPkg
