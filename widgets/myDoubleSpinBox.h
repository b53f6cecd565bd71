#pragma once

#include <QDoubleSpinBox>

class UserEntry;

// Decimal field that colours itself by its warning thresholds and its limits; it takes
// no part in undo. The period is its decimal separator whatever the system locale. Tells
// a finished entry of the user (typed, or a step) apart from a value set by the program
// (sg_valueEntered, isEntered); an entry that ends on a text the field refuses shows the
// value from before the typing again, with the range. GUI thread only.
class myDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit myDoubleSpinBox(QWidget* parent = nullptr);

    void setWarningRange(double low, double high);
    void resetWarningRange();
    void setColourEnabled(bool bEnabled) { m_bColourEnabled = bEnabled; }
    // 0 OK (or disabled), 1 warning, 2 outside the limits.
    int getStatus() const;
    const QString& message() const { return m_sMessage; }
    // The user finished an entry since the last clearEntered: the value shown is
    // the user's choice, even when it equals the value the field showed before.
    bool isEntered() const;
    // The value shown is the program's (a display, undo or redo).
    void clearEntered();

signals:
    void sg_DoubleSpinBoxFocusOut(QString sObjectName);
    void sg_DoubleSpinBoxFocusIn(QString sObjectName);
    void sg_DisplayInfo(QString sMsg, int iDisplayInfoType);
    void sg_isOk(bool bOk);
    void sg_HideInfo();
    // A typed value finished by Return or Enter or by leaving the field, also when it
    // equals the value shown; a step by the arrow keys, the buttons or the wheel that
    // changed the value.
    void sg_valueEntered(double dValue);

public slots:
    void setBackgroundWarning();
    void setBackgroundCritical();
    void setBackgroundOK();
    void setBackgroundGreen();
    void setValue(double val);

private slots:
    void updateBackgroundColor(double dVal);
    void updateBackgroundColor();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void stepBy(int iSteps) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int computeStatus();
    QString rangeInfo() const;
    void setSheet(const QString& sheet);

    double m_dLowWarning = -1.0;
    double m_dHighWarning = -1.0;
    QString m_sMessage;
    bool m_bColourEnabled = true;
    UserEntry* m_pEntry;
};
