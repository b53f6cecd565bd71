/*
 * Exercises IniParser on texts in memory and, through a fixture with a temporary folder, on real
 * files. Documents are filled by parsing, addressed with keys such as "section/name", and written
 * back in a normalised form with folded names, quoted strings and a semicolon after a property. A
 * randomised test compares lookups with a separate walk over the same lines. Parsing adds to what
 * a document already holds, so a test that wants a clean start needs a new IniParser.
 */
#include "IniParser.h"
#include "../common/TableSeeds.h"
#include "AppFolder.h"
#include "QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <random>

namespace
{
// QTextStream needs a modifiable string, hence the copy. A failed ASSERT_TRUE leaves only this
// helper; the calling test goes on.
void parseText(IniParser& doc, const QString& text)
{
    QString copy = text;
    QTextStream in(&copy);
    ASSERT_TRUE(doc.parse(in));
}

// The text comes back even when write() fails, so a caller that cares about the result must pass
// ok.
QString writeText(const IniParser& doc, bool* ok = nullptr)
{
    QString text;
    QTextStream out(&text);
    const bool written = doc.write(out);
    if (ok != nullptr)
    {
        *ok = written;
    }
    return text;
}

// Marks a key that was not found. It is a valid QVariant, which keeps it apart from the invalid
// one returned for a property without a value.
const QVariant kDefault(-1);
} // namespace

struct LookupCase
{
    const char* text;
    const char* key;
    QVariant expected; // kDefault when the key is not found
};

TEST(IniParser, LooksUpKeysAsTheGrammarReadsThem)
{
    // Names are compared in lower case with spaces as underscores. In "Tool type = 0A" the name
    // therefore ends in a space and folds to "tool_type_", which the key "tool type " matches and
    // "Tool type" does not. Sections of the same name are not merged: "s/j" is missing because the
    // search stays in the first [s].
    const LookupCase cases[] = {
        {"[General]\nVersion=1.2\n", "General/Version", QString("1.2")},
        {"[General]\nVersion=1.2\n", "general/version", QString("1.2")},
        {"[General]\nVersion=1.2\n", "GENERAL/VERSION", QString("1.2")},
        // properties exist only inside sections
        {"key=1\n[General]\n", "key", kDefault},
        {"key=1\n[General]\n", "/key", kDefault},
        {"[trame4]\nTool type=0A; set at factory\n", "trame4/Tool type", QString("0A")},
        {"[trame4]\nTool type=0A\n", "trame4/tool_type", QString("0A")},
        // spaces around "=" belong to the name and the value
        {"[trame4]\nTool type = 0A\n", "trame4/Tool type", kDefault},
        {"[trame4]\nTool type = 0A\n", "trame4/tool type ", QString(" 0A")},
        {"[s]\nName=\n\n\n  Value\n", "s/name", QString("Value")},
        {"[s]\nx[1]=5\n", "s/x", QString("1")},
        {"[s]\nquoted=\"a b\"\n", "s/quoted", QString("a b")},
        {"[s]\n@Nm\nTorque=12\n", "s/torque", QString("12")},
        // property names may hold "/": the parts after the section make the name
        {"[a]\nb/c=7\n", "a/b/c", QString("7")},
        // first match wins
        {"[s]\nk=1\n[s]\nk=2\nj=3\n", "s/k", QString("1")},
        {"[s]\nk=1\n[s]\nk=2\nj=3\n", "s/j", kDefault},
        // a section found by a one-part key has no value
        {"[s]\nk=1\n", "s", QVariant()},
        // a malformed header ends the section; the lines up to the next header are comments
        {"[s]\nk=1\n[bad name]\nj=2\n[t]\nm=3\n", "s/j", kDefault},
        {"[s]\nk=1\n[bad name]\nj=2\n[t]\nm=3\n", "t/m", QString("3")},
        {"[s]\nk=1\n[bad name]\nj=2\n[t]\nm=3\n", "s/k", QString("1")},
        {"", "s/k", kDefault},
        {"\r\n[s]\r\nk=1\r\n", "s/k", QString("1")},
    };
    for (const LookupCase& c : cases)
    {
        IniParser doc;
        parseText(doc, c.text);
        EXPECT_EQ(doc.getValue(c.key, kDefault), c.expected) << c.text << " key " << c.key;
    }
}

