#pragma once

#include "Directory.h"

#include <string>

class CfgFile;
class PersistenceSupport;

// The configuration folder of one tightening unit: its files, and its
// persistence supports by name, used between lock and unlock. A support
// handed out is given back with releaseItsFile, which writes what was stored
// into it.
class ITighteningCfgDirectory : public Directory
{
public:
    explicit ITighteningCfgDirectory(const std::string& path) : Directory(path) {}

    // Null when the item cannot be had.
    virtual PersistenceSupport* getSupport(const std::string& name) = 0;
    // The support of a status item of that name (kept apart from the
    // configuration), or null.
    virtual PersistenceSupport* getStatusSupport(const std::string& name) = 0;
    virtual void releaseItsFile(PersistenceSupport* support) = 0;
    // A new configuration file of that name in this folder, or null.
    virtual CfgFile* newCfgFile(const std::string& name) = 0;
};
