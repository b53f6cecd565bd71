#pragma once

#include <QWidget>

class QLabel;
class QSlider;
class myLineEdit;

// Delay chooser: a titled slider with its bounds written at its ends and an edit field
// with a unit label below it, kept in step with each other. Tells each finished change
// once: a drag at its release, a key or wheel step, a finished entry in the field.
class widgetSelectDelay : public QWidget
{
    Q_OBJECT
public:
    explicit widgetSelectDelay(QWidget* parent = nullptr);

    void setTitle(QString sTitle);
    void setUnitText(QString sUnit);
    void setRange(double min, double max);
    void setValue(double value);
    double getValue() const;
    void setSliderType(QString sType);
    void setDefaultSteps();
    void setStep(int n);
    void disable();
    void enable();
    void setValidator(QString sPattern);

signals:
    void valueDelayChange(double fValue);

protected slots:
    void onValueDelayChange(int nValue);
    void onEdDelayEditingFinished();

private:
    void setupUi();
    void showPosition(int nPosition);
    // The range's ends at the slider's ends, in the field's unit.
    void showEnds();

    // One slider step per unit of the value.
    static constexpr double kScale = 1.0;
    QLabel* m_pTitle = nullptr;
    QSlider* m_pSlider = nullptr;
    QLabel* m_pMin = nullptr;
    QLabel* m_pMax = nullptr;
    myLineEdit* m_pEdit = nullptr;
    QLabel* m_pUnit = nullptr;
    double m_fMin = 0.0;
    double m_fMax = 5.0;
    QString m_sUnit;
};