namespace
{
// Lookups as the grammar gives them, found here by walking the lines: a section is the
// first of its name, a property the first of its name in that section; a malformed
// header turns the lines up to the next header into comments.
QVariant lookedUpInLines(const QStringList& lines, const QString& section, const QString& key)
{
    const auto folded = [](QString name) { return name.toLower().replace(' ', '_'); };
    bool bInFirst = false;
    bool bSeen = false;
    for (const QString& line : lines)
    {
        if (line.startsWith('['))
        {
            // A space is enough to spot a malformed header here, because "bad name" is the only
            // drawn section name that has one. Lookups in that section therefore give kDefault.
            const bool bGood = !line.contains(' ');
            // Any header ends the section, malformed or not, and a later section of the same name
            // does not count, so the search can stop.
            if (bInFirst)
            {
                return kDefault;
            }
            // Drops the two brackets: "[General]" has 9 characters, and the 7 from index 1 are the
            // name.
            bInFirst = bGood && !bSeen && folded(line.mid(1, line.size() - 2)) == folded(section);
            bSeen = bSeen || bInFirst;
        }
        else if (bInFirst && !line.startsWith(';') && line.contains('='))
        {
            if (folded(line.section('=', 0, 0)) == folded(key))
            {
                return line.section('=', 1);
            }
        }
    }
    return kDefault;
}
} // namespace

// Whatever names a file repeats, in whatever case or spelling of a space, every lookup
// gives the first section of the name and its first property of the name.
TEST(IniParser, EveryLookupFindsTheFirstOfItsName)
{
    // Several spellings fold to the same name, so short documents often repeat sections and keys,
    // which is the case under test.
    const QStringList sections{"s", "S", "t", "General", "general", "bad name"};
    const QStringList keys{"k", "K", "Tool type", "tool_type", "TOOL TYPE", "v"};
    // None is empty: the parser would look for an empty value in the following lines, which
    // lookedUpInLines() does not imitate.
    const QStringList values{"1", "2", "0A", "abc", "12.5"};
    for (std::uint32_t uiSeed : tableSeeds(20261230u))
    {
        // The same seed gives the same sequence, so the seed and row in the failure message lead
        // back to the failing text.
        std::mt19937 draw(uiSeed);
        for (int row = 0; row < 300; ++row)
        {
            QStringList lines;
            // Draws 0 to 11 lines, so empty documents occur too.
            for (int n = static_cast<int>(draw() % 12); n > 0; --n)
            {
                switch (draw() % 6)
                {
                case 0:
                    lines << "[" + sections[draw() % sections.size()] + "]";
                    break;
                case 1:
                    // The value 9 is not among the drawn values, so a comment mistaken for a
                    // property would show up as a mismatch.
                    lines << "; " + keys[draw() % keys.size()] + "=9";
                    break;
                case 2:
                    lines << "";
                    break;
                // Draws 3, 4 and 5 land here, which makes about half of the lines properties.
                default:
                    lines << keys[draw() % keys.size()] + "=" + values[draw() % values.size()];
                }
            }
            IniParser doc;
            parseText(doc, lines.join('\n') + '\n');
            for (const QString& section : sections)
            {
                for (const QString& key : keys)
                {
                    ASSERT_EQ(doc.getValue(section + "/" + key, kDefault),
                              lookedUpInLines(lines, section, key))
                        << "seed " << uiSeed << " row " << row << " key "
                        << (section + "/" + key + "\n" + lines.join('\n')).toStdString();
                }
            }
        }
    }
}

TEST(IniParser, EmptyValueBeforeSectionHeaderKeepsTheSection)
{
    IniParser doc;
    parseText(doc, "[first]\nName=\n\n[second]\nKey=2\n");
    // Invalid means that the property exists without a value; a missing one would have given the
    // valid default -1.
    EXPECT_FALSE(doc.getValue("first/name", kDefault).isValid());
    EXPECT_EQ(doc.getValue("second/key", kDefault), QVariant(QString("2")));
    // The blank line examined for the value is consumed, as for any continued value.
    EXPECT_EQ(writeText(doc), "[first]\nname=;\n[second]\nkey=\"2\";\n");
}

TEST(IniParser, ContinuedValueAtEndOfStreamTakesTheLastLineExamined)
{
    IniParser doc;
    parseText(doc, "[s]\nName=\n  \n");
    // The search for a value ends at the two spaces, the last line there is, and they are kept
    // untrimmed. Below, no line follows "Name=", so the property stays without a value.
    EXPECT_EQ(doc.getValue("s/name", kDefault), QVariant(QString("  ")));

    IniParser nothingAfter;
    parseText(nothingAfter, "[s]\nName=");
    EXPECT_TRUE(nothingAfter.contains("s/name"));
    EXPECT_FALSE(nothingAfter.getValue("s/name", kDefault).isValid());
}

