/*
 * Compares SettingsFile::holdsStreamedValue, which looks at the raw text of an INI file, with what
 * QSettings does when it reads the same text. A fixed table, two generators of random texts and
 * files written by QSettings itself feed the comparison, with qtStreams() giving the reader's
 * answer. The later tests construct a SettingsFile on a prepared file and look at its outcome, at
 * the path it gives for use and at what is left in the folder. Random texts depend on the seed
 * alone, so the seed in a failure message brings the same text back.
 */
#include "SettingsFile.h"

#include "../common/StreamedValue.h"
#include "../common/TableSeeds.h"
#include "TempAppFolder.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace
{
class SettingsFileTest : public TempAppFolder
{
protected:
    // Whether Qt's reader, given the text, makes a value through QDataStream. Only texts
    // whose streamed values are harmless come here. The reader decodes every value of a
    // section it reads, a key no lookup takes too: a value of an unknown type says so
    // (in one of two lines).
    bool qtStreams(const QByteArray& text)
    {
        // Each call gets a file name of its own, so nothing QSettings keeps of an earlier probe
        // can answer for this text.
        const QString sPath = appPath(QString("probe%1.ini").arg(m_iProbe++));
        writeFile(sPath, text);
        // Qt takes the message handler as a plain function pointer, so the lambda cannot capture
        // anything; the result travels through this static flag, which has to be cleared before
        // each probe.
        s_bUnknownType = false;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& sText)
            {
                s_bUnknownType = s_bUnknownType || sText.startsWith("QVariant::load: unknown user type") ||
                                 sText.startsWith("Trying to construct an instance of an invalid type");
            });
        bool bStreamed = false;
        {
            // The inner block destroys the settings object while the handler is still in place;
            // the previous handler comes back after that. allKeys() makes the reader go through
            // every section, so a message about an unknown type is raised even if the loop finds
            // no key to look up.
            QSettings settings(sPath, QSettings::IniFormat);
            for (const QString& key : settings.allKeys())
                bStreamed = bStreamed || isStreamedValue(settings.value(key));
        }
        qInstallMessageHandler(previous);
        return bStreamed || s_bUnknownType;
    }

    int m_iProbe = 0;
    static bool s_bUnknownType;
};

bool SettingsFileTest::s_bUnknownType = false;

// An int 5, as QDataStream writes a QVariant of it.
const char* const kInt = "\\0\\0\\0\\x2\\0\\0\\0\\x5)";
// A value of a user type named "x", which no program registers, and the closing ")".
const char* const kUnknown = "\\0\\0\\0\\x7f\\0\\0\\0\\x2x\\0)";

