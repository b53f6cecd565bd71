#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

// A case about a full disk runs again in a child process of this test program that has a
// mount namespace of its own (an ordinary user gets a user namespace too), with a small
// tmpfs mounted on a fresh folder, so the mount goes with the child whatever happens.
namespace SmallFileSystem
{
inline const char* variable()
{
    return "OVIK_SMALL_FILE_SYSTEM";
}

// The mounted folder, in the child; empty elsewhere.
inline QString folder()
{
    return qEnvironmentVariable(variable());
}

inline QStringList unshareArguments()
{
    return geteuid() == 0 ? QStringList{"--mount"} : QStringList{"--map-root-user", "--mount"};
}

// In the parent: runs the current case in the child and takes its result as this case's;
// true, the caller stops. In the child: false, the case runs.
inline bool runCurrentTestInChild(int iKiloBytes)
{
    if (!folder().isEmpty())
    {
        return false;
    }
    if (QProcess::execute("unshare", unshareArguments() + QStringList{"true"}) != 0)
    {
        [] { GTEST_SKIP() << "no mount namespace can be made here"; }();
        return true;
    }
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromStdString(std::string(info->test_suite_name()) + "." + info->name());
    QTemporaryDir mountPoint;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(variable(), mountPoint.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString script = "mount -t tmpfs -o size=\"$1\"k tmpfs \"$OVIK_SMALL_FILE_SYSTEM\" && "
                           "exec \"$0\" --gtest_filter=\"$2\"";
    child.start("unshare", unshareArguments() + QStringList{"sh", "-c", script, QCoreApplication::applicationFilePath(),
                                                            QString::number(iKiloBytes), name});
    const bool bEnded = child.waitForFinished(60000);
    const QByteArray output = child.readAll();
    if (!bEnded || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
        !output.contains("[  PASSED  ] 1 test."))
    {
        ADD_FAILURE() << name.toStdString() << " on a small file system ended with " << child.exitCode() << ":\n"
                      << output.toStdString();
    }
    return true;
}

// Writes into the folder until its file system takes nothing more.
inline bool fill(const QString& sPath)
{
    QFile filler(sPath);
    if (!filler.open(QIODevice::WriteOnly))
    {
        return false;
    }
    const QByteArray block(4096, '\0');
    while (filler.write(block) == block.size() && filler.flush())
    {
    }
    return true;
}
} // namespace SmallFileSystem

// First statement of a case that needs a full disk: SmallFileSystem::folder() is then a
// tmpfs of that many kilobytes.
#define OVIK_RUN_ON_A_SMALL_FILE_SYSTEM(kiloBytes)                                                           \
    do                                                                                                       \
    {                                                                                                        \
        if (SmallFileSystem::runCurrentTestInChild(kiloBytes))                                               \
            return;                                                                                          \
    } while (false)
