#include "Pdf.h"

#include "AppFolder.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>

namespace
{
QString languageSuffix(int eLang)
{
    switch (eLang)
    {
    case 2:
        return "_fr";
    case 3:
        return "_es";
    case 4:
    case 17:
        return "_de";
    case 5:
        return "_sv";
    case 8:
        return "_cn";
    default:
        return "_en";
    }
}

const char* const kOpener = "xdg-open";

// A text that names the command and the manual's file: %1 the command, %2 the file. A
// translation without them gets both on a line of their own.
QString withOpenerAndFile(const QString& text, const QString& path)
{
    const QString nativePath = QDir::toNativeSeparators(path);
    if (text.contains(QLatin1String("%1")) && text.contains(QLatin1String("%2")))
    {
        return text.arg(QLatin1String(kOpener), nativePath);
    }
    return text + "\n\n" + QLatin1String(kOpener) + " \"" + nativePath + "\"";
}

// The box's text as rich text in which the manual's path has a line of its own that is
// never broken: a plain text would be broken at any slash or hyphen of the path. A path
// wider than the screen can show is left to break, so that none of it is cut off.
QString keepingPathWhole(const QString& text, const QString& path, bool bUnbroken)
{
    // A part without words (the stop after the path) is left out.
    const auto paragraph = [](QString part)
    {
        part = part.trimmed();
        const bool bWords =
            std::any_of(part.cbegin(), part.cend(), [](QChar c) { return c.isLetterOrNumber(); });
        return bWords ? "<p>" + part.toHtmlEscaped().replace('\n', "<br>") + "</p>" : QString();
    };
    const QString nativePath = QDir::toNativeSeparators(path);
    const int iAt = text.indexOf(nativePath);
    if (iAt < 0)
    {
        return paragraph(text);
    }
    QString before = text.left(iAt);
    QString after = text.mid(iAt + nativePath.size());
    QString whole = nativePath;
    // A quoted path keeps its quotes; a path that opens the text is followed by its words.
    if (before.endsWith('"') && after.startsWith('"'))
    {
        before.chop(1);
        after.remove(0, 1);
        whole = '"' + whole + '"';
    }
    if (before.trimmed().isEmpty())
    {
        after = after.trimmed();
        if (after.startsWith(':'))
        {
            after.remove(0, 1);
        }
    }
    const QString pathParagraph = bUnbroken ? "<p style=\"white-space:pre\">" : "<p>";
    return paragraph(before) + pathParagraph + whole.toHtmlEscaped() + "</p>" + paragraph(after);
}
} // namespace

QString Pdf::readerProgram()
{
    return QStandardPaths::findExecutable(QLatin1String(kOpener));
}

void Pdf::openpdf(QString sDestination, int eLang, QString fileBaseName)
{
    qDebug() << "Pdf::openpdf() : sDestination =" << sDestination << "/ eLang =" << eLang;
    const QString base = fileBaseName.isEmpty() ? QString("help") : fileBaseName;
    const QString helpFolder = AppFolder::path() + "/help/";
    QString path = helpFolder + base + languageSuffix(eLang) + ".pdf";
    if (!QFileInfo::exists(path))
    {
        path = helpFolder + base + "_en" + ".pdf";
    }
    if (!QFileInfo::exists(path))
    {
        showMessage(QMessageBox::Critical,
                    QDir::toNativeSeparators(path) + " : " + tr("DCT_MOT_NOT_FOUND_EXCLAMATIONMARK"), path);
        return;
    }
    const QString reader = readerProgram();
    qDebug() << "Pdf::openpdf() : acrobat reader exe path =" << reader;
    if (reader.isEmpty() || !QFileInfo::exists(reader))
    {
        // A helper program to install, not a fault of the program.
        showMessage(QMessageBox::Warning, withOpenerAndFile(tr("DCT_MOT_PLEASE_INSTALL_PDF_READER"), path),
                    path);
        return;
    }
    // The opener takes one document and no page options, so the destination
    // cannot be passed on: the manual opens at its start.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool started = QProcess::startDetached(reader, QStringList{path});
    QApplication::restoreOverrideCursor();
    if (!started)
    {
        showMessage(QMessageBox::Critical,
                    withOpenerAndFile(tr("DCT_MOT_IMPOSSIBLE_TO_OPEN_HELP_FILE"), path), path);
    }
}

void Pdf::showError(QString text)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}

void Pdf::showMessage(QMessageBox::Icon eIcon, const QString& text, const QString& path)
{
    QMessageBox box(eIcon, QCoreApplication::applicationName(), QString(), QMessageBox::Ok);
    // A message box grows to the screen's width on a small screen, else to the width less
    // 480 and at most 1000; its icon and margins take about 100 of that.
    const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    const QScreen* screen = QGuiApplication::primaryScreen();
    bool bFits = true;
    if (label != nullptr && screen != nullptr)
    {
        const int iScreen = screen->availableGeometry().width();
        const int iBoxLimit = iScreen <= 1024 ? iScreen : std::min(iScreen - 480, 1000);
        bFits = label->fontMetrics().horizontalAdvance(QDir::toNativeSeparators(path)) <= iBoxLimit - 100;
    }
    box.setText(keepingPathWhole(text, path, bFits));
    box.setTextFormat(Qt::RichText);
    box.exec();
}
