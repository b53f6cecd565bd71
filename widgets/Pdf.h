#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>

// Opens the user manual of a language from the application's "help" folder.
class Pdf : public QObject
{
    Q_OBJECT
public:
    static void openpdf(QString sDestination, int eLang, QString fileBaseName = QString());
    static void showError(QString text);
    // A box with the given icon whose text names the manual's path, kept whole.
    static void showMessage(QMessageBox::Icon eIcon, const QString& text, const QString& path);

    // The desktop's document opener, found on the search path.
    static QString readerProgram();
};
