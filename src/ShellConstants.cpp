/*
 * Hands out one shared regular expression for version texts, built on the first call and reused
 * afterwards.
 */
#include "ShellConstants.h"

const QRegExp& ShellConstants::versionPattern()
{
    static const QRegExp pattern("([A-Z]?)([1-9]{1,3})(\\.[0-9]{1,3})?(\\.[0-9]{1,3})?(\\.[0-9]{1,3})?(-dev(["
                                 "a-zA-Z_\\-]+))?(-rc([1-9]{1,3}))?",
                                 Qt::CaseSensitive, QRegExp::RegExp);
    return pattern;
}
