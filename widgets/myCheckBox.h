#pragma once

#include <QCheckBox>

class CmdUndoBase;

// Check box that records each user toggle as an undo command. GUI thread only.
class myCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit myCheckBox(QWidget* parent = nullptr);

signals:
    void sg_addUndo(CmdUndoBase*);

public slots:
    void initOldValue();

private slots:
    void updateUndoList(bool iNewValue);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool m_bOldValue = false;
    bool m_bUserAction = false;
};
