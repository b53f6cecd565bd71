#pragma once

#include <QString>

#include <memory>

class ToolSettings;

// The tool settings files as last read: every display of a tool asks for the factory
// values of its type, and reading one means deciphering and parsing the whole file. A
// file is read again as soon as the file read from is not the one read before: another
// file at the path (the program saves through a new file), a copy in the VirtualStore
// that now stands in for it, another size or change time, another pass phrase. A file
// changed less than the settle time before it was read is not kept, as a later change
// may then carry the same stamp; a file that cannot be read is never kept.
class ToolSettingsCache
{
public:
    // The settings of a file, read again only when it changed. Never null; safe from any thread.
    static std::shared_ptr<const ToolSettings> settingsOf(const QString& fileName);
    // 2 s by default, the coarsest stamps of a common file system; tests set 0 to keep a
    // file they just wrote.
    static void setSettleTime(qint64 iMilliseconds);
    static qint64 settleTime();
};
