#include "Pdf.h"

#include "AppFolder.h"

#include <QApplication>
#include <QDebug>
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
} // namespace

QString Pdf::readerProgram()
{
    return QStandardPaths::findExecutable("xdg-open");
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
        showError(tr("DCT_MOT_PLEASE_INSTALL_PDF_READER"));
        return;
    }
    // The opener takes one document and no page options, so the destination
    // cannot be passed on: the manual opens at its start.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool started = QProcess::startDetached(reader, QStringList{path});
    QApplication::restoreOverrideCursor();
    if (!started)
    {
        showError(tr("DCT_MOT_IMPOSSIBLE_TO_OPEN_HELP_FILE"));
    }
}

void Pdf::showError(QString text)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}
