/*
 * Builds real archives with QuaZip, runs CPQuazip::unzip() on them and compares four results: the
 * return value, the list of extracted paths, the files on disk and the captured critical messages.
 * Each test writes its archive to the fixture's m_zip and expects output below the application
 * folder, which app() turns into absolute paths. The archives lie outside the temporary
 * application folder, so a listing of that folder shows extracted files alone. Removal of
 * extracted files depends on the last argument of unzip() and happens when the CPQuazip object
 * ends, so block scopes matter in several tests.
 */
#include "CPQuazip.h"
#include "MessageCapture.h"
#include "QtPrinters.h"
#include "TempAppFolder.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>
#include <quazip/quacrc32.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace
{
struct Entry
{
    // Goes into the archive as given, so a test can store "../evil" or backslashes. A trailing
    // slash makes it a folder entry.
    QString name;
    QByteArray data;
    QByteArray password; // empty: not encrypted
};

// Writes a real zip archive; entries are stored uncompressed so a test can find their bytes.
bool writeZip(const QString& path, const QList<Entry>& entries)
{
    // mdCreate starts a new archive even if the path exists, which lets tests call this repeatedly
    // with the same m_zip.
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
    {
        return false;
    }
    for (const Entry& e : entries)
    {
        QuaZipFile file(&zip);
        // The checksum is handed over before any data is written because the encryption header of
        // a password-protected entry is built from it.
        const quint32 crc = QuaCrc32().calculate(e.data);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(e.name),
                       e.password.isEmpty() ? nullptr : e.password.constData(), crc, 0))
        {
            return false;
        }
        if (file.write(e.data) != e.data.size())
        {
            return false;
        }
        // close() returns nothing, so a failure while finishing the entry shows only in
        // getZipError().
        file.close();
        if (file.getZipError() != UNZ_OK)
        {
            return false;
        }
    }
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

// Lists files by path relative to the folder, hidden ones included. Folders themselves are not
// listed, so an empty folder gives an empty list. Sorting is needed because the iterator promises
// no order.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        files.append(QDir(folder).relativeFilePath(it.next()));
    }
    files.sort();
    return files;
}
} // namespace

class CPQuazipTest : public TempAppFolder
{
protected:
    void SetUp() override
    {
        TempAppFolder::SetUp();
        // the application folder one level down, so that escapes to its parent show
        ASSERT_TRUE(QDir().mkpath(m_app.path() + "/app"));
        AppFolder::setPath(m_app.path() + "/app");
        m_zip = dataPath("archive.zip");
    }
    // Absolute path that an entry should get: "t/a.txt" becomes the temporary folder plus
    // "/app/t/a.txt".
    QString app(const QString& relative) const { return m_app.path() + "/app/" + relative; }

    // Only a path after SetUp(); the archive exists once a test has written it.
    QString m_zip;
};

// The list keeps archive order, b.mot before a.txt, and leaves out the folder entry "firmware/".
// Backslashes in an entry name count as separators, so the last entry lands in deep/win.
TEST_F(CPQuazipTest, ExtractsEveryEntryInArchiveOrder)
{
    ASSERT_TRUE(writeZip(m_zip, {{"firmware/", "", ""},
                                 {"firmware/b.mot", "bbb", ""},
                                 {"a.txt", "aaa", ""},
                                 {"deep\\win\\c.bin", "ccc", ""}}));
    // One leading slash or backslash is dropped, so all three spellings mean the same folder.
    // Nothing is removed between the passes, so the second and third also show that existing files
    // may be overwritten.
    for (const QString& name : {QString("/tempX/"), QString("\\tempX"), QString("tempX")})
    {
        QList<QString> files;
        CPQuazip zip;
        EXPECT_TRUE(zip.unzip(m_zip, name, "", "", &files, false)) << name.toStdString();
        EXPECT_EQ(files, QList<QString>(
                             {app("tempX/firmware/b.mot"), app("tempX/a.txt"), app("tempX/deep/win/c.bin")}));
        EXPECT_EQ(readFile(app("tempX/deep/win/c.bin")), QByteArray("ccc"));
    }
    EXPECT_EQ(filesBelow(app("tempX")), QStringList({"a.txt", "deep/win/c.bin", "firmware/b.mot"}));
}

