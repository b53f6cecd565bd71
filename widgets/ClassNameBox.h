#pragma once

#include <QObject>

// Developer aid: Ctrl+Shift+right click on a widget shows (and copies) the class
// and object names of the widget and of its ancestors.
class ClassNameBox : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
