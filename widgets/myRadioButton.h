#pragma once

#include <QRadioButton>

class CmdUndoBase;

// Radio button that records each user change of its check as an undo command.
class myRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit myRadioButton(QWidget* parent = nullptr);

    // Checks first with checked and second with its inverse; null buttons are skipped.
    static void setCheckedPair(QAbstractButton* first, QAbstractButton* second, bool checked);

signals:
    void sg_addUndo(CmdUndoBase*);

public slots:
    void initOldValue();

private slots:
    void updateUndoList(bool iNewValue);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_bOldValue = false;
    bool m_bUserAction = false;
};
