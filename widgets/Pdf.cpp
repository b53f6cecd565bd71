#include "Pdf.h"

#include "AppFolder.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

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
        showError(path + " : " + tr("DCT_MOT_NOT_FOUND_EXCLAMATIONMARK"));
        return;
    }
    const QString reader = readerProgram();
    qDebug() << "Pdf::openpdf() : acrobat reader exe path =" << reader;
    if (reader.isEmpty() || !QFileInfo::exists(reader))
    {
        showError(withOpenerAndFile(tr("DCT_MOT_PLEASE_INSTALL_PDF_READER"), path));
        return;
    }
    // The opener takes one document and no page options, so the destination
    // cannot be passed on: the manual opens at its start.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool started = QProcess::startDetached(reader, QStringList{path});
    QApplication::restoreOverrideCursor();
    if (!started)
    {
        showError(withOpenerAndFile(tr("DCT_MOT_IMPOSSIBLE_TO_OPEN_HELP_FILE"), path));
    }
}

void Pdf::showError(QString text)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}
