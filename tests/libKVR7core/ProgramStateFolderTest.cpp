#include "ProgramStateFolder.h"

#include "Directory.h"
#include "FileSystemTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
// Restores an environment variable when the test ends.
class EnvGuard
{
public:
    explicit EnvGuard(const char* name) : mName(name)
    {
        const char* value = std::getenv(name);
        mHad = value != nullptr;
        if (mHad)
            mValue = value;
    }
    ~EnvGuard()
    {
        if (mHad)
            setenv(mName, mValue.c_str(), 1);
        else
            unsetenv(mName);
    }

private:
    const char* mName;
    bool mHad;
    std::string mValue;
};
} // namespace

TEST(ProgramStateFolder, FromTheEnvironmentOrTheOverride)
{
    EnvGuard state("XDG_STATE_HOME");
    EnvGuard home("HOME");

    setenv("XDG_STATE_HOME", "/srv/state", 1);
    EXPECT_EQ(ProgramStateFolder::getPath(), "/srv/state/ovikconfig");

    setenv("XDG_STATE_HOME", "relative", 1);
    setenv("HOME", "/home/tech", 1);
    EXPECT_EQ(ProgramStateFolder::getPath(), "/home/tech/.local/state/ovikconfig");

    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(ProgramStateFolder::getPath(), "/home/tech/.local/state/ovikconfig");

    ProgramStateFolder::setPath("/tmp/markers/");
    EXPECT_EQ(ProgramStateFolder::getPath(), "/tmp/markers");
    ProgramStateFolder::setPath("");
    EXPECT_EQ(ProgramStateFolder::getPath(), "/home/tech/.local/state/ovikconfig");
}

namespace
{
class ProgramStateFolderMarkers : public FileSystemTestFolder
{
protected:
    void TearDown() override
    {
        ProgramStateFolder::setPath("");
        FileSystemTestFolder::TearDown();
    }
};
} // namespace

TEST_F(ProgramStateFolderMarkers, MarkerFilesAreFoundInThePointedFolder)
{
    writeDisk("store_all_corrupted_results", "");
    ProgramStateFolder::setPath(folder);
    Directory markers(ProgramStateFolder::getPath());
    markers.loadFiles();
    EXPECT_TRUE(markers.hasFile("store_all_corrupted_results"));
    EXPECT_FALSE(markers.hasFile("store_all_corrupted_curves"));
}
