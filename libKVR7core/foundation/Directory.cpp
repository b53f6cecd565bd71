#include "Directory.h"

#include "APIMSDirectory.h"
#include "CrtFileApi.h"
#include "File.h"
#include "FileSystemLog.h"
#include "OMResourceGuard.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#define FS_LOG(level, stream_expr) FILESYSTEM_LOG_IN(*this, "Directory", __func__, level, stream_expr)

namespace
{
std::atomic<char> g_separator{'/'};

bool isOlder(const TimeValue& a, const TimeValue& b)
{
    if (a.getSeconds() != b.getSeconds())
        return a.getSeconds() < b.getSeconds();
    return a.getNanoseconds() < b.getNanoseconds();
}
} // namespace

Directory::Directory(const std::string& name)
    : FileGeneric(name, std::string()), itsAdapter(new APIMSDirectory())
{
}

Directory::~Directory()
{
    deleteAllFiles();
    deleteAdapter();
    if (itsParentDirectory)
        itsParentDirectory->unlinkSubDirectory(this);
    itsParentDirectory = nullptr;
    clearItsSubDirectory();
}

void Directory::setName(const std::string& name)
{
    if (&name != &sName)
        sName = name;
}

void Directory::setPath(const std::string& path)
{
    FileGeneric::setPath(path);
}

void Directory::setTime(const TimeValue& time)
{
    if (&time != &timeStamp)
        timeStamp = time;
}

void Directory::setSeparator(char separator)
{
    g_separator = separator;
}

char Directory::getSeparator()
{
    return g_separator;
}

std::string Directory::getFullPath() const
{
    if (sPath.empty())
        return sName + getSeparator();
    return sPath + sName + getSeparator();
}

File* Directory::newItsFile(const std::string& name)
{
    if (name == "." || name == "..")
        return nullptr;
    if (name.empty())
    {
        FS_LOG(Loggable::ERROR, "Can not create a new file (" << name << ")");
        return nullptr;
    }
    OMResourceGuard<OMProtected> held(guard);
    if (getItsFile(name))
    {
        FS_LOG(Loggable::WARNING, "File already exists (" << name << ")");
        return nullptr;
    }
    File* file = new File(name, getFullPath());
    itsFile.push_back(file);
    return file;
}

File* Directory::getItsFile(const std::string& name) const
{
    OMResourceGuard<OMProtected> held(guard);
    for (File* file : itsFile)
    {
        if (file->getName() == name)
            return file;
    }
    return nullptr;
}

File* Directory::findItsFile(const std::string& text) const
{
    OMResourceGuard<OMProtected> held(guard);
    for (File* file : itsFile)
    {
        if (file->getName().find(text) != std::string::npos)
            return file;
    }
    return nullptr;
}

bool Directory::hasFile(const std::string& name) const
{
    return getItsFile(name) != nullptr;
}

bool Directory::hasFileContaining(const std::string& text) const
{
    return findItsFile(text) != nullptr;
}

File* Directory::getOrNewItsFile(const std::string& name)
{
    OMResourceGuard<OMProtected> held(guard);
    if (iMaxFiles != 0 && getFileCount() > iMaxFiles && !deleteOldestFile())
    {
        FS_LOG(Loggable::WARNING,
               "Max number of file in directory is reached ; unable to delete the oldest file");
        return nullptr;
    }
    File* file = getItsFile(name);
    return file ? file : newItsFile(name);
}

void Directory::addItsFile(File* file)
{
    if (!file)
        return;
    OMResourceGuard<OMProtected> held(guard);
    // Adding the same object twice would delete it twice.
    if (std::find(itsFile.begin(), itsFile.end(), file) == itsFile.end())
        itsFile.push_back(file);
}

void Directory::deleteItsFile(File* file)
{
    OMResourceGuard<OMProtected> held(guard);
    auto it = std::find(itsFile.begin(), itsFile.end(), file);
    // Only a file of this directory is destroyed here.
    if (it == itsFile.end())
        return;
    itsFile.erase(it);
    delete file;
}

