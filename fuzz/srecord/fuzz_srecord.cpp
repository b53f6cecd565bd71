// The S-record import of a tool's configuration image: any file is read into
// the image or refused with the image unchanged. An image read is exported;
// that export reads into a fresh image whose export is the same text. The
// values derived from an imported image are all answered.
#include "OvikToolCfg.h"
#include "QtHarness.h"
#include "ToolCfgBlocks.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace
{
using fuzzqt::removeScratch;
using fuzzqt::scratch;

QByteArray image(const OvikToolCfg& cfg)
{
    QByteArray bytes(ToolCfgMap::IMAGE_SIZE, '\0');
    for (int offset = 0; offset < ToolCfgMap::IMAGE_SIZE; offset += 128)
        if (!cfg.readImageBytes(offset, 128, reinterpret_cast<quint8*>(bytes.data()) + offset))
            abort();
    return bytes;
}

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        abort();
}

QByteArray read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        abort();
    return file.readAll();
}

QByteArray exported(OvikToolCfg& cfg, const QString& path)
{
    if (cfg.writeSRecordFile(path) != TOOLCFG_OK)
        abort();
    return read(path);
}

void askEverything(OvikToolCfg& cfg)
{
    cfg.readToolCounter();
    cfg.readToolOKCounter();
    cfg.getMaxFasteningCounter();
    cfg.isWifiCardEnabled();
    cfg.getToolType();
    cfg.getModelName();
    cfg.getApplicableFirmware();
    cfg.getToolSerialNumber();
    cfg.getConfigurationRevision();
    QList<OvikToolCfg::IniEntry> entries;
    cfg.buildIniEntries(entries);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    fuzzqt::makeScratch("srecord");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = scratch() + "/input.s19";
    const QString first = scratch() + "/first.s19";
    const QString second = scratch() + "/second.s19";
    write(input, QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));

    OvikToolCfg cfg;
    const QByteArray before = image(cfg);
    if (cfg.readSRecordFile(input) != TOOLCFG_OK)
    {
        if (image(cfg) != before)
            abort();
    }
    else
    {
        askEverything(cfg);
        const QByteArray text = exported(cfg, first);
        OvikToolCfg again;
        if (again.readSRecordFile(first) != TOOLCFG_OK)
            abort();
        if (exported(again, second) != text)
            abort();
    }
    // Whatever the export left beside its file goes too.
    removeScratch();
    QDir().mkpath(scratch());
    return 0;
}
