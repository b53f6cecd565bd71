#pragma once

#include "FileGeneric.h"
#include "Loggable.h"
#include "OMProtected.h"

#include <list>
#include <string>

class APIMSDirectory;
class File;

// One folder: owns the File objects of its files (in order) and its adapter;
// links to sub-directories that it does not own. Destroying a directory
// unlinks it from its parent and clears the parent link of its
// sub-directories. The lock guards the file list (it is recursive: locked
// operations call each other); sub-directory links are not guarded.
class Directory : public FileGeneric, public Loggable
{
public:
    // Iteration over one of the lists, in order; hold lock() while iterating
    // the files when other threads may change them.
    template <class T> class ListRange
    {
    public:
        typedef typename std::list<T*>::const_iterator const_iterator;
        explicit ListRange(const std::list<T*>& list) : mList(list) {}
        const_iterator begin() const { return mList.begin(); }
        const_iterator end() const { return mList.end(); }

    private:
        const std::list<T*>& mList;
    };

    explicit Directory(const std::string& name);
    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;
    ~Directory() override;

    void setName(const std::string& name) override;
    void setPath(const std::string& path) override;
    void setTime(const TimeValue& time) override;

    // Files (nothing is created on disk).
    virtual File* newItsFile(const std::string& name);
    virtual File* getItsFile(const std::string& name) const;
    // The first file whose name contains the text.
    virtual File* findItsFile(const std::string& text) const;
    // The file of that name, created when missing; null when the directory is
    // above its limit and its oldest file cannot be erased.
    virtual File* getOrNewItsFile(const std::string& name);
    virtual bool hasFile(const std::string& name) const;
    bool hasFileContaining(const std::string& text) const;
    void addItsFile(File* file);
    virtual void deleteItsFile(File* file);
    void deleteAllFiles();
    virtual File* getOldestFile() const;
    virtual File* getNewestFile() const;
    // Erases the oldest file on disk and drops its object whatever the erase gave.
    virtual bool deleteOldestFile();
    int getFileCount() const;
    virtual ListRange<File> getFileIterator() const { return ListRange<File>(itsFile); }
    // Name and time stamp of each file on standard output.
    virtual void printFiles() const;
    // Only checks that no other file of this directory has the new name; when
    // none has, renames the file on disk and in the tree. True when the name
    // was taken (nothing renamed).
    virtual bool renameFile(File* file, const std::string& newName);

    // Sub-directories.
    virtual Directory* newItsSubDirectory(const std::string& name);
    virtual void addItsSubDirectory(Directory* directory);
    virtual void addItsSubDirectoryAndLoadDirAndFiles(Directory* directory);
    virtual Directory* getItsSubDirectory(const std::string& name) const;
    virtual bool hasSubDirectory(const std::string& name) const;
    void deleteItsSubDirectory(Directory* directory);
    virtual void renameSubDirectory(const std::string& oldName, const std::string& newName);
    virtual void renameItsSubDirectory(Directory* directory, const std::string& newName);
    virtual ListRange<Directory> getSubDirectoryIterator() const
    {
        return ListRange<Directory>(itsSubDirectory);
    }
    virtual void removeItsSubDirectory(Directory* directory);
    virtual void clearItsSubDirectory();
    virtual void linkSubDirectory(Directory* directory);
    virtual void unlinkSubDirectory(Directory* directory);
    virtual void unlinkAllSubDirectories();

    Directory* getItsParentDirectory() const { return itsParentDirectory; }
    // Unlinks this directory from its former parent.
    void setItsParentDirectory(Directory* parent);
    // Also links this directory into the new parent.
    void attachToParent(Directory* parent);
    void clearParent() { setItsParentDirectory(nullptr); }

    // Disk.
    virtual int loadFiles();
    virtual int loadFilesWithExtension(const std::string& extension);
    virtual void loadDirAndFiles();
    void scanPath();
    bool existsOnDisk() const;
    std::string getFullPath() const;

    int getMaxFiles() const { return iMaxFiles; }
    void setMaxFiles(int maxFiles) { iMaxFiles = maxFiles; }

    static void setSeparator(char separator);
    static char getSeparator();

    void lock() const { guard.lock(); }
    void unlock() const { guard.unlock(); }

    APIMSDirectory* getAdapter() const { return itsAdapter; }
    void deleteAdapter();

private:
    // The oldest or the newest file by time stamp.
    File* pickFile(bool newest) const;
    bool addSubDirectoryOnDisk(Directory* directory, const char* function);
    // The count less the file objects the limit dropped.
    int applyFileLimit(int count);
    // A sub-directory's files and sub-directories follow its new full path.
    void refreshChildPaths();

    OMProtected guard;
    int iMaxFiles = 0;
    APIMSDirectory* itsAdapter;
    std::list<File*> itsFile;
    Directory* itsParentDirectory = nullptr;
    std::list<Directory*> itsSubDirectory;
};
