/*
 * Checks how ToolTypeLoader turns a folder of enciphered tool files into lookups by name, model
 * and type code, and how it fills a combo box from them. A file name without its extension and
 * version suffix gives the tool name, the part before the first " - " gives the model, and the
 * code comes from inside the file. Two files may therefore claim one name or one code. The tests
 * accept either winner, then require the other lookups to agree with it.
 */
#include "ToolTypeLoader.h"
#include "ToolSettingsFile.h"

#include "../widgets/MessageCapture.h"

#include "AppFolder.h"

#include <QComboBox>
#include <QSignalSpy>

class ToolTypeLoaderTest : public ToolSettingsFolder
{
protected:
    // A folder of tool types, some of them odd.
    void writeTypes()
    {
        // Both versions reduce to one tool name but hold different codes, 2A and 2B, which lets a
        // test tell which file was kept.
        writeToolFile("MODEL A - 12 345 678 9_V1.acf", toolText("2a"));
        writeToolFile("MODEL A - 12 345 678 9_V2.acf", toolText("2B"));
        // The dot in the model must survive when the extension is removed; cutting at the first
        // dot would leave "MODEL 2", a name the lookup test expects not to find.
        writeToolFile("MODEL 2.5 - 1.acf", toolText("10"));
        writeToolFile("PLAIN.acf", toolText("11"));
        writeToolFile("SAME CODE - 3.acf", toolText("11"));
        // This file cannot be deciphered, so its type code is empty. It is still listed by name,
        // and an empty code finds it.
        writePlainFile("BROKEN - 2.acf", "not enciphered");
        // The text file has the wrong extension and the next one lies in a subfolder. Neither may
        // appear, because the search takes .acf files of the given folder itself.
        writeToolFile("notes.txt", toolText("12"));
        QDir(m_dir.path()).mkdir("sub");
        writeToolFile("sub/DEEP - 4.acf", toolText("13"));
    }
};

TEST_F(ToolTypeLoaderTest, MapsNamesModelsAndCodesToTheFiles)
{
    writeTypes();
    ToolTypeLoader loader;
    loader.loadToolListFromPath(m_dir.path());

    EXPECT_EQ(loader.getToolTypeNames(), QStringList({"BROKEN - 2", "MODEL 2.5 - 1", "MODEL A - 12 345 678 9",
                                                      "PLAIN", "SAME CODE - 3"}));
    // Which version wins is left open. The path found here is reused below, so the model name and
    // the type code must lead to the same file as the full name.
    const QString versioned = loader.getToolFilePath("MODEL A - 12 345 678 9");
    EXPECT_TRUE(versioned == path("MODEL A - 12 345 678 9_V1.acf") ||
                versioned == path("MODEL A - 12 345 678 9_V2.acf"))
        << versioned.toStdString();

    const struct
    {
        const char* name;
        QString path;
    } byName[] = {
        {"MODEL 2.5 - 1", path("MODEL 2.5 - 1.acf")},
        {"MODEL 2.5", path("MODEL 2.5 - 1.acf")},
        {"MODEL A", versioned},
        {"PLAIN", path("PLAIN.acf")},
        {"BROKEN", path("BROKEN - 2.acf")},
        {"model a", ""},
        {"MODEL 2", ""},
        {"DEEP - 4", ""},
        {"notes", ""},
        {"", ""},
    };
    for (const auto& c : byName)
    {
        EXPECT_EQ(loader.getToolFilePath(c.name), c.path) << c.name;
    }

    // The codes are matched in upper case, as ToolSettings gives them: "2a" finds nothing although
    // a file was written with that text.
    const struct
    {
        const char* code;
        QString path;
    } byCode[] = {
        {"10", path("MODEL 2.5 - 1.acf")},
        {"", path("BROKEN - 2.acf")},
        {"2a", ""},
        {"13", ""},
    };
    for (const auto& c : byCode)
    {
        EXPECT_EQ(loader.getToolFilePathFromType(c.code), c.path) << c.code;
    }
    // Of two files with one code, the first found keeps it.
    const QString shared = loader.getToolFilePathFromType("11");
    EXPECT_TRUE(shared == path("PLAIN.acf") || shared == path("SAME CODE - 3.acf")) << shared.toStdString();
    // The versioned file that keeps the name also keeps its own code.
    const ToolSettings kept(versioned);
    EXPECT_EQ(loader.getToolFilePathFromType(kept.getToolType()), versioned);
}

TEST_F(ToolTypeLoaderTest, LoadsFromTheApplicationFolderAndStartsAfresh)
{
    ToolTypeLoader loader;
    // The application folder is static state shared with other tests, which is why it is reset at
    // the end.
    AppFolder::setPath(m_dir.path());
    EXPECT_FALSE(loader.loadToolListFromDir()); // no toolconfig folder

    QDir(m_dir.path()).mkdir("toolconfig");
    writeToolFile("toolconfig/PLAIN.acf", toolText("11"));
    EXPECT_TRUE(loader.loadToolListFromDir());
    EXPECT_EQ(loader.getToolTypeNames(), QStringList({"PLAIN"}));

    QFile::remove(path("toolconfig/PLAIN.acf"));
    writeToolFile("toolconfig/OTHER.acf", toolText("12"));
    // The same loader is used again, so names and codes from the first load must be gone: "PLAIN"
    // is no longer listed and code 11 finds no file.
    EXPECT_TRUE(loader.loadToolListFromDir());
    EXPECT_EQ(loader.getToolTypeNames(), QStringList({"OTHER"}));
    EXPECT_EQ(loader.getToolFilePathFromType("11"), QString());
    AppFolder::setPath(QString());
}

