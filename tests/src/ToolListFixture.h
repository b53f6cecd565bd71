#pragma once

#include "ToolDocumentText.h"

#include "../Widget/DatabaseFixture.h"
#include "OVikConfigApp.h"
#include "OvikTool.h"
#include "OvikUndoStack.h"
#include "SharedAppState.h"
#include "ToolTypeLoader.h"

#include <QComboBox>
#include <QDomDocument>
#include <QStringList>

// The tool database on a temporary copy of the empty template, the installed tool types
// in the application's loader, and an empty undo stack.
class ToolListFixture : public DatabaseFixture
{
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        app()->getToolTypeLoader()->loadToolListFromPath(OVIK_BIN_DIR "/toolconfig");
        QComboBox types;
        app()->getToolTypeLoader()->fillComboBox(&types, 0);
        ASSERT_GT(types.count(), 0);
        m_sToolType = types.itemText(0);
        SharedAppState::reset();
    }
    void TearDown() override
    {
        SharedAppState::reset();
        DatabaseFixture::TearDown();
    }

    static OVikConfigApp* app() { return OVikConfigApp::instance(); }
    static OvikUndoStack* stack() { return app()->getUndoStack(); }
    static QStringList stackTexts()
    {
        QStringList texts;
        for (int i = 0; i < stack()->count(); ++i)
        {
            texts << stack()->command(i)->text();
        }
        return texts;
    }

    // A tool document as the list writes it.
    static QString documentText(OvikTool& tool) { return toolDocumentText(tool); }

    QString m_sToolType;
};
