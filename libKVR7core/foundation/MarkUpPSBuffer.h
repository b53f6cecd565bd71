#pragma once

#include "PSBuffer.h"

#include <string>

// The mark-up text support: the object tree as line-oriented text, one block
// start "<name>", block end "</name>", identity line "__Ident : n" or
// attribute line "key : value" per line. A caller stores an object and takes
// the text (getBuffer), or hands a text over (setBuffer) and loads an object.
class MarkUpPSBuffer : public PSBuffer
{
public:
    // Root "DefaultName".
    MarkUpPSBuffer();
    explicit MarkUpPSBuffer(const std::string& rootName);

    // Stores the text; a first line "<name>" makes name the new root (the support becomes idle).
    void setBuffer(const std::string& newText);
    void setBufferText(const std::string& newText) override { setBuffer(newText); }

    bool isMarkUpSupport() const override { return true; }

protected:
    std::unique_ptr<MarkUpBuffer> newTree(const std::string& rootName) const override;
    bool parseLine(const std::string& line) override;
    void beginParse() override { identPending = false; }

private:
    // An identity line was just read: the next block start is that object's block.
    bool identPending = false;
};
