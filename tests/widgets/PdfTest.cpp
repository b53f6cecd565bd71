#include "Pdf.h"

#include "ModalAnswer.h"
#include "TempAppFolder.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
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

    // What the box that openpdf shows says, and how.
    struct Box
    {
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The line of the box's text on which the manual's path begins, as laid out.
        QString pathLine;
        int iLabelWidth = 0;
        int iPathWidth = 0;
        // The widest laid-out line of the text.
        qreal iWidestLine = 0;
    };

    static Box boxOf(const QString& destination, int language, const QString& path = QString())
    {
        Box shown;
        answerNextModal(
            [&shown, path](QWidget* modal)
            {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (box == nullptr)
                {
                    shown.text = "not a message box";
                    modal->close();
                    return;
                }
                shown.text = QTextDocumentFragment::fromHtml(box->text()).toPlainText();
                shown.icon = box->icon();
                auto* label = box->findChild<QLabel*>("qt_msgbox_label");
                if (label != nullptr && !path.isEmpty())
                {
                    shown.iLabelWidth = label->contentsRect().width();
                    shown.iPathWidth = label->fontMetrics().horizontalAdvance(path);
                    QTextDocument doc;
                    doc.setDocumentMargin(0);
                    doc.setDefaultFont(label->font());
                    doc.setHtml(box->text());
                    doc.setTextWidth(shown.iLabelWidth);
                    doc.size(); // lays the text out
                    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
                    {
                        for (int i = 0; i < block.layout()->lineCount(); ++i)
                        {
                            shown.iWidestLine = std::max(shown.iWidestLine, block.layout()->lineAt(i).naturalTextWidth());
                        }
                        const int iStart = block.text().indexOf(path);
                        if (iStart < 0)
                        {
                            continue;
                        }
                        const QTextLine line = block.layout()->lineForTextPosition(iStart);
                        if (line.isValid())
                        {
                            shown.pathLine = block.text().mid(line.textStart(), line.textLength());
                        }
                    }
                }
                modal->close();
            });
        Pdf::openpdf(destination, language);
        return shown;
    }

    // Runs openpdf and returns the text of the error box it shows.
    static QString errorOf(const QString& destination, int language)
    {
        return boxOf(destination, language).text;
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
    // The path has a line of its own.
    EXPECT_EQ(errorOf("x", 2), appPath("help/help_en.pdf") + "\nDCT_MOT_NOT_FOUND_EXCLAMATIONMARK");

    writeFile(appPath("help/help_en.pdf"), "%PDF");
    qputenv("PATH", QFile::encodeName(m_bin.path() + "/none"));
    // Untranslated, the id is followed by the command line that opens the manual.
    const QString manual = appPath("help/help_en.pdf");
    EXPECT_EQ(errorOf("x", 1), "DCT_MOT_PLEASE_INSTALL_PDF_READER\n\nxdg-open\n\"" + manual + "\"");
    EXPECT_FALSE(QFileInfo::exists(m_record));
}

TEST_F(PdfTest, AMissingOpenerIsAWarningThatKeepsTheManualsPathWhole)
{
    // Folders deep enough that the manual's path is wider than the box's usual width
    // (500 px) but not than the screen, and one far wider than the screen, however long
    // the temporary folder's own path is.
    QMessageBox probe;
    const QFontMetrics metrics(probe.findChild<QLabel*>("qt_msgbox_label")->font());
    const int iScreen = QGuiApplication::primaryScreen()->availableGeometry().width();
    const auto manualIn = [&](const QString& folder) { return folder + "/help/help_en.pdf"; };
    QString fits = appPath("m");
    while (metrics.horizontalAdvance(manualIn(fits)) < 520)
    {
        fits += "/deeper";
    }
    QString wide = fits;
    while (metrics.horizontalAdvance(manualIn(wide)) < 2 * iScreen)
    {
        wide += "/deeper";
    }
    const bool bFitsCanFit = metrics.horizontalAdvance(manualIn(fits)) < iScreen - 200;
    for (const QString& folder : {fits, wide})
    {
        if (folder == fits && !bFitsCanFit)
        {
            continue; // the temporary folder alone is wider than the screen
        }
        ASSERT_TRUE(QDir().mkpath(folder + "/help"));
        writeFile(manualIn(folder), "%PDF");
        AppFolder::setPath(folder);
        qputenv("PATH", QFile::encodeName(m_bin.path() + "/none"));
        const QString manual = manualIn(folder);
        const Box box = boxOf("", 1, manual);
        EXPECT_EQ(box.icon, QMessageBox::Warning);
        EXPECT_TRUE(box.text.contains(manual)) << box.text.toStdString();
        EXPECT_LE(box.iLabelWidth, iScreen);
        if (folder == fits)
        {
            // On a line of its own, unbroken and not cut.
            EXPECT_TRUE(box.pathLine.contains(manual)) << box.pathLine.toStdString();
            EXPECT_GE(box.iLabelWidth, box.iPathWidth) << manual.toStdString();
        }
        else
        {
            // Broken over lines rather than cut: every line within the label.
            EXPECT_FALSE(box.pathLine.isEmpty());
            EXPECT_FALSE(box.pathLine.contains(manual));
            EXPECT_TRUE(manual.startsWith(QString(box.pathLine).remove(QLatin1Char('"')))) << box.pathLine.toStdString();
            EXPECT_LE(box.iWidestLine, box.iLabelWidth);
        }

        // A manual that is not there is a fault of the installation.
        QFile::remove(manual);
        EXPECT_EQ(boxOf("", 1).icon, QMessageBox::Critical);
    }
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
    EXPECT_EQ(text, "Install xdg-open to open\n" + appPath("help/help_en.pdf"));
    EXPECT_FALSE(QFileInfo::exists(m_record));
}
