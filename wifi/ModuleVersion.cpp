/*
 * Splits a version text into four numbers and packs their low bytes into one word; a missing or
 * non-numeric piece counts as 0.
 */
#include "ModuleVersion.h"

#include <QStringList>

namespace
{
uint32_t numberAt(const QStringList& pieces, int index)
{
    if (index >= pieces.size())
    {
        return 0;
    }
    bool bOk = false;
    const uint32_t value = pieces.at(index).toUInt(&bOk, 10);
    return bOk ? value : 0;
}
} // namespace

void ModuleVersion::parse(const QString& text)
{
    sText = text;
    const QStringList dashed = text.split('-', Qt::KeepEmptyParts);
    const QStringList dotted = dashed.first().split('.', Qt::KeepEmptyParts);
    major = numberAt(dotted, 0);
    minor = numberAt(dotted, 1);
    patch = numberAt(dotted, 2);
    build = dotted.size() > 3 ? numberAt(dotted, 3) : numberAt(dashed, 1);
    packed = (major << 24) | ((minor & 0xFFu) << 16) | ((patch & 0xFFu) << 8) | (build & 0xFFu);
}
