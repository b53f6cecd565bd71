#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers the next modal dialog for which `wanted` holds, from inside its event loop:
// polls for it every 10 ms and gives up after 30 s, so a dialog that never opens
// cannot hang the test. Another modal still in view (the one just answered) is passed by.
inline void answerNextModalWhere(std::function<bool(QWidget*)> wanted, std::function<void(QWidget*)> answer)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout,
                     [timer, tries, wanted, answer]
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (modal != nullptr && modal->isVisible() && wanted(modal))
                         {
                             timer->stop();
                             timer->deleteLater();
                             answer(modal);
                         }
                         else if (++*tries > 3000)
                         {
                             timer->stop();
                             timer->deleteLater();
                         }
                     });
    timer->start(10);
}

// Answers the next modal dialog, whatever it is.
inline void answerNextModal(std::function<void(QWidget*)> answer)
{
    answerNextModalWhere([](QWidget*) { return true; }, std::move(answer));
}

// Answers a modal as a file dialog with the file `sPath`: Cancel for an empty path, Close
// for any other modal.
inline void answerWithFile(QWidget* modal, const QString& sPath)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr || sPath.isEmpty())
    {
        if (dialog != nullptr)
            dialog->reject();
        else
            modal->close();
        return;
    }
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(sPath);
    QMetaObject::invokeMethod(dialog, "accept");
}

// Answers the next modal with answerWithFile, then closes the box the action ends with
// when `bBoxAfter`; `bAnswered` is set once the dialog is answered.
inline void answerFileDialog(const QString& sPath, bool& bAnswered, bool bBoxAfter = true)
{
    answerNextModal(
        [&bAnswered, sPath, bBoxAfter](QWidget* modal)
        {
            bAnswered = true;
            if (bBoxAfter && qobject_cast<QFileDialog*>(modal) != nullptr && !sPath.isEmpty())
                answerNextModalWhere([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                                     [](QWidget* box) { box->close(); });
            answerWithFile(modal, sPath);
        });
}
