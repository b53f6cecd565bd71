#pragma once

#include "OvikConfigPage.h"

class QAbstractButton;
class QButtonGroup;
class StoredValueNote;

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
    // What the fields show after a display or a save: a save writes a field only when
    // it shows something else since, so an unrelated save never rounds or replaces a
    // stored value that the field cannot show (minutes of the standby delay, an angle
    // outside the spin box range, a mode the list lacks).
    struct ShownFields
    {
        QString sRunReverseSpeed;
        int iWorkingMode = -1;
        bool bUnscrewAngleOn = false;
        int iAngle = -1;
        bool bTriggerOn = false;
        bool bBuzzerOn = false;
        int iReverseMode = -1;
        bool bLockAtDisconnection = false;
        bool bBlockIfFifoFull = false;
        int iStandbyMinutes = -1;
    };
    ShownFields shownFields() const;
    ShownFields m_shown;
    // Each field that cannot show its stored value says it.
    void updateStoredNotes();
    StoredValueNote* m_pRunReverseSpeedNote = nullptr;
    StoredValueNote* m_pAngleNote = nullptr;
    StoredValueNote* m_pStandbyNote = nullptr;
};