TEST_F(SettingsFileTest, FindsEveryValueTheReaderWouldStreamAndNoOther)
{
    // The check sees raw text and must undo the spelling as the reader does. \x40 and \100 are
    // both "@", and \x10040 and \200100 are too, as the code is cut to 16 bits. A hexadecimal
    // escape takes every hexadecimal digit that follows: @\126ariant( gives "V" and the form,
    // while \x56ariant( swallows the "a" and gives no form. \x40@Variant( becomes @@Variant(,
    // which is plain text beginning with "@".
    const struct
    {
        QByteArray text;
        // True if the reader is expected to stream some value of the text. A semicolon outside
        // quotes starts a comment, which hides the form in x=a;@Variant( but not in
        // x="a;b",@Variant(. An unclosed quote takes in the comma of x="a, @Variant(, so no new
        // element begins there.
        bool streamed;
    } cases[] = {
        {QByteArray("x=@Variant(") + kInt + "\n", true},
        {QByteArray("x = \"@Variant(") + kInt + "\"\n", true},
        {QByteArray("x=\"@Var\"  \"iant(\"") + kInt + "\n", true},
        {QByteArray("x=\\x40Variant(") + kInt + "\n", true},
        {QByteArray("x=\\x10040Variant(") + kInt + "\n", true},
        {QByteArray("x=\\100Variant(") + kInt + "\n", true},
        {QByteArray("x=\\200100Variant(") + kInt + "\n", true},
        {QByteArray("x=\\@@Variant(") + kInt + "\n", true},
        {QByteArray("x=@Var\\\niant(") + kInt + "\n", true},
        {QByteArray("x=@Var\\\r\niant(") + kInt + "\n", true},
        {QByteArray("x=a, b,@Variant(") + kInt + "\n", true},
        // A value begins with the form after its blanks and quotes, or an element of a
        // list does; it ends with ")".
        {QByteArray("x=\"\"  @Variant(") + kInt + "\n", true},
        {QByteArray("x=@Variant(") + kInt + " \t\n", true},
        {QByteArray("x=@Variant(") + kInt + "\"\" ;c\n", true},
        {QByteArray("x=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5\\x29\n"), true},
        {QByteArray("x=@\\126ariant(") + kInt + "\n", true},
        {QByteArray("x=@Var\\\n\riant(") + kInt + "\n", true},
        {QByteArray("x=\"a;b\",@Variant(") + kInt + "\n", true},
        {QByteArray("x=\"a\nb\", @Variant(") + kInt + "\n", true},
        {QByteArray("x=a;\"\ny=@Variant(") + kInt + "\n", true},
        {QByteArray("\"a=b\"=@Variant(") + kInt + "\n", true},
        {QByteArray("x=\"@Variant(") + kInt, true},
        {QByteArray("=@Variant(") + kUnknown + "\n", true},
        {QByteArray("x=@Var\\\r\riant(") + kInt + "\n", false},
        {QByteArray("x=@Var iant(") + kInt + "\n", false},
        {QByteArray("x=a @Variant(") + kInt + "\n", false},
        {QByteArray("x=\" @Variant(") + kInt + "\"\n", false},
        {QByteArray("x=\\\"@Variant(") + kInt + "\n", false},
        {QByteArray("x=@Variant(") + kInt + "a\n", false},
        {QByteArray("x=@Variant(") + kInt + "\\x20\n", false},
        {QByteArray("x=@Variant(") + kInt + "\" \"\n", false},
        {QByteArray("x=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5\n"), false},
        {QByteArray("x=@\\x56ariant(") + kInt + "\n", false},
        {QByteArray("x=a;@Variant(") + kInt + "\n", false},
        {QByteArray(" ;x=@Variant(") + kInt + "\n", false},
        {QByteArray("[g\"]\ny=@Variant(") + kInt + "\n", false},
        {QByteArray("[g=@Variant(") + kInt + "]\ny=1\n", false},
        {QByteArray("x=\"a, @Variant(") + kInt + "\n", false},
        {"LastLoaded=/home/user/Tools @Variant(2)/database.db\n", false},
        {"LastLoaded=/home/user/@DateTime(1)/database.db\n[g]\nk=@Var iant(\n", false},
        {QByteArray(
             "[g]\ny=1\nx=\t@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0%\\x8e\\xdd\\0\\b\\xad\\xb1\\0)\n"),
         true},
        {QByteArray("x=@@Variant(") + kInt + "\n", false},
        {QByteArray("x=\\x40@Variant(") + kInt + "\n", false},
        {QByteArray("x=a, @@Variant(") + kInt + "\n", false},
        {"x=@ByteArray(\\0\\x1\\xd9)\ny=@Rect(1 2 3 4)\nz=@Invalid()\nw=@String(a\\0)\n", false},
        {"softInfo=O-Vik Config\n[Port_Settings]\nBaud_rate=9600\n", false},
        {"", false},
    };
    // Each row is held against both the check and the reader, so a wrong expectation in the table
    // fails as well as a wrong check.
    for (const auto& c : cases)
    {
        EXPECT_EQ(SettingsFile::holdsStreamedValue(c.text), c.streamed) << c.text.toStdString();
        // Each case as the reader itself takes it.
        EXPECT_EQ(qtStreams(c.text), c.streamed) << c.text.toStdString();
    }
    // The issue's own line: found without giving it to the reader.
    EXPECT_TRUE(SettingsFile::holdsStreamedValue("x=@Variant(\\0\\0\\0\\X1eUnitT\\x1)\n"));
}

