// A tool's configuration document as the program reads it: from a database row
// (OvikTool::unserialize of the text) and from a copied tool (the text parsed,
// then its "Configuration" element read), against the shipped tool types. Any
// text ends with a result; both roads give the same tool; and the document the
// tool stores loads into a tool that stores the same document again.
//
// With OVIK_FUZZ_SEED_DIR set, the start writes the document of each shipped
// tool type with its defaults there (fuzz/tool_document/make_seeds.sh).
#include "OvikTool.h"
#include "QtHarness.h"
#include "ToolTypeHarness.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace
{
// As the program stores a tool in its database.
QString storedText(OvikTool& tool)
{
    QDomDocument doc("Tool_Configuration_Doc");
    QDomElement root = doc.createElement("Configuration");
    doc.appendChild(root);
    if (!tool.serialize(root, doc))
        abort();
    return doc.toString(1);
}

void writeSeeds(const QString& folder)
{
    const QStringList types = fuzztool::shippedLoader().getToolTypeNames();
    for (int i = 0; i < types.size(); ++i)
    {
        OvikTool tool;
        tool.initDefault(types.at(i));
        tool.Tool_identifier = QString("Tool %1").arg(i + 1);
        tool.Last_modification = QDateTime(QDate(2024, 3, 4), QTime(5, 6, 7));
        QFile file(folder + QString("/shipped_type_%1.xml").arg(i + 1));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(storedText(tool).toUtf8()) < 0)
            abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    fuzzqt::makeScratch("tool_document");
    fuzztool::installShippedToolTypes(OVIK_TOOL_TYPE_SOURCES, fuzzqt::scratch() + "/toolconfig");
    const QByteArray seeds = qgetenv("OVIK_FUZZ_SEED_DIR");
    if (!seeds.isEmpty())
        writeSeeds(QString::fromLocal8Bit(seeds));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));

    OvikTool fromRow;
    const bool bRowRead = fromRow.unserialize(text);

    QDomDocument copied;
    OvikTool pasted;
    const bool bPasted =
        copied.setContent(text) && pasted.unserialize(copied.firstChildElement("Configuration"));
    if (bPasted != bRowRead)
        abort();

    const QString stored = storedText(fromRow);
    if (bPasted && storedText(pasted) != stored)
        abort();

    OvikTool back;
    const bool bBackRead = back.unserialize(stored);
    if ((bRowRead && !bBackRead) || storedText(back) != stored)
        abort();
    return 0;
}
