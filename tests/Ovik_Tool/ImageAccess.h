#pragma once

#include "IKNestConnection.h"
#include "OvikToolCfg.h"
#include "PlantedMemory.h"

#include <QByteArray>

// A copy of a block field: the blocks are packed, and a reference to one of
// their fields (as the test macros take) may be misaligned.
template <class T> T valueOf(T value)
{
    return value;
}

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

// Reads every block in the order the tool transfer reads a current tool;
// the first failing result, or 0.
inline Enum_ToolCfgResult readCurrentTool(OvikToolCfg& cfg, IKNestConnection* pConn)
{
    for (Enum_ToolCfgResult (OvikToolCfg::*read)(IKNestConnection*) :
         {&OvikToolCfg::readToolCfg, &OvikToolCfg::readToolExtCfg, &OvikToolCfg::readToolResults,
          &OvikToolCfg::readToolTotalCounter, &OvikToolCfg::readToolFasteningCounter,
          &OvikToolCfg::readApplicationZone})
    {
        const Enum_ToolCfgResult eResult = (cfg.*read)(pConn);
        if (eResult != TOOLCFG_OK)
        {
            return eResult;
        }
    }
    return TOOLCFG_OK;
}