TEST_F(ToolTypeLoaderTest, FillsAComboBoxWithPathsAndCodes)
{
    writeTypes();
    ToolTypeLoader loader;
    loader.loadToolListFromPath(m_dir.path());

    QComboBox combo;
    // This entry must disappear: five tools give a count of 5, where appending to the old content
    // would give 6.
    combo.addItem("old");
    loader.fillComboBox(&combo, 0);
    ASSERT_EQ(combo.count(), 5);
    const struct
    {
        const char* text;
        // The code is stored as a number parsed from hexadecimal text, so "10" becomes 0x10. A
        // tool whose file gave no code gets 0.
        unsigned code;
    } items[] = {{"BROKEN - 2", 0}, {"MODEL 2.5 - 1", 0x10}};
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(combo.itemText(i), QString(items[i].text));
        EXPECT_EQ(combo.itemData(i, Qt::UserRole).toString(), loader.getToolFilePath(items[i].text));
        EXPECT_EQ(combo.itemData(i, Qt::UserRole + 1).toUInt(), items[i].code) << items[i].text;
    }
    // Whichever versioned file won, its code ("2A" or "2B") is there.
    EXPECT_EQ(combo.itemData(2, Qt::UserRole + 1).toUInt() & ~1u, 0x2Au);
    // Of the two files with code 11, the one without a code entry gets 0.
    const bool plainKeepsCode = loader.getToolFilePathFromType("11") == path("PLAIN.acf");
    EXPECT_EQ(combo.itemText(3), "PLAIN");
    EXPECT_EQ(combo.itemData(3, Qt::UserRole + 1).toUInt(), plainKeepsCode ? 0x11u : 0u);
    EXPECT_EQ(combo.itemText(4), "SAME CODE - 3");
    EXPECT_EQ(combo.itemData(4, Qt::UserRole + 1).toUInt(), plainKeepsCode ? 0u : 0x11u);

    // Mode 1 shows the model instead of the full name. The rows keep their places, and a name
    // without a separator is shown whole.
    loader.fillComboBox(&combo, 1);
    EXPECT_EQ(combo.itemText(2), "MODEL A");
    EXPECT_EQ(combo.itemText(3), "PLAIN");
}

TEST(ToolTypeLoaderCombo, NullComboBoxIsReported)
{
    ToolTypeLoader loader;
    // The spy has to be connected before the call, since it records just the signals emitted from
    // then on.
    QSignalSpy spy(&loader, &ToolTypeLoader::sg_displayInfoLog);
    MessageCapture capture;
    loader.fillComboBox(nullptr, 0);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "ToolTypeLoader::fillComboBox() : combobox is NULL!");
    const QStringList critical = capture.texts(QtCriticalMsg);
    ASSERT_EQ(critical.size(), 1);
    EXPECT_TRUE(critical.at(0).startsWith("Assert failed : File")) << critical.at(0).toStdString();
}

TEST(ToolTypeLoaderNames, ConvertsPartNumberFirstNames)
{
    // A name is turned round when it begins with a part number. Both digit groupings in the first
    // two rows qualify, but a leading "X" or a number one group short leaves the name as it was.
    const struct
    {
        const char* name;
        const char* converted;
    } cases[] = {
        {"12 345 678 9 - MODEL A", "MODEL A - 12 345 678 9"},
        {"8431 0271 0033 12 - KZT 30", "KZT 30 - 8431 0271 0033 12"},
        {"MODEL A - 12 345 678 9", "MODEL A - 12 345 678 9"},
        {"X 12 345 678 9 - MODEL A", "X 12 345 678 9 - MODEL A"},
        {"12 345 678 - MODEL A", "12 345 678 - MODEL A"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ToolTypeLoader::convertToolName(c.name), QString(c.converted)) << c.name;
    }

    MessageCapture capture;
    ToolTypeLoader::convertToolName("12 345 678 9 - MODEL A");
    ToolTypeLoader::convertToolName("MODEL A - 12 345 678 9");
    const QStringList debug = capture.texts(QtDebugMsg);
    // Two calls but one line: a name already in the new order is returned without a message.
    ASSERT_EQ(debug.size(), 1);
    EXPECT_EQ(debug.at(0),
              "ToolTypeLoader::convertToolName() convert old tool type name [12 345 678 9 - MODEL A] to "
              "new tool type name [MODEL A - 12 345 678 9]");
}

TEST(ToolTypeLoaderNames, DisplayNameIsTheModelInModeOne)
{
    ToolTypeLoader loader;
    EXPECT_EQ(loader.getDisplayName("MODEL A - 12 345 678 9", 1), "MODEL A");
    // With several separators the cut is made at the first one, so "A - B - C" gives "A" and not
    // "A - B".
    EXPECT_EQ(loader.getDisplayName("A - B - C", 1), "A");
    EXPECT_EQ(loader.getDisplayName("PLAIN", 1), "PLAIN");
    EXPECT_EQ(loader.getDisplayName("MODEL A - 12 345 678 9", 0), "MODEL A - 12 345 678 9");
}
