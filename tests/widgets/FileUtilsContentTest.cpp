#include "FileSizeLimit.h"
#include "FileUtils.h"
#include "MessageCapture.h"
#include "ModalAnswer.h"
#include "QtPrinters.h"
#include "TempAppFolder.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <gtest/gtest.h>

using FileUtilsContent = TempAppFolder;

TEST_F(FileUtilsContent, ReadTextStopsAtZeroByteAndTranslatesLineEnds)
{
    writeFile(appPath("zero.txt"), QByteArray("ab\0cd", 5));
    writeFile(appPath("crlf.txt"), "line1\r\nline2\r\n\xC3\xA9");
    QString text = "stale";
    EXPECT_TRUE(FileUtils::readTextFile(appPath("zero.txt"), &text));
    EXPECT_EQ(text, "ab");
    EXPECT_TRUE(FileUtils::readTextFile(appPath("crlf.txt"), &text));
    EXPECT_EQ(text, QString::fromUtf8("line1\nline2\n\xC3\xA9"));

    QByteArray bytes;
    EXPECT_TRUE(FileUtils::readBinaryFile(appPath("zero.txt"), &bytes));
    EXPECT_EQ(bytes, QByteArray("ab\0cd", 5));
    EXPECT_TRUE(FileUtils::readBinaryFile(appPath("crlf.txt"), &bytes));
    EXPECT_TRUE(bytes.startsWith("line1\r\n"));

    MessageCapture capture;
    EXPECT_FALSE(FileUtils::readTextFile(appPath("missing.txt"), &text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(FileUtils::readBinaryFile(appPath("missing.txt"), &bytes));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(FileUtils::readTextFile(appPath("zero.txt"), nullptr));
    const QStringList critical = capture.texts(QtCriticalMsg);
    ASSERT_EQ(critical.size(), 3);
    EXPECT_EQ(critical.at(0),
              "FileUtils::readTextFile() failed to read file \"" + appPath("missing.txt") + "\"");
}

TEST_F(FileUtilsContent, TextWritesUseTheCodecAndCrLf)
{
    EXPECT_TRUE(FileUtils::writeTextFile(appPath("latin.txt"), QString::fromUtf8("a\xC3\xA9\nb"),
                                         "ISO-8859-1", false));
    EXPECT_EQ(readFile(appPath("latin.txt")), QByteArray("a\xE9\r\nb"));
    EXPECT_TRUE(FileUtils::appendTextFile(appPath("latin.txt"), "\nc\n", "UTF-8", false));
    EXPECT_EQ(readFile(appPath("latin.txt")), QByteArray("a\xE9\r\nb\r\nc\r\n"));

    EXPECT_TRUE(FileUtils::writeUtf8File(appPath("utf8.txt"), QString::fromUtf8("\xC3\xA9\n"), false));
    EXPECT_EQ(readFile(appPath("utf8.txt")), QByteArray("\xC3\xA9\r\n"));

    // raw and binary writes keep the bytes as they are
    EXPECT_TRUE(FileUtils::writeRawFile(appPath("raw.bin"), QByteArray("a\nb\0", 4), false));
    EXPECT_EQ(readFile(appPath("raw.bin")), QByteArray("a\nb\0", 4));
    EXPECT_TRUE(FileUtils::writeBinaryFile(appPath("raw.bin"), "x\n"));
    EXPECT_TRUE(FileUtils::appendBinaryFile(appPath("raw.bin"), "y\n"));
    EXPECT_EQ(readFile(appPath("raw.bin")), QByteArray("x\ny\n"));
}

TEST_F(FileUtilsContent, ParentIsCreatedOnlyOnRequest)
{
    MessageCapture capture;
    EXPECT_FALSE(FileUtils::writeTextFile(appPath("new/a.txt"), "x", "UTF-8", false));
    EXPECT_FALSE(FileUtils::writeUtf8File(appPath("new/a.txt"), "x", false));
    EXPECT_FALSE(FileUtils::appendTextFile(appPath("new/a.txt"), "x", "UTF-8", false));
    EXPECT_FALSE(QFileInfo::exists(appPath("new")));
    const QStringList critical = capture.texts(QtCriticalMsg);
    ASSERT_EQ(critical.size(), 3);
    EXPECT_EQ(critical.at(0),
              "FileUtils::writeTextFile() failed to write file \"" + appPath("new/a.txt") + "\"");
    EXPECT_EQ(critical.at(1), "FileUtils::writeUtf8File() DCT_MOT_CAN_NOT_OPEN_FILE_" + appPath("new/a.txt") +
                                  "_FOR_WRITING");
    EXPECT_EQ(critical.at(2),
              "FileUtils::appendTextFile() failed to write (append) file \"" + appPath("new/a.txt") + "\"");

    EXPECT_TRUE(FileUtils::writeRawFile(appPath("new/deep/a.bin"), "x", true));
    EXPECT_EQ(readFile(appPath("new/deep/a.bin")), QByteArray("x"));
}

TEST_F(FileUtilsContent, FailedWriteIsAFailure)
{
    if (!QFileInfo::exists("/dev/full"))
    {
        GTEST_SKIP() << "no full device";
    }
    MessageCapture capture;
    EXPECT_FALSE(FileUtils::writeBinaryFile("/dev/full", QByteArray(100000, 'x')));
    EXPECT_FALSE(FileUtils::writeTextFile("/dev/full", "text", "UTF-8", false));
    EXPECT_FALSE(FileUtils::appendBinaryFile("/dev/full", "x"));
    EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 3);
    EXPECT_FALSE(FileUtils::writeTextFile(appPath("a.txt"), "x", "no-such-codec", false));
    EXPECT_FALSE(QFileInfo::exists(appPath("a.txt")));
}

TEST_F(FileUtilsContent, ReplacedFileIsWholeOrLeftAsItWas)
{
    const QString path = appPath("kept.txt");
    writeFile(path, "old content");
    const QStringList before = QDir(appPath("")).entryList(QDir::Files);
    QString error;
    {
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.isSet());
        EXPECT_EQ(FileUtils::replaceFile(path, QByteArray(1000, 'x'), false, &error),
                  FileUtils::FILE_NOT_WRITTEN);
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(path), QByteArray("old content"));
    EXPECT_EQ(QDir(appPath("")).entryList(QDir::Files), before); // no temporary file left

    ASSERT_TRUE(QDir().mkpath(appPath("folder")));
    EXPECT_EQ(FileUtils::replaceFile(appPath("folder"), "x", false, &error), FileUtils::FILE_NOT_OPENED);
    EXPECT_TRUE(QFileInfo(appPath("folder")).isDir());

    EXPECT_EQ(FileUtils::replaceFile(path, "a\nb", false, nullptr), FileUtils::FILE_REPLACED);
    EXPECT_EQ(readFile(path), QByteArray("a\nb"));
}

