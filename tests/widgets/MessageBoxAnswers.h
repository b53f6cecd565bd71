#pragma once

#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <functional>
#include <memory>

// Runs the event loop until the condition holds or 30 s have passed.
inline bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

struct SeenMessageBox
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers OK to the next count message boxes and gives what they showed (an
// empty list after 30 s without them). A box queued after another may open
// inside the first one's loop, so every answer is armed before waiting.
inline QList<SeenMessageBox> closeMessageBoxes(int count)
{
    auto seen = std::make_shared<QList<SeenMessageBox>>();
    for (int i = 0; i < count; ++i)
        answerNextModal(
            [seen](QWidget* w)
            {
                if (auto* box = qobject_cast<QMessageBox*>(w))
                {
                    seen->append({box->windowTitle(), box->text(), box->icon()});
                    box->button(QMessageBox::Ok)->click();
                }
            });
    if (!waitFor([&] { return seen->size() == count; }))
        return {};
    return *seen;
}
