// An INI document from a file: any text parses into a tree whose keys can all
// be looked up; the tree writes out, and what it wrote parses and writes again.
// (Writing is lossy by design: text after ";" goes, names come back normalized,
// and an empty value written as "name=;" takes the next line as its value when
// read again.) The same text read as tool settings answers every setting.
#include "IniParser.h"
#include "ToolSettings.h"
#include "QtHarness.h"

#include <QCoreApplication>
#include <QString>
#include <QTextStream>
#include <cstdint>
#include <cstdlib>

namespace
{
QString written(const IniParser& doc)
{
    QString text;
    QTextStream out(&text);
    if (!doc.write(out))
        abort();
    out.flush();
    return text;
}

// A tool settings document filled from a text instead of its file.
class TextToolSettings : public ToolSettings
{
public:
    explicit TextToolSettings(QString text) : ToolSettings(QString())
    {
        QTextStream in(&text, QIODevice::ReadOnly);
        parse(in);
    }
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));

    IniParser doc;
    {
        QTextStream in(&text, QIODevice::ReadOnly);
        if (!doc.parse(in))
            abort();
    }
    QStringList keys;
    doc.collectKeys(keys);
    // Lookups only: the first section or property of a name hides later ones,
    // and a key with more than two parts is found by getValue alone.
    for (const QString& key : keys)
    {
        doc.contains(key);
        doc.getValue(key, QVariant());
    }
    doc.getVersion();

    QString first = written(doc);
    IniParser again;
    {
        QTextStream in(&first, QIODevice::ReadOnly);
        again.parse(in);
    }
    written(again);

    TextToolSettings settings(text);
    for (int i = 0; i < 41; ++i)
        settings.getParam(i);
    settings.getToolType();
    settings.getToolSerialNumber();
    return 0;
}
