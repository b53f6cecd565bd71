#pragma once

#include "OvikToolCfg.h"
#include "PlantedMemory.h"

#include <QByteArray>

// The whole image of a configuration object, and a way to set it.
inline QByteArray imageOf(const OvikToolCfg& cfg)
{
    QByteArray bytes(PlantedMemory::SIZE, '\0');
    for (int iOffset = 0; iOffset < PlantedMemory::SIZE; iOffset += 128)
    {
        cfg.readImageBytes(iOffset, 128, reinterpret_cast<quint8*>(bytes.data()) + iOffset);
    }
    return bytes;
}

inline void setImage(OvikToolCfg& cfg, const QByteArray& bytes)
{
    for (int iOffset = 0; iOffset < PlantedMemory::SIZE; iOffset += 128)
    {
        cfg.writeImageBytes(iOffset, 128, reinterpret_cast<const quint8*>(bytes.constData()) + iOffset);
    }
}
