/*
 * Checks the in-memory tree of directories and files against a real folder supplied by the
 * fixture. File entries are plain objects at first: creating or dropping one leaves the disk
 * alone, while adding a sub-directory makes its folder and renaming acts on both sides. A parent
 * and its sub-directories hold links to each other, and whichever is destroyed first has to clear
 * them; the parent does not delete its children. Warnings go to standard output, so tests capture
 * it around the calls concerned, and a capture must be ended before the next one starts.
 */
#include "Directory.h"
#include "File.h"
#include "FileSystemTestFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
class DirectoryTest : public FileSystemTestFolder
{
protected:
    // Keeps the order of the directory's own list, which the tests rely on when they expect a
    // given sequence.
    std::vector<std::string> names(const Directory& d) const
    {
        std::vector<std::string> result;
        for (const File* f : d.getFileIterator())
            result.push_back(f->getName());
        return result;
    }
};

TimeValue at(int64_t seconds, unsigned nanoseconds)
{
    TimeValue t(seconds);
    t.setNanoseconds(nanoseconds);
    return t;
}
} // namespace

TEST_F(DirectoryTest, NewItsFileRefusesDotsDuplicatesAndEmptyNames)
{
    Directory root(folder);
    testing::internal::CaptureStdout();
    // The two dot entries are refused silently, whereas a duplicate or an empty name below is
    // refused with a warning.
    EXPECT_EQ(root.newItsFile("."), nullptr);
    EXPECT_EQ(root.newItsFile(".."), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    File* a = root.newItsFile("a.txt");
    ASSERT_NE(a, nullptr);
    // A file's path is the full path of its directory, with the closing separator and without the
    // file name.
    EXPECT_EQ(a->getPath(), folder + "/");
    EXPECT_FALSE(onDisk("a.txt"));

    testing::internal::CaptureStdout();
    EXPECT_EQ(root.newItsFile("a.txt"), nullptr);
    EXPECT_EQ(root.newItsFile(""), nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("WARNING | Directory|L"), std::string::npos) << out;
    EXPECT_NE(out.find("|newItsFile|File already exists (a.txt)"), std::string::npos) << out;
    EXPECT_NE(out.find("|newItsFile|Can not create a new file ()"), std::string::npos) << out;
    EXPECT_EQ(root.getFileCount(), 1);

    EXPECT_TRUE(root.hasFile("a.txt"));
    EXPECT_FALSE(root.hasFile("A.TXT"));
    // findItsFile() accepts a part of the name, while hasFile() needs the whole name in the same
    // case.
    EXPECT_EQ(root.findItsFile(".tx"), a);
    EXPECT_TRUE(root.hasFileContaining("a."));
    EXPECT_FALSE(root.hasFileContaining("b"));
}

TEST_F(DirectoryTest, FullPathsAndSeparator)
{
    Directory root(folder);
    EXPECT_EQ(root.getFullPath(), folder + "/");
    Directory child("logs");
    child.setPath("/x/");
    // The full path is path, name and separator joined: "/x/" and "logs" give "/x/logs/".
    EXPECT_EQ(child.getFullPath(), "/x/logs/");
    EXPECT_EQ(Directory::getSeparator(), '/');
    EXPECT_TRUE(root.existsOnDisk());
    EXPECT_FALSE(Directory(folder + "/none").existsOnDisk());
}

TEST_F(DirectoryTest, OldestAndNewestOrderBySecondsThenSubSecondFirstWinsTies)
{
    Directory root(folder);
    EXPECT_EQ(root.getOldestFile(), nullptr);
    EXPECT_EQ(root.getNewestFile(), nullptr);
    File* a = root.newItsFile("a");
    File* b = root.newItsFile("b");
    File* c = root.newItsFile("c");
    // Seconds decide first: c at 99 s is the oldest despite its large nanosecond part. Between a
    // and b, both at 100 s, 500 ns makes a the newest.
    a->setTime(at(100, 500));
    b->setTime(at(100, 200));
    c->setTime(at(99, 999999999));
    EXPECT_EQ(root.getOldestFile(), c);
    EXPECT_EQ(root.getNewestFile(), a);
    // c now ties with b at 100 s and 200 ns, and b is the answer because it comes earlier in the
    // list.
    c->setTime(at(100, 200));
    EXPECT_EQ(root.getOldestFile(), b);
    a->setTime(at(7, 0));
    b->setTime(at(7, 0));
    c->setTime(at(7, 0));
    EXPECT_EQ(root.getOldestFile(), a);
    EXPECT_EQ(root.getNewestFile(), a);
}

TEST_F(DirectoryTest, DeleteOldestFileDropsTheObjectButErasesNothing)
{
    writeDisk("old", "1");
    Directory root(folder);
    // False is the answer for an empty list and also, below, when the erase on disk fails. The
    // result alone does not tell whether an entry was dropped, so the names are read as well.
    EXPECT_FALSE(root.deleteOldestFile());
    root.newItsFile("old")->setTime(at(1, 0));
    root.newItsFile("new")->setTime(at(2, 0));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(root.deleteOldestFile());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("|Erase|unable to delete the specified file"), std::string::npos) << out;
    EXPECT_EQ(names(root), std::vector<std::string>{"new"});
    EXPECT_TRUE(onDisk("old"));
}

