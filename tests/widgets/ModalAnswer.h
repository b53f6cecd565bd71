#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

// Looks for the dialog at once when a window shows, rather than at the next poll.
class ModalShowWatch : public QObject
{
public:
    explicit ModalShowWatch(QTimer* pPoll) : QObject(pPoll), m_pPoll(pPoll) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show && pObject->isWidgetType() && static_cast<QWidget*>(pObject)->isWindow())
            m_pPoll->start(0);
        return false;
    }

private:
    QTimer* m_pPoll;
};

// Answers the next modal dialog for which `wanted` holds, from inside its event loop:
// looks for it as a window shows and polls every 10 ms besides, and gives up after 30 s,
// so a dialog that never opens cannot hang the test. Another modal still in view (the
// one just answered) is passed by.
inline void answerNextModalWhere(std::function<bool(QWidget*)> wanted, std::function<void(QWidget*)> answer)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout,
                     [timer, tries, wanted, answer]
                     {
                         timer->setInterval(10);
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
    new ModalShowWatch(timer);
    timer->start(10);
}

// Answers the next modal dialog, whatever it is.
inline void answerNextModal(std::function<void(QWidget*)> answer)
{
    answerNextModalWhere([](QWidget*) { return true; }, std::move(answer));
}
