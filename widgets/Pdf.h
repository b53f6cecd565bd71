#pragma once

#include <QObject>
#include <QString>

// Opens the user manual of a language from the application's "help" folder.
class Pdf : public QObject
{
    Q_OBJECT
public:
    static void openpdf(QString sDestination, int eLang, QString fileBaseName = QString());
    static void showError(QString text);

    // The desktop's document opener, found on the search path.
    static QString readerProgram();
};