TEST_F(DirectoryTest, GetOrNewAboveTheLimitDropsOldestAndAnswersNull)
{
    Directory root(folder);
    // The limit is tested before adding, and the count has to be above it. With a limit of 1, b is
    // still added as the second entry; at c the count of 2 exceeds 1, so the oldest entry goes and
    // null comes back.
    root.setMaxFiles(1);
    File* a = root.getOrNewItsFile("a");
    ASSERT_NE(a, nullptr);
    // An existing name is looked up before anything is created, so the same object comes back.
    EXPECT_EQ(root.getOrNewItsFile("a"), a);
    ASSERT_NE(root.getOrNewItsFile("b"), nullptr);
    // The later stamp makes a the oldest, so b is the entry that survives.
    root.getItsFile("b")->setTime(at(5, 0));
    testing::internal::CaptureStdout();
    EXPECT_EQ(root.getOrNewItsFile("c"), nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("WARNING | "), std::string::npos) << out;
    EXPECT_NE(out.find("Max number of file in directory is reached ; unable to delete the oldest file"),
              std::string::npos);
    EXPECT_EQ(names(root), std::vector<std::string>{"b"});
}

TEST_F(DirectoryTest, LoadFilesListsTheFolderByItsPathWithoutMovingTheCurrentDirectory)
{
    writeDisk("b.log", "");
    writeDisk("A.txt", "");
    ASSERT_EQ(mkdir((folder + "/sub").c_str(), 0700), 0);
    // The current directory belongs to the whole process, so loading has to work by path; changing
    // it would disturb other threads and relative paths.
    char before[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);

    Directory root(folder);
    root.newItsFile("A.txt");
    testing::internal::CaptureStdout();
    // Counts new entries: A.txt is already in the list, which leaves b.log and the folder sub,
    // itself listed as a file entry.
    EXPECT_EQ(root.loadFiles(), 2);
    testing::internal::GetCapturedStdout();
    // The system returns folder entries in no set order, so this list holds because loading puts
    // them in order.
    EXPECT_EQ(names(root), (std::vector<std::string>{"A.txt", "b.log", "sub"}));
    EXPECT_EQ(root.getItsFile("sub")->getPath(), folder + "/");

    char after[4096];
    ASSERT_NE(getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);

    Directory filtered(folder);
    EXPECT_EQ(filtered.loadFilesWithExtension(".log"), 1);
    EXPECT_EQ(names(filtered), std::vector<std::string>{"b.log"});

    Directory missing(folder + "/none");
    // A folder that cannot be read gives 0 and an empty list.
    EXPECT_EQ(missing.loadFiles(), 0);
    EXPECT_EQ(missing.getFileCount(), 0);
}

