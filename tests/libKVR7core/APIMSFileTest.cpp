#include "APIMSFile.h"
#include "FileSystemTestFolder.h"

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{
int openDescriptorCount()
{
    int count = 0;
    if (DIR* dir = opendir("/proc/self/fd"))
    {
        while (readdir(dir))
            ++count;
        closedir(dir);
    }
    return count;
}
} // namespace

class APIMSFileTest : public FileSystemTestFolder
{
protected:
    APIMSFile api;
};

TEST_F(APIMSFileTest, OnlyANegativeHandleIsClosed)
{
    EXPECT_TRUE(api.isOpen(0));
    EXPECT_TRUE(api.isOpen(12345));
    EXPECT_FALSE(api.isOpen(-1));
}

TEST_F(APIMSFileTest, SizeOfAnOpenFileRewindsIt)
{
    writeDisk("data.bin", "0123456789");
    int fd = -1;
    ASSERT_TRUE(api.open(folder + "/", "data.bin", 0, fd));
    EXPECT_EQ(api.readText(fd, 4), "0123");
    EXPECT_EQ(api.getSize(folder + "/data.bin", fd), 10);
    EXPECT_EQ(api.seek(fd, 0, SEEK_CUR), 0);
    EXPECT_EQ(api.readText(fd, 3), "012");
    api.close(fd);
}

TEST_F(APIMSFileTest, SizeByNameOpensAndClosesItsOwnHandle)
{
    writeDisk("data.bin", std::string(300, 'x'));
    const int before = openDescriptorCount();
    EXPECT_EQ(api.getSize(folder + "/data.bin", -1), 300);
    EXPECT_EQ(openDescriptorCount(), before);
    EXPECT_EQ(api.getSize(folder + "/missing.bin", -1), -1);
    EXPECT_EQ(openDescriptorCount(), before);
}

TEST_F(APIMSFileTest, HandleThatNamesNoOpenFileDoesNotFallBackToTheName)
{
    writeDisk("data.bin", "abc");
    // A descriptor number that is certainly not open in this process.
    int unused = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(unused, 0);
    ::close(unused);
    EXPECT_EQ(api.getSize(folder + "/data.bin", unused), -1);
}
