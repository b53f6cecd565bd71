#pragma once

#include "Directory.h"

#include <string>

class File;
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
    virtual void releaseItsFile(PersistenceSupport* support) = 0;
    // A new configuration file of that name in this folder, or null.
    virtual File* newCfgFile(const std::string& name) = 0;
};