// Texts drawn from the pieces the reader gives a meaning to: whatever the reader streams,
// the check finds.
TEST_F(SettingsFileTest, AGeneratedTextTheReaderStreamsIsAlwaysFound)
{
    // Several pieces have a meaning only together: "@Var" followed by "iant(" makes the form, and
    // a lone backslash changes whatever piece comes next. kInt brings its own closing bracket.
    const std::vector<QByteArray> pieces = {"@Variant(",
                                            "@DateTime(",
                                            "@",
                                            "@@",
                                            "Variant(",
                                            "iant(",
                                            "@Var",
                                            kInt,
                                            ")",
                                            "@ByteArray(",
                                            "@Rect(1 2 3 4)",
                                            "@Invalid()",
                                            "\\x40",
                                            "\\x10040",
                                            "\\100",
                                            "\\200100",
                                            "\\x",
                                            "\\",
                                            "\\\n",
                                            "\\\r\n",
                                            "\\@",
                                            "\\\"",
                                            "\\\\",
                                            "\\q",
                                            "\"",
                                            " ",
                                            "\t",
                                            ",",
                                            "=",
                                            ";",
                                            "\n",
                                            "\r\n",
                                            "[g]\n",
                                            "[g\\]\n",
                                            "k",
                                            "a",
                                            "x=",
                                            "\nx="};
    int iStreamed = 0;
    for (const std::uint32_t seed : tableSeeds(98001))
    {
        // The standard fixes the sequence of mt19937 for a seed. Taking remainders instead of
        // using a library distribution keeps the drawn texts the same with every standard library.
        std::mt19937 random(seed);
        for (int n = 0; n < 400; ++n)
        {
            QByteArray text = "x=";
            // Between 1 and 12 pieces: a remainder of 0 gives 1, a remainder of 11 gives 12.
            const int iPieces = 1 + int(random() % 12);
            for (int i = 0; i < iPieces; ++i)
                text += pieces[random() % pieces.size()];
            // This test looks one way: a text the reader streams must be found. A text the check
            // finds though the reader does not stream it passes here; the next test compares both
            // ways.
            const bool bStreams = qtStreams(text);
            iStreamed += bStreams ? 1 : 0;
            if (bStreams)
                ASSERT_TRUE(SettingsFile::holdsStreamedValue(text))
                    << "seed " << seed << ": " << text.toStdString();
        }
    }
    // The pieces reach the reader's streamed values.
    EXPECT_GT(iStreamed, 0);
}

