#pragma once

#include <cstddef>
#include <string>

// Fixed-width number and text formatting for frames and screens. Class-wide
// operations only.
class KVR7StringFormat
{
public:
    virtual ~KVR7StringFormat() = default;

    // vsnprintf into the buffer: at most size - 1 characters and a zero; the
    // result is the length of the complete output.
    static int formatToBuffer(char* buffer, size_t size, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    // Blanks in front up to width characters.
    static std::string padLeft(const std::string& text, unsigned int width);
    // Exactly width characters: the value zero-padded with as many of the
    // decimals as fit; width zeros when the number does not fit; empty for a
    // width of 0 or less.
    static std::string formatFixed(double value, unsigned int decimals, int width);
    // Leading zeros become blanks, keeping the last character and the zero
    // before a decimal point.
    static void leadingZerosToBlanks(std::string& text);
    // Replaces the first (or every) occurrence of the pattern; occurrences do
    // not overlap and a replacement is not searched again. An empty pattern
    // changes nothing.
    static void replace(std::string& text, const std::string& pattern, const std::string& replacement,
                        bool all);
};
