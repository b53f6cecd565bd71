// scripts/record_warnings, the compiler launcher of build/, over a stand-in compiler that
// says what it is told and ends with the code it is told.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
struct Compile
{
    QString says;
    int iCode;
    // the launcher leaves the output beside the object
    bool bKept;
};

TEST(RecordWarningsScript, KeepsTheOutputOfACompileThatWarnedUntilItCompilesWithout)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString compiler = dir.filePath("cc");
    {
        QFile file(compiler);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nprintf '%s' \"$SAYS\" >&2\necho object >\"$4\"\nexit \"$CODE\"\n");
    }
    QFile::setPermissions(compiler, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString object = dir.filePath("a.cpp.o");
    const QString kept = object + ".warnings";
    const QString warning = "a.cpp:3:9: warning: unused variable 'x' [-Wunused-variable]\n";
    const QString error = "a.cpp:4:1: error: expected ';'\na.cpp:3:9: warning: unused variable 'x'\n";
    // In this order: each row starts from what the one before left.
    const Compile compiles[] = {
        {"", 0, false},     {warning, 0, true}, {"note: nothing\n", 0, false},
        {warning, 0, true}, {error, 1, false},  {warning, 0, true},
        {"", 0, false},
    };
    for (const Compile& compile : compiles)
    {
        const QString& says = compile.says;
        SCOPED_TRACE(says.toStdString() + " ending " + std::to_string(compile.iCode));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SAYS", says);
        env.insert("CODE", QString::number(compile.iCode));
        QProcess launcher;
        launcher.setProcessEnvironment(env);
        launcher.start("bash",
                       {OVIK_SOURCE_DIR "/scripts/record_warnings", compiler, "-c", object, "-o", object});
        ASSERT_TRUE(launcher.waitForFinished(30000));
        EXPECT_EQ(launcher.exitCode(), compile.iCode);
        // the compiler's own output, as it said it
        EXPECT_EQ(QString::fromUtf8(launcher.readAllStandardError()), says);
        QFile file(kept);
        if (!compile.bKept)
        {
            EXPECT_FALSE(file.exists());
        }
        else
        {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(file.readAll()), says);
        }
    }
}
} // namespace
