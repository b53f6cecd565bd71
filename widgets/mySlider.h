#pragma once

#include <QSlider>

class CmdUndoBase;

// Slider that records each finished user move (release of a key or of the mouse, or a
// wheel step) as an undo command.
class mySlider : public QSlider
{
    Q_OBJECT
public:
    explicit mySlider(QWidget* parent = nullptr);

signals:
    void sg_valueUpdated(int);
    void sg_addUndo(CmdUndoBase*);

public slots:
    void initOldValue();
    void restoreOldValue(int iOldValue);

private slots:
    void updateUndoList(int iNewValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    qint32 m_iOldValue = 0;
    bool m_bUserAction = false;
};
