#pragma once

#include <QLabel>
#include <QString>

class QTimer;

// A label that shows a short message until hidden, or for a fixed time after which it
// hides itself. Display type 2 lasts 1500 ms, type 3 4000 ms, any other type until hidden.
class myLabelDisplayInfo : public QLabel
{
    Q_OBJECT

public:
    explicit myLabelDisplayInfo(QWidget* parent = nullptr);

    // A word-wrapped label asks for the width of its text on one line: it takes the room
    // its layout has and wraps the rest, where a plain label would keep to a narrow block.
    QSize sizeHint() const override;

public slots:
    void display(QString sText, int iDisplayInfoType);
    void display(QString sText, QString strStyleSheet, int iDisplayInfoType);
    // Also drops the style sheet the text was shown with.
    void hideDisplay();

private:
    QTimer* m_pTimer;
};
