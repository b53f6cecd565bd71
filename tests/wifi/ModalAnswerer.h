#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the modal dialogs that a call opens, one step per dialog, in order. Each step
// gets the dialog on top; the steps run from the event loop of the dialog.
class ModalAnswerer
{
public:
    using Step = std::function<void(QWidget*)>;

    explicit ModalAnswerer(QList<Step> steps) : m_steps(std::move(steps))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }
    // All steps have run.
    bool done() const { return m_iNext >= m_steps.size(); }

private:
    void poll()
    {
        QWidget* top = QApplication::activeModalWidget();
        if (top == nullptr || top == m_pLast || done())
        {
            return;
        }
        m_pLast = top;
        m_steps.at(m_iNext++)(top);
    }

    QList<Step> m_steps;
    int m_iNext = 0;
    QPointer<QWidget> m_pLast;
    QTimer m_timer;
};
