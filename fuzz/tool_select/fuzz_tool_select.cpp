// The Read's search for the entries of a docked tool in the tool database: the entries of
// its model and serial number, else those of its model without one, and the entries of
// other models with its serial number. The database's query and the stream reading of each
// document only pass over entries to save reading them; here every stored document is read
// whole, and the search must give exactly the entries that reading admits, in the list's
// order. The input is pieces parted by zero bytes: the tool's base name, its serial
// number, then up to twelve stored documents, an empty piece none (fuzz/tool_select/
// make_seeds.py). The byte 1 and a number in place of the name or the serial number take
// the type or the serial number of the stored document of that number (modulo their count;
// the number is no zero byte).
#include "DatabaseHarness.h"
#include "OvikTool.h"
#include "QtHarness.h"
#include "ToolDatabase.h"
#include "ToolSelectDialog.h"
#include "ToolTypeHarness.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace
{
// The model of a tool type or base name: what comes before the first " - ".
QString model(const QString& sName)
{
    const int iAt = sName.indexOf(" - ");
    return iAt < 0 ? sName : sName.left(iAt);
}

struct Stored
{
    QString sId;
    bool bReadable;
    QString sType;
    QString sSerial;
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    fuzzqt::makeScratch("tool_select", true);
    fuzztool::installShippedToolTypes(OVIK_TOOL_TYPE_SOURCES, fuzzqt::scratch() + "/toolconfig");
    fuzzdb::openDatabase(fuzzqt::scratch() + "/database.db", OVIK_EMPTY_DATABASE_SQL);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> pieces = QByteArray(reinterpret_cast<const char*>(data), int(size)).split('\0');
    if (pieces.size() < 2)
        return 0;
    QString sBase = QString::fromUtf8(pieces.at(0));
    QString sSerial = QString::fromUtf8(pieces.at(1));
    ToolDatabase* pDb = ToolDatabase::Instance();
    // An empty piece is no document: the database keeps none.
    QList<QPair<QString, QString>> documents;
    for (int i = 2; i < pieces.size() && documents.size() < 12; ++i)
        if (!pieces.at(i).isEmpty())
            documents.append({QString("T%1").arg(i - 2), QString::fromUtf8(pieces.at(i))});
    fuzzdb::storeOnly(documents);
    QList<Stored> stored;
    for (const QPair<QString, QString>& document : documents)
    {
        const QString& sId = document.first;
        OvikTool tool;
        const bool bReadable = tool.unserialize(document.second);
        stored << Stored{sId, bReadable, tool.Tool_type, tool.Tool_serial_number};
    }
    // A piece of the byte 1 and a number names the type or the serial number of that
    // stored document, as its reading gives it: the search then looks for what a document holds.
    const auto named = [&stored](const QByteArray& piece, bool bType, QString& sText)
    {
        if (piece.size() == 2 && piece.at(0) == '\x01' && !stored.isEmpty())
        {
            const Stored& s = stored.at(quint8(piece.at(1)) % stored.size());
            sText = bType ? s.sType : s.sSerial;
        }
    };
    named(pieces.at(0), true, sBase);
    named(pieces.at(1), false, sSerial);
    const QStringList lstOrder = pDb->getToolListID();
    if (lstOrder.size() != stored.size())
        abort();
    const auto byId = [&stored](const QString& sId) -> const Stored&
    {
        for (const Stored& s : stored)
            if (s.sId == sId)
                return s;
        abort();
    };

    // The candidates: the model's entries of the serial number, else the model's entries
    // without one; then the other models' entries of the serial number (none for an empty one).
    const QString sModel = model(sBase);
    QStringList expected;
    for (const QString& sId : lstOrder)
        if (byId(sId).bReadable && model(byId(sId).sType) == sModel && byId(sId).sSerial == sSerial)
            expected << sId;
    if (expected.isEmpty())
        for (const QString& sId : lstOrder)
            if (byId(sId).bReadable && model(byId(sId).sType) == sModel && byId(sId).sSerial.isEmpty())
                expected << sId;
    QList<std::pair<QString, QString>> expectedOthers;
    for (const QString& sId : lstOrder)
        if (!sSerial.isEmpty() && byId(sId).bReadable && model(byId(sId).sType) != sModel &&
            byId(sId).sSerial == sSerial)
            expectedOthers.append({sId, byId(sId).sType});

    if (ToolSelectDialog::findCandidates(sBase, sSerial) != expected ||
        ToolSelectDialog::findOtherModelsOfSerialNumber(sBase, sSerial) != expectedOthers)
        abort();
    return 0;
}
