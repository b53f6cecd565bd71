#include "FileUtils.h"
#include "MessageCapture.h"
#include "PathUtils.h"
#include "QtPrinters.h"
#include "TempAppFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using FileUtilsPath = TempAppFolder;

TEST(FileUtilsNames, RemoveExtensionTouchesOnlyTheLastComponent)
{
    const struct
    {
        const char* path;
        const char* removed;
        const char* extension;
        const char* extensionWithDot;
    } cases[] = {
        {"C:/dir/file.txt", "C:/dir/file", "txt", ".txt"},
        {"C:/dir/name.tar.gz", "C:/dir/name.tar", "gz", ".gz"},
        {"C:/my.dir/file", "C:/my.dir/file", "", ""},
        {"C:\\my.dir\\file", "C:\\my.dir\\file", "", ""},
        {"C:\\dir\\file.xml", "C:\\dir\\file", "xml", ".xml"},
        {"readme", "readme", "", ""},
        {"file.", "file", "", "."},
        {"", "", "", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(FileUtils::removeExtension(c.path), c.removed) << c.path;
        EXPECT_EQ(FileUtils::extensionOf(c.path, false), c.extension) << c.path;
        EXPECT_EQ(FileUtils::extensionOf(c.path, true), c.extensionWithDot) << c.path;
    }
    EXPECT_EQ(FileUtils::replaceExtension("C:/dir/a.txt", "xml"), "C:/dir/a.xml");
    EXPECT_EQ(FileUtils::replaceExtension("C:/dir/a.txt", ".xml"), "C:/dir/a.xml");
    EXPECT_EQ(FileUtils::replaceExtension("C:/dir/a.txt", ""), "C:/dir/a");
    EXPECT_EQ(FileUtils::replaceExtension("C:/my.dir/a", "xml"), "C:/my.dir/a.xml");
}

TEST(FileUtilsNames, IsValidPathChecksSyntax)
{
    const struct
    {
        const char* path;
        bool valid;
    } cases[] = {
        {"C:/a/b.txt", true},
        {"C:\\a\\b.txt", true},
        {"C:/a//b", true},
        {"\\\\server\\share", true},
        {"", true},
        {"\\\\server\\\\share", false},
        {"\\\\\\server", false},
        {"\\\\server:x", false},
        {"C:/a/../b", false},
        {"C:/a/", false},
        {"C:\\a\\", false},
        {"C:/a\\/b", false},
        {"C:/a/\\b", false},
        {"C:/a/.", false},
        {"a:b:c", false},
        {"x?y", false},
        {"a<b", false},
        {"a|b", false},
        {"a\"b", false},
        {"a*b", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(FileUtils::isValidPath(c.path), c.valid) << c.path;
    }
}

TEST(FileUtilsNames, NormalizePathKeepsTheNetworkPrefix)
{
    const struct
    {
        const char* path;
        bool folderForm;
        const char* normalized;
    } cases[] = {
        {"C:\\dir\\file.txt", false, "C:/dir/file.txt"},
        {"\\\\srv\\dir\\\\x", false, "\\\\srv/dir//x"},
        {"\\\\srv\\dir\\\\x", true, "\\\\srv/dir/x/"},
        {"C:/a///b", true, "C:/a//b/"},
        {"C:/a/", true, "C:/a/"},
        {"", true, "/"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(FileUtils::normalizePath(c.path, c.folderForm), c.normalized) << c.path;
    }
}

TEST(FileUtilsNames, SplitDirAndName)
{
    const struct
    {
        const char* path;
        const char* dir;
        const char* name;
    } cases[] = {
        {"C:\\dir\\file.txt", "C:/dir/", "file.txt"},
        {"C:file.txt", "C:", "file.txt"},
        {"file.txt", "", "file.txt"},
        {"C:/dir/", "C:/dir/", ""},
    };
    for (const auto& c : cases)
    {
        QString dir = "x";
        QString name = "x";
        EXPECT_TRUE(FileUtils::splitDirAndName(c.path, &dir, &name));
        EXPECT_EQ(dir, c.dir) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
    }
    QString name;
    EXPECT_FALSE(FileUtils::splitDirAndName("", nullptr, &name));
    EXPECT_FALSE(FileUtils::splitDirAndName("a/b", nullptr, nullptr));
}

TEST(FileUtilsNames, SplitPathParts)
{
    const QString untouched = "untouched";
    struct Case
    {
        const char* path;
        bool hasFile;
        QString drive, folder, baseName, extension;
    };
    const Case cases[] = {
        {"C:/dir/sub/name.tar.gz", true, "C", "/dir/sub/", "name.tar", "gz"},
        {"C:\\dir\\name.txt", true, "C", "/dir/", "name", "txt"},
        {"C:/dir/", true, "C", "/dir/", untouched, untouched},
        {"C:/dir/sub", false, "C", "/dir/sub/", untouched, untouched},
        {"/my.dir/file", true, "", "/my.dir/", "file", ""},
        {"name.txt", true, "", "", "name", "txt"},
        {"C:name", true, "C", "", "name", ""},
    };
    for (const Case& c : cases)
    {
        QString drive = untouched, folder = untouched, baseName = untouched, extension = untouched;
        EXPECT_TRUE(FileUtils::splitPathParts(c.path, &drive, &folder, &baseName, &extension, c.hasFile));
        EXPECT_EQ(drive, c.drive) << c.path;
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(baseName, c.baseName) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
    }
    // without the folder output the file part still starts after the last "/"
    QString baseName;
    QString extension;
    EXPECT_TRUE(FileUtils::splitPathParts("C:/a.b/c.d", nullptr, nullptr, &baseName, &extension, true));
    EXPECT_EQ(baseName, "c");
    EXPECT_EQ(extension, "d");
    EXPECT_FALSE(FileUtils::splitPathParts("C:/a", nullptr, nullptr, nullptr, nullptr, true));
    EXPECT_FALSE(FileUtils::splitPathParts("", nullptr, nullptr, &baseName, nullptr, true));
}

TEST(FileUtilsNames, BuildPath)
{
    EXPECT_EQ(FileUtils::buildPath("C", "/dir\\sub", "name", "txt"), "C:/dir/sub/name.txt");
    EXPECT_EQ(FileUtils::buildPath("C:", "/dir/", "name", ".txt"), "C:/dir/name.txt");
    EXPECT_EQ(FileUtils::buildPath("", "", "name", ""), "name");
    EXPECT_EQ(FileUtils::buildPath("", "dir", "", ""), "dir/");
}

TEST(FileUtilsNames, StripSuffixesAndLineBreaks)
{
    EXPECT_EQ(FileUtils::stripNameSuffixes("report (3).txt"), "report.txt");
    EXPECT_EQ(FileUtils::stripNameSuffixes("tool_05_03_2024_14_07_09 (2).xml"), "tool.xml");
    EXPECT_EQ(FileUtils::stripNameSuffixes("a (1)b\t(22)"), "ab");
    EXPECT_EQ(FileUtils::stripNameSuffixes("report (x).txt"), "report (x).txt");
    QString text = "a\nb\r\nc\td";
    FileUtils::removeLineBreaks(text);
    EXPECT_EQ(text, "abcd");
}

TEST_F(FileUtilsPath, MakeUniqueNameRestartsCountingAfterStripping)
{
    const QString out = appPath("out/");
    writeFile(out + "report.txt", "x");
    writeFile(out + "report (1).txt", "x");
    writeFile(out + "report (3).txt", "x");
    EXPECT_EQ(FileUtils::makeUniqueName(out + "report (3).txt"), out + "report (2).txt");
    EXPECT_EQ(FileUtils::makeUniqueName(out + "missing.txt"), out + "missing.txt");
    EXPECT_EQ(FileUtils::makeUniqueName(appPath("out/")), appPath("out (1)/"));
    EXPECT_EQ(FileUtils::makeUniqueName(appPath("none/")), appPath("none/"));
    EXPECT_EQ(FileUtils::makeUniqueName(""), "");

    writeFile(out + "readme", "x");
    EXPECT_EQ(FileUtils::makeUniqueName(out + "readme"), out + "readme (1)");
    writeFile(out + ".cfg", "x");
    EXPECT_EQ(FileUtils::makeUniqueName(out + ".cfg"), out + " (1).cfg");

    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(out));
    EXPECT_EQ(FileUtils::makeUniqueName(".cfg"), ".cfg (1)");
    QDir::setCurrent(previous);
}

// A dot or a copy number in a folder above the name belongs to that folder: the new
// name stays beside the old one.
TEST_F(FileUtilsPath, MakeUniqueNameKeepsTheFoldersAboveTheName)
{
    const QString dotted = appPath("j.doe/out (1)/");
    writeFile(dotted + "readme", "x");
    writeFile(dotted + "report (2).txt", "x");
    EXPECT_EQ(FileUtils::makeUniqueName(dotted + "readme"), dotted + "readme (1)");
    EXPECT_EQ(FileUtils::makeUniqueName(dotted + "report (2).txt"), dotted + "report (1).txt");
    EXPECT_EQ(FileUtils::makeUniqueName(appPath("j.doe/out (1)/")), appPath("j.doe/out (2)/"));
    EXPECT_EQ(FileUtils::makeUniqueName(appPath("j.doe\\out (1)\\readme")), appPath("j.doe\\out (1)\\readme (1)"));

    const QString plain = FileUtils::makeDateStampedName(dotted + "noext");
    EXPECT_TRUE(QRegularExpression("/j\\.doe/out \\(1\\)/noext_[0-9_]{19}$").match(plain).hasMatch())
        << plain.toStdString();
    const QString folder = FileUtils::makeDateStampedName(appPath("j.doe/dump/"));
    EXPECT_TRUE(QRegularExpression("/j\\.doe/dump_[0-9_]{19}/$").match(folder).hasMatch()) << folder.toStdString();
}

TEST_F(FileUtilsPath, MakeDateStampedNameInsertsTheLocalTime)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString name = FileUtils::makeDateStampedName(appPath("data/tool (2).xml"));
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const QRegularExpression re("^" + QRegularExpression::escape(appPath("data/tool")) +
                                "_(\\d\\d_\\d\\d_\\d{4}_\\d\\d_\\d\\d_\\d\\d)\\.xml$");
    const QRegularExpressionMatch match = re.match(name);
    ASSERT_TRUE(match.hasMatch()) << name.toStdString();
    const QDateTime stamp = QDateTime::fromString(match.captured(1), "dd_MM_yyyy_hh_mm_ss");
    EXPECT_GE(stamp, before.addMSecs(-before.time().msec()));
    EXPECT_LE(stamp, after);

    const QString folder = FileUtils::makeDateStampedName(appPath("dump/"));
    EXPECT_TRUE(QRegularExpression("/dump_[0-9_]{19}/$").match(folder).hasMatch()) << folder.toStdString();
    const QString plain = FileUtils::makeDateStampedName(appPath("noext"));
    EXPECT_TRUE(QRegularExpression("/noext_[0-9_]{19}$").match(plain).hasMatch()) << plain.toStdString();
}

TEST_F(FileUtilsPath, CreatePathMakesMissingParents)
{
    MessageCapture capture;
    EXPECT_TRUE(FileUtils::createPath(appPath("a/b/c")));
    EXPECT_TRUE(QFileInfo(appPath("a/b/c")).isDir());
    EXPECT_TRUE(FileUtils::createPath(appPath("a\\b")));
    EXPECT_TRUE(FileUtils::createParentPath(appPath("x/y/file.txt")));
    EXPECT_TRUE(QFileInfo(appPath("x/y")).isDir());
    EXPECT_EQ(FileUtils::absoluteDirOf(appPath("x/y/file.txt")), appPath("x/y"));

    EXPECT_FALSE(FileUtils::createPath(""));
    writeFile(appPath("file"), "x");
    EXPECT_FALSE(FileUtils::createPath(appPath("file/sub")));
    const QStringList critical = capture.texts(QtCriticalMsg);
    ASSERT_EQ(critical.size(), 2);
    EXPECT_EQ(critical.at(0), "FileUtils::createPath() invalid empty path");
    EXPECT_EQ(critical.at(1), "FileUtils::createPath() cannot create path " + appPath("file/sub"));

    EXPECT_TRUE(FileUtils::dirExists(appPath("a")));
    EXPECT_FALSE(FileUtils::dirExists(appPath("file")));
    EXPECT_TRUE(FileUtils::fileExists(appPath("file")));
    EXPECT_FALSE(FileUtils::fileExists(""));
    EXPECT_FALSE(FileUtils::dirExists(""));
}

TEST_F(FileUtilsPath, RemoveDirectoryRemovesHiddenFilesButNotLinkTargets)
{
    writeFile(appPath("tree/.hidden"), "x");
    writeFile(appPath("tree/sub/deep/file.txt"), "x");
    writeFile(dataPath("outside/keep.txt"), "x");
    ASSERT_TRUE(QFile::link(dataPath("outside"), appPath("tree/sub/link")));
    ASSERT_TRUE(QFile::link(dataPath("outside/keep.txt"), appPath("tree/filelink")));

    EXPECT_TRUE(FileUtils::removeDirectory(appPath("tree")));
    EXPECT_FALSE(QFileInfo::exists(appPath("tree")));
    EXPECT_TRUE(QFileInfo::exists(dataPath("outside/keep.txt")));
    EXPECT_TRUE(FileUtils::removeDirectory(appPath("tree")));
}

TEST_F(FileUtilsPath, RemoveTreeLeavesHiddenFilesAndTheirFolder)
{
    writeFile(appPath("tmp/a.txt"), "x");
    writeFile(appPath("tmp/.hidden"), "x");
    writeFile(appPath("tmp/sub/b.txt"), "x");
    writeFile(dataPath("outside/keep.txt"), "x");
    ASSERT_TRUE(QFile::link(dataPath("outside"), appPath("tmp/link")));

    EXPECT_FALSE(PathUtils::removeTree(appPath("tmp")));
    EXPECT_TRUE(QFileInfo::exists(appPath("tmp/.hidden")));
    EXPECT_FALSE(QFileInfo::exists(appPath("tmp/a.txt")));
    EXPECT_FALSE(QFileInfo::exists(appPath("tmp/sub")));
    EXPECT_FALSE(QFileInfo::exists(appPath("tmp/link")));
    EXPECT_TRUE(QFileInfo::exists(dataPath("outside/keep.txt")));

    writeFile(appPath("clean/sub/b.txt"), "x");
    EXPECT_TRUE(PathUtils::removeTree(appPath("clean")));
    EXPECT_FALSE(QFileInfo::exists(appPath("clean")));
    EXPECT_TRUE(PathUtils::removeTree(appPath("missing")));
    EXPECT_FALSE(PathUtils::removeTree(""));
}

TEST_F(FileUtilsPath, PathUtilsCreateReportsFailure)
{
    MessageCapture capture;
    EXPECT_FALSE(PathUtils::create(""));
    EXPECT_TRUE(capture.all().isEmpty());
    EXPECT_TRUE(PathUtils::create(appPath("p/q")));
    EXPECT_TRUE(PathUtils::create(appPath("p/q")));
    writeFile(appPath("f"), "x");
    EXPECT_FALSE(PathUtils::create(appPath("f/g")));
    EXPECT_EQ(capture.texts(QtCriticalMsg),
              QStringList({"PathUtils::create() create path \"" + appPath("f/g") + "\" failed"}));
}

TEST_F(FileUtilsPath, IsVirtualizedFindsTheVirtualStoreCopy)
{
    QString copy = "stale";
    EXPECT_FALSE(FileUtils::isVirtualized(appPath("base/database.db"), &copy));
    EXPECT_TRUE(copy.isEmpty());

    // the copy is under the file's whole path, inside the application folder or not
    writeFile(FileUtils::virtualStorePath() + appPath("base/database.db"), "x");
    EXPECT_TRUE(FileUtils::isVirtualized(appPath("base/database.db"), &copy));
    EXPECT_EQ(copy, FileUtils::virtualStorePath() + appPath("base/database.db"));

    const QString outside = dataPath("elsewhere/f.txt");
    writeFile(FileUtils::virtualStorePath() + outside, "x");
    EXPECT_TRUE(FileUtils::isVirtualized(outside, &copy));
    EXPECT_EQ(copy, FileUtils::virtualStorePath() + outside);
    EXPECT_EQ(FileUtils::applicationPath(), m_app.path());
}
