#pragma once

#include <string>
#include <vector>

// The pieces of an AT command line as the radio modules read them: parameters
// split at commas outside double quotes, quoted strings with \HH escapes, numbers
// and dotted IPv4 addresses. Stateless.
struct AtText
{
    // False on an unterminated double quote.
    static bool split(const std::string& text, std::vector<std::string>& params);
    // Decodes a quoted parameter in one pass, left to right; false when it is not
    // quoted, holds a raw control character or a bad escape, or exceeds maxBytes.
    static bool unquote(const std::string& param, size_t maxBytes, std::string& value);
    // The module's own spelling of a string: \, " and control characters as \HH.
    static std::string quote(const std::string& value);
    // A decimal integer with an optional minus sign, within [minimum, maximum].
    static bool number(const std::string& text, long minimum, long maximum, long& value);
    static bool ipv4(const std::string& text);
    static std::string toHex(const std::string& bytes);
    static bool fromHex(const std::string& text, std::string& bytes);
};
