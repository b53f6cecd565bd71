#pragma once

#include "../Ovik_Tool/PlantedMemory.h"
#include "../common/PseudoTerminal.h"
#include "AppFolder.h"
#include "FakeKNestConnection.h"
#include "Settings.h"
#include "ToolListFixture.h"
#include "ToolSettings.h"

#include <QTemporaryDir>

// A stored tool "T1" of an installed tool type, a docked tool of the same type (planted
// generation-3 memory, firmware 3.1.0.7 on platform QV05) behind a fake dock connection,
// and a pseudo-terminal whose slave stands for the dock port.
class ToolTransferWriteFixture : public ToolListFixture
{
protected:
    static constexpr quint32 FIRMWARE_BLOCK = 0x1FFF8;
    static constexpr quint32 BASE = PlantedMemory::BASE;

    void SetUp() override
    {
        ToolListFixture::SetUp();
        ASSERT_TRUE(m_appDir.isValid());
        AppFolder::setPath(m_appDir.path());
        ASSERT_TRUE(FakeDockInstaller::prepareAppFolder(m_appDir.path()));
        Settings::Instance();
        ASSERT_FALSE(pty.slavePath().isEmpty());

        const QString sTypeFile = app()->getToolTypeLoader()->getToolFilePath(m_sToolType);
        bool bOk = false;
        m_ucTypeCode = static_cast<quint8>(ToolSettings(sTypeFile).getToolType().toUInt(&bOk, 16));
        ASSERT_TRUE(bOk);

        planted = PlantedMemory::generation3();
        planted[0x69] = static_cast<char>(m_ucTypeCode);
        PlantedMemory::fixChecksums(planted);
        dock.plant(IKNestConnection::CONFIGURATION_BANK, BASE, planted);
        setFirmware(3);
        dock.setBootLoaderReply(QByteArray("\x00\x01\x02\x03\x05\xCC", 6));

        tool.Tool_identifier = "T1";
        tool.Tool_type = m_sToolType;
        tool.Tool_serial_number = "0A1B2C3D";
        storeTool();
    }
    void TearDown() override
    {
        app()->deleteKNestConnection();
        Settings::deleteInstance();
        AppFolder::setPath(QString());
        ToolListFixture::TearDown();
    }

    void setFirmware(quint8 ucMajor)
    {
        dock.plant(IKNestConnection::FIRMWARE_BANK, FIRMWARE_BLOCK,
                   QByteArray(1, static_cast<char>(ucMajor)) + QByteArray("\x01\x00\x07\x00\x00\x00\x00", 7));
    }
    // Replants the docked memory with another tool type byte.
    void plantTypeByte(quint8 ucType)
    {
        planted[0x69] = static_cast<char>(ucType);
        PlantedMemory::fixChecksums(planted);
        dock.plant(IKNestConnection::CONFIGURATION_BANK, BASE, planted);
    }
    void storeTool()
    {
        const QString sDocument = documentText(tool);
        ASSERT_TRUE(db()->toolExists(tool.Tool_identifier)
                        ? db()->updateTool(tool.Tool_identifier, sDocument)
                        : db()->addToolID(tool.Tool_identifier, sDocument));
    }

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

    QTemporaryDir m_appDir;
    PseudoTerminal pty;
    FakeDock dock;
    FakeDockInstaller installer{&dock};
    QByteArray planted;
    OvikTool tool;
    quint8 m_ucTypeCode = 0;
};