TEST_F(FileUtilsContent, AppendLinesAndSeparators)
{
    const QString log = appPath("logs/run.log");
    FileUtils::appendLine("first", log, false);
    FileUtils::appendSeparatorLine('=', log);
    FileUtils::appendSeparatorLine(QChar(), log);
    FileUtils::appendLine("stamped", log, true);
    const QString text = QString::fromUtf8(readFile(log));
    const QRegularExpression re("^first\r\n\r\n={80}\r\n\r\n"
                                "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} : stamped\r\n$");
    EXPECT_TRUE(re.match(text).hasMatch()) << text.toStdString();
}

TEST(FileUtilsDump, HexDumpLayout)
{
    const char data[] = {0x41, 0x00, static_cast<char>(0xFF), 0x7F};
    const QString expected = QString("P\n00000000 : 41 00 FF 7F   ") + QString("   ").repeated(5) + "A." +
                             QChar(0xFF) + QChar(0x7F) + "\n";
    EXPECT_EQ(FileUtils::hexDump(data, 4, "P", false, 8, 0), expected);

    const char full[] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(FileUtils::hexDump(full, 10, "", false, 4, 2), "\n00000002 : 32 33 - 34 35    23 - 45\n"
                                                             "00000006 : 36 37 - 38 39    67 - 89\n");
    EXPECT_EQ(FileUtils::hexDump(full, 10, "H", false, 4, 9), "H\n00000009 : 39 " + QString(14, ' ') + "9\n");

    const char a5 = static_cast<char>(0xA5);
    EXPECT_EQ(FileUtils::hexDump(&a5, 1, "", true, 2, 0),
              "\n00000000 : A5(10100101)         " + QString(QChar(0xA5)) + "\n");
    const char control[] = {0x1F, static_cast<char>(0x80), static_cast<char>(0xA0)};
    EXPECT_EQ(FileUtils::hexDump(control, 3, "", false, 3, 0).right(7), ". - ..\n");

    EXPECT_EQ(FileUtils::hexDump(data, 4, "P", false, 8, 4), "P\n");
    EXPECT_EQ(FileUtils::hexDump(data, 4, "P", false, 8, 40), "P\n");
    MessageCapture capture;
    EXPECT_EQ(FileUtils::hexDump(data, 4, "P", false, 0, 0), "P\n");
    EXPECT_EQ(FileUtils::hexDump(data, 4, "P", false, 8, -1), "P\n");
    EXPECT_EQ(FileUtils::hexDump(nullptr, 4, "P", false, 8, 0), "P\n");
    EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 3);
}