TEST_F(DirectoryTest, LoadFilesKeepsAtMostTheLimit)
{
    for (const char* name : {"1", "2", "3", "4"})
        writeDisk(name, name);
    Directory root(folder);
    root.setMaxFiles(3);
    testing::internal::CaptureStdout();
    // Four files are found with a limit of 3, so the result counts the entries kept, not those
    // seen.
    EXPECT_EQ(root.loadFiles(), 3);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(root.getFileCount(), 3);
    // Equal time stamps: the first in the list is the oldest.
    EXPECT_EQ(names(root), (std::vector<std::string>{"2", "3", "4"}));
    // Dropping an entry to respect the limit leaves its file on disk.
    EXPECT_TRUE(onDisk("1"));
}

TEST_F(DirectoryTest, SubDirectoriesAreMadeOnDiskAndUnlinkedOnDestruction)
{
    Directory root(folder);
    Directory* logs = root.newItsSubDirectory("logs");
    ASSERT_NE(logs, nullptr);
    EXPECT_TRUE(onDisk("logs"));
    EXPECT_EQ(logs->getPath(), folder + "/");
    EXPECT_EQ(logs->getFullPath(), folder + "/logs/");
    EXPECT_EQ(root.getItsSubDirectory("logs"), logs);
    EXPECT_EQ(logs->getItsParentDirectory(), &root);

    testing::internal::CaptureStdout();
    // The name is taken by the call above. Both refusals give null and differ in their message.
    EXPECT_EQ(root.newItsSubDirectory("logs"), nullptr);
    EXPECT_EQ(root.newItsSubDirectory(""), nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Directory already exists"), std::string::npos) << out;
    EXPECT_NE(out.find("Imposible to create a new directory"), std::string::npos) << out;

    // A file of the sub-directory lands in its folder.
    File* f = logs->newItsFile("run.log");
    int mode = 769;
    ASSERT_TRUE(f->open(mode));
    EXPECT_EQ(f->write("x"), 1);
    EXPECT_EQ(f->close(), 0);
    EXPECT_EQ(readDisk("logs/run.log"), "x");

    // The destructor takes the directory out of its parent's list, so root is not left with a
    // dangling pointer.
    delete logs;
    EXPECT_FALSE(root.hasSubDirectory("logs"));

    Directory* kept = new Directory("kept");
    root.addItsSubDirectory(kept);
    EXPECT_TRUE(onDisk("kept"));
    EXPECT_TRUE(root.hasSubDirectory("kept"));
    {
        Directory parent(folder + "/kept");
        // Declared after parent and therefore destroyed before it, so inner can still unlink
        // itself from a living parent.
        Directory inner("inner");
        parent.addItsSubDirectory(&inner);
        EXPECT_EQ(inner.getItsParentDirectory(), &parent);
    }
    // The pointer is not used after this call, and the test does not delete it itself.
    root.deleteItsSubDirectory(kept);
    EXPECT_FALSE(root.hasSubDirectory("kept"));

    Directory orphan("x");
    // The folder "none" does not exist, so no folder can be made below it. The failed creation
    // also keeps x out of the list.
    Directory nowhere(folder + "/none/deeper");
    testing::internal::CaptureStdout();
    nowhere.addItsSubDirectory(&orphan);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("|addItsSubDirectory|can not add subdirectoryx"), std::string::npos) << out;
    EXPECT_FALSE(nowhere.hasSubDirectory("x"));
}

TEST_F(DirectoryTest, DestroyingAParentClearsTheLinksOfItsSubDirectories)
{
    // On the heap so that the parent can go first. If the child's link were not cleared, its own
    // destructor would later reach into a deleted parent.
    Directory* root = new Directory(folder);
    Directory child("c");
    root->addItsSubDirectoryAndLoadDirAndFiles(&child);
    ASSERT_EQ(child.getItsParentDirectory(), root);
    delete root;
    EXPECT_EQ(child.getItsParentDirectory(), nullptr);

    Directory a(folder), b(folder);
    Directory moved("m");
    moved.attachToParent(&a);
    // A directory has one parent at a time: attaching to b also takes it out of a's list.
    moved.attachToParent(&b);
    EXPECT_FALSE(a.hasSubDirectory("m"));
    EXPECT_TRUE(b.hasSubDirectory("m"));
    // Removal clears both sides of the link, the parent's list and the child's pointer.
    b.removeItsSubDirectory(&moved);
    EXPECT_EQ(moved.getItsParentDirectory(), nullptr);
    EXPECT_FALSE(b.hasSubDirectory("m"));
}