// Files holding the forms wherever the reader may decode them (a value's start, a list's
// element, after blanks and quotes, spelled with escapes and escaped line ends, before a
// comment) and where it does not: the check finds exactly the files the reader streams.
TEST_F(SettingsFileTest, TheCheckFindsExactlyTheFilesTheReaderStreams)
{
    // Blanks and empty quotes leave the form at the start of the value. A quoted blank, an "a" or
    // an escaped quote puts a character in front of it, and the value is then plain text.
    const std::vector<QByteArray> before = {"", " ", "\t", "\"\"", "\"\" \t", "\" \"", "a", "\\\"", "\\q"};
    // The form's name, whole or cut by an escaped line end, quotes or a blank.
    const std::vector<QByteArray> forms = {
        "@Variant(",       "@DateTime(",        "@Vari\\\r\nant(", "@Vari\\\nant(", "@Vari\\\n\rant(",
        "@Vari\\\r\rant(", "@Vari\\\r\n\nant(", "@Var\"\"iant(",   "@Var iant(",    "@Date\\\nTime(",
        "\\x40Variant(",   "\\100Variant(",     "@@Variant(",      "\\@@Variant(",  "@\\126ariant(",
        "@\\x56ariant(",   "@Variant\\x28",     "@ByteArray("};
    // \x29 and \51 both spell ")". Blanks and empty quotes may follow the bracket, but an escaped
    // or quoted blank or an "a" becomes part of the value, which then no longer ends with ")".
    const std::vector<QByteArray> closings = {")",     "\\x29",  "\\51", ")\\x20", ") \t",
                                              ")\"\"", ")\" \"", ")a",   ""};
    // Elements that come near the form without being one: no opening bracket, a doubled "@", or
    // the form in the middle of a text. The quoted ones hold a comma, a semicolon or a line end
    // that must not split the value.
    const std::vector<QByteArray> plain = {"a",
                                           "\"a, b\"",
                                           "\"a;b\"",
                                           "1 2",
                                           "\"x\ny\"",
                                           "@Variant",
                                           "@@Variant(" + QByteArray(kUnknown),
                                           "Tools @Variant(2)/db",
                                           "\\\"",
                                           "\\\\"};
    const std::vector<QByteArray> separators = {",", ", ", " ,\t", ",\\\n"};
    // A key no lookup takes is decoded too (a row above), but no lookup shows it.
    const std::vector<QByteArray> lineStarts = {"x=", "k = ", "\"a=b\"=", ";x=", "[g]\nx=", "x\\=y=", "  x="};
    // The empty end runs the next line's start into this value, or leaves the file without a final
    // line end. The quote in the comment must not open a string that reaches into the next line.
    const std::vector<QByteArray> lineEnds = {"\n", "\r\n", "\r", ";c\n", " ; \"\n", ""};
    int iStreamed = 0;
    int iNot = 0;
    for (const std::uint32_t seed : tableSeeds(98003))
    {
        std::mt19937 random(seed);
        const auto pick = [&random](const std::vector<QByteArray>& from)
        { return from[random() % from.size()]; };
        for (int n = 0; n < 300; ++n)
        {
            QByteArray text;
            // One to three lines, each with one to three elements; about a third of the elements
            // are plain.
            const int iLines = 1 + int(random() % 3);
            for (int l = 0; l < iLines; ++l)
            {
                text += pick(lineStarts);
                const int iElements = 1 + int(random() % 3);
                for (int e = 0; e < iElements; ++e)
                {
                    if (e > 0)
                        text += pick(separators);
                    if (random() % 3 == 0)
                    {
                        text += pick(plain);
                        continue;
                    }
                    const bool bQuoted = random() % 4 == 0;
                    // The value has an unknown type so that the reader reports it while decoding.
                    // That shows in qtStreams() even under a key that no lookup returns, where a
                    // value such as kInt would go unseen.
                    text += pick(before) + (bQuoted ? "\"" : "") + pick(forms) + kUnknown;
                    // Takes off the bracket kUnknown ends with, so that the drawn closing alone
                    // decides how the form ends. With it left in place, the empty closing would
                    // still give a closed form.
                    text.chop(1);
                    text += pick(closings) + (bQuoted ? "\"" : "");
                }
                text += pick(lineEnds);
            }
            const bool bStreams = qtStreams(text);
            (bStreams ? iStreamed : iNot) += 1;
            // The text is printed percent-encoded, so a line end shows as %0A instead of breaking
            // the message; the characters listed stay readable.
            ASSERT_EQ(SettingsFile::holdsStreamedValue(text), bStreams)
                << "seed " << seed << ": " << text.toPercentEncoding(" =,;\"\\@()").toStdString();
        }
    }
    // Both kinds of file come.
    EXPECT_GT(iStreamed, 0);
    EXPECT_GT(iNot, 0);
}