TEST(FileUtilsDump, BinaryTextAndBcd)
{
    EXPECT_EQ(FileUtils::byteToBinaryText(0xA5), "10100101");
    EXPECT_EQ(FileUtils::byteToBinaryText(0x00), "00000000");
    EXPECT_EQ(FileUtils::byteToBinaryText(0xF0), "11110000");
    EXPECT_EQ(bcdToBinary(0x59), 59);
    EXPECT_EQ(bcdToBinary(0x00), 0);
    EXPECT_EQ(binaryToBcd(59), 0x59);
    EXPECT_EQ(binaryToBcd(99), 0x99);
    EXPECT_EQ(binaryToBcd(7), 0x07);
}

TEST_F(FileUtilsContent, AppendHexDumpWritesTheDump)
{
    const QByteArray bytes("AB");
    EXPECT_TRUE(FileUtils::appendHexDump(bytes, "frame", appPath("d/dump.txt"), false, 16, 0));
    EXPECT_EQ(QString::fromUtf8(readFile(appPath("d/dump.txt"))),
              FileUtils::hexDump(bytes.constData(), 2, "frame", false, 16, 0).replace("\n", "\r\n"));
}

TEST_F(FileUtilsContent, OpenChecksSizesAndRotation)
{
    writeFile(appPath("log.txt"), "12345");
    EXPECT_TRUE(FileUtils::canRead(appPath("log.txt")));
    EXPECT_FALSE(FileUtils::canRead(appPath("missing.txt")));
    EXPECT_EQ(FileUtils::fileSize(appPath("log.txt")), 5);
    EXPECT_EQ(FileUtils::fileSize(appPath("missing.txt")), 0);

    EXPECT_TRUE(FileUtils::canAppend(appPath("created.txt")));
    EXPECT_TRUE(QFileInfo::exists(appPath("created.txt")));
    EXPECT_EQ(FileUtils::fileSize(appPath("created.txt")), 0);

    EXPECT_EQ(FileUtils::rotatedName(appPath("log.txt"), 0), "");
    EXPECT_EQ(FileUtils::rotatedName(appPath("log.txt"), 5), appPath("log.txt"));
    EXPECT_EQ(FileUtils::rotatedName(appPath("log.txt"), 4), appPath("log (1).txt"));
    EXPECT_EQ(FileUtils::rotatedName(appPath("missing.txt"), 1), appPath("missing.txt"));
}

TEST_F(FileUtilsContent, RemoveFile)
{
    writeFile(appPath("a.txt"), "x");
    EXPECT_TRUE(FileUtils::removeFile(appPath("a.txt")));
    EXPECT_FALSE(QFileInfo::exists(appPath("a.txt")));
    EXPECT_TRUE(FileUtils::removeFile(appPath("a.txt")));

    MessageCapture capture;
    writeFile(appPath("dir/inner.txt"), "x");
    EXPECT_FALSE(FileUtils::removeFile(appPath("dir")));
    EXPECT_EQ(capture.texts(QtCriticalMsg),
              QStringList({"FileUtils::removeFile() : failed to remove file \"" + appPath("dir") + "\""}));
}

TEST_F(FileUtilsContent, CopyFileReplacesTheTarget)
{
    writeFile(appPath("src.txt"), "new content");
    writeFile(appPath("dst.txt"), "old");
    QString error = "stale";
    EXPECT_TRUE(FileUtils::copyFile(appPath("src.txt"), appPath("dst.txt"), nullptr, &error));
    EXPECT_EQ(readFile(appPath("dst.txt")), QByteArray("new content"));
    EXPECT_EQ(error, "stale");
    EXPECT_TRUE(FileUtils::copyFile(appPath("src.txt"), appPath("fresh.txt"), nullptr, nullptr));
    EXPECT_EQ(readFile(appPath("fresh.txt")), QByteArray("new content"));
}

