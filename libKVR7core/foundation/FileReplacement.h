#pragma once

#include <string>

class Directory;

// How replacing the whole content of a file ended.
enum class FileReplacement
{
    DONE,
    NO_FILE,      // the folder gave no temporary file
    OPEN_FAILED,  // the temporary file cannot be opened for writing
    WRITE_FAILED, // writing or closing the temporary file failed
    RENAME_FAILED // the temporary file cannot be renamed over the file
};

// Writes the text into a temporary file beside the folder's file of that name and
// renames it over that file, so that a failed write leaves the former content. The
// temporary file is removed on failure; its file object is dropped in every case.
FileReplacement replaceFileText(Directory& folder, const std::string& name, const std::string& text);
