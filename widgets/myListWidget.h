#pragma once

#include <QListWidget>

// List that tells its owner, half a second after each mouse or key press, that the
// user acted on it.
class myListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit myListWidget(QWidget* parent = nullptr);

signals:
    void sg_myListWidgetEvent();

private slots:
    void emitSignal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