TEST_F(FileUtilsContent, CopyFileFailuresKeepTheOldTarget)
{
    MessageCapture capture;
    QString error;
    EXPECT_FALSE(FileUtils::copyFile(appPath("A.txt"), appPath("a.TXT"), nullptr, &error));
    EXPECT_EQ(error, "filename are identical " + appPath("A.txt"));

    writeFile(appPath("dst.txt"), "old");
    EXPECT_FALSE(FileUtils::copyFile(appPath("missing.txt"), appPath("dst.txt"), nullptr, &error));
    EXPECT_EQ(error,
              "failed to copy file \"" + appPath("missing.txt") + "\" to \"" + appPath("dst.txt") + "\"");
    EXPECT_EQ(readFile(appPath("dst.txt")), QByteArray("old"));

    writeFile(appPath("src.txt"), "new");
    QFile::setPermissions(appPath("dst.txt"), QFile::ReadOwner | QFile::ReadUser);
    EXPECT_FALSE(FileUtils::copyFile(appPath("src.txt"), appPath("dst.txt"), nullptr, &error));
    EXPECT_EQ(error, "unable to remove file \"" + appPath("dst.txt") + "\"");
    EXPECT_EQ(readFile(appPath("dst.txt")), QByteArray("old"));

    // a target folder that cannot be written to: nothing is created
    EXPECT_FALSE(FileUtils::copyFile(appPath("src.txt"), appPath("no/such/dst.txt"), nullptr, &error));
    EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 4);

    // a write that fails half-way
    writeFile(appPath("long.txt"), QByteArray(1000, 'x'));
    writeFile(appPath("kept.txt"), "old");
    {
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.isSet());
        EXPECT_FALSE(FileUtils::copyFile(appPath("long.txt"), appPath("kept.txt"), nullptr, &error));
    }
    EXPECT_EQ(readFile(appPath("kept.txt")), QByteArray("old"));
}

TEST_F(FileUtilsContent, CopyIntoReadOnlyAppFolderLandsInTheVirtualStore)
{
    OVIK_RUN_AS_UNPRIVILEGED_USER();
    writeFile(dataPath("src.txt"), "payload");
    if (!useReadOnlyAppFolder())
    {
        GTEST_SKIP() << "no folder here refuses writes";
    }
    MessageCapture capture;
    const QString target = FileUtils::applicationPath() + "/copied.txt";
    QString copy;
    EXPECT_TRUE(FileUtils::copyFile(dataPath("src.txt"), target, &copy, nullptr));
    EXPECT_EQ(copy, FileUtils::virtualStorePath() + target);
    EXPECT_EQ(readFile(copy), QByteArray("payload"));
    EXPECT_EQ(
        capture.texts(QtDebugMsg),
        QStringList({"FileUtils::copyFile() : file has been virtualized by windows in \"" + copy + "\""}));

    // reads and writes of the same file go to that copy
    QString text;
    EXPECT_TRUE(FileUtils::readTextFile(target, &text));
    EXPECT_EQ(text, "payload");
    EXPECT_TRUE(FileUtils::removeFile(target));
    EXPECT_FALSE(QFileInfo::exists(copy));
}

TEST(FileUtilsFilter, FilterExtensions)
{
    const struct
    {
        const char* filter;
        bool ok;
        QStringList extensions;
    } cases[] = {
        {"XML files (*.xml *.txt)", true, {"xml", "txt"}},
        {"All files (*)", true, {"*"}},
        {"Files ()", true, {""}},
        {"Two  spaces (*.a  *.b)", true, {"a", "", "b"}},
        {"no parentheses", false, {"untouched"}},
        {"reversed ) (", false, {"untouched"}},
    };
    for (const auto& c : cases)
    {
        QStringList extensions({"untouched"});
        EXPECT_EQ(FileUtils::filterExtensions(c.filter, &extensions), c.ok) << c.filter;
        EXPECT_EQ(extensions, c.extensions) << c.filter;
    }
    EXPECT_TRUE(FileUtils::listContains({"a", "B"}, "b", Qt::CaseInsensitive));
    EXPECT_FALSE(FileUtils::listContains({"a", "B"}, "b", Qt::CaseSensitive));
}

