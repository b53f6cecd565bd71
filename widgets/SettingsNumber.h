#pragma once

class QVariant;

// A number a settings file gives as text: the decimal number of the text, blanks around it
// allowed, and 0 when the text is no number or none an int holds (the variant's own
// conversion would take such a text modulo 2^32). A value that is no text converts as the
// variant does (a default, an invalid value as 0).
class SettingsNumber
{
public:
    static int toInt(const QVariant& value);
};
