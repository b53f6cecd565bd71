#include "FileReplacement.h"

#include "Directory.h"
#include "File.h"

#include <cstdio>

FileReplacement replaceFileText(Directory& folder, const std::string& name, const std::string& text)
{
    const std::string tmpName = name + ".tmp";
    File* file = folder.getOrNewItsFile(tmpName);
    if (!file)
        return FileReplacement::NO_FILE;
    const std::string tmpPath = folder.getFullPath() + tmpName;
    const std::string path = folder.getFullPath() + name;
    FileReplacement result = FileReplacement::DONE;
    int mode = 769;
    if (!file->open(mode))
        result = FileReplacement::OPEN_FAILED;
    else
    {
        if (file->write(text) != static_cast<int>(text.size()))
            result = FileReplacement::WRITE_FAILED;
        if (file->close() != 0 && result == FileReplacement::DONE)
            result = FileReplacement::WRITE_FAILED;
        if (result == FileReplacement::DONE && std::rename(tmpPath.c_str(), path.c_str()) != 0)
            result = FileReplacement::RENAME_FAILED;
        if (result != FileReplacement::DONE)
            std::remove(tmpPath.c_str());
    }
    folder.deleteItsFile(file);
    return result;
}
