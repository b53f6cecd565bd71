#pragma once

#include <QRegExp>

// Fixed texts of the application shared by several classes, built once and read-only.
// The other shared constants live with their users lower down: the combo box looks in
// myComboBox, the path pieces and nibble texts in FileUtils, the database queries in
// DatabaseVersionChecker and the platform table in OvikUtils.
class ShellConstants
{
public:
    // Version text: optional capital letter, a first number of one to three digits 1 to
    // 9, up to three further numbers after a point, an optional "-dev" suffix with its
    // name and an optional "-rc" suffix with its number. Case-sensitive.
    static const QRegExp& versionPattern();
};
