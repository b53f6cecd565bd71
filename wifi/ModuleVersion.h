#pragma once

#include <QString>

#include <cstdint>

// Firmware version of a radio module, such as 7.2.0-18; packed compares versions.
struct ModuleVersion
{
    QString sText;
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t patch = 0;
    uint32_t build = 0;
    uint32_t packed = 0;

    void parse(const QString& text);
};
