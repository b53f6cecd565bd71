/*
 * Lets the base class handle each press first, then starts a separate 500 ms one-shot timer, so
 * three quick presses give three signals.
 */
#include "myListWidget.h"

#include <QTimer>

myListWidget::myListWidget(QWidget* parent) : QListWidget(parent) {}

void myListWidget::emitSignal()
{
    emit sg_myListWidgetEvent();
}

void myListWidget::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    QTimer::singleShot(500, this, SLOT(emitSignal()));
}

void myListWidget::keyPressEvent(QKeyEvent* event)
{
    QListWidget::keyPressEvent(event);
    QTimer::singleShot(500, this, SLOT(emitSignal()));
}
