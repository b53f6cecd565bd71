// scripts/run in a copy of the tree whose build step and program only leave a mark.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// Gives each test a fresh temporary tree with the real script copied in and two stubs in place of
// the build step and the program. The stubs find the tree from their own location and leave the
// files "built" and "started" at its root, so a test learns how far the script got by looking for
// these two files.
class RunScript : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tree.isValid());
        ASSERT_TRUE(QDir().mkpath(path("scripts")));
        ASSERT_TRUE(QDir().mkpath(path("build/bin")));
        ASSERT_TRUE(QFile::copy(OVIK_SOURCE_DIR "/scripts/run", path("scripts/run")));
        write("scripts/build", "touch \"$(dirname \"$0\")/../built\"\n");
        // The stub lies two folders down, hence "../../started". It records the platform variable,
        // one space and the arguments, so an unset variable leaves a line that starts with a
        // space.
        write("build/bin/ovikconfig",
              "#!/bin/sh\necho \"$QT_QPA_PLATFORM $*\" > \"$(dirname \"$0\")/../../started\"\n");
    }

    QString path(const QString& relative) const { return m_tree.path() + "/" + relative; }
    void write(const QString& relative, const QByteArray& text) const
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        // A file made by QFile has no execute bit, and without it the script could not start the
        // stub by its path.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Runs the script with only the given display variables; its exit code.
    int run(const QStringList& display, const QStringList& arguments = {})
    {
        // This starts empty and not as a copy of the test's own environment: a display on the
        // machine that runs the tests would otherwise decide the result. PATH is passed on so that
        // the shell still finds its commands.
        QProcessEnvironment env;
        env.insert("PATH", qEnvironmentVariable("PATH"));
        for (const QString& entry : display)
        {
            // Splits at the first "=" only: "DISPLAY=:0" gives the name "DISPLAY" and the value
            // ":0", and a further "=" would stay in the value.
            env.insert(entry.section('=', 0, 0), entry.section('=', 1));
        }
        QProcess script;
        script.setProcessEnvironment(env);
        script.start("bash", QStringList{path("scripts/run")} + arguments);
        EXPECT_TRUE(script.waitForFinished(30000));
        m_sOutput = QString::fromUtf8(script.readAllStandardOutput());
        m_sErrors = QString::fromUtf8(script.readAllStandardError());
        return script.exitCode();
    }

    QTemporaryDir m_tree;
    // Both outputs hold the last run only; run() overwrites them.
    QString m_sErrors;
    QString m_sOutput;
};
} // namespace

// Qt takes the platform from its -platform option over QT_QPA_PLATFORM.
const struct
{
    // Entries have the form NAME=value, as run() splits them.
    QStringList display;
    QStringList arguments;
} kNoDisplay[] =
    {
        {{}, {}},
        {{"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=w0"}, {}},
        {{"QT_QPA_PLATFORM=offscreen"}, {"-platform", "xcb"}},
        {{}, {"-platform", "offscreen", "--platform", "wayland"}},
        {{}, {"-nolog", "-platform"}},
},
  kStarts[] = {
      {{"QT_QPA_PLATFORM=offscreen"}, {}},
      {{"DISPLAY=:0"}, {}},
      {{"WAYLAND_DISPLAY=w0"}, {}},
      {{}, {"-platform", "offscreen"}},
      {{}, {"-nolog", "--platform", "minimal"}},
      {{"QT_QPA_PLATFORM=xcb"}, {"-platform", "offscreen", "-dev"}},
};

TEST_F(RunScript, WithoutADisplayItSaysHowToRunOffscreenBeforeBuilding)
{
    // The rows share one tree and nothing is removed between them, so a mark left by one row would
    // fail the rows after it too.
    for (const auto& c : kNoDisplay)
    {
        SCOPED_TRACE((c.display + c.arguments).join(' ').toStdString());
        EXPECT_EQ(run(c.display, c.arguments), 1);
        EXPECT_TRUE(m_sErrors.contains("no display")) << m_sErrors.toStdString();
        EXPECT_TRUE(m_sErrors.contains("QT_QPA_PLATFORM=offscreen scripts/run")) << m_sErrors.toStdString();
        EXPECT_FALSE(QFile::exists(path("built")));
        EXPECT_FALSE(QFile::exists(path("started")));
    }
}

TEST_F(RunScript, WithADisplayOrOffscreenItBuildsAndStarts)
{
    for (const auto& c : kStarts)
    {
        SCOPED_TRACE((c.display + c.arguments).join(' ').toStdString());
        // A mark left by the row before would let a row pass that built or started nothing.
        QFile::remove(path("built"));
        QFile::remove(path("started"));
        EXPECT_EQ(run(c.display, c.arguments), 0) << m_sErrors.toStdString();
        EXPECT_TRUE(QFile::exists(path("built")));
        // The program gets the arguments as given.
        QFile started(path("started"));
        ASSERT_TRUE(started.open(QIODevice::ReadOnly));
        // Without the variable in the row, value(0) is an empty string, as the stub sees it:
        // {"-platform", "offscreen"} alone must give " -platform offscreen". With the variable and
        // no arguments the line is "offscreen ", with the space at its end.
        const QString sPlatform = c.display.filter("QT_QPA_PLATFORM=").value(0).section('=', 1);
        EXPECT_EQ(QString::fromUtf8(started.readAll()), sPlatform + " " + c.arguments.join(' ') + "\n");
    }
}

TEST_F(RunScript, HelpSaysWhatItTakesAndStartsNothing)
{
    for (const QStringList& arguments :
         {QStringList{"--help"}, QStringList{"-h"}, QStringList{"--sim", "--help"}})
    {
        // Help has to win over the display check: the empty display would otherwise end with code
        // 1, and offscreen would build and start.
        for (const QStringList& display : {QStringList{}, QStringList{"QT_QPA_PLATFORM=offscreen"}})
        {
            SCOPED_TRACE((arguments + display).join(' ').toStdString());
            EXPECT_EQ(run(display, arguments), 0) << m_sErrors.toStdString();
            for (const char* option : {"--sim", "--memory", "--log", "--link", "--pace", "--from-tool-type",
                                       "--serial", "-nolog", "-dev", "QT_QPA_PLATFORM=offscreen"})
            {
                EXPECT_TRUE(m_sOutput.contains(QLatin1String(option))) << option << "\n"
                                                                       << m_sOutput.toStdString();
            }
            EXPECT_TRUE(m_sErrors.isEmpty()) << m_sErrors.toStdString();
            EXPECT_FALSE(QFile::exists(path("built")));
            EXPECT_FALSE(QFile::exists(path("started")));
        }
    }
}
