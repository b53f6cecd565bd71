#pragma once

class RhpBinary;

// Interface of a component's configuration, exchanged as one binary block.
class IConfigurator
{
public:
    IConfigurator() = default;
    virtual ~IConfigurator() = default;

    virtual bool getConfiguration(RhpBinary& block) = 0;
    // Back to the default record.
    virtual void resetConfiguration() = 0;
    virtual bool setConfiguration(const RhpBinary& block) = 0;
};
