#pragma once

#include <QString>

// A path or other variable text as log lines show it: between double quotes, unescaped.
inline QString quotedText(const QString& text)
{
    return "\"" + text + "\"";
}
