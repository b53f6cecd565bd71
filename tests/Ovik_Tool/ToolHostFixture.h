#pragma once

#include "ToolFileText.h"

#include "OvikTool.h"
#include "OvikToolHost.h"
#include "ToolSettingsFile.h"
#include "ToolTypeLoader.h"

#include <QDir>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

// Stands in for the main window: the two signals a tool's warnings are relayed to.
class ToolWarningWindow : public QObject
{
    Q_OBJECT

signals:
    void sg_DisplayInfoWarning(QString sText, int iDisplayInfoType);
    void sg_HideInfoWarning();
};

class TestToolHost : public OvikToolHost
{
public:
    ToolTypeLoader* getToolTypeLoader() override { return &m_loader; }
    QObject* getMainWindow() const override { return m_pWindow; }

    ToolTypeLoader m_loader{nullptr};
    QObject* m_pWindow = nullptr;
};

// The tool type most tests write a tool file for.
constexpr const char* kModelAType = "MODEL A - 12 345 678 9";

// A host with its own tool-type loader over a temporary "toolconfig" folder, in which
// tests write enciphered tool files.
class ToolHostFixture : public ToolSettingsFolder
{
protected:
    void SetUp() override
    {
        ToolSettingsFolder::SetUp();
        OvikToolHost::setOverride(&m_host);
    }
    void TearDown() override { OvikToolHost::setOverride(nullptr); }

    // Settings keyed "trameN/Label", values as the files hold them (hexadecimal text).
    using ToolFileValues = QMap<QString, QString>;

    // A tool type of 3200 rpm maximum, 100 minimum, start-up 60 and speeds 600/300/300.
    static ToolFileValues typicalValues()
    {
        return {
            {"trame2/Tool configuration", hex(0x4 | 0x20)},
            {"trame2/Extra tool configuration", hex(0x4000)},
            {"trame2/Maximum tool speed", hex(3200)},
            {"trame2/Unscrewing speed", hex(200)},
            {"trame3/Acceleration time", hex(50)},
            {"trame3/Pretightening", hex(600)},
            {"trame3/Tightening speed", hex(300)},
            {"trame3/Startup speed", hex(60)},
            {"trame3/Time betwen two tightenings", hex(0)},
            {"trame3/Delay before standby", hex(900)},
            {"trame4/Minimum tool speed", hex(100)},
            {"trame4/Pretightening turns", hex(12)},
            {"trame4/Start current time", hex(5)},
            {"trame4/End of pretightening current", hex(2)},
            {"trame4/Unscrewing angle", hex(3)},
            {"trame4/Max loosening angle", hex(720)},
            {"trame4/Loosening speed", hex(500)},
            {"trame4/Tool type", "2A"},
            {"trame6/Alarm Threshold", hex(100000)},
            {"trame7/Nb Turns Cross Thread Prevention", hex(4)},
            {"trame7/Next Maintenance Date", "311225"},
        };
    }

    static QString hex(unsigned int value) { return QString::number(value, 16).toUpper(); }

    // Writes the tool file of `typeName` and registers it with the host's loader.
    QString addToolType(const QString& typeName, const ToolFileValues& values)
    {
        const QString text = toolFileText(values);
        const QString file = writeToolFile(typeName + ".acf", text);
        m_host.m_loader.loadToolListFromPath(m_dir.path());
        return file;
    }

    TestToolHost m_host;
};

// Every field of a tool, doubles with all their digits: equal lists mean equal tools.
QStringList toolFields(const OvikTool& tool, bool withLastModification = true);
