#pragma once

#include "Loggable.h"

#include <string>

class Directory;

// The operating-system side of a Directory.
class APIOSDirectory : public Loggable
{
public:
    virtual ~APIOSDirectory() = default;

    // True when the folder can be entered.
    virtual bool changeDirectory(const std::string& path) = 0;
    // True when the folder was created or already exists.
    virtual bool makeDirectory(const std::string& fullPath) = 0;
    // The folder built from name, separator and parent path can be accessed.
    virtual bool exists(const std::string& name, const std::string& parentPath) = 0;
    virtual void scanDirectory(Directory& directory) = 0;
    // Adds a file object for each entry of the directory's folder; the count of
    // file objects added.
    virtual int loadFiles(Directory& directory) = 0;
    // The same for the entries whose name has the extension.
    virtual int loadFilesWithExtension(Directory& directory, const std::string& extension) = 0;
    virtual int loadFilesWithExtension(Directory& directory, const char* extension) = 0;
    virtual void scanPath(Directory& directory) = 0;
};