TEST_F(DirectoryTest, RenameSubDirectoryOnDiskAndItsFilesFollow)
{
    Directory root(folder);
    Directory* d = root.newItsSubDirectory("old");
    ASSERT_NE(d, nullptr);
    ASSERT_NE(root.newItsSubDirectory("other"), nullptr);
    File* f = d->newItsFile("f");

    testing::internal::CaptureStdout();
    root.renameSubDirectory("none", "x");
    root.renameSubDirectory("old", "other");
    root.renameItsSubDirectory(d, "other");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Rename not allowed: no directory has none name"), std::string::npos) << out;
    EXPECT_NE(out.find("Rename not allowed: no directory has old name"), std::string::npos) << out;
    EXPECT_NE(out.find("Rename not allowed: another directory already usesother"), std::string::npos) << out;
    EXPECT_EQ(d->getName(), "old");

    root.renameSubDirectory("old", "new");
    EXPECT_EQ(d->getName(), "new");
    EXPECT_TRUE(onDisk("new"));
    EXPECT_FALSE(onDisk("old"));
    // The file's path is updated with the folder name, so later operations on the file reach the
    // new place.
    EXPECT_EQ(f->getPath(), folder + "/new/");

    // No such folder exists on disk, so the rename fails there and the object has to keep its name
    // to stay in step with the disk.
    Directory ghost("ghost");
    ghost.setPath(folder + "/");
    testing::internal::CaptureStdout();
    root.renameItsSubDirectory(&ghost, "spirit");
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERROR | "), std::string::npos) << out;
    EXPECT_NE(out.find("Can not rename " + folder + "/ghost"), std::string::npos) << out;
    EXPECT_EQ(ghost.getName(), "ghost");

    // The parent does not delete its sub-directories, so the test does, while root is still alive
    // for them to unlink from.
    delete root.getItsSubDirectory("other");
    delete d;
}

TEST_F(DirectoryTest, RenameFileRefusesATakenName)
{
    writeDisk("a", "A");
    Directory root(folder);
    File* a = root.newItsFile("a");
    root.newItsFile("b");
    testing::internal::CaptureStdout();
    // True goes with a refused rename and false, below, with one carried out. The name b is taken
    // by an entry in the list although no such file is on disk.
    EXPECT_TRUE(root.renameFile(a, "b"));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Rename not allowed: another file uses already aNewFileName"), std::string::npos)
        << out;
    EXPECT_EQ(a->getName(), "a");

    EXPECT_FALSE(root.renameFile(a, "c"));
    EXPECT_EQ(a->getName(), "c");
    EXPECT_EQ(readDisk("c"), "A");
    EXPECT_FALSE(onDisk("a"));
}

TEST_F(DirectoryTest, PrintFilesWritesNameThenTimeStamp)
{
    Directory root(folder);
    root.newItsFile("one")->setTime(at(3600 * 24 * 365, 0));
    const unsigned layout = 0;
    // The expected text comes from the file's own time through the same formatter, so the test
    // does not depend on how a stamp is laid out.
    const std::string stamp = root.getItsFile("one")->getTime().format(layout);
    testing::internal::CaptureStdout();
    root.printFiles();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "one\n" + stamp + "\n");
}

TEST_F(DirectoryTest, ConcurrentFileCreationKeepsEveryFile)
{
    Directory root(folder);
    const int perThread = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        // t is captured by value because the loop changes it while the threads run. It goes into
        // the file name, so no two threads ask for the same file.
        threads.emplace_back(
            [&root, t]
            {
                for (int i = 0; i < perThread; ++i)
                {
                    root.getOrNewItsFile("t" + std::to_string(t) + "_" + std::to_string(i));
                    // Reads the list while other threads add to it, so both kinds of access have
                    // to be guarded against each other.
                    root.getOldestFile();
                }
            });
    }
    // Joining comes before the count, so that 4 times 200 gives 800 finished entries, and before
    // root is destroyed. A thread object destroyed while still joinable would end the program.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(root.getFileCount(), 4 * perThread);
}
