#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <ftw.h>
#include <sys/stat.h>

// The temporary folder: TMPDIR when set, else /tmp.
inline std::string temporaryRoot()
{
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
}

// A real folder in the temporary folder for one test, removed with its content (links
// are removed, never followed). path() is empty when the folder could not be made.
class TempFolder
{
public:
    explicit TempFolder(const std::string& prefix = "ovik", const std::string& root = temporaryRoot())
    {
        std::string pattern = root + "/" + prefix + "XXXXXX";
        if (mkdtemp(&pattern[0]))
            folder = pattern;
    }
    ~TempFolder()
    {
        if (!folder.empty())
            nftw(folder.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Without a final separator.
    const std::string& path() const { return folder; }
    std::string path(const std::string& relative) const { return folder + "/" + relative; }

private:
    static int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

    std::string folder;
};