TEST_F(CPQuazipTest, RefusesTempFolderNamesThatAreNotOnePlainName)
{
    ASSERT_TRUE(writeZip(m_zip, {{"a.txt", "aaa", ""}}));
    for (const char* name : {"a/b", "/", "", "//", ".", "..", "/../", "a\\b"})
    {
        MessageCapture capture;
        QList<QString> files;
        CPQuazip zip;
        EXPECT_FALSE(zip.unzip(m_zip, name, "", "", &files, true)) << name;
        // Exactly one message per refusal, so a caller's log does not repeat the same error.
        EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 1) << name;
        EXPECT_TRUE(files.isEmpty());
    }
    EXPECT_EQ(filesBelow(m_app.path()), QStringList());
}

TEST_F(CPQuazipTest, TempDirMessageNamesTheFolderAsGiven)
{
    MessageCapture capture;
    CPQuazip zip;
    // No archive was written in this test, yet the message is about the folder name: that check
    // comes before the search for the archive.
    EXPECT_FALSE(zip.unzip(m_zip, "a/b", "", "", nullptr, false));
    EXPECT_EQ(
        capture.texts(QtCriticalMsg),
        QStringList({"CPQuazip::unzip() tempDir must contain only one level (without slash or backslash) "
                     "and must not be empty \"a/b\""}));
}

TEST_F(CPQuazipTest, ArgumentAndArchiveErrorsWriteNothing)
{
    MessageCapture capture;
    CPQuazip zip;
    // the pattern is checked before the archive is looked at
    EXPECT_FALSE(zip.unzip(dataPath("missing.zip"), "t", "", "[", nullptr, false));
    EXPECT_FALSE(zip.unzip(dataPath("missing.zip"), "t", "", "", nullptr, false));
    writeFile(dataPath("garbage.zip"), QByteArray("PK\x03\x04 not really a zip archive"));
    EXPECT_FALSE(zip.unzip(dataPath("garbage.zip"), "t", "", "", nullptr, false));
    const QStringList critical = capture.texts(QtCriticalMsg);
    // Must stop the test on a mismatch, as the at() calls below need three messages. They come in
    // call order: bad pattern, missing file, unreadable file.
    ASSERT_EQ(critical.size(), 3);
    EXPECT_EQ(critical.at(0), "CPQuazip::unzip() file pattern failed \"[\"");
    EXPECT_EQ(critical.at(1), "CPQuazip::unzip() \"" + dataPath("missing.zip") + "\" does not exist");
    EXPECT_TRUE(critical.at(2).startsWith("CPQuazip::unzip() : QuaZip can't open file (Error code: "));
    // Not even the target folder may be created when a call fails this early.
    EXPECT_FALSE(QFileInfo::exists(app("t")));
}

// Covers climbing, absolute and drive names with both separators. From app/tempX, "ok/../../../up"
// enters ok, then goes up three levels and would end as "up" beside the app folder. That place is
// still inside m_app.path(), where filesBelow() finds it.
TEST_F(CPQuazipTest, EntriesThatLeaveTheFolderAreRefused)
{
    // The machine may already have this path, so the test compares before and after instead of
    // demanding that it is absent.
    const bool absExisted = QFileInfo::exists("/abs");
    for (const char* name : {"../evil", "/abs", "C:/x", "a\\..\\..\\b", "ok/../../../up", "c:\\win"})
    {
        ASSERT_TRUE(writeZip(m_zip, {{"first.txt", "1", ""}, {name, "payload", ""}, {"last.txt", "2", ""}}));
        MessageCapture capture;
        QList<QString> files;
        CPQuazip zip;
        EXPECT_FALSE(zip.unzip(m_zip, "tempX", "", "", &files, false)) << name;
        // what came before stays; nothing after the refused entry is written
        EXPECT_EQ(files, QList<QString>({app("tempX/first.txt")})) << name;
        EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 1) << name;
    }
    QStringList outside = filesBelow(m_app.path());
    // The one file each pass is allowed to leave; whatever remains in the list has escaped.
    outside.removeAll("app/tempX/first.txt");
    EXPECT_EQ(outside, QStringList());
    // Where a colon is legal in file names, "C:/x" could turn into a folder called "C:" inside
    // tempX. The name must be refused there too.
    EXPECT_FALSE(QFileInfo::exists(app("tempX/C:")));
    EXPECT_EQ(QFileInfo::exists("/abs"), absExisted);
}

