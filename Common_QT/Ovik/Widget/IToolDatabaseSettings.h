#pragma once

#include <QString>

// What the tool database needs of the application's settings: the name of the backup
// copy of the loaded database. The settings object above this library provides it and
// registers itself with ToolDatabase::setSettings.
class IToolDatabaseSettings
{
public:
    virtual ~IToolDatabaseSettings() = default;
    virtual QString getLastBackup() const = 0;
};
