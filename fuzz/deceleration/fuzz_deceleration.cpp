// The deceleration table as the program reads it at start: any file loads or
// fails. For a text of printable ASCII lines (where a line is plainly what lies
// between line feeds) the table is checked against the lines themselves: a line
// is good when it has both columns of the header and a hexadecimal time that
// fits in the tool's 16 bits; the table answers the time of the last good line
// of each model (and 30 with the ramp-down off), answers no model without a
// good line, and the load succeeds exactly when every line up to the first
// empty one is good. A time above 16 bits is refused, never cut.
#include "OvikToolHost.h"
#include "QtHarness.h"
#include "ToolDeceleration.h"

#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

namespace
{
bool plainLines(const uint8_t* data, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        if (data[i] != '\n' && (data[i] < 0x20 || data[i] > 0x7E))
            return false;
    return true;
}

// The lines after the header up to the first empty one (or the end).
QStringList dataLines(const QStringList& lines)
{
    QStringList data;
    for (int i = 1; i < lines.size() && !lines.at(i).isEmpty(); ++i)
        data.append(lines.at(i));
    return data;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    fuzzqt::makeScratch("deceleration");
    // No tool type folder: a model the table does not hold is answered by none.
    OvikToolHost::setOverride(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzqt::scratch() + "/Unscrew Strategy Decelerations.csv";
    fuzzqt::writeFile(path, QByteArray(reinterpret_cast<const char*>(data), int(size)));
    ToolDeceleration table;
    const bool bLoaded = table.load(path);

    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), int(size));
    QStringList lines = text.split('\n');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    if (!plainLines(data, size) || lines.isEmpty() || lines.first().isEmpty())
        return 0;

    const QStringList header = lines.first().split(';');
    const int modelColumn = header.indexOf("Model");
    const int timeColumn = header.indexOf("Deceleration time");
    QMap<QString, quint32> expected;
    bool bAllGood = true;
    for (const QString& line : dataLines(lines))
    {
        const QStringList fields = line.split(';');
        bool ok = modelColumn >= 0 && modelColumn <= 0xFF && timeColumn >= 0 && timeColumn <= 0xFF &&
                  fields.size() > qMax(modelColumn, timeColumn);
        const quint32 time = ok ? fields.at(timeColumn).toUInt(&ok, 16) : 0;
        if (ok && time <= 0xFFFF)
            expected.insert(fields.at(modelColumn), time);
        else
            bAllGood = false;
    }
    if (bLoaded != bAllGood)
        abort();
    for (const QString& line : lines)
    {
        const QString model =
            line.section(';', modelColumn < 0 ? 0 : modelColumn, modelColumn < 0 ? 0 : modelColumn);
        quint16 on = 0;
        quint16 off = 0;
        const bool bOn = table.getAccelerationRampDownEnable(model, on);
        const bool bOff = table.getAccelerationRampDownDisable(model, off);
        if (bOn != expected.contains(model) || bOff != bOn ||
            (bOn && (on != expected.value(model) || off != 30)))
            abort();
    }
    return 0;
}