TEST_F(CPQuazipTest, EntryNameWithANulIsRefused)
{
    // One entry whose stored name is "read\b\0.txt": written, it became the file "read\b"
    // while the list named another path.
    writeFile(m_zip, QByteArray::fromBase64("UEsDBBQAAAAIAIMYIlAgMDo2CAAAAAYAAAAKAAAAcmVhZG1lLnR4dMtIzcnJ5wIAUEsBAhQDFAAA"
                                            "AAgAgxgiUCAwOjYIAAAABgAAAAoAAAAAAAAAAAAAAKQBAAAAAHJlYWQIAC50eHRQSwUGAAAAAAEA"
                                            "AQA4AAAAMAAAAAAA"));
    MessageCapture capture;
    QList<QString> files;
    CPQuazip zip;
    EXPECT_FALSE(zip.unzip(m_zip, "tempX", "", "", &files, false));
    EXPECT_EQ(files, QList<QString>());
    EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 1);
    EXPECT_EQ(filesBelow(m_app.path()), QStringList());
}

// The three names cover creating a folder through a link, creating a file through a link and
// overwriting a file that is itself a link.
TEST_F(CPQuazipTest, LinksInsideTheFolderDoNotLeadOutOfIt)
{
    ASSERT_TRUE(QDir().mkpath(dataPath("outside")));
    ASSERT_TRUE(QDir().mkpath(app("tempX")));
    ASSERT_TRUE(QFile::link(dataPath("outside"), app("tempX/link")));
    writeFile(dataPath("outside/target.txt"), "keep");
    ASSERT_TRUE(QFile::link(dataPath("outside/target.txt"), app("tempX/file.txt")));

    for (const char* name : {"link/new/f.txt", "link/f.txt", "file.txt"})
    {
        ASSERT_TRUE(writeZip(m_zip, {{name, "payload", ""}}));
        CPQuazip zip;
        EXPECT_FALSE(zip.unzip(m_zip, "tempX", "", "", nullptr, false)) << name;
    }
    EXPECT_EQ(filesBelow(dataPath("outside")), QStringList({"target.txt"}));
    // The listing above cannot reveal an overwritten target, so the content is compared as well.
    EXPECT_EQ(readFile(dataPath("outside/target.txt")), QByteArray("keep"));
}

TEST_F(CPQuazipTest, PatternSelectsFilesAndFolderEntriesStillCreateFolders)
{
    ASSERT_TRUE(writeZip(
        m_zip, {{"docs/", "", ""}, {"fw/app.mot", "m", ""}, {"fw/readme.txt", "r", ""}, {"x.mot", "x", ""}}));
    QList<QString> files;
    CPQuazip zip;
    // The pattern does not match "docs/", but the folder is created all the same. A file that does
    // not match is passed over without making the call fail.
    EXPECT_TRUE(zip.unzip(m_zip, "t", "", "\\.mot$", &files, false));
    EXPECT_EQ(files, QList<QString>({app("t/fw/app.mot"), app("t/x.mot")}));
    EXPECT_TRUE(QFileInfo(app("t/docs")).isDir());
    EXPECT_FALSE(QFileInfo::exists(app("t/fw/readme.txt")));
}

TEST_F(CPQuazipTest, PasswordIsTrimmed)
{
    ASSERT_TRUE(writeZip(m_zip, {{"secret.txt", "hidden", "pa ss"}}));
    QList<QString> files;
    CPQuazip zip;
    // Only the ends are trimmed: the blank inside "pa ss" belongs to the password.
    EXPECT_TRUE(zip.unzip(m_zip, "t", "  pa ss \t", "", &files, false));
    EXPECT_EQ(readFile(app("t/secret.txt")), QByteArray("hidden"));

    MessageCapture capture;
    // Fresh folders u and v, because t already holds a correctly extracted secret.txt.
    EXPECT_FALSE(zip.unzip(m_zip, "u", "wrong", "", nullptr, false));
    EXPECT_FALSE(zip.unzip(m_zip, "v", "", "", nullptr, false));
    EXPECT_FALSE(QFileInfo::exists(app("u/secret.txt")));
    EXPECT_FALSE(QFileInfo::exists(app("v/secret.txt")));
    EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 2);

    ASSERT_TRUE(writeZip(m_zip, {{"plain.txt", "open", ""}}));
    // The same object works again after two failed calls, and an unencrypted entry needs no
    // password.
    EXPECT_TRUE(zip.unzip(m_zip, "w", "", "", nullptr, false));
    EXPECT_EQ(readFile(app("w/plain.txt")), QByteArray("open"));
}

