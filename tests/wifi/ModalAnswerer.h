#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

// Answers the modal dialogs that a call opens, one step per dialog, in order. Each step
// gets the dialog on top; the steps run from the event loop of the dialog. A dialog
// beyond the steps is rejected and counted, and a dialog that a failing step leaves open
// is closed, so that a test fails rather than waits.
class ModalAnswerer
{
public:
    using Step = std::function<void(QWidget*)>;

    explicit ModalAnswerer(QList<Step> steps) : m_steps(std::move(steps))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }
    ~ModalAnswerer() { EXPECT_EQ(m_iUnexpected, 0) << "a dialog came that no step answers"; }
    // All steps have run.
    bool done() const { return m_iNext >= m_steps.size(); }
    // How many steps have run: a last step may answer a dialog that comes only at times.
    int stepsRun() const { return m_iNext; }

    // A step for a file dialog: the path typed in full, then accepted.
    // A step for a text input dialog: `text` typed, then accepted.
    static Step typeText(const QString& text)
    {
        return [text](QWidget* w)
        {
            auto* edit = w->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr) << "no text to type into: " << w->metaObject()->className();
            edit->setText(text);
            QMetaObject::invokeMethod(w, "accept");
        };
    }
    // A step that accepts the dialog as it stands.
    static Step acceptDialog()
    {
        return [](QWidget* w) { QMetaObject::invokeMethod(w, "accept"); };
    }

    static Step chooseFile(const QString& path)
    {
        return [path](QWidget* d)
        {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            auto* edit = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            ASSERT_NE(edit, nullptr) << "not a file dialog: " << d->metaObject()->className();
            edit->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        };
    }

    // A step for a message box: its text kept in `text` (unless null), then `button`
    // pressed; a box without that button fails the case and is closed.
    static Step pressBox(QMessageBox::StandardButton button, QString* text = nullptr)
    {
        return [button, text](QWidget* w)
        {
            QMessageBox* box = messageBox(w, text);
            if (box == nullptr)
            {
                return;
            }
            if (box->button(button) == nullptr)
            {
                ADD_FAILURE() << "the box has no such button: " << box->text().toStdString();
                box->close();
                return;
            }
            box->button(button)->click();
        };
    }

    // A step for a message box answered as a user who presses Return: its text kept in
    // `text` (unless null).
    static Step pressReturn(QString* text = nullptr)
    {
        return [text](QWidget* w)
        {
            if (QMessageBox* box = messageBox(w, text))
            {
                QWidget* focus = box->focusWidget();
                QTest::keyClick(focus != nullptr ? focus : box, Qt::Key_Return);
            }
        };
    }

    // What a file dialog showed.
    struct FileDialogSeen
    {
        QString title;
        QString folder;
        QStringList filters;
    };
    // chooseFile, once what the dialog shows is noted in `seen`.
    static Step chooseFileSeeing(const QString& path, FileDialogSeen& seen)
    {
        return [path, &seen](QWidget* d)
        {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(dialog, nullptr) << "not a file dialog: " << d->metaObject()->className();
            seen.title = dialog->windowTitle();
            seen.folder = dialog->directory().absolutePath();
            seen.filters = dialog->nameFilters();
            chooseFile(path)(d);
        };
    }

private:
    // `w` as a message box, its text kept in `text` (unless null); null, with a failure and
    // `w` closed, when it is none.
    static QMessageBox* messageBox(QWidget* w, QString* text)
    {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr)
        {
            ADD_FAILURE() << "not a message box: " << w->metaObject()->className();
            w->close();
            return nullptr;
        }
        if (text != nullptr)
        {
            *text = box->text();
        }
        return box;
    }

    void poll()
    {
        QWidget* top = QApplication::activeModalWidget();
        if (top == nullptr || top == m_pLast)
        {
            return;
        }
        m_pLast = top;
        if (done())
        {
            std::fprintf(stderr, "ModalAnswerer: unexpected %s \"%s\"\n", top->metaObject()->className(),
                         qPrintable(top->windowTitle()));
            ++m_iUnexpected;
            close(top);
            return;
        }
        const int iFailuresBefore = failures();
        m_steps.at(m_iNext++)(top);
        if (failures() > iFailuresBefore && QApplication::activeModalWidget() == top)
        {
            std::fprintf(stderr, "ModalAnswerer: %s \"%s\" closed after its step failed\n",
                         top->metaObject()->className(), qPrintable(top->windowTitle()));
            close(top);
        }
    }
    static void close(QWidget* top)
    {
        if (auto* dialog = qobject_cast<QDialog*>(top))
        {
            dialog->reject();
        }
        else
        {
            top->close();
        }
    }
    // The failures of the running case so far.
    static int failures()
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        if (info == nullptr)
        {
            return 0;
        }
        int iFailed = 0;
        for (int i = 0; i < info->result()->total_part_count(); ++i)
        {
            iFailed += info->result()->GetTestPartResult(i).failed() ? 1 : 0;
        }
        return iFailed;
    }

    QList<Step> m_steps;
    int m_iNext = 0;
    int m_iUnexpected = 0;
    QPointer<QWidget> m_pLast;
    QTimer m_timer;
};
