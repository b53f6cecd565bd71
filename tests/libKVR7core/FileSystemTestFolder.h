#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>

#include "TempFolder.h"

// A real temporary folder for the file-system tests, removed with its content.
class FileSystemTestFolder : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_FALSE(folder.empty()); }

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

private:
    TempFolder temp{"ovikfs"};

protected:
    // Without a final separator.
    const std::string folder = temp.path();
};
