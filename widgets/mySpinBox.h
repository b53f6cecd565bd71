#pragma once

#include <QList>
#include <QPointer>
#include <QSpinBox>

class CmdUndoBase;
class QLabel;
class UserEntry;

// Integer field of the pages: records each finished entry of the user (typed, or a step
// by the arrows, the buttons or the wheel while it has the focus) as one undo command,
// shows its range on focus in, can snap typed values to its step and can flag values outside a set of
// allowed ranges. Tells each finished entry of the user apart from a value set by the
// program (sg_valueEntered, isEntered); an entry that ends on a text the field refuses
// shows the value from before the typing again, with the range. GUI thread only.
class mySpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit mySpinBox(QWidget* parent = nullptr);

    // The unit the range hint gives: the text of the unit label beside the field when it
    // has one, else its suffix, else this unit (none by default).
    void setUnit(const QString& sUnit) { m_sUnit = sUnit; }
    void setUnitLabel(const QLabel* pLabel);
    void setMultipleRange(QList<QList<int>>& ranges);
    void setSnapToStep(bool bSnap) { m_bSnapToStep = bSnap; }
    void setShowRangeInfo(bool bShow) { m_bShowRangeInfo = bShow; }
    // The user finished an entry since the last initOldValue: the value shown is the
    // user's choice, even when it equals the value the field showed before.
    bool isEntered() const;
    // The first multiple of the single step at or above iValue, within the range: a value
    // past the last step is taken as the maximum.
    int nextStep(int iValue) const;
    // Shows iNext in place of iTyped, which is off the step, and says so in the hint.
    void takeNextStep(int iTyped, int iNext);

signals:
    void sg_addUndo(CmdUndoBase*);
    void sg_DisplayInfo(QString sMsg, int iDisplayInfoType);
    void sg_HideInfo();
    void sg_valueStatus(bool bWithinRange);
    // A finished entry of the user: a typed value on Return or Enter or when the field
    // loses the focus (also when it equals the value shown), a step by the arrow keys,
    // the buttons or the wheel that changed the value.
    void sg_valueEntered(int iValue);

public slots:
    void initOldValue();
    void restoreOldValue(int iOldValue);
    void setManageUndo(bool bManageUndo);

private slots:
    void checkValue(int iNewValue, bool bInit = false);

protected:
    void stepBy(int iSteps) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    int valueFromText(const QString& text) const override;

private:
    void finishEntry();
    QString rangeInfo() const;
    QString unit() const;

    qint32 m_iOldValue = 0;
    UserEntry* m_pEntry;
    bool m_bSnapToStep = false;
    bool m_bShowRangeInfo = true;
    QList<QList<int>> m_lRanges;
    bool m_bLastRangeStatus = false;
    QString m_sUnit;
    QPointer<const QLabel> m_pUnitLabel;
};
