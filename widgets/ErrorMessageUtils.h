#pragma once

#include <QObject>
#include <QString>

// Error and information boxes that open from the GUI thread's event loop, so
// any thread may ask for one, and the texts of socket errors. Static only.
class ErrorMessageUtils : public QObject
{
    Q_OBJECT

public:
    static void DisplayErrorMessageBox(const QString& sMsg);
    static void DisplayInfoMessageBox(const QString& sMsg);
    // Codes as QAbstractSocket::SocketError numbers them.
    static QString getSocketErrorText(int socketError, const QString& errorString);
};