namespace
{
// Answers the save dialog with a file name, or cancels it for an empty name.
void answerSaveDialog(const QString& fileName)
{
    answerNextModal(
        [fileName](QWidget* modal)
        {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            if (fileName.isEmpty())
            {
                dialog->reject();
                return;
            }
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            edit->setText(fileName);
            static_cast<QDialog*>(dialog)->accept();
        });
}

void answerQuestion(QMessageBox::StandardButton button)
{
    answerNextModal(
        [button](QWidget* modal)
        {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            box->button(button)->click();
        });
}

const QFileDialog::Options kQtDialog = QFileDialog::DontUseNativeDialog;
} // namespace

TEST_F(FileUtilsContent, SaveFileNameTakesTheFiltersExtension)
{
    writeFile(appPath("my.dir/existing.txt"), "");
    const QString filter = "XML files (*.xml)";
    answerSaveDialog(appPath("out.txt"));
    EXPECT_EQ(
        FileUtils::getSaveFileName(nullptr, "Save", appPath("suggested.xml"), filter, nullptr, kQtDialog),
        appPath("out.xml"));

    answerSaveDialog(appPath("my.dir/out"));
    QString selected;
    EXPECT_EQ(FileUtils::getSaveFileName(nullptr, "Save", appPath("s"), filter, &selected, kQtDialog),
              appPath("my.dir/out.xml"));
    EXPECT_EQ(selected, filter);
}

TEST_F(FileUtilsContent, SaveFileNameAsksBeforeOverwriting)
{
    writeFile(appPath("exists.xml"), "keep");
    const QString filter = "XML files (*.xml)";

    MessageCapture capture;
    answerSaveDialog(appPath("exists.txt"));
    answerQuestion(QMessageBox::No);
    EXPECT_EQ(FileUtils::getSaveFileName(nullptr, "Save", appPath("s"), filter, nullptr, kQtDialog), "");
    EXPECT_EQ(capture.texts(QtDebugMsg).filter("user don't want to overwrite").size(), 1);

    answerSaveDialog(appPath("exists.xml"));
    answerQuestion(QMessageBox::Yes);
    EXPECT_EQ(FileUtils::getSaveFileName(nullptr, "Save", appPath("s"), filter, nullptr, kQtDialog),
              appPath("exists.xml"));
    EXPECT_EQ(readFile(appPath("exists.xml")), QByteArray("keep"));
}

TEST_F(FileUtilsContent, SaveFileNameCancelledGivesEmpty)
{
    MessageCapture capture;
    answerSaveDialog(QString());
    EXPECT_EQ(
        FileUtils::getSaveFileName(nullptr, "Save", appPath("s"), "XML files (*.xml)", nullptr, kQtDialog),
        "");
    EXPECT_EQ(capture.texts(QtCriticalMsg),
              QStringList({"FileUtils::getSaveFileName() no valid filename choosen"}));
}

namespace
{
// Types a name in the save dialog and takes it at once, before the folder listing
// that the dialog runs meanwhile can complete the name to a file it lists.
void typeSaveName(const QString& fileName)
{
    answerNextModalWhere([](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; },
                         [fileName](QWidget* modal)
                         {
                             auto* dialog = qobject_cast<QFileDialog*>(modal);
                             auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
                             ASSERT_NE(edit, nullptr);
                             edit->setText(fileName);
                             static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
                         });
}
} // namespace

// A bare name gets the suffix from its own last component, whatever dots the folders
// hold, typed alone or with its folder; a name with a suffix of its own keeps it.
TEST_F(FileUtilsContent, AskSaveFileNameAddsTheSuffixToABareNameInAnyFolder)
{
    struct Case
    {
        const char* folder;
        const char* typed;
        const char* saved;
    };
    const Case cases[] = {
        {"j.doe", "t2", "t2.mot"}, {"j.doe", "t2.mot", "t2.mot"}, {"j.doe", "t2.v1", "t2.v1"},
        {"jdoe", "t2", "t2.mot"},  {"a.b/c.d", "t2", "t2.mot"},   {"j.doe", "t2.", "t2."},
    };
    for (const Case& c : cases)
    {
        const QString folder = appPath(c.folder);
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const bool bWithFolder : {false, true})
        {
            SCOPED_TRACE(std::string(c.folder) + "/" + c.typed + (bWithFolder ? " with its folder" : ""));
            typeSaveName(bWithFolder ? folder + "/" + c.typed : QString(c.typed));
            EXPECT_EQ(FileUtils::askSaveFileName(nullptr, "Save", folder + "/", "Smot (*.mot)", "mot"),
                      folder + "/" + c.saved);
        }
    }
}
