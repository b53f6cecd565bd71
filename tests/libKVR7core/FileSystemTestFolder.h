#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <ftw.h>
#include <sys/stat.h>

// A real temporary folder for the file-system tests, removed with its content.
class FileSystemTestFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/ovikfsXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { nftw(folder.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS); }

    void writeDisk(const std::string& relative, const std::string& bytes) const
    {
        std::ofstream out(folder + "/" + relative, std::ios::binary);
        out << bytes;
    }
    std::string readDisk(const std::string& relative) const
    {
        std::ifstream in(folder + "/" + relative, std::ios::binary);
        if (!in)
            return "<missing>";
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool onDisk(const std::string& relative) const
    {
        struct stat st;
        return stat((folder + "/" + relative).c_str(), &st) == 0;
    }

    // Without a final separator.
    std::string folder;

private:
    static int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }
};
