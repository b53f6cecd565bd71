// The tool configuration document: any text, enciphered as the build does
// into a ".acf" file of a tool type folder, is read back by the tool settings
// reader with the values a plain INI read of the text gives, answers every
// setting, and is listed by the tool type loader under its file and its code.
#include "IniParser.h"
#include "QtHarness.h"
#include "ToolSettings.h"
#include "ToolTypeLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTextStream>
#include <cstdint>
#include <cstdlib>

using fuzzqt::removeScratch;
using fuzzqt::scratch;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    fuzzqt::makeScratch("toolconfig");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QString folder = scratch() + "/toolconfig";
    QDir().mkpath(folder);
    const QString path = folder + "/OVK-F 1 - 00 000 000 00_V2.acf";
    {
        BasicCrypt crypt = ToolSettings::makeCrypt();
        QString plain = text;
        crypt.writeCryptFile(path, plain);
        if (crypt.errorCode() != CryptEngine::CryptOk)
            abort();
    }

    IniParser plain;
    {
        QTextStream in(&text, QIODevice::ReadOnly);
        plain.parse(in);
    }
    const ToolSettings settings(path);
    if (!settings.getDataReadResult())
        abort();
    QStringList keys;
    plain.collectKeys(keys);
    for (const QString& key : keys)
    {
        if (settings.getValue(key, QVariant()) != plain.getValue(key, QVariant()))
            abort();
    }
    for (int i = 0; i <= 40; ++i)
        settings.getParam(i);
    const QString code = settings.getToolType();

    ToolTypeLoader loader;
    loader.loadToolListFromPath(folder);
    const QString listed = QFileInfo(path).absoluteFilePath();
    if (loader.getToolTypeNames() != QStringList{"OVK-F 1 - 00 000 000 00"} ||
        loader.getToolFilePath("OVK-F 1") != listed || loader.getToolFilePathFromType(code) != listed)
        abort();

    removeScratch();
    return 0;
}
