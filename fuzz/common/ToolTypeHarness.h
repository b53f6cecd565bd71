#pragma once

// For the fuzz targets that build tool objects: the shipped tool type sources
// (assets/toolconfig/*.acf.ini) enciphered as the build does into a folder, and
// a tool host whose loader lists that folder, installed for the process.
#include "OvikToolHost.h"
#include "ToolSettings.h"
#include "ToolSettingsCache.h"
#include "ToolTypeLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <cstdlib>

namespace fuzztool
{
class LoaderHost : public OvikToolHost
{
public:
    ToolTypeLoader* getToolTypeLoader() override { return &loader; }
    QObject* getMainWindow() const override { return nullptr; }
    ToolTypeLoader loader;
};

inline LoaderHost& shippedHost()
{
    static LoaderHost host;
    return host;
}

inline ToolTypeLoader& shippedLoader()
{
    return shippedHost().loader;
}

// Enciphers every shipped tool type source into `folder` and installs a host listing
// them; aborts when a source cannot be read or written. The files stay as written for
// the whole run, so the settings cache keeps each from its first read.
inline void installShippedToolTypes(const QString& sources, const QString& folder)
{
    ToolSettingsCache::setSettleTime(0);
    QDir().mkpath(folder);
    const QStringList names = QDir(sources).entryList({"*.acf.ini"}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        abort();
    for (const QString& name : names)
    {
        QFile in(sources + "/" + name);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
            abort();
        QString text = QString::fromUtf8(in.readAll());
        BasicCrypt crypt = ToolSettings::makeCrypt();
        crypt.writeCryptFile(folder + "/" + QFileInfo(name).completeBaseName(), text);
        if (crypt.errorCode() != CryptEngine::CryptOk)
            abort();
    }
    LoaderHost& host = shippedHost();
    host.loader.loadToolListFromPath(folder);
    if (host.loader.getToolTypeNames().size() != names.size())
        abort();
    OvikToolHost::setOverride(&host);
}
} // namespace fuzztool
