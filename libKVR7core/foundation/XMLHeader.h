/*
 * Holds the three values of the XML declaration, with defaults that declare version 1.0, UTF-8 and
 * standalone yes.
 */
#pragma once

#include <string>

// The declaration line of an XML document.
class XMLHeader
{
public:
    virtual ~XMLHeader() = default;

    // <?xml version="..." encoding="..." standalone="yes|no" ?>
    std::string getText() const;

    bool isStandalone() const { return standalone; }
    void setStandalone(bool b) { standalone = b; }
    const std::string& getEncoding() const { return encoding; }
    // Changes the declared name only; no text is converted here.
    void setEncoding(const std::string& e) { encoding = e; }
    const std::string& getVersion() const { return version; }
    void setVersion(const std::string& v) { version = v; }

private:
    bool standalone = true;
    std::string encoding = "UTF-8";
    std::string version = "1.0";
};
