#include "Pdf.h"

#include "ModalAnswer.h"
#include "TempAppFolder.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// A stand-in document opener first on the search path, recording its arguments.
class PdfTest : public TempAppFolder
{
protected:
    void SetUp() override
    {
        TempAppFolder::SetUp();
        ASSERT_TRUE(m_bin.isValid());
        m_oldPath = qgetenv("PATH");
        m_record = m_bin.path() + "/args.txt";
        writeFile(
            m_bin.path() + "/xdg-open",
            QString("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"%1.tmp\"\nmv \"%1.tmp\" \"%1\"\n")
                .arg(m_record)
                .toUtf8());
        QFile::setPermissions(m_bin.path() + "/xdg-open",
                              QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ":" + m_oldPath);
    }
    void TearDown() override
    {
        qputenv("PATH", m_oldPath);
        TempAppFolder::TearDown();
    }

    QStringList openedWith()
    {
        if (!QTest::qWaitFor([this] { return QFileInfo::exists(m_record); }, 10000))
        {
            return {};
        }
        return QString::fromUtf8(readFile(m_record)).split('\n', Qt::SkipEmptyParts);
    }

    // Runs openpdf and returns the text of the error box it shows.
    static QString errorOf(const QString& destination, int language)
    {
        QString text;
        answerNextModal(
            [&text](QWidget* modal)
            {
                auto* box = qobject_cast<QMessageBox*>(modal);
                text = box != nullptr ? box->text() : QString("not a message box");
                modal->close();
            });
        Pdf::openpdf(destination, language);
        return text;
    }

    QTemporaryDir m_bin;
    QByteArray m_oldPath;
    QString m_record;
};

TEST_F(PdfTest, OpensTheManualOfTheLanguage)
{
    writeFile(appPath("help/help_fr.pdf"), "%PDF");
    writeFile(appPath("help/help_en.pdf"), "%PDF");
    Pdf::openpdf("chapter2", 2);
    EXPECT_EQ(openedWith(), QStringList{appPath("help/help_fr.pdf")});
}

TEST_F(PdfTest, FallsBackToEnglishAndSeventeenMeansGerman)
{
    writeFile(appPath("help/help_de.pdf"), "%PDF");
    writeFile(appPath("help/help_en.pdf"), "%PDF");
    Pdf::openpdf("", 17);
    EXPECT_EQ(openedWith(), QStringList{appPath("help/help_de.pdf")});
    QFile::remove(m_record);
    Pdf::openpdf("", 5);
    EXPECT_EQ(openedWith(), QStringList{appPath("help/help_en.pdf")});
}

TEST_F(PdfTest, MissingManualOrReaderIsReported)
{
    EXPECT_EQ(errorOf("x", 2), appPath("help/help_en.pdf") + " : DCT_MOT_NOT_FOUND_EXCLAMATIONMARK");

    writeFile(appPath("help/help_en.pdf"), "%PDF");
    qputenv("PATH", QFile::encodeName(m_bin.path() + "/none"));
    // Untranslated, the id is followed by the command line that opens the manual.
    const QString manual = appPath("help/help_en.pdf");
    EXPECT_EQ(errorOf("x", 1), "DCT_MOT_PLEASE_INSTALL_PDF_READER\n\nxdg-open \"" + manual + "\"");
    EXPECT_FALSE(QFileInfo::exists(m_record));
}

// A translator that gives one id a text with the command and the file's places.
class OpenerTextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return QByteArray(sourceText) == "DCT_MOT_PLEASE_INSTALL_PDF_READER"
                   ? QStringLiteral("Install %1 to open %2.")
                   : QString();
    }
};

TEST_F(PdfTest, MissingOpenerTextNamesTheCommandAndTheManual)
{
    writeFile(appPath("help/help_en.pdf"), "%PDF");
    qputenv("PATH", QFile::encodeName(m_bin.path() + "/none"));
    OpenerTextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString text = errorOf("", 3);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(text, "Install xdg-open to open " + appPath("help/help_en.pdf") + ".");
    EXPECT_FALSE(QFileInfo::exists(m_record));
}