TEST(IniParser, ErrorTextNamesTheMissingKey)
{
    IniParser doc;
    parseText(doc, "[s]\nk=1\n");
    // Starts non-empty to prove that a successful lookup clears the text.
    QString error = "stale";
    doc.getValue("s/k", kDefault, &error);
    EXPECT_TRUE(error.isEmpty());
    doc.getValue("S/Missing", kDefault, &error);
    EXPECT_EQ(error, "key S/Missing not found");
}

TEST(IniParser, ContainsUsesOnlyTheFirstTwoParts)
{
    IniParser doc;
    parseText(doc, "[a]\nb=1\nb/c=2\n");
    EXPECT_EQ(doc.getValue("a/b/c", kDefault), QVariant(QString("2")));
    // Only "a" and "b" are used, so 9 goes to b while "b/c" keeps 2. getValue() joins everything
    // after the section and still finds "b/c".
    doc.setValue("a/b/c", 9);
    EXPECT_EQ(doc.getValue("a/b", kDefault), QVariant(9));
    EXPECT_EQ(doc.getValue("a/b/c", kDefault), QVariant(QString("2")));

    IniParser onlyNested;
    parseText(onlyNested, "[a]\nb/c=2\n");
    EXPECT_FALSE(onlyNested.contains("a/b/c"));
}

TEST(IniParser, SetValueChangesOnlyExistingProperties)
{
    IniParser doc;
    parseText(doc, "[s]\nk=1\n");
    doc.setValue("s/missing", 5);
    doc.setValue("other/k", 5);
    EXPECT_EQ(writeText(doc), "[s]\nk=\"1\";\n");
    doc.setValue("S/K", 5);
    // An int is written bare, while the string read from the text was written in quotes.
    EXPECT_EQ(writeText(doc), "[s]\nk=5;\n");
}

TEST(IniParser, WritesBackEveryLineInItsLayout)
{
    IniParser doc;
    parseText(doc, "; header comment\n"
                   "key=1\n"
                   "\n"
                   "[General] trailing text\n"
                   "Version=1.2\n"
                   "plain line\n"
                   "@Nm\n"
                   "Torque=12\n"
                   "Tool type=0A; set at factory\n"
                   "; a=b\n"
                   "[Other Section]\n");
    bool ok = false;
    // Lines before the first section come back unchanged. Headers and properties are rebuilt from
    // their parts, so the text after [General] and the comment after 0A are not written.
    EXPECT_EQ(writeText(doc, &ok), "; header comment\n"
                                   "key=1\n"
                                   "\n"
                                   "[general]\n"
                                   "version=\"1.2\";\n"
                                   "plain line\n"
                                   "@Nm\n"
                                   "torque=\"12\";\n"
                                   "tool_type=\"0A\";\n"
                                   "=;\n"
                                   "[Other Section]\n");
    EXPECT_TRUE(ok);
    // [Other Section] is not a header (\w has no space): it stays a comment.
    EXPECT_FALSE(doc.contains("other_section"));
}

TEST(IniParser, EmptyDocumentWritesNothing)
{
    IniParser doc;
    parseText(doc, "");
    bool ok = false;
    EXPECT_EQ(writeText(doc, &ok), "");
    EXPECT_TRUE(ok);
    // "-1" stands for a document without a version in its General section.
    EXPECT_EQ(doc.getVersion(), "-1");
}

TEST(IniParser, KeepsTrailingCommentAndUnit)
{
    IniParser doc;
    parseText(doc, "[trame4]\nTool type=0A; set at factory\n");
    const auto* section = doc.findChild("trame4");
    ASSERT_NE(section, nullptr);
    const auto* property = dynamic_cast<const IniEltProperty*>(section->findChild("tool type"));
    ASSERT_NE(property, nullptr);
    // The semicolon is dropped but the space after it is kept.
    EXPECT_EQ(property->getComment(), " set at factory");
    EXPECT_EQ(property->getParent(), section);
    EXPECT_EQ(section->getParent(), &doc);
}

TEST(IniParser, CollectsNamesAndKeysInDocumentOrder)
{
    IniParser doc;
    // "top" comes before any section, so it is no property and is in neither list.
    parseText(doc, "top=1\n[a]\nx=1\n; note\ny=2\n[b]\nz=3\n");
    EXPECT_EQ(doc.getNames(), QStringList({"x", "y", "z"}));
    QStringList keys;
    doc.collectKeys(keys);
    EXPECT_EQ(keys, QStringList({"a/x", "a/y", "b/z"}));
}