void Directory::deleteAllFiles()
{
    OMResourceGuard<OMProtected> held(guard);
    while (!itsFile.empty())
        deleteItsFile(itsFile.front());
}

File* Directory::getOldestFile() const
{
    return pickFile(false);
}

File* Directory::getNewestFile() const
{
    return pickFile(true);
}

File* Directory::pickFile(bool newest) const
{
    OMResourceGuard<OMProtected> held(guard);
    File* picked = nullptr;
    for (File* file : itsFile)
    {
        // Strictly older or newer only: the first one wins ties.
        if (!picked || (newest ? isOlder(picked->getTime(), file->getTime())
                               : isOlder(file->getTime(), picked->getTime())))
            picked = file;
    }
    return picked;
}

bool Directory::deleteOldestFile()
{
    OMResourceGuard<OMProtected> held(guard);
    File* oldest = getOldestFile();
    if (!oldest)
        return false;
    const bool erased = oldest->Erase();
    deleteItsFile(oldest);
    return erased;
}

int Directory::getFileCount() const
{
    OMResourceGuard<OMProtected> held(guard);
    return static_cast<int>(itsFile.size());
}

void Directory::printFiles() const
{
    OMResourceGuard<OMProtected> held(guard);
    const unsigned layout = 0;
    for (const File* file : itsFile)
    {
        std::printf("%s\n%s\n", file->getName().c_str(), file->getTime().format(layout).c_str());
    }
    std::fflush(stdout);
}

bool Directory::renameFile(File* file, const std::string& newName)
{
    if (hasFile(newName))
    {
        FS_LOG(Loggable::WARNING, "Rename not allowed: another file uses already aNewFileName");
        return true;
    }
    if (!file || newName.empty())
        return false;
    const std::string oldPath = file->getPath() + file->getName();
    const std::string newPath = file->getPath() + newName;
    if (crtRename(oldPath.c_str(), newPath.c_str()) == 0)
        file->setName(newName);
    else
        FS_LOG(Loggable::ERROR, "Can not rename " << oldPath);
    return false;
}

bool Directory::addSubDirectoryOnDisk(Directory* directory, const char* function)
{
    if (!directory)
        return false;
    const std::string fullPath = getFullPath();
    if (!itsAdapter || !itsAdapter->makeDirectory(fullPath + directory->getName()))
    {
        FILESYSTEM_LOG_IN(*this, "Directory", function, Loggable::WARNING,
                          "can not add subdirectory" << directory->getName());
        return false;
    }
    directory->attachToParent(this);
    directory->setPath(fullPath);
    return true;
}

Directory* Directory::newItsSubDirectory(const std::string& name)
{
    if (getItsSubDirectory(name))
    {
        FS_LOG(Loggable::WARNING, "Directory already exists");
        return nullptr;
    }
    if (name.empty())
    {
        FS_LOG(Loggable::ERROR, "Imposible to create a new directory");
        return nullptr;
    }
    if (!itsAdapter || !itsAdapter->makeDirectory(getFullPath() + name))
        return nullptr;
    Directory* directory = new Directory(name);
    directory->attachToParent(this);
    directory->setPath(getFullPath());
    return directory;
}

void Directory::addItsSubDirectory(Directory* directory)
{
    addSubDirectoryOnDisk(directory, "addItsSubDirectory");
}

void Directory::addItsSubDirectoryAndLoadDirAndFiles(Directory* directory)
{
    if (!addSubDirectoryOnDisk(directory, "addItsSubDirectoryAndLoadDirAndFiles"))
        return;
    directory->loadDirAndFiles();
    directory->loadFiles();
}

Directory* Directory::getItsSubDirectory(const std::string& name) const
{
    for (Directory* directory : itsSubDirectory)
    {
        if (directory->getName() == name)
            return directory;
    }
    return nullptr;
}

bool Directory::hasSubDirectory(const std::string& name) const
{
    return getItsSubDirectory(name) != nullptr;
}

void Directory::deleteItsSubDirectory(Directory* directory)
{
    OMResourceGuard<OMProtected> held(guard);
    if (!directory ||
        std::find(itsSubDirectory.begin(), itsSubDirectory.end(), directory) == itsSubDirectory.end())
        return;
    unlinkSubDirectory(directory);
    directory->itsParentDirectory = nullptr;
    delete directory;
}