// What QSettings writes of the program's values is never taken for a streamed value.
TEST_F(SettingsFileTest, TheProgramsOwnValuesAreNeverFound)
{
    for (const std::uint32_t seed : tableSeeds(98002))
    {
        std::mt19937 random(seed);
        const QString sPath = appPath(QString("written%1.ini").arg(seed));
        {
            // QSettings writes its changes when it is destroyed, so this block has to end before
            // the file is read below.
            QSettings settings(sPath, QSettings::IniFormat);
            for (int n = 0; n < 60; ++n)
            {
                QByteArray bytes;
                const int iSize = int(random() % 40);
                for (int i = 0; i < iSize; ++i)
                    bytes += char(random() % 256);
                // Bytes of 0 to 255 map to the characters with the same codes, control characters
                // and null included. Half of the texts get a leading "@", the character QSettings
                // must treat specially to read them back as text.
                const QString sText = (random() % 2 ? "@" : "") + QString::fromLatin1(bytes);
                // The running number makes each key unique, so no value overwrites an earlier one;
                // the groups are g0 to g2.
                const QString sKey = QString("g%1/k%2").arg(random() % 3).arg(n);
                switch (random() % 4)
                {
                case 0:
                    settings.setValue(sKey, bytes);
                    break;
                case 1:
                    settings.setValue(sKey, sText);
                    break;
                case 2:
                    // The form stands as a list element here, after a comma in the file, where the
                    // reader would also look for it.
                    settings.setValue(sKey, QStringList{sText, "@Variant(x)", sText});
                    break;
                default:
                    settings.setValue(sKey, "@Variant(" + sText);
                }
            }
        }
        // Read as raw bytes, since the check works on the text of the file and not on decoded
        // values.
        QFile file(sPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(SettingsFile::holdsStreamedValue(file.readAll())) << "seed " << seed;
    }
}

// The constructor does all the work: the whole text moves to a free name and a reduced file takes
// the old one. Of the line with x only its line end stays, so "a=1" is followed by an empty line.
// As ".unread" is taken, the number 2 is added and the earlier file keeps its content.
TEST_F(SettingsFileTest, AStreamedValueSetsTheFileAsideUnchanged)
{
    const QByteArray text = "a=1\nx=@Variant(\\0\\0\\0\\X1eUnitT\\x1)\n";
    const QString sFile = appPath("s.ini");
    writeFile(sFile, text);
    writeFile(sFile + ".unread", "an earlier one");
    SettingsFile file(sFile);
    EXPECT_EQ(file.outcome(), SettingsFile::Outcome::SetAside);
    EXPECT_EQ(file.path(), sFile);
    // The lines of plain values stay.
    EXPECT_EQ(readFile(sFile), "a=1\n\n");
    EXPECT_EQ(file.keysLeftOut(), QStringList{"x"});
    EXPECT_EQ(file.setAsideName(), sFile + ".unread-2");
    EXPECT_EQ(readFile(sFile + ".unread-2"), text);
    EXPECT_EQ(readFile(sFile + ".unread"), "an earlier one");
    EXPECT_TRUE(file.logLine().contains(sFile + ".unread-2")) << file.logLine().toStdString();
}

// Kept lines the library would rewrite otherwise than they read (a key no lookup finds, a
// malformed line) are not kept: the file at the old name starts anew.
TEST_F(SettingsFileTest, KeptLinesTheLibraryCannotReadWholeAreNotKept)
{
    // The first text has a group name ending in a backslash, the second a group line without its
    // closing bracket.
    for (const QByteArray& text : {QByteArray("a=1\n[g\\]\nb=1\nx=@Variant(") + kInt + "\n",
                                   QByteArray("a=1\n[g\nx=@Variant(") + kInt})
    {
        const QString sFile = appPath("m.ini");
        writeFile(sFile, text);
        {
            SettingsFile file(sFile);
            EXPECT_EQ(file.outcome(), SettingsFile::Outcome::SetAside) << text.toStdString();
            // With nothing kept, the list of single keys left out stays empty; keptNone() is what
            // tells this case from a file that lost no key.
            EXPECT_TRUE(file.keptNone());
            EXPECT_TRUE(file.keysLeftOut().isEmpty());
            EXPECT_FALSE(QFileInfo::exists(sFile));
            EXPECT_TRUE(file.logLine().contains("not read, defaults used")) << file.logLine().toStdString();
        }
        EXPECT_EQ(readFile(sFile + ".unread"), text);
        // Both rounds use the same name. With this file still there, the second text would go to
        // ".unread-2" and the comparison above would meet the first text again.
        QFile::remove(sFile + ".unread");
    }
}

// The backslash that ends the second group's name is read as a slash, which gives the key
// Port_Settings//x. QSettings reduces doubled slashes in a key it is asked for, so a lookup looks
// for Port_Settings/x and misses it.
TEST_F(SettingsFileTest, KeysNoLookupFindsLeaveTheFileAsItIs)
{
    const QByteArray text = "[Port_Settings]\nBaud_rate=9600\n[Port_Settings\\]\nx=1\n";
    const QString sFile = appPath("k.ini");
    writeFile(sFile, text);
    {
        SettingsFile file(sFile);
        EXPECT_EQ(file.outcome(), SettingsFile::Outcome::ReadLeft);
        EXPECT_EQ(file.keysNotFound(), QStringList{"Port_Settings//x"});
        // An assertion that ends the test, because the values set below would otherwise be written
        // into the very file that must stay unchanged.
        ASSERT_NE(file.path(), sFile);
        QSettings settings(file.path(), QSettings::IniFormat);
        // Called for its side effect: listing the keys reads every section, which the lookup of
        // Baud_rate needs when a similar group name is present.
        SettingsFile::keysNotFound(settings);
        EXPECT_EQ(settings.value("Port_Settings/Baud_rate").toString(), "9600");
        // The changes go to the other path when the block ends. The settings object is destroyed
        // before the SettingsFile, which was declared first, so it writes while that object still
        // exists.
        settings.setValue("Port_Settings/Baud_rate", 57600);
        settings.setValue("other", "x");
    }
    EXPECT_EQ(readFile(sFile), text);
    // The folder holds the one original file, so the path used in between has left nothing beside
    // it.
    EXPECT_EQ(QDir(appPath("")).entryList(QDir::Files), QStringList{"k.ini"});
}

// A group the lookup alone misses is found once every section is read first.
TEST_F(SettingsFileTest, ListingTheKeysFirstLetsEachLookupFindItsKey)
{
    const QString sFile = appPath("g.ini");
    writeFile(sFile, "[Port_Settings]\nBaud_rate=9600\n[Port_Settings\\]\n");
    SettingsFile file(sFile);
    // The second group is empty, so there is no key that a lookup could miss, and the file can be
    // used in place.
    EXPECT_EQ(file.outcome(), SettingsFile::Outcome::Used);
    EXPECT_EQ(file.path(), sFile);
    QSettings settings(sFile, QSettings::IniFormat);
    // This has to come before value(): the call reads all sections, and the lookup after it relies
    // on that.
    EXPECT_TRUE(SettingsFile::keysNotFound(settings).isEmpty());
    EXPECT_EQ(settings.value("Port_Settings/Baud_rate").toString(), "9600");
}

TEST_F(SettingsFileTest, AFileThatCannotBeRenamedIsNotReadAndLeftAsItIs)
{
    // Folder permissions do not bind root, so a refused rename can be seen only by an ordinary
    // user.
    OVIK_RUN_AS_UNPRIVILEGED_USER();
    const QByteArray text = QByteArray("x=@Variant(") + kInt + "\n";
    const QString sFile = appPath("r.ini");
    writeFile(sFile, text);
    // The file is written first, as it could not be created once the folder is read-only.
    if (!useReadOnlyAppFolder())
        GTEST_SKIP() << "no read-only folder";
    SettingsFile file(sFile);
    EXPECT_EQ(file.outcome(), SettingsFile::Outcome::NotReadLeft);
    // The test stops here if the path is the original one, since QSettings would then read the
    // streamed value itself.
    ASSERT_NE(file.path(), sFile);
    {
        QSettings settings(file.path(), QSettings::IniFormat);
        // The path given instead starts without keys, so the program runs on its defaults; what it
        // sets goes there and the original keeps its text.
        EXPECT_TRUE(settings.allKeys().isEmpty());
        settings.setValue("x", 1);
    }
    EXPECT_EQ(readFile(sFile), text);
}
} // namespace
