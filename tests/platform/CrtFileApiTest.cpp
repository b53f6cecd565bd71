#include "CrtFileApi.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
class CrtFileApiTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }

    std::string path(const std::string& name) const { return dir + "/" + name; }

    void writeFile(const std::string& name, const std::string& text) const
    {
        const int fd = crtOpen(path(name).c_str(), 769, CRT_S_IREAD | CRT_S_IWRITE);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(crtWrite(fd, text.data(), static_cast<unsigned>(text.size())),
                  static_cast<int>(text.size()));
        ASSERT_EQ(crtClose(fd), 0);
    }

    std::string readFile(const std::string& name) const
    {
        const int fd = crtOpen(path(name).c_str(), CRT_O_RDONLY, 0);
        if (fd < 0)
            return "<missing>";
        char buffer[256];
        const int n = crtRead(fd, buffer, sizeof buffer);
        crtClose(fd);
        return n < 0 ? "<error>" : std::string(buffer, static_cast<size_t>(n));
    }

    std::vector<std::string> list(const std::string& pattern) const
    {
        std::vector<std::string> names;
        CrtFindData data;
        const intptr_t handle = crtFindFirst(pattern.c_str(), &data);
        if (handle == -1)
            return names;
        do
            names.push_back(data.name);
        while (crtFindNext(handle, &data) == 0);
        EXPECT_EQ(crtFindClose(handle), 0);
        return names;
    }

    TempFolder temp{"crtfileapi"};
    const std::string dir = temp.path();
};
} // namespace

