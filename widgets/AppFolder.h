#pragma once

#include <QString>

// The application folder (the executable's folder unless set otherwise) and the
// per-user VirtualStore that stands in for it where it is not writable, as Windows
// does for a protected folder: a write there goes to
// AppLocalDataLocation + "/VirtualStore" + the file's own path (without a drive), and a
// read looks there first.
class AppFolder
{
public:
    enum Access
    {
        ForRead,
        ForWrite
    };

    // Absolute, with "/" separators and no trailing separator.
    static QString path();
    // Points the application folder elsewhere (tests); an empty path restores the default.
    static void setPath(const QString& folder);

    static QString virtualStorePath();

    // Where a file of the application folder is really read or written. A relative path
    // is taken in the application folder; a path outside it comes back unchanged. A write
    // sent to the VirtualStore finds there the folder it has in the application folder.
    static QString resolve(const QString& filePath, Access access);

    // Where a file of the application folder is changed in place (a database, a settings
    // file): as resolve for a write, and a file that so far exists only in a folder that
    // refuses writes is first copied to its VirtualStore place, as Windows does on the
    // first write; the copy may be written whatever the rights of the original. Empty,
    // with a warning line, when that copy cannot be made.
    static QString resolveForUpdate(const QString& filePath);

    // The VirtualStore copy of a path inside the application folder, or an empty text.
    static QString virtualCopyOf(const QString& filePath);
};
