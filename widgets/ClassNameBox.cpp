/*
 * An event filter that, on one exact mouse and key combination, lists a widget and its ancestors
 * in a message box and on the clipboard; it sees only events of objects it has been installed on.
 */
#include "ClassNameBox.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

bool ClassNameBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The modifiers are compared for equality, so holding Alt as well leaves the click alone.
        if (mouse->button() == Qt::RightButton &&
            mouse->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        {
            QStringList lines;
            for (QWidget* w = static_cast<QWidget*>(watched); w != nullptr; w = w->parentWidget())
            {
                lines << QString::fromLatin1(w->metaObject()->className()) + " (" + w->objectName() + ")";
                // A dialog can have a parent widget too; stopping at the window keeps the list to
                // the one that was clicked.
                if (w->isWindow())
                {
                    break;
                }
            }
            const QString text = lines.join("\n");
            QApplication::clipboard()->setText(text);
            QMessageBox box(QMessageBox::Information, "Class name", text, QMessageBox::Ok);
            box.exec();
            // The press is swallowed, so the widget does not react to it.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