TEST_F(CrtFileApiTest, OpenModesAppendTruncateAndOwnerPermission)
{
    writeFile("a.txt", "hello");
    // 265: write at the end, creating when missing.
    int fd = crtOpen(path("a.txt").c_str(), 265, CRT_S_IREAD | CRT_S_IWRITE);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(crtWrite(fd, " world", 6), 6);
    EXPECT_EQ(crtClose(fd), 0);
    EXPECT_EQ(readFile("a.txt"), "hello world");

    // 769: write from the start, truncating.
    writeFile("a.txt", "new");
    EXPECT_EQ(readFile("a.txt"), "new");

    fd = crtOpen(path("b.txt").c_str(), 265, CRT_S_IREAD | CRT_S_IWRITE);
    ASSERT_GE(fd, 0);
    crtClose(fd);
    struct stat st;
    ASSERT_EQ(stat(path("b.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0077, 0u);
    EXPECT_EQ(st.st_mode & S_IRUSR, static_cast<mode_t>(S_IRUSR));

    // Read only never creates; a folder is not a file.
    EXPECT_EQ(crtOpen(path("missing").c_str(), CRT_O_RDONLY | CRT_O_BINARY, 0), -1);
    EXPECT_EQ(crtOpen(dir.c_str(), CRT_O_RDONLY, 0), -1);
    EXPECT_EQ(crtAccess(path("missing").c_str(), CRT_ACCESS_EXISTS), -1);
}

TEST_F(CrtFileApiTest, SeekReadAndBadDescriptors)
{
    writeFile("s.bin", std::string("ab\0cd", 5));
    const int fd = crtOpen(path("s.bin").c_str(), CRT_O_RDONLY | CRT_O_BINARY, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(crtSetMode(fd, CRT_O_BINARY), CRT_O_BINARY);
    EXPECT_EQ(crtLseek(fd, 0, CRT_SEEK_END), 5);
    EXPECT_EQ(crtLseek(fd, -2, CRT_SEEK_CUR), 3);
    char buffer[8];
    EXPECT_EQ(crtRead(fd, buffer, sizeof buffer), 2);
    EXPECT_EQ(std::string(buffer, 2), "cd");
    EXPECT_EQ(crtRead(fd, buffer, sizeof buffer), 0);
    EXPECT_EQ(crtLseek(fd, -1, CRT_SEEK_SET), -1);
    EXPECT_EQ(crtLseek(fd, 0, 7), -1);
    EXPECT_EQ(crtLseek(fd, 0, CRT_SEEK_CUR), 5);
    EXPECT_EQ(crtClose(fd), 0);

    EXPECT_EQ(crtClose(fd), -1);
    EXPECT_EQ(crtClose(-1), -1);
    EXPECT_EQ(crtRead(-1, buffer, 1), -1);
    EXPECT_EQ(crtWrite(-1, "x", 1), -1);
    EXPECT_EQ(crtLseek(-1, 0, CRT_SEEK_SET), -1);
    EXPECT_EQ(crtSetMode(-1, CRT_O_BINARY), -1);
}

TEST_F(CrtFileApiTest, FindListsDotsFirstThenByNameWithoutCase)
{
    writeFile("b.log", "12");
    writeFile("A.txt", "1");
    writeFile("c.txt", "");
    ASSERT_EQ(crtMkdir(path("Sub").c_str()), 0);

    EXPECT_EQ(list(dir + "/*"), (std::vector<std::string>{".", "..", "A.txt", "b.log", "c.txt", "Sub"}));
    EXPECT_EQ(list(dir + "/*.*"), list(dir + "/*"));
    EXPECT_EQ(list(dir + "/*.TXT"), (std::vector<std::string>{"A.txt", "c.txt"}));
    EXPECT_EQ(list(dir + "/?.log"), (std::vector<std::string>{"b.log"}));

    CrtFindData data;
    const intptr_t handle = crtFindFirst((dir + "/b.log").c_str(), &data);
    ASSERT_NE(handle, -1);
    EXPECT_EQ(data.size, 2u);
    EXPECT_EQ(data.attrib & CRT_A_SUBDIR, 0u);
    EXPECT_EQ(crtFindNext(handle, &data), -1);
    EXPECT_EQ(crtFindClose(handle), 0);
    EXPECT_EQ(crtFindNext(handle, &data), -1);
    EXPECT_EQ(crtFindClose(handle), -1);

    ASSERT_NE(crtFindFirst((dir + "/S*").c_str(), &data), -1);
    EXPECT_NE(data.attrib & CRT_A_SUBDIR, 0u);
}

TEST_F(CrtFileApiTest, FindFailsOnMissingFolderNoMatchAndBadHandle)
{
    CrtFindData data;
    EXPECT_EQ(crtFindFirst((dir + "/nothing/*").c_str(), &data), -1);
    EXPECT_EQ(crtFindFirst((dir + "/*.none").c_str(), &data), -1);
    EXPECT_EQ(crtFindFirst((dir + "/").c_str(), &data), -1);
    EXPECT_EQ(crtFindFirst(nullptr, &data), -1);
    EXPECT_EQ(crtFindNext(123456789, &data), -1);
    EXPECT_EQ(crtFindClose(-1), -1);
}

TEST_F(CrtFileApiTest, FindDoesNotMoveTheCurrentDirectory)
{
    char before[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    writeFile("x", "");
    EXPECT_FALSE(list(dir + "/*").empty());
    char after[4096];
    ASSERT_NE(getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);
}

TEST_F(CrtFileApiTest, MkdirAccessAndRenameKeepExistingTargets)
{
    const std::string sub = path("d");
    EXPECT_EQ(crtMkdir(sub.c_str()), 0);
    errno = 0;
    EXPECT_EQ(crtMkdir(sub.c_str()), -1);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(crtMkdir(path("no/such").c_str()), -1);
    EXPECT_EQ(crtAccess(sub.c_str(), CRT_ACCESS_EXISTS), 0);
    EXPECT_EQ(crtAccess(sub.c_str(), CRT_ACCESS_READ_WRITE), 0);
    EXPECT_EQ(crtAccess(sub.c_str(), 1), -1);

    writeFile("one", "1");
    writeFile("two", "2");
    EXPECT_EQ(crtRename(path("one").c_str(), path("two").c_str()), -1);
    EXPECT_EQ(readFile("two"), "2");
    EXPECT_EQ(crtRename(path("one").c_str(), path("three").c_str()), 0);
    EXPECT_EQ(readFile("three"), "1");
    EXPECT_EQ(readFile("one"), "<missing>");
    EXPECT_EQ(crtRename(sub.c_str(), path("e").c_str()), 0);
    EXPECT_EQ(crtAccess(path("e").c_str(), CRT_ACCESS_EXISTS), 0);
    EXPECT_EQ(crtRename(path("gone").c_str(), path("f").c_str()), -1);
}
