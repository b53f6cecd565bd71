/*
 * Holds the pointers to the widgets of one page: a strategies group and a motor-control group with
 * its speed rows, pictures and turn fields. Every pointer starts as null, so page code can use
 * them only once setupUi has filled them in. The class has no destructor and deletes nothing: it
 * is a plain table of pointers. retranslateUi works on the same widgets and so comes after
 * setupUi.
 */
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QWidget>

// Forward declarations are enough because only pointers are held here; a source file that calls
// these widgets needs their full headers.
class myLineEdit;
class myRadioButton;
class mySpinBox;

namespace Ui
{
// The widgets of the PSet page; the speed rows sit at fixed places over the speed-profile
// picture so the page can move them between the speed-control layouts.
class OvikPSetWidget
{
public:
    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);

    QGroupBox* gbxStrategies = nullptr;
    QLabel* lblRehitPrevention = nullptr;
    myRadioButton* rbtnRehitPreventionOn = nullptr;
    myRadioButton* rbtnRehitPreventionOff = nullptr;
    // Qt makes radio buttons under one parent exclude each other by default; a button group for
    // each On/Off pair keeps a choice in one pair from clearing another.
    QButtonGroup* btnGroupRehitPrevention = nullptr;
    QLabel* lblLooseningEndTightening = nullptr;
    myRadioButton* rbtnLooseningAtEndOn = nullptr;
    myRadioButton* rbtnLooseningAtEndOff = nullptr;
    QButtonGroup* btnGroupLooseningAtEnd = nullptr;
    QLabel* lblTurnLooseningEndTightening = nullptr;
    mySpinBox* spBxTurnAtEnd = nullptr;
    QLabel* lblLooseningEndTightUnit = nullptr;
    QLabel* lblCrossThreadPrevention = nullptr;
    myRadioButton* rBtnCrossThreadPreventionOn = nullptr;
    myRadioButton* rBtnCrossThreadPreventionOff = nullptr;
    QButtonGroup* btnGroupCrossThreadPrevention = nullptr;
    QLabel* lblNbTurnsCrossThreadPrevention = nullptr;
    myLineEdit* myLedtNbTurnsCrossThreadPrevention = nullptr;
    QLabel* lblResultOnlyAfterClutch = nullptr;
    myRadioButton* rBtnResultOnlyAfterClutchOn = nullptr;
    myRadioButton* rBtnResultOnlyAfterClutchOff = nullptr;
    QButtonGroup* btnGroupResultOnlyAfterClutch = nullptr;

    QGroupBox* gBxControlMotor = nullptr;
    QLabel* lblAccelerationRampUp = nullptr;
    myRadioButton* rbtnRampUpOn = nullptr;
    myRadioButton* rbtnRampUpOff = nullptr;
    QButtonGroup* btnGroupRampUp = nullptr;
    QLabel* lblUseSecondSpeed = nullptr;
    QComboBox* cBxMotorControlSpeedControl = nullptr;
    QLabel* lblToolMaxSpeed = nullptr;
    myLineEdit* myLedtToolMaxSpeed = nullptr;
    QLabel* lblRpmToolMaxSpeed = nullptr;
    QWidget* widgetparameters = nullptr;
    QStackedWidget* stackedWidgetMotorControl = nullptr;
    // Valid indexes are 0 to 2, and each entry is null until it is set.
    QLabel* lblPicture[3] = {nullptr, nullptr, nullptr};
    QLabel* lbl_TighteningSpeed_1 = nullptr;
    myLineEdit* mylEdt_TighteningSpeed_1 = nullptr;
    myLineEdit* mylEdt_TighteningSpeed_1_Pc = nullptr;
    QLabel* lbl_TighteningSpeed_2 = nullptr;
    myLineEdit* mylEdt_TighteningSpeed_2 = nullptr;
    myLineEdit* mylEdt_TighteningSpeed_2_Pc = nullptr;
    QLabel* lbl_TighteningSpeed_3 = nullptr;
    myLineEdit* mylEdt_TighteningSpeed_3 = nullptr;
    myLineEdit* mylEdt_TighteningSpeed_3_Pc = nullptr;
    QLabel* lbl_PreTightening_NbTurns = nullptr;
    myLineEdit* myLedt_Pretightening_NbTurns = nullptr;
    QLabel* lblTurn_Tightening_Speed = nullptr;
    myLineEdit* myLedtNbTurns_Tightening_Speed = nullptr;
    QLabel* lblTurnFinalSpeed = nullptr;
    myLineEdit* myLedtNbTurnsFinalSpeed = nullptr;
};
} // namespace Ui
