#include "ToolTransfer.h"

#include <gtest/gtest.h>

namespace
{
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
    void setConnected(bool connected) { m_bToolConnected = connected; }
};
} // namespace

TEST(ToolTransfer, ToolTypeIsValidWhileBitSevenOfItsCodeIsClear)
{
    TransferUnderTest transfer;
    const std::pair<quint8, bool> cases[] = {{0x0C, true}, {0x7F, true}, {0x8C, false}, {0xFF, false}};
    for (const auto& c : cases)
    {
        transfer.cfg()[0x69] = c.first;
        EXPECT_EQ(transfer.isToolTypeValid(), c.second) << int(c.first);
    }
}
