// The list of Writes that began and did not end, as a later run finds it in the user's data
// folder, then Writes beginning and ending on it. The input is the list file's bytes, then,
// behind a zero byte, the steps: each a byte that picks begin or end and the serial number
// (one the file names, or a new one) and a byte that picks the fingerprint noted with it.
// The file is also read here as its text is written: one tool a line behind "serial=", the
// fingerprint behind the first "\theld=" of the line, a later line of a serial number over
// an earlier one, every carriage return dropped as a text read drops it. After the file and
// after each step, every serial number answers as that reading of the file gives it, and as
// the steps so far make of the list.
#include "QtHarness.h"
#include "UnfinishedWrites.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace
{
QMap<QString, QString> listOf(QByteArray text)
{
    text.replace('\r', QByteArray());
    QMap<QString, QString> list;
    const QString sMark = QStringLiteral("\theld=");
    for (const QString& line : QString::fromUtf8(text).split('\n'))
    {
        if (!line.startsWith(QStringLiteral("serial=")))
            continue;
        const QString sRest = line.mid(7);
        const int iMark = sRest.indexOf(sMark);
        list.insert(iMark < 0 ? sRest : sRest.left(iMark),
                    iMark < 0 ? QString() : sRest.mid(iMark + sMark.size()));
    }
    return list;
}

// Every serial number of the model and the others asked about answers as the model says,
// and the file reads as the model.
void compare(const QMap<QString, QString>& model, const QStringList& asked)
{
    if (listOf(fuzzqt::readFile(UnfinishedWrites::filePath())) != model)
        abort();
    for (const QString& sSerial : asked + model.keys())
        if (UnfinishedWrites::isListed(sSerial) != model.contains(sSerial) ||
            UnfinishedWrites::heldBefore(sSerial) != model.value(sSerial))
            abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    fuzzqt::makeScratch("unfinished_writes", true);
    qputenv("XDG_DATA_HOME", fuzzqt::scratch().toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("Brevandel"));
    QCoreApplication::setApplicationName(QStringLiteral("O-Vik Config"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const int iSteps = input.indexOf('\0');
    const QByteArray file = iSteps < 0 ? input : input.left(iSteps);
    const QByteArray steps = iSteps < 0 ? QByteArray() : input.mid(iSteps + 1);
    QFile::remove(UnfinishedWrites::filePath());
    if (!file.isEmpty())
    {
        QDir().mkpath(UnfinishedWrites::folderPath());
        fuzzqt::writeFile(UnfinishedWrites::filePath(), file);
    }
    QMap<QString, QString> model = listOf(file);
    const QStringList fresh = {QStringLiteral("0a1b2c3d"), QString(), QStringLiteral("serial=x"),
                               QStringLiteral("00A1B2C3")};
    const QStringList helds = {QString(), QStringLiteral("9f86d081884c7d65"), QStringLiteral("a\theld=b")};
    compare(model, fresh);
    for (int i = 0; i + 1 < steps.size() && i < 64; i += 2)
    {
        const QStringList serials = model.keys() + fresh;
        const quint8 ucPick = quint8(steps.at(i));
        const QString sSerial = serials.at((ucPick >> 1) % serials.size());
        if (ucPick & 1)
        {
            if (!UnfinishedWrites::end(sSerial))
                abort();
            model.remove(sSerial);
        }
        else
        {
            const QString sHeld = helds.at(quint8(steps.at(i + 1)) % helds.size());
            if (!UnfinishedWrites::begin(sSerial, sHeld))
                abort();
            if (!model.contains(sSerial))
                model.insert(sSerial, sHeld);
        }
        compare(model, fresh);
    }
    return 0;
}