void Directory::renameSubDirectory(const std::string& oldName, const std::string& newName)
{
    Directory* directory = getItsSubDirectory(oldName);
    if (!directory || hasSubDirectory(newName))
    {
        FS_LOG(Loggable::WARNING, "Rename not allowed: no directory has " << oldName << " name");
        return;
    }
    renameItsSubDirectory(directory, newName);
}

void Directory::renameItsSubDirectory(Directory* directory, const std::string& newName)
{
    if (!directory)
        return;
    if (hasSubDirectory(newName))
    {
        FS_LOG(Loggable::WARNING, "Rename not allowed: another directory already uses" << newName);
        return;
    }
    const std::string oldFolder = APIMSDirectory::folderOf(*directory);
    const std::string& path = directory->getPath();
    const std::string newFolder = path.empty() ? newName + getSeparator() : path + newName;
    if (crtRename(oldFolder.c_str(), newFolder.c_str()) != 0)
    {
        FS_LOG(Loggable::ERROR, "Can not rename " << oldFolder);
        return;
    }
    directory->setName(newName);
    directory->refreshChildPaths();
}

void Directory::refreshChildPaths()
{
    const std::string fullPath = getFullPath();
    {
        OMResourceGuard<OMProtected> held(guard);
        for (File* file : itsFile)
            file->setPath(fullPath);
    }
    for (Directory* directory : itsSubDirectory)
    {
        directory->setPath(fullPath);
        directory->refreshChildPaths();
    }
}

void Directory::removeItsSubDirectory(Directory* directory)
{
    if (!directory)
        return;
    if (directory->itsParentDirectory == this)
        directory->itsParentDirectory = nullptr;
    unlinkSubDirectory(directory);
}

void Directory::clearItsSubDirectory()
{
    for (Directory* directory : itsSubDirectory)
    {
        if (directory->itsParentDirectory == this)
            directory->itsParentDirectory = nullptr;
    }
    unlinkAllSubDirectories();
}

void Directory::linkSubDirectory(Directory* directory)
{
    if (directory && directory != this &&
        std::find(itsSubDirectory.begin(), itsSubDirectory.end(), directory) == itsSubDirectory.end())
        itsSubDirectory.push_back(directory);
}

void Directory::unlinkSubDirectory(Directory* directory)
{
    itsSubDirectory.remove(directory);
}

void Directory::unlinkAllSubDirectories()
{
    itsSubDirectory.clear();
}

void Directory::setItsParentDirectory(Directory* parent)
{
    if (itsParentDirectory && itsParentDirectory != parent)
        itsParentDirectory->unlinkSubDirectory(this);
    itsParentDirectory = parent;
}

void Directory::attachToParent(Directory* parent)
{
    if (parent)
        parent->linkSubDirectory(this);
    setItsParentDirectory(parent);
}

int Directory::applyFileLimit(int count)
{
    if (iMaxFiles == 0)
        return count;
    OMResourceGuard<OMProtected> held(guard);
    while (getFileCount() > iMaxFiles)
    {
        deleteOldestFile();
        --count;
    }
    return std::max(count, 0);
}

int Directory::loadFiles()
{
    if (!itsAdapter)
        return 0;
    return applyFileLimit(itsAdapter->loadFiles(*this));
}

int Directory::loadFilesWithExtension(const std::string& extension)
{
    if (!itsAdapter)
        return 0;
    return applyFileLimit(itsAdapter->loadFilesWithExtension(*this, extension));
}

void Directory::loadDirAndFiles()
{
    if (itsAdapter)
        itsAdapter->scanDirectory(*this);
}

void Directory::scanPath()
{
    if (itsAdapter)
        itsAdapter->scanPath(*this);
}

bool Directory::existsOnDisk() const
{
    return itsAdapter && itsAdapter->exists(sName, sPath);
}

void Directory::deleteAdapter()
{
    delete itsAdapter;
    itsAdapter = nullptr;
}
