#pragma once

#include "GenericSingleton.h"

#include <string>

class RhpBinary;
class Serializable;

// Converts whole objects to and from binary blocks and support texts. One
// process-wide instance: the first factory constructed registers itself until
// it is destroyed. Nothing in this program constructs one.
class SerializerFactory : public GenericSingleton<SerializerFactory>
{
public:
    // The registered factory, or null.
    static SerializerFactory* getInstance() { return GetInstance(); }

    virtual bool serializeToBinary(Serializable& object, RhpBinary& block, int mode,
                                   const std::string& rootName, const std::string& styleSheetName) = 0;
    virtual bool serializeToText(Serializable& object, std::string& text, int supportKind,
                                 const std::string& rootName, const std::string& styleSheetName) = 0;
    virtual bool unserializeFromBinary(Serializable& object, const unsigned char* data, unsigned length,
                                       int mode) = 0;
    // On success also gives the root and style-sheet names the text declared.
    virtual bool unserializeFromText(Serializable& object, const std::string& text, int supportKind,
                                     std::string& rootName, std::string& styleSheetName) = 0;

    // Reads the names stored in a binary block, from position on, which moves
    // past what was read; version receives the stored format version, and
    // peek leaves position where it was.
    virtual bool readClassName(const RhpBinary& block, std::string& className, unsigned& position,
                               int& version, bool peek) = 0;
    virtual bool readAttributeName(const RhpBinary& block, std::string& attributeName, unsigned& position,
                                   int& index, bool peek) = 0;
    virtual bool readRoleName(const RhpBinary& block, std::string& roleName, unsigned& position, int& count,
                              bool peek) = 0;
};
