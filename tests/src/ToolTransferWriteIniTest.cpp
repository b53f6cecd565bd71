/*
 * Exports the stored tool to an INI file and checks the file's text, the document handed on
 * through sg_toolBlobRead and the messages logged. Each test calls writeToolToIni directly and
 * looks at the results right after it returns, so the signal spies must be connected before the
 * call. A file that can't be opened still lets the document through, while an empty identifier
 * ends the task without one.
 */
#include "ToolTransferWriteIni.h"
#include "ToolTransferWriteFixture.h"

#include "../widgets/MessageCapture.h"

#include <QFile>
#include <QSignalSpy>

namespace
{
class ToolTransferWriteIniTest : public ToolTransferWriteFixture
{
};
} // namespace

TEST_F(ToolTransferWriteIniTest, IniExportWritesTheFiveSectionsOfTheDocumentsImage)
{
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const QString sPath = files.path() + "/tool.ini";
    // The delay is stored as 0x1234, 4660 in decimal, and the file must show it as 1234: the
    // export prints the hexadecimal digits without a prefix.
    tool.Tool_delay_before_standby = 0x1234;
    storeTool();
    ToolTransferWriteIni ini("T1");
    QSignalSpy blobs(&ini, &ToolTransferWriteIni::sg_toolBlobRead);
    ini.writeToolToIni(sPath);

    ASSERT_EQ(blobs.count(), 1);
    EXPECT_EQ(blobs[0][0].toString(), db()->getToolBlob("T1"));
    QFile file(sPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    int iFrom = 0;
    for (int i = 1; i <= 5; ++i)
    {
        const int iAt = text.indexOf("[trame" + QByteArray::number(i) + "]", iFrom);
        EXPECT_GE(iAt, iFrom) << i;
        // A missing section gives -1, which fails the check above; qMax then keeps the old
        // position, so the later sections are still searched from a valid start.
        iFrom = qMax(iAt, iFrom);
    }
    // The image is the one the document gives.
    EXPECT_TRUE(text.contains("Delay before standby=1234\r\n")) << text.constData();
}

TEST_F(ToolTransferWriteIniTest, IniExportThatCannotOpenItsFileStillHandsTheDocumentOn)
{
    ToolTransferWriteIni ini("T1");
    QSignalSpy blobs(&ini, &ToolTransferWriteIni::sg_toolBlobRead);
    MessageCapture capture;
    EXPECT_EQ(ini.writeToolToIni("/nonexistent-folder/tool.ini"), TOOLCFG_FILE_RW_ERROR);
    EXPECT_EQ(blobs.count(), 1);
    EXPECT_FALSE(capture.texts(QtWarningMsg).filter("Erreur ouverture : ").isEmpty());
}

TEST_F(ToolTransferWriteIniTest, IniExportWithoutIdentifierEndsTheTask)
{
    ToolTransferWriteIni ini("");
    QSignalSpy blobs(&ini, &ToolTransferWriteIni::sg_toolBlobRead);
    QSignalSpy finished(&ini, &ToolTransferWrite::sg_taskFinished);
    MessageCapture capture;
    EXPECT_EQ(ini.writeToolToIni("/tmp/never-written.ini"), TOOLCFG_ERROR);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(blobs.count(), 0);
    EXPECT_TRUE(capture.texts(QtDebugMsg)
                    .contains("ToolTransferWriteIni::writeToolToIni()   sToolIdentifier is empty"))
        << capture.texts(QtDebugMsg).join("\n").toStdString();
    // No tool selected is the user's state, which the strip's box says: no assertion.
    EXPECT_EQ(ini.lastLoadResult(), ToolTransferWrite::LOAD_NO_IDENTIFIER);
    EXPECT_TRUE(capture.texts(QtCriticalMsg).filter("Assert failed").isEmpty());
}
