/*
 * Folder listing, creation and access checks on top of the C run time's find, mkdir and access
 * calls. The loaders share one path: folderOf builds the folder text, listFolder walks its
 * entries, and addFiles asks the Directory for a file object for each name its filter accepts. No
 * state is kept between calls, so they can come in any order.
 */
#include "APIMSDirectory.h"

#include "CrtFileApi.h"
#include "Directory.h"
#include "File.h"
#include "FileSystemLog.h"
#include "TextHelpers.h"

#include <sys/stat.h>

#define FS_LOG(level, stream_expr) FILESYSTEM_LOG_IN(*this, "APIMSDirectory", __func__, level, stream_expr)

bool APIMSDirectory::changeDirectory(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           crtAccess(path.c_str(), CRT_ACCESS_READ) == 0;
}

bool APIMSDirectory::makeDirectory(const std::string& fullPath)
{
    if (crtMkdir(fullPath.c_str()) == 0)
        return true;
    // mkdir also fails when the folder is already there, so the check decides: an existing
    // readable folder counts as success.
    return changeDirectory(fullPath);
}

bool APIMSDirectory::exists(const std::string& name, const std::string& parentPath)
{
    // No separator is put between parent and name, so a non-empty parentPath must already end with
    // one.
    const std::string path = parentPath.empty() ? name + Directory::getSeparator() : parentPath + name;
    return crtAccess(path.c_str(), CRT_ACCESS_EXISTS) == 0;
}

std::string APIMSDirectory::folderOf(const Directory& directory)
{
    if (directory.getPath().empty())
        return directory.getName() + Directory::getSeparator();
    // Path "a/" and name "b" give "a/b" without a trailing separator; listFolder adds it before
    // the wildcard.
    return directory.getPath() + directory.getName();
}

bool APIMSDirectory::listFolder(const std::string& folder, const std::function<void(const char*)>& visit)
{
    // Tested first because a find handle of -1 does not tell an unreadable folder from one without
    // matches; past this point -1 means nothing to visit, which is still a success.
    if (!changeDirectory(folder))
        return false;
    std::string pattern = folder;
    if (pattern.empty() || pattern.back() != Directory::getSeparator())
        pattern += Directory::getSeparator();
    pattern += "*";
    CrtFindData data;
    const intptr_t handle = crtFindFirst(pattern.c_str(), &data);
    if (handle == -1)
        return true;
    do
        visit(data.name);
    while (crtFindNext(handle, &data) == 0);
    crtFindClose(handle);
    return true;
}

int APIMSDirectory::addFiles(Directory& directory, const std::function<bool(const char*)>& accept)
{
    int added = 0;
    const std::string folder = folderOf(directory);
    const bool listed = listFolder(folder,
                                   [&](const char* name)
                                   {
                                       // The filter runs first, so a refused name never reaches
                                       // newItsFile; a null result from newItsFile is not counted.
                                       if (accept(name) && directory.newItsFile(name))
                                           ++added;
                                   });
    if (!listed)
        FS_LOG(Loggable::WARNING, "can not list the folder " << folder);
    return added;
}

void APIMSDirectory::scanDirectory(Directory& directory)
{
    listFolder(folderOf(directory), [](const char*) {});
}

void APIMSDirectory::scanPath(Directory& directory)
{
    scanDirectory(directory);
}

int APIMSDirectory::loadFiles(Directory& directory)
{
    return addFiles(directory, [](const char*) { return true; });
}

int APIMSDirectory::loadFilesWithExtension(Directory& directory, const std::string& extension)
{
    return addFiles(directory, [&](const char* name) { return hasExtension(name, extension); });
}

int APIMSDirectory::loadFilesWithExtension(Directory& directory, const char* extension)
{
    // Building a std::string from a null pointer is undefined, so null ends here with no files
    // added.
    if (!extension)
        return 0;
    return loadFilesWithExtension(directory, std::string(extension));
}
