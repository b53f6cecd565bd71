#pragma once

#include "PSBuffer.h"
#include "XMLHeader.h"
#include "XSLRef.h"

#include <string>

// The XML support: the object tree of the mark-up support written as an XML
// document, one element per line, after a declaration line and an optional
// style-sheet line; read back by its own line reader. Texts are stored with
// "&", "<" and ">" as entities.
class XMLMarkUpPSBuffer : public PSBuffer
{
public:
    // Root "XMLFile".
    XMLMarkUpPSBuffer();

    void getString(const std::string& key, std::string& value) override;
    void putString(const std::string& key, const std::string& value) override;
    bool hasAttribute(const std::string& key) override { return false; }
    std::string getStyleSheetName() const override { return styleSheet.getName(); }
    void setStyleSheetName(const std::string& name) override { styleSheet.setName(name); }
    bool isXMLSupport() const override { return true; }

    // Stores the text; a first line "<...>" gives an empty tree rooted "XMLFile"
    // (the document declares its root when it is read).
    void setBuffer(const std::string& newText);
    void setBufferText(const std::string& newText) override { setBuffer(newText); }
    virtual void assignFromText(const std::string& newText) { setBuffer(newText); }

    XSLRef& getXSLRef() { return styleSheet; }

    static std::string encodeEntities(const std::string& text);
    static std::string decodeEntities(const std::string& text);

protected:
    std::unique_ptr<MarkUpBuffer> newTree(const std::string& rootName) const override;
    bool parseLine(const std::string& line) override;
    void beginParse() override;
    bool needsLineAfterParse() const override { return false; }
    Block* newChildBlock(IdentLine& line, const std::string& name, bool role) override;
    void writeDocument(std::string& out) const override;
    std::string rootNameAfterStore() const override { return "XMLFile"; }

private:
    // One element "<name attribute="value" ...>" not in an attribute.
    bool readElement(const std::string& element);
    // Logs the reader's message and answers false.
    bool fail(int line, const char* message) const;

    bool inAttribute = false;
    bool identJustRead = false;
    bool expectText = false;
    std::string attributeName;
    XMLHeader header;
    XSLRef styleSheet;
};
