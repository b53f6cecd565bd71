#pragma once

#include "IFileSystemManagerForITM.h"

#include <string>

class Directory;

// The process-wide file-system manager of a test: one folder (or none) for
// every component, remembering the last component that asked.
class ConfigFolderManager : public IFileSystemManagerForITM
{
public:
    explicit ConfigFolderManager(Directory* d) : dir(d) {}
    Directory* getCfgDirectory(const std::string& name) override
    {
        asked = name;
        return dir;
    }
    Directory* dir;
    std::string asked;
};
