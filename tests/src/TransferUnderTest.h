#pragma once

#include "OVikConfigApp.h"
#include "SharedAppState.h"
#include "ToolTransfer.h"
#include "ToolTypeLoader.h"

#include <QStringList>

// The shipped tool types, for the cases that convert between image and document.
inline void loadShippedToolTypes()
{
    app()->getToolTypeLoader()->loadToolListFromPath(OVIK_BIN_DIR "/toolconfig");
}

// Reaches the transfer's members as the derived transfers do.
class TransferUnderTest : public ToolTransfer
{
public:
    TransferUnderTest() : ToolTransfer("tool-1", "ttyDock0", "ttyDock9", nullptr) {}

    OvikTool& tool() { return m_tool; }
    OvikToolCfg& image() { return m_toolCfg; }
    quint8* cfg() { return reinterpret_cast<quint8*>(m_toolCfg.getToolCfg()); }
    quint8* ext() { return reinterpret_cast<quint8*>(m_toolCfg.getToolExtCfg()); }
    quint8* zone() { return reinterpret_cast<quint8*>(m_toolCfg.getApplicationZone()); }
    void expectSerialNumber(const QString& serialNumber) { m_sExpectedSerialNumber = serialNumber; }
    QStringList zoneFieldsKept() const { return m_zoneFieldsKept; }
};
