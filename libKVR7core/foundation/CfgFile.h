#pragma once

#include "File.h"

#include <string>

// A configuration file of a tightening unit's configuration folder: the
// folder makes its configuration files of this type, so that a file of the
// same name made otherwise is told apart.
class CfgFile : public File
{
public:
    CfgFile(const std::string& name, const std::string& path) : File(name, path) {}
};