TEST_F(CPQuazipTest, EmptyEntryIsReportedAndSkipped)
{
    ASSERT_TRUE(writeZip(m_zip, {{"empty.txt", "", ""}, {"next.txt", "n", ""}}));
    MessageCapture capture;
    QList<QString> files;
    CPQuazip zip;
    // An empty file counts as success despite the critical message: it is created on disk but left
    // out of the list, and extraction goes on with the next entry.
    EXPECT_TRUE(zip.unzip(m_zip, "t", "", "", &files, false));
    EXPECT_EQ(files, QList<QString>({app("t/next.txt")}));
    EXPECT_TRUE(QFileInfo::exists(app("t/empty.txt")));
    EXPECT_EQ(QFileInfo(app("t/empty.txt")).size(), 0);
    EXPECT_EQ(capture.texts(QtCriticalMsg),
              QStringList({"CPQuazip::unzip() : file \"" + app("t/empty.txt") + "\" is empty"}));
}

TEST_F(CPQuazipTest, DamagedEntryIsAFailure)
{
    const QByteArray payload("0123456789abcdefDATA");
    ASSERT_TRUE(writeZip(m_zip, {{"data.bin", payload, ""}}));
    QFile file(m_zip);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Works because writeZip() stores data uncompressed, so the payload appears literally in the
    // archive.
    const int at = bytes.indexOf(payload);
    ASSERT_GE(at, 0);
    // Turns "0123" into "012X". The length stays the same, so sizes and offsets still fit and only
    // the checksum disagrees.
    bytes[at + 3] = 'X';
    // readAll() left the position at the end; without the seek the write would append a second
    // copy.
    file.seek(0);
    file.write(bytes);
    file.close();

    MessageCapture capture;
    QList<QString> files;
    CPQuazip zip;
    EXPECT_FALSE(zip.unzip(m_zip, "t", "", "", &files, false));
    EXPECT_TRUE(files.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(app("t/data.bin")));
    EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 1);
}

TEST_F(CPQuazipTest, OutputThatCannotBeWrittenStopsTheExtraction)
{
    ASSERT_TRUE(writeZip(m_zip, {{"a.txt", "a", ""}, {"busy", "b", ""}, {"c.txt", "c", ""}}));
    // A folder already occupies the output path of the second entry, so that file cannot be opened
    // for writing. The first entry stays, the third is never reached.
    ASSERT_TRUE(QDir().mkpath(app("t/busy")));
    MessageCapture capture;
    QList<QString> files;
    CPQuazip zip;
    EXPECT_FALSE(zip.unzip(m_zip, "t", "", "", &files, false));
    EXPECT_EQ(files, QList<QString>({app("t/a.txt")}));
    EXPECT_FALSE(QFileInfo::exists(app("t/c.txt")));
    ASSERT_EQ(capture.texts(QtCriticalMsg).size(), 1);
    EXPECT_TRUE(
        capture.texts(QtCriticalMsg).at(0).startsWith("CPQuazip::unzip() : QuaZipFile can't write file"));
}

