#include "ToolSelectDialog.h"

#include "GenericDataBase.h"
#include "OvikTool.h"
#include "ToolListFixture.h"

#include <QComboBox>
#include <QDomDocument>
#include <QFontMetrics>
#include <QLabel>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace
{
TEST(ToolSelectDialog, OffersCandidatesInOrderWithTheFirstCurrent)
{
    ToolSelectDialog dialog("OVK-S 8", {"T2", "T1"});
    dialog.show();
    auto* ids = dialog.findChild<QComboBox*>("cBxToolsIdentifier");
    auto* type = dialog.findChild<QComboBox*>("cBxToolType");
    ASSERT_EQ(ids->count(), 2);
    EXPECT_EQ(ids->itemText(0), QString("T2"));
    EXPECT_EQ(dialog.getSelectedIdentification(), QString("T2"));
    ids->setCurrentIndex(1);
    EXPECT_EQ(dialog.getSelectedIdentification(), QString("T1"));
    EXPECT_EQ(type->currentText(), QString("OVK-S 8"));
    EXPECT_FALSE(type->isEnabled());
    EXPECT_TRUE(ids->isVisible());
    for (const char* hidden : {"transferProgress", "pBtnUpdate", "widgetContainer", "mylEdToolIdentification",
                               "lblTransferDone", "lblTransferFailed", "lblWrongTool"})
    {
        EXPECT_TRUE(dialog.findChild<QWidget*>(hidden)->isHidden()) << hidden;
    }
    EXPECT_EQ(dialog.windowTitle(),
              QCoreApplication::translate("ToolSelectDialog", "DCT_MOT_SELECT_TOOL_IDENTIFICATION"));
}

TEST(ToolSelectDialog, ItsTitleFitsAndItsTextAsksForAChoice)
{
    ToolSelectDialog dialog("OVK-S 8", {"T2", "T1"});
    dialog.show();
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    // The whole title beside a title bar's icon and buttons.
    EXPECT_GE(dialog.width(), QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) + 200)
        << dialog.windowTitle().toStdString();
    // A list to choose from, not a field to fill in.
    EXPECT_EQ(dialog.findChild<QLabel*>("lblInfo")->text(),
              QCoreApplication::translate("ToolSelectDialog", "DCT_MOT_CHOOSE_STORED_TOOL_ON_DOCK"));
}

class ToolSelectDialogRoad : public ToolListFixture
{
protected:
    void store(const QString& sId, const QString& sType, const QString& sSerial)
    {
        OvikTool tool;
        tool.Tool_identifier = sId;
        tool.Tool_type = sType;
        tool.Tool_serial_number = sSerial;
        ASSERT_TRUE(db()->addToolID(sId, documentText(tool)));
    }
};

TEST_F(ToolSelectDialogRoad, BaseNameDropsFolderExtensionAndVersion)
{
    const QList<QPair<QString, QString>> cases{
        {"OVK-S 8 - 95 100 031 11", "OVK-S 8 - 95 100 031 11"},
        {"OVK-S 8 - 95 100 031 11_V12", "OVK-S 8 - 95 100 031 11"},
        {"/some/folder/OVK-S 8 - 95 100 031 11_V3.acf", "OVK-S 8 - 95 100 031 11"},
        {"OVK-S 2.5 - 95 100 010 37", "OVK-S 2.5 - 95 100 010 37"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ToolSelectDialog::discoveredBaseName(c.first), c.second) << c.first.toStdString();
    }
}

