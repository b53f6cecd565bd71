#pragma once

#include "OvikConfigPage.h"

class QAbstractButton;
class QButtonGroup;

namespace Ui
{
class OvikToolWidget;
}

// The tool page: trigger, buzzer, working and reverse modes, run-reverse speed and
// angle, the tool communication settings and the power-saving delay of the frame's
// tool document. GUI thread only.
class OvikToolWidget : public OvikConfigPage
{
    Q_OBJECT
public:
    OvikToolWidget(OvikTool* pTool, QWidget* parent = nullptr);
    ~OvikToolWidget() override;

public slots:
    void displayConfiguration() override;
    void saveConfiguration() override;
    void onRadioButtonToggled(bool bChecked);
    void onUpdateControlAccessory(bool bHasToolAcc);
    void initMinAndMax();
    void workingModeChanged(int iIndex);

signals:
    void sg_RunReverseAngleValueChanged(int iValue);
    void sg_displayInfo(QString sText, int iDisplayInfoType);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillComboBoxTexts();
    void applyRunReverseEnabling();
    void selectItemByData(QObject* pCombo, int iData);
    QButtonGroup* makeGroup(QAbstractButton* pOn, QAbstractButton* pOff);

    Ui::OvikToolWidget* ui = nullptr;
    // A fresh tool's mode until a tool is shown.
    int m_iWorkingMode = 0;
    bool m_bKztModel = false;
    // What the page shows of the fields it cannot show exactly (minutes of the standby
    // delay, the angle within the spin box range): a save writes them only when the
    // user moved them, so an unrelated save never rounds a stored value.
    int m_iShownStandbyMinutes = -1;
    int m_iShownAngle = -1;
};
