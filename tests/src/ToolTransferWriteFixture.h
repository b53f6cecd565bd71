#pragma once

#include "DockedToolFixture.h"
#include "ToolSettings.h"

// A stored tool "T1" of an installed tool type and a docked tool of the same type
// (planted generation-3 memory, firmware 3.1.0.7 on platform QV05).
class ToolTransferWriteFixture : public DockedToolFixture
{
protected:
    static constexpr quint32 BASE = PlantedMemory::BASE;

    void SetUp() override
    {
        DockedToolFixture::SetUp();

        const QString sTypeFile = app()->getToolTypeLoader()->getToolFilePath(m_sToolType);
        bool bOk = false;
        m_ucTypeCode = static_cast<quint8>(ToolSettings(sTypeFile).getToolType().toUInt(&bOk, 16));
        ASSERT_TRUE(bOk);

        planted = PlantedMemory::generation3();
        plantTypeByte(m_ucTypeCode);

        tool.Tool_identifier = "T1";
        tool.Tool_type = m_sToolType;
        tool.Tool_serial_number = "0A1B2C3D";
        storeTool();
    }
    void setFirmware(quint8 ucMajor) { DockedToolFixture::setFirmware(ucMajor, 1, 0, 7); }
    // Replants the docked memory with another tool type byte.
    void plantTypeByte(quint8 ucType)
    {
        planted[0x69] = static_cast<char>(ucType);
        PlantedMemory::fixChecksums(planted);
        plantMemory(planted);
    }
    void storeTool() { DockedToolFixture::storeTool(tool); }

    QByteArray memory() const { return dock.region(IKNestConnection::CONFIGURATION_BANK, BASE); }
    QList<FakeDock::Request> writes() const
    {
        QList<FakeDock::Request> out;
        for (const FakeDock::Request& request : dock.requests())
        {
            if (request.kind == FakeDock::WRITE)
            {
                out.append(request);
            }
        }
        return out;
    }

    QByteArray planted;
    OvikTool tool;
    quint8 m_ucTypeCode = 0;
};
