#pragma once

#include <cstddef>
#include <string>

// One attribute line of a mark-up block: key " : " value. The value is kept
// in its written form; the typed readers convert it. An empty value, or one
// that is not a number of the reader's kind and range, leaves their output
// unchanged.
class ParamLine
{
public:
    ParamLine(const std::string& key, bool value);
    // With escape, the text is encoded so that it holds no line feed.
    ParamLine(const std::string& key, const std::string& value, bool escape);
    ParamLine(const std::string& key, int value);
    ParamLine(const std::string& key, unsigned value);
    ParamLine(const std::string& key, double value);
    ParamLine(const std::string& key, long value);
    ParamLine(const std::string& key, unsigned short value);
    // From the slice [start, start + length) of a text line: the key is what
    // comes before the first " : ", the value what follows it. A slice without
    // " : " gives a line that no non-empty key finds.
    ParamLine(const std::string& text, std::size_t start, std::size_t length);

    const std::string& getKey() const { return key; }
    const std::string& getValue() const { return value; }
    bool hasKey(const std::string& k) const { return key == k; }

    // Appends key, " : ", value and a line feed.
    void write(std::string& text) const;

    // Only the exact text "true" reads as true.
    void readBool(bool& out) const;
    void readInt(int& out) const;
    void readUnsigned(unsigned& out) const;
    void readDouble(double& out) const;
    void readLong(long& out) const;
    void readShort(short& out) const;
    void readText(std::string& out) const;

    // The text form of a value without line feeds: a line feed becomes 0x07;
    // a 0x07 or ESC of the text is kept by an ESC in front of it.
    static std::string encodeText(const std::string& text);
    static std::string decodeText(const std::string& text);

    // The whole text as a decimal integer within [min, max], blanks around it
    // allowed: the test the integer readers make; out is left alone when false.
    static bool parseInteger(const std::string& text, long long min, long long max, long long& out);

private:
    std::string key;
    std::string value;
};
