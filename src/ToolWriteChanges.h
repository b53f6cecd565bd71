#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class OvikTool;

// What a whole Write of an entry leaves in the tool otherwise than the entry says: the
// image the Write makes of the entry, read back as a Read takes it, compared with the entry
// field by field, so that every rule of the Write (speeds brought into an accessory's
// range, the speed count's unused speed, the open crowfoot's mode and reverse, ...) is
// found. GUI thread only (the Write's conversions read the tool files and settings).
class ToolWriteChanges
{
public:
    // One field the Write sends otherwise than stored.
    struct Change
    {
        QString sLabel;
        // The title of the page that holds the field.
        QString sPage;
        QString sStored;
        QString sSent;
        // The pages hide the field now.
        bool bHidden = false;
        // Hidden, and the tool does not use the field at the speed count the Write sends:
        // listed with the rest, never on the message bar.
        bool bUnused = false;
    };

    // In the order of the tool's image; none for an entry without a tool type.
    static QList<Change> of(const OvikTool& entry);
    // One short line a change: the field, its page (hidden or not), both values.
    static QStringList sentences(const QList<Change>& changes);
    // The message bar's line of the changes the tool uses: the first rows with their pages
    // and the count of the others, pointing to the accessory page that gives them all
    // (bAccessoryPage), else every row with its values. Empty without such a change.
    static QString line(const QList<Change>& changes, bool bAccessoryPage);
};
