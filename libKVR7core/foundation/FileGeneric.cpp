#include "FileGeneric.h"

void FileGeneric::setPath(const std::string& path)
{
    if (&path != &sPath)
        sPath = path;
}
