#pragma once

#include "IConfigurator.h"

#include <string>

// A configurator whose record also travels as mark-up text.
class IConfiguratorUsingMarkup : public virtual IConfigurator
{
public:
    ~IConfiguratorUsingMarkup() override = default;

    virtual bool getConfigurationText(std::string& text) = 0;
    virtual bool setConfigurationText(const std::string& text) = 0;
    virtual bool applyConfigurationText(const std::string& text) { return false; }
};
