#pragma once

#include <string>

// Anything that answers a name for itself, as a rule its class name.
class INamedElement
{
public:
    virtual ~INamedElement() = default;
    virtual std::string getName() const = 0;
};
