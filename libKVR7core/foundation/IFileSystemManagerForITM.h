#pragma once

#include "GenericSingleton.h"

#include <string>

class Directory;
class ITighteningCfgDirectory;

// Knows the configuration folders of the components. Nothing registers one in
// this program.
class IFileSystemManagerForITM : public GenericSingleton<IFileSystemManagerForITM>
{
public:
    // The folder that holds the configuration files of the named component,
    // or null; the folder stays the manager's.
    virtual Directory* getCfgDirectory(const std::string& sComponentName) = 0;
    // The controller's configuration folder, or null; the folder stays the manager's.
    // A manager that keeps none answers null.
    virtual Directory* getConfigurationDirectory() { return nullptr; }
    // The configuration folder of one tightening unit, or null; the folder
    // stays the manager's.
    virtual ITighteningCfgDirectory* getTighteningCfgDirectory(int evolutiveTUId) { return nullptr; }
    // The folder served to the web pages, or null; the folder stays the manager's.
    virtual Directory* getWebDirectory() { return nullptr; }
    // The folder shared by the units (-1: not tied to one unit), or null; the
    // folder stays the manager's.
    virtual ITighteningCfgDirectory* getSharedDirectory(int& tightUnitId) { return nullptr; }
};