TEST(IniParser, ParseAppends)
{
    IniParser doc;
    parseText(doc, "[a]\nx=1\n");
    parseText(doc, "[b]\ny=2\n");
    EXPECT_TRUE(doc.contains("a/x"));
    EXPECT_TRUE(doc.contains("b/y"));
    EXPECT_EQ(doc.getVersion(), "-1");
}

TEST(IniParser, SplitKeyKeepsEmptyParts)
{
    QStringList parts;
    // Three slashes make four parts; the leading and the doubled slash each leave an empty one.
    EXPECT_EQ(IniParser::splitKey("/My Section//Key", parts), 4);
    EXPECT_EQ(parts, QStringList({"", "my_section", "", "key"}));
}

class IniParserFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        AppFolder::setPath(m_dir.path());
    }
    // Runs before m_dir is destroyed, so AppFolder no longer points at the folder when it is
    // removed.
    void TearDown() override { AppFolder::setPath(QString()); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(IniParserFile, SavesWithCrLfAndLoadsBack)
{
    IniParser doc;
    parseText(doc, "; c\n[General]\nVersion=1.2\n");
    ASSERT_TRUE(doc.saveFile(path("doc.ini")));

    QFile file(path("doc.ini"));
    // Opened without text translation, so the comparison sees the real "\r\n" bytes.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("; c\r\n[general]\r\nversion=\"1.2\";\r\n"));

    IniParser loaded;
    ASSERT_TRUE(loaded.loadFile(path("doc.ini")));
    EXPECT_EQ(loaded.getVersion(), "1.2");

    // a section ends by stepping back in the file to the next header
    QFile multi(path("multi.ini"));
    ASSERT_TRUE(multi.open(QIODevice::WriteOnly));
    // In [c] the search for the value of z reads past the blank line and meets [d], which must
    // still be taken as a header or "d/w" would be lost.
    multi.write("[a]\r\nx=1\r\n[b]\r\ny=2\r\n[c]\r\nz=\r\n\r\n[d]\r\nw=4\r\n");
    multi.close();
    IniParser sections;
    ASSERT_TRUE(sections.loadFile(path("multi.ini")));
    EXPECT_EQ(sections.getValue("a/x", -1), QVariant(QString("1")));
    EXPECT_EQ(sections.getValue("b/y", -1), QVariant(QString("2")));
    EXPECT_TRUE(sections.contains("c/z"));
    EXPECT_EQ(sections.getValue("d/w", -1), QVariant(QString("4")));
}

TEST_F(IniParserFile, LoadOfMissingFileFailsAndKeepsTheDocument)
{
    IniParser doc;
    parseText(doc, "[s]\nk=1\n");
    EXPECT_FALSE(doc.loadFile(path("missing.ini")));
    EXPECT_EQ(writeText(doc), "[s]\nk=\"1\";\n");
}

TEST_F(IniParserFile, SaveFailsWhenFileCannotBeOpenedOrWritten)
{
    IniParser doc;
    parseText(doc, "[s]\nk=1\n");
    EXPECT_FALSE(doc.saveFile(path("no/such/folder/doc.ini")));
    // On Linux this device opens normally but fails on writing, which reaches the write error that
    // a bad path cannot. Elsewhere it may not exist.
    if (QFile::exists("/dev/full"))
    {
        EXPECT_FALSE(doc.saveFile("/dev/full"));
    }
}

TEST_F(IniParserFile, ArbitraryBytesParseWithoutFailing)
{
    // Lines rich in the grammar's special characters, NUL bytes and broken UTF-8.
    static const char chars[] = "[]=@;\"/ _.-aZ9\n\n\r\0\xff\xc3";
    // The explicit length keeps the embedded NUL, where a plain C string would end; the -1 drops
    // the terminator.
    const QByteArray alphabet(chars, sizeof(chars) - 1);
    quint32 seed = 12345;
    for (int round = 0; round < 50; ++round)
    {
        QByteArray bytes;
        for (int i = 0; i < 400; ++i)
        {
            // Unsigned overflow wraps by definition, so the fixed start value yields the same 50
            // files on every run. The index comes from the upper bits because the low bits of such
            // a generator repeat quickly.
            seed = seed * 1103515245u + 12345u;
            bytes.append(alphabet.at(static_cast<int>((seed >> 16) % alphabet.size())));
        }
        QFile file(path("fuzz.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        IniParser doc;
        EXPECT_TRUE(doc.loadFile(path("fuzz.ini")));
        QString text;
        QTextStream out(&text);
        EXPECT_TRUE(doc.write(out));
        // The results are ignored: these calls only have to return, even for "/", which splits
        // into two empty parts.
        doc.getValue("a/b/c", kDefault);
        doc.contains("/");
    }
}
