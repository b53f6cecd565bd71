#pragma once

#include "IniElt.h"

// An INI document: the root of the element tree. Keys are "section/name"; names are
// looked up normalized (case-insensitive, space and "_" alike), first match wins.
class IniParser : public IniEltChild
{
public:
    IniParser() : IniEltChild(nullptr) {}

    int getType() const override { return 0; }

    // Appends the elements read from the stream; every line becomes some element.
    bool parse(QTextStream& in);

    QVariant getValue(const QString& key, const QVariant& defaultValue, QString* error = nullptr) const;
    bool contains(const QString& key) const;
    // Changes an existing property only; a missing key creates nothing.
    void setValue(const QString& key, const QVariant& value);
    QString getVersion() const;

    // False, with a log line, when the file cannot be opened.
    bool loadFile(const QString& path);
    // False when the file cannot be opened or the text cannot be written completely.
    bool saveFile(const QString& path) const;

    static int splitKey(const QString& key, QStringList& parts);

private:
    // The element a key names; namesBeyondSecond joins the parts after the section
    // into the property name instead of ignoring them.
    IniElt* findKey(const QString& key, bool namesBeyondSecond) const;
};
