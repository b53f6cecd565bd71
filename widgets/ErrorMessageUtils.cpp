#include "ErrorMessageUtils.h"

#include "ShortFuncInfo.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtDebug>

void ErrorMessageUtils::DisplayErrorMessageBox(const QString& sMsg)
{
    qCritical().noquote().nospace() << "ErrorMessageUtils::DisplayErrorMessageBox() : sMsg = " << sMsg;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // Queued to the application's thread: the box never opens inside the caller.
    QTimer::singleShot(0, app,
                       [sMsg]
                       {
                           QMessageBox::critical(nullptr, QCoreApplication::applicationName() + " : ", sMsg,
                                                 QMessageBox::Ok, QMessageBox::NoButton);
                       });
}

void ErrorMessageUtils::DisplayInfoMessageBox(const QString& sMsg)
{
    qDebug().noquote().nospace() << shortFuncInfo(Q_FUNC_INFO) << " : sMsg = " << sMsg;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QTimer::singleShot(0, app,
                       [sMsg]
                       {
                           QMessageBox::information(nullptr, QCoreApplication::applicationName(), sMsg,
                                                    QMessageBox::Ok, QMessageBox::NoButton);
                       });
}

QString ErrorMessageUtils::getSocketErrorText(int socketError, const QString& errorString)
{
    switch (socketError)
    {
    case 0:
        return tr("DCT_MOT_THE_CONNECTION_WAS_REFUSED_BY_THE_PEER") +
               tr("DCT_MOT_MAKE_SURE_THE_KVR7_SERVER_IS_RUNNING");
    case 2:
        return tr("DCT_MOT_THE_HOST_WAS_NOT_FOUND") +
               tr("DCT_MOT_PLEASE_CHECK_THE_HOST_NAME_AND_PORT_SETTINGS");
    default:
        return tr("DCT_MOT_THE_FOLLOWING_ERROR_OCCURED_COLON_PERCENT_1").arg(errorString);
    }
}