TEST_F(CPQuazipTest, ObjectEndRemovesTheFolderWhenAsked)
{
    ASSERT_TRUE(writeZip(m_zip, {{"sub/a.txt", "a", ""}}));
    QList<QString> files;
    {
        // This constructor extracts at once, and the end of the block triggers the removal.
        CPQuazip zip(m_zip, "gone", "", "", &files, true);
        EXPECT_EQ(files, QList<QString>({app("gone/sub/a.txt")}));
        EXPECT_TRUE(QFileInfo::exists(app("gone/sub/a.txt")));
    }
    EXPECT_FALSE(QFileInfo::exists(app("gone")));
    {
        CPQuazip zip(m_zip, "kept", "", "", nullptr, false);
    }
    EXPECT_TRUE(QFileInfo::exists(app("kept/sub/a.txt")));
    {
        // a missing archive extracts nothing, so there is nothing to remove either
        CPQuazip zip(dataPath("missing.zip"), "kept", "", "", nullptr, true);
    }
    EXPECT_TRUE(QFileInfo::exists(app("kept/sub/a.txt")));
}

namespace
{
// Records each path it is asked about and rejects those ending in ".skip", to show when unzip()
// consults acceptFile() and with what argument.
class SkippingZip : public CPQuazip
{
public:
    bool acceptFile(const QString& outputPath) override
    {
        seen.append(outputPath);
        return !outputPath.endsWith(".skip");
    }
    QStringList seen;
};
} // namespace

TEST_F(CPQuazipTest, AcceptFileDecidesPerEntry)
{
    ASSERT_TRUE(writeZip(m_zip, {{"dir/", "", ""}, {"a.skip", "s", ""}, {"b.txt", "b", ""}}));
    SkippingZip zip;
    QList<QString> files;
    EXPECT_TRUE(zip.unzip(m_zip, "t", "", "", &files, false));
    // The hook gets the absolute output path and is not asked about the folder entry "dir/". A
    // rejected file does not turn the result into a failure.
    EXPECT_EQ(zip.seen, QStringList({app("t/a.skip"), app("t/b.txt")}));
    EXPECT_EQ(files, QList<QString>({app("t/b.txt")}));
    EXPECT_FALSE(QFileInfo::exists(app("t/a.skip")));
}

TEST_F(CPQuazipTest, ReadOnlyApplicationFolderExtractsIntoTheVirtualStore)
{
    // A privileged user could write to a read-only folder, and the redirection would not happen.
    OVIK_RUN_AS_UNPRIVILEGED_USER();
    ASSERT_TRUE(writeZip(m_zip, {{"a.txt", "a", ""}}));
    if (!useReadOnlyAppFolder())
    {
        GTEST_SKIP() << "no folder here refuses writes";
    }
    QList<QString> files;
    {
        CPQuazip zip(m_zip, "t", "", "", &files, true);
        // The full absolute path is appended to the store: with a store at /v and the application
        // at /x/app, the file is /v/x/app/t/a.txt.
        EXPECT_EQ(files, QList<QString>({AppFolder::virtualStorePath() + app("t/a.txt")}));
        EXPECT_EQ(readFile(AppFolder::virtualStorePath() + app("t/a.txt")), QByteArray("a"));
    }
    // Removal must follow the files to the place they were really written to.
    EXPECT_FALSE(QFileInfo::exists(AppFolder::virtualStorePath() + app("t")));
}

TEST_F(CPQuazipTest, TruncatedArchivesFailWithoutCrashing)
{
    ASSERT_TRUE(writeZip(m_zip, {{"dir/", "", ""}, {"dir/a.txt", "aaaa", ""}, {"b.txt", "bbbb", "pw"}}));
    const QByteArray whole = readFile(m_zip);
    MessageCapture capture;
    // Tries every shorter length, from an empty file to one missing byte. Most results are simply
    // allowed to be false; the point is that each call returns.
    for (int size = 0; size < whole.size(); ++size)
    {
        writeFile(dataPath("cut.zip"), whole.left(size));
        CPQuazip zip;
        QList<QString> files;
        // Removal is requested so that no pass finds files of an earlier one.
        if (zip.unzip(dataPath("cut.zip"), "t", "pw", "", &files, true))
        {
            // only a cut into the archive's closing record can still read completely
            EXPECT_GT(size, whole.size() - 22) << size;
            // Two, because "dir/" is not listed. With an archive of 200 bytes, success would be
            // accepted for cuts of 179 to 199 bytes only.
            EXPECT_EQ(files.size(), 2) << size;
            EXPECT_EQ(readFile(app("t/b.txt")), QByteArray("bbbb")) << size;
        }
    }
}
