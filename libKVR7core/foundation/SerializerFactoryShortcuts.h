#pragma once

#include <string>

class RhpBinary;

// Shortcuts to the registered SerializerFactory's readers of a binary block.
// Each empties its text output first and answers false when no factory is
// registered.
bool readClassNameFromBinary(const RhpBinary& block, std::string& className, unsigned& position, int& version,
                             bool peek);
bool readAttributeNameFromBinary(const RhpBinary& block, std::string& attributeName, unsigned& position,
                                 int& index, bool peek);
bool readRoleNameFromBinary(const RhpBinary& block, std::string& roleName, unsigned& position, int& count,
                            bool peek);
