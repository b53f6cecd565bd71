#include "File.h"
#include "Directory.h"
#include "FileSystemTestFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>

namespace
{
// The folder with its final separator, as a file's path holds it.
class FileTest : public FileSystemTestFolder
{
protected:
    void SetUp() override
    {
        FileSystemTestFolder::SetUp();
        dir = folder + "/";
    }
    std::string dir;
};
} // namespace

TEST_F(FileTest, WriteModesReadAndSeek)
{
    File f("data.bin", dir);
    int truncate = 769;
    ASSERT_TRUE(f.open(truncate));
    EXPECT_EQ(f.write(std::string("ab\0cd", 5)), 5);
    EXPECT_EQ(f.close(), 0);
    int append = 265;
    ASSERT_TRUE(f.open(append));
    EXPECT_EQ(f.write("ef"), 2);
    EXPECT_EQ(f.getSize(), 7);
    EXPECT_EQ(f.close(), 0);
    EXPECT_EQ(readDisk("data.bin"), std::string("ab\0cdef", 7));

    int read = 0;
    ASSERT_TRUE(f.open(read));
    EXPECT_EQ(f.write("no"), -1);
    EXPECT_EQ(f.readText(100), "ab");
    EXPECT_EQ(f.seek(0, 0), 0);
    const RhpBinary bytes = f.readBinary(100);
    EXPECT_EQ(bytes.getSize(), 7u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize()),
              std::string("ab\0cdef", 7));
    EXPECT_EQ(f.seek(-2, 2), 5);
    EXPECT_EQ(f.readText(1), "e");
    EXPECT_EQ(f.seek(0, 1), 6);
    EXPECT_EQ(f.readText(-1), "");
    EXPECT_EQ(f.readBinary(-1).getSize(), 0u);
    EXPECT_EQ(f.close(), 0);

    // Truncation starts over.
    ASSERT_TRUE(f.open(truncate));
    EXPECT_EQ(f.close(), 0);
    EXPECT_EQ(f.getSize(), 0);
}

TEST_F(FileTest, ClosedAndMissingFilesAnswerTheirFailureCodes)
{
    File f("missing", dir);
    EXPECT_EQ(f.close(), -1);
    EXPECT_EQ(f.getSize(), -1);
    EXPECT_EQ(f.seek(0, 0), -1);
    EXPECT_EQ(f.readText(10), "");
    EXPECT_EQ(f.readBinary(10).getSize(), 0u);
    int read = 0;
    EXPECT_FALSE(f.open(read));
    EXPECT_FALSE(f.isOpen());

    EXPECT_EQ(f.getTime().getSeconds(), 0);
    EXPECT_EQ(f.write("x"), 0);
    EXPECT_GT(f.getTime().getSeconds(), 0);
    EXPECT_EQ(readDisk("missing"), "<missing>");

    File inFolderThatIsMissing("f", dir + "none/");
    int create = 769;
    EXPECT_FALSE(inFolderThatIsMissing.open(create));
}

namespace
{
int openDescriptors()
{
    int count = 0;
    if (DIR* d = opendir("/proc/self/fd"))
    {
        while (readdir(d))
            ++count;
        closedir(d);
    }
    return count;
}
} // namespace

TEST_F(FileTest, DestroyingAnOpenFileReleasesItsDescriptor)
{
    const int before = openDescriptors();
    File* f = new File("open", dir);
    int create = 769;
    ASSERT_TRUE(f->open(create));
    ASSERT_TRUE(f->open(create));
    EXPECT_EQ(openDescriptors(), before + 1);
    delete f;
    EXPECT_EQ(openDescriptors(), before);
}

TEST_F(FileTest, EraseRefusesAnOpenFileAndNeverRemoves)
{
    File f("keep", dir);
    int create = 769;
    ASSERT_TRUE(f.open(create));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(f.Erase());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("|Erase|unable to delete the specified file : it is open"), std::string::npos) << out;
    f.close();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(f.Erase());
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("|Erase|unable to delete the specified file\n"), std::string::npos) << out;
    EXPECT_EQ(readDisk("keep"), "");
}

TEST_F(FileTest, CopyKeepsEveryByteAndReportsFailures)
{
    Directory source(folder);
    File* from = source.newItsFile("from");
    int create = 769;
    ASSERT_TRUE(from->open(create));
    from->write(std::string("1\0002", 3));
    from->close();

    ASSERT_NE(source.newItsSubDirectory("out"), nullptr);
    Directory* out = source.getItsSubDirectory("out");
    EXPECT_TRUE(from->copy("to", *out, create));
    EXPECT_FALSE(from->isOpen());
    EXPECT_EQ(readDisk("out/to"), std::string("1\0002", 3));
    ASSERT_NE(out->getItsFile("to"), nullptr);

    int append = 265;
    EXPECT_TRUE(from->copy("to", *out, append));
    EXPECT_EQ(readDisk("out/to"), std::string("1\0002"
                                              "1\0002",
                                              6));

    File* missing = source.newItsFile("missing");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(missing->copy("to", *out, create));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("|copy|unable to Open File"), std::string::npos) << log;

    Directory nowhere(dir + "none");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(from->copy("to", nowhere, create));
    log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("|copy|unable to Open destination file"), std::string::npos) << log;

    // An empty source copies to an empty file.
    File* empty = source.newItsFile("empty");
    ASSERT_TRUE(empty->open(create));
    EXPECT_TRUE(empty->copy("empty2", *out, create));
    EXPECT_TRUE(empty->isOpen());
    empty->close();
    EXPECT_EQ(readDisk("out/empty2"), "");
    delete out;
}

TEST_F(FileTest, AsAPersistenceSupportItHoldsNothing)
{
    File f;
    EXPECT_EQ(f.getName(), "");
    EXPECT_EQ(f.getIdent(), 0);
    EXPECT_EQ(f.getCurrentIdent(), 0);
    int i = 5;
    std::string s = "kept";
    f.getInt("iKey", i);
    f.getString("sUid", s);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(s, "kept");
    f.putInt("iKey", 1);
    EXPECT_FALSE(f.hasAttribute("iKey"));
    EXPECT_FALSE(f.openBlock("x"));
    EXPECT_EQ(f.getLinkedObject("r"), nullptr);
    EXPECT_FALSE(f.isMarkUpSupport());
    EXPECT_FALSE(f.isXMLSupport());
    std::string text;
    EXPECT_FALSE(f.getText(text));
}