TEST_F(ToolSelectDialogRoad, CandidatesFollowModelAndSerialNumber)
{
    const QString sBase = "OVK-S 8 - 95 100 031 11";
    store("OTHER", "OVK-A 30 - 95 100 654 05", "");
    store("NOSN", "OVK-S 8 - 95 100 031 11", "");
    store("SAME", "OVK-S 8 - 99 999 999 99", "SN42");
    ASSERT_TRUE(db()->addToolID("BROKEN", "not a document"));
    // The one with the docked tool's serial number wins over the one without.
    EXPECT_EQ(ToolSelectDialog::findCandidates(sBase, "SN42"), QStringList{"SAME"});
    // None with it: those without a serial number, in database order.
    store("NOSN2", "OVK-S 8", "");
    EXPECT_EQ(ToolSelectDialog::findCandidates(sBase, "SN7"), (QStringList{"NOSN", "NOSN2"}));
    store("SAME2", "OVK-S 8", "SN42");
    EXPECT_EQ(ToolSelectDialog::findCandidates(sBase, "SN42"), (QStringList{"SAME", "SAME2"}));
    EXPECT_TRUE(ToolSelectDialog::findCandidates("OVK-C 12 - 95 101 111 07", "SN42").isEmpty());
    // A docked tool without a serial number shares none with the other models' entries
    // that have none either.
    EXPECT_EQ(ToolSelectDialog::findOtherModelsOfSerialNumber(sBase, ""), (QList<std::pair<QString, QString>>{}));
    EXPECT_EQ(ToolSelectDialog::findOtherModelsOfSerialNumber(sBase, "SN42"), (QList<std::pair<QString, QString>>{}));
}
// Documents another writer left: a serial number or a model written with character
// references, an entity of the document's own, a first record in a namespace that the
// reader passes over. Each is a candidate exactly as the document reader reads it.
TEST_F(ToolSelectDialogRoad, ADocumentOfAnotherWriterIsACandidateAsTheReaderReadsIt)
{
    const QString sBase = "OVK-S 8 - 95 100 031 11";
    const auto document = [](const QString& sId, const QString& sSerial)
    {
        OvikTool tool;
        tool.Tool_identifier = sId;
        tool.Tool_type = "OVK-S 8 - 95 100 031 11";
        tool.Tool_serial_number = sSerial;
        return documentText(tool);
    };
    QString sReference = document("REF", "SN42");
    sReference.replace("value=\"SN42\"", "value=\"&#x53;N42\"");
    QString sModel = document("MODEL", "SN42");
    sModel.replace("value=\"OVK-S 8 - ", "value=\"&#79;VK-S 8 - ");
    QString sEntity = document("ENTITY", "SN42");
    sEntity.replace("<!DOCTYPE Tool_Configuration_Doc>", "<!DOCTYPE Tool_Configuration_Doc [<!ENTITY sn \"SN42\">]>");
    sEntity.replace("value=\"SN42\"", "value=\"&sn;\"");
    // Its first record, in a namespace, holds a serial number; the one the reader takes holds none.
    QString sNamespace = document("NS", "");
    sNamespace.replace("<Configuration>", "<Configuration>\n <x:Tool_configuration xmlns:x=\"urn:other\"><Tool_serial_number "
                                          "type=\"string\" value=\"SN99\"/></x:Tool_configuration>");
    const QList<std::pair<QString, QString>> documents = {
        {"REF", sReference}, {"MODEL", sModel}, {"ENTITY", sEntity}, {"NS", sNamespace}};
    for (const auto& entry : documents)
    {
        ASSERT_TRUE(db()->addToolID(entry.first, entry.second));
        OvikTool read;
        ASSERT_TRUE(read.unserialize(entry.second)) << entry.first.toStdString();
        EXPECT_EQ(read.Tool_type, sBase) << entry.first.toStdString();
        EXPECT_EQ(read.Tool_serial_number, entry.first == "NS" ? QString() : QString("SN42"))
            << entry.first.toStdString();
    }
    EXPECT_EQ(ToolSelectDialog::findCandidates(sBase, "SN42"), (QStringList{"ENTITY", "MODEL", "REF"}));
    EXPECT_EQ(ToolSelectDialog::findCandidates(sBase, "SN7"), QStringList{"NS"});
}

