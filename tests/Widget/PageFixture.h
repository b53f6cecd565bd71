#pragma once

#include "ToolFileText.h"

#include "../Ovik_Tool/ToolHostFixture.h"
#include "CmdUndoOvikConfig.h"
#include "DatabaseFixture.h"
#include "OvikTool.h"
#include "OvikToolHost.h"
#include "OvikUndoStack.h"
#include "ToolSettings.h"
#include "ToolTypeLoader.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QDir>
#include <QDomDocument>
#include <QMap>
#include <QTest>
#include <QWidget>

// Stands in for the main window: the message signals the pages relay to.
class PageTestWindow : public QObject
{
    Q_OBJECT
signals:
    void sg_DisplayInfoError(QString sMsg, int iDisplayInfoType);
    void sg_DisplayInfo(QString sMsg, int iDisplayInfoType);
    void sg_HideInfo();
    void sg_displayInfo(QString sText, int iDisplayInfoType);
    void sg_hideInfo();
    void sg_DisplayInfoWarning(QString sText, int iDisplayInfoType);
    void sg_HideInfoWarning();
};

// A page on a real tool database copy, with the part of the configuration frame the
// pages rely on: a page's sg_configurationUpdated serialises the shared document and
// pushes a modify command named after the page, as the frame does.
class PageFixture : public DatabaseFixture
{
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        m_host.m_pWindow = &m_window;
        OvikToolHost::setOverride(&m_host);
        stack.setUndoLimit(10);
    }
    void TearDown() override
    {
        OvikToolHost::setOverride(nullptr);
        DatabaseFixture::TearDown();
    }

    static QString hex(unsigned int value) { return QString::number(value, 16).toUpper(); }

    // Writes an enciphered tool file for `typeName` and registers it with the loader.
    void addToolType(const QString& typeName, const QMap<QString, QString>& values)
    {
        QDir().mkpath(path("toolconfig"));
        QString text = toolFileText(values);
        BasicCrypt crypt = ToolSettings::makeCrypt();
        crypt.writeCryptFile(path("toolconfig/" + typeName + ".acf"), text);
        ASSERT_EQ(crypt.errorCode(), CryptEngine::CryptOk);
        m_host.m_loader.loadToolListFromPath(path("toolconfig"));
    }

    // A type of 2400 rpm at most, 200 at least, start-up speed 20, gearbox ratio 1 (the
    // accessory ratio goes from 2.00).
    void addPlainToolType(const QString& typeName)
    {
        addToolType(typeName, {{"trame2/Maximum tool speed", hex(2400)},
                               {"trame3/Startup speed", hex(20)},
                               {"trame4/Minimum tool speed", hex(200)},
                               {"trame4/Gearbox ratio", hex(100)},
                               {"trame4/Tool type", "2A"}});
    }

    static QString documentOf(OvikTool& tool)
    {
        QDomDocument document("Tool_Configuration_Doc");
        QDomElement root = document.createElement("Configuration");
        document.appendChild(root);
        EXPECT_TRUE(tool.serialize(root, document));
        return document.toString();
    }

    // The document without its modification stamp, which each serialisation takes
    // from the clock: two documents of the same tool compare equal across a second.
    static std::string unstampedDocumentOf(OvikTool& tool)
    {
        return documentOf(tool).remove(QRegularExpression("  <Last_modification [^\n]*\n")).toStdString();
    }

    void store(const QString& id, OvikTool& tool)
    {
        tool.Tool_identifier = id;
        ASSERT_TRUE(db()->addToolID(id, documentOf(tool)));
    }

    // The row of the tool as a second connection reads it, back as a tool.
    static bool readStored(const QString& file, const QString& id, OvikTool& out)
    {
        const auto docs = documentsOf(file);
        return docs.contains(id) && out.unserialize(docs.value(id));
    }
    OvikTool stored(const QString& id = "T1") const
    {
        OvikTool out;
        EXPECT_TRUE(readStored(file(), id, out)) << id.toStdString();
        return out;
    }

    // A named child of the page under test.
    template <class T> T* child(const char* name) const
    {
        T* w = m_pPage->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The frame's answer to sg_configurationUpdated.
    template <class Page> void attach(Page* pPage)
    {
        QObject::connect(pPage, &Page::sg_configurationUpdated,
                         [this](const QString& sName) { pushModify(sName); });
    }
    void pushModify(const QString& sWidgetName)
    {
        auto* cmd = new CmdUndoOvikConfigModifyTool(sWidgetName);
        cmd->setValue(tool.Tool_identifier, documentOf(tool));
        cmd->setText("Tool " + tool.Tool_identifier + " : Configuration changed");
        pushed.append(cmd->text());
        EXPECT_TRUE(stack.appendUndo(cmd));
    }
    // A click on the indicator of a check box or radio button: its middle may lie
    // beyond the text, where the button does not take the click.
    static void click(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    }
    // What the application's undo does.
    void undo()
    {
        stack.undo();
        if (auto* cmd = dynamic_cast<CmdUndoBase*>(const_cast<QUndoCommand*>(stack.command(stack.index()))))
        {
            cmd->updateAfterUndo();
        }
    }
    void redo()
    {
        stack.redo();
        if (auto* cmd =
                dynamic_cast<CmdUndoBase*>(const_cast<QUndoCommand*>(stack.command(stack.index() - 1))))
        {
            cmd->updateAfterRedo();
        }
    }

    QWidget* m_pPage = nullptr;
    PageTestWindow m_window;
    TestToolHost m_host;
    OvikUndoStack stack;
    OvikTool tool;
    QStringList pushed;
};
