#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdio>

// Writes the user manual as a PDF from its Markdown text: A4, one chapter (a level-one
// heading) per page. Runs at build time, so it needs no display.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <manual.md> <output.pdf>\n", argv[0]);
        return 2;
    }
    // Without a runtime folder Qt makes one in the temporary folder and leaves it there:
    // give it one that goes with this run.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly))
    {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument manual;
    QFont font("DejaVu Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10.5);
    manual.setDefaultFont(font);
    manual.setMarkdown(QString::fromUtf8(source.readAll()));

    bool bFirstChapter = true;
    for (QTextBlock block = manual.begin(); block.isValid(); block = block.next())
    {
        if (block.blockFormat().headingLevel() != 1)
        {
            continue;
        }
        if (!bFirstChapter)
        {
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
        }
        bFirstChapter = false;
    }

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setTitle("O-Vik Config - User manual");
    writer.setCreator("O-Vik Config");
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    writer.setResolution(300);
    manual.print(&writer);
    if (!QFile::exists(QString::fromLocal8Bit(argv[2])))
    {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