// The shipped OVK-S 8 and OVK-S 8-W: the text looked for in the database finds every
// OVK-S 8-W document for an OVK-S 8, and only the model check keeps them out.
TEST_F(ToolSelectDialogRoad, ATypeWhoseNameBeginsWithTheDockedOnesGivesNoCandidate)
{
    const QString s8 = "OVK-S 8 - 95 100 031 11";
    const QString s8W = "OVK-S 8-W - 95 100 134 81";
    QComboBox types;
    app()->getToolTypeLoader()->fillComboBox(&types, 0);
    ASSERT_GE(types.findText(s8), 0);
    ASSERT_GE(types.findText(s8W), 0);
    store("W_SAME", s8W, "SN42");
    store("W_BLANK", s8W, "");
    EXPECT_EQ(ToolSelectDialog::findCandidates(s8, "SN42"), QStringList());
    EXPECT_EQ(ToolSelectDialog::findCandidates(s8, "SN7"), QStringList());
    EXPECT_EQ(ToolSelectDialog::findCandidates(s8W, "SN42"), QStringList{"W_SAME"});
    EXPECT_EQ(ToolSelectDialog::findCandidates(s8W, "SN7"), QStringList{"W_BLANK"});
    const QList<std::pair<QString, QString>> others =
        ToolSelectDialog::findOtherModelsOfSerialNumber(s8, "SN42");
    ASSERT_EQ(others.size(), 1);
    EXPECT_EQ(others[0], std::make_pair(QString("W_SAME"), s8W));

    // The other way round, an OVK-S 8 entry is no OVK-S 8-W's.
    store("S_SAME", s8, "SN42");
    store("S_BLANK", s8, "");
    EXPECT_EQ(ToolSelectDialog::findCandidates(s8, "SN42"), QStringList{"S_SAME"});
    EXPECT_EQ(ToolSelectDialog::findCandidates(s8, "SN7"), QStringList{"S_BLANK"});
    EXPECT_EQ(ToolSelectDialog::findCandidates(s8W, "SN42"), QStringList{"W_SAME"});
    EXPECT_EQ(ToolSelectDialog::findOtherModelsOfSerialNumber(s8W, "SN42"),
              (QList<std::pair<QString, QString>>{{"S_SAME", s8}}));
}
TEST_F(ToolSelectDialogRoad, CandidatesAreFoundWhateverTheCaseOfTheStoredDigits)
{
    // The database reads a document stored in upper-case hex digits as any other.
    const auto storeInUpperCase = [this](const QString& sSerial)
    {
        OvikTool tool;
        tool.Tool_identifier = "UPPER";
        tool.Tool_type = "OVK-S 8 - 95 100 031 11";
        tool.Tool_serial_number = sSerial;
        QSqlQuery replace(db()->getDataBase());
        ASSERT_TRUE(replace.prepare("INSERT OR REPLACE INTO Tools VALUES(?, ?)"));
        replace.bindValue(0, "UPPER");
        replace.bindValue(1, GenericDataBase::encodeBlob(documentText(tool)).toUpper());
        ASSERT_TRUE(replace.exec());
        ASSERT_TRUE(tool.unserialize(db()->getToolBlob("UPPER")));
        ASSERT_EQ(tool.Tool_serial_number, sSerial);
    };
    store("LOWER", "OVK-S 8 - 95 100 031 11", "");
    ASSERT_NO_FATAL_FAILURE(storeInUpperCase("SN42"));
    EXPECT_EQ(ToolSelectDialog::findCandidates("OVK-S 8 - 95 100 031 11", "SN42"), QStringList{"UPPER"});
    ASSERT_NO_FATAL_FAILURE(storeInUpperCase(""));
    EXPECT_EQ(ToolSelectDialog::findCandidates("OVK-S 8 - 95 100 031 11", "SN42"),
              (QStringList{"LOWER", "UPPER"}));
}
} // namespace
