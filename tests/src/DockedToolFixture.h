#pragma once

#include "../Ovik_Tool/FakeDock.h"
#include "../Ovik_Tool/PlantedMemory.h"
#include "AppFolder.h"
#include "FakeKNestConnection.h"
#include "OvikTool.h"
#include "PseudoTerminal.h"
#include "Settings.h"
#include "ToolListFixture.h"

#include <QByteArray>
#include <QTemporaryDir>

// A database copy with the installed tool types, a docked tool behind the fake dock
// connection (firmware 3.1.0.7, boot loader of platform QV05) and a pseudo-terminal
// whose slave stands for the dock port. The user's data folder, where the program lists
// the Writes that did not end, is the case's own (a child process of the case keeps its
// parent's, named by OVIK_TEST_KEEP_DATA_HOME).
class DockedToolFixture : public ToolListFixture
{
protected:
    static constexpr quint32 FIRMWARE_BLOCK = 0x1FFF8;
    // The installed tool type of code 0x0A.
    static inline const QString kType0A = "OVK-S 2.5 - 95 100 010 37";

    void SetUp() override
    {
        ToolListFixture::SetUp();
        ASSERT_TRUE(m_appDir.isValid());
        m_dataHome = qgetenv("XDG_DATA_HOME");
        m_bDataHomeSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        if (!qEnvironmentVariableIsSet("OVIK_TEST_KEEP_DATA_HOME"))
            qputenv("XDG_DATA_HOME", (m_appDir.path() + "/data").toLocal8Bit());
        AppFolder::setPath(m_appDir.path());
        ASSERT_TRUE(FakeDockInstaller::prepareAppFolder(m_appDir.path()));
        ASSERT_FALSE(pty.slavePath().isEmpty());
        Settings::Instance();
        dock.setBootLoaderReply(QByteArray("\x00\x01\x02\x03\x05\xCC", 6));
        setFirmware(3, 1, 0, 7);
    }
    void TearDown() override
    {
        app()->deleteKNestConnection();
        Settings::deleteInstance();
        AppFolder::setPath(QString());
        if (m_bDataHomeSet)
            qputenv("XDG_DATA_HOME", m_dataHome);
        else
            qunsetenv("XDG_DATA_HOME");
        ToolListFixture::TearDown();
    }

    void setFirmware(int a, int b, int c, int d)
    {
        QByteArray block(8, '\0');
        block[0] = static_cast<char>(a);
        block[1] = static_cast<char>(b);
        block[2] = static_cast<char>(c);
        block[3] = static_cast<char>(d);
        dock.plant(IKNestConnection::FIRMWARE_BANK, FIRMWARE_BLOCK, block);
    }
    // Docks a configuration memory, its checksums made valid.
    void plantMemory(QByteArray memory)
    {
        PlantedMemory::fixChecksums(memory);
        dock.plant(IKNestConnection::CONFIGURATION_BANK, PlantedMemory::BASE, memory);
    }
    // Stores the tool's document under its identifier, added or replaced.
    void storeTool(OvikTool& tool)
    {
        const QString sDocument = documentText(tool);
        ASSERT_TRUE(db()->toolExists(tool.Tool_identifier)
                        ? db()->updateTool(tool.Tool_identifier, sDocument)
                        : db()->addToolID(tool.Tool_identifier, sDocument));
    }

    QTemporaryDir m_appDir;
    QByteArray m_dataHome;
    bool m_bDataHomeSet = false;
    PseudoTerminal pty;
    FakeDock dock;
    FakeDockInstaller installer{&dock};
};
