#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>

// Fails the running case when a message box opens that nothing in the case answers, and
// closes it, so that the case goes on to its end rather than waiting for ever. The guard
// looks at the box on top every kIntervalMs from inside the box's own event loop; a box
// still there after kLooks looks is nobody's. The answerers of the cases look at least
// as often, so each meets the box it expects many times before the guard gives up on
// it, however slowly the machine runs.
class ModalBoxGuard
{
public:
    static constexpr int kIntervalMs = 10;
    static constexpr int kLooks = 100;

    ModalBoxGuard()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start(kIntervalMs);
    }
    ModalBoxGuard(const ModalBoxGuard&) = delete;
    ModalBoxGuard& operator=(const ModalBoxGuard&) = delete;

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
        {
            m_pBox.clear();
            return;
        }
        if (box != m_pBox)
        {
            m_pBox = box;
            m_iLooks = 0;
        }
        if (++m_iLooks < kLooks)
        {
            return;
        }
        m_pBox.clear();
        std::fprintf(stderr, "ModalBoxGuard: unexpected message box \"%s\": %s\n",
                     qPrintable(box->windowTitle()), qPrintable(box->text()));
        ADD_FAILURE() << "a message box came that the case does not answer: \""
                      << box->windowTitle().toStdString() << "\": " << box->text().toStdString();
        box->done(QMessageBox::NoButton);
    }

    QTimer m_timer;
    QPointer<QMessageBox> m_pBox;
    int m_iLooks = 0;
};
