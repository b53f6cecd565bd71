#pragma once

#include "APIOSDirectory.h"

#include <functional>

// The directory calls of the C run time. Folders are always listed by their
// own path: the process's current directory is never changed, since that would
// move the relative paths of every thread.
class APIMSDirectory : public APIOSDirectory
{
public:
    bool changeDirectory(const std::string& path) override;
    bool makeDirectory(const std::string& fullPath) override;
    bool exists(const std::string& name, const std::string& parentPath) override;
    void scanDirectory(Directory& directory) override;
    int loadFiles(Directory& directory) override;
    int loadFilesWithExtension(Directory& directory, const std::string& extension) override;
    int loadFilesWithExtension(Directory& directory, const char* extension) override;
    void scanPath(Directory& directory) override;

    // The folder of a directory: its name followed by the separator when its
    // path is empty, else its path followed by its name.
    static std::string folderOf(const Directory& directory);

private:
    // Calls visit for each entry name of the folder, in listing order; false
    // when the folder cannot be listed.
    bool listFolder(const std::string& folder, const std::function<void(const char*)>& visit);
    int addFiles(Directory& directory, const std::function<bool(const char*)>& accept);
};
