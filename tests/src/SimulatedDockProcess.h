#pragma once

#include "../Ovik_Tool/PlantedMemory.h"
#include "../common/DockSimulatorProcess.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <unistd.h>

#include <string>
#include <vector>

namespace docklink
{

const QString kSimulator = OVIK_DOCK_SIM;

// The docked tool's configuration memory: the planted generation-3 memory of tool type
// 0x0A, its comment "hello".
inline QByteArray dockedConfiguration()
{
    QByteArray configuration = PlantedMemory::generation3();
    configuration[0x69] = 0x0A;
    PlantedMemory::fixChecksums(configuration);
    return configuration;
}

// The simulated tool's memory file: its identity, the firmware block of bank 0 and the
// configuration memory in bank 1.
inline QByteArray memoryFile(const QByteArray& configuration)
{
    QByteArray text = "[tool]\ndevice-type=8001\ndevice-id=5678\naddress=02\nalp-version=0002\n"
                      "dlp-version=0604\nllp-version=1F83\nmax-gic-length=128\nboot-loader=1.2.3\n"
                      "hardware-type=05\nsync-options=0008\n[references]\n20 group=0: 0000\n"
                      "65 group=0: 0003\n199 group=0: 0010\n"
                      "201 group=0: 0004 0000 0007 0000 5700 0000 0000 0000\n[checksums]\n"
                      "[bank 0]\n0001FFF8: 03 01 00 07 00 00 00 00\n[bank 1]\n";
    for (int line = 0; line < configuration.size() / 16; ++line)
    {
        text += QByteArray::number(PlantedMemory::BASE + 16 * line, 16).toUpper() + ":";
        for (int i = 0; i < 16; ++i)
            text += ' ' + configuration.mid(16 * line + i, 1).toHex().toUpper();
        text += '\n';
    }
    return text;
}

// The configuration memory (bank 1, from the memory's base on) as the simulator keeps
// it in its memory file; empty when the file holds none.
inline QByteArray configurationOf(const QString& sMemoryFile, int iSize)
{
    QFile file(sMemoryFile);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray memory(iSize, '\0');
    bool bInBank = false;
    int iFilled = 0;
    for (const QByteArray& raw : file.readAll().split('\n'))
    {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('['))
        {
            bInBank = line == "[bank 1]";
            continue;
        }
        const int colon = line.indexOf(':');
        if (!bInBank || colon < 0)
            continue;
        bool ok = false;
        const qint64 at = static_cast<qint64>(line.left(colon).toUInt(&ok, 16)) - PlantedMemory::BASE;
        const QList<QByteArray> bytes = line.mid(colon + 1).simplified().split(' ');
        for (int i = 0; ok && i < bytes.size() && at + i < iSize; ++i)
        {
            if (at + i >= 0)
            {
                memory[static_cast<int>(at + i)] = static_cast<char>(bytes[i].toUInt(nullptr, 16));
                ++iFilled;
            }
        }
    }
    return iFilled > 0 ? memory : QByteArray();
}

using Simulator = DockSimulatorProcess;

} // namespace docklink
