/*
 * Builds the widget tree of the page in code and fills in its captions. setupUi makes two group
 * boxes, one above the other: a grid of strategy options, and a motor box that pairs a
 * speed-profile picture with speed and turn fields at fixed pixel positions. The small helpers
 * create, name and place the widgets, and retranslateUi runs last because it writes to widgets
 * that must already exist. The Ui members are plain pointers; the widgets belong to their Qt
 * parents and go with the page. setupUi sets start states only: it loads no stored value and
 * connects no signal itself.
 */
#include "OvikPSetWidgetForm.h"

#include "FocusedWheel.h"
#include "myLineEdit.h"
#include "myRadioButton.h"
#include "mySpinBox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace
{
// Red marks speed and blue marks torque, the same colours as the pens in profilePicture, so a
// caption can be matched to its curve. Change the two together.
const char* const kRedLabel = "QLabel{color:rgb(255, 0, 0)}";
const char* const kBlueLabel = "QLabel{color:rgb(0, 0, 255)}";

// Indexed by layout, which is the number of speeds minus one: 0 for one speed, 2 for three. The
// page order of stackedWidgetMotorControl follows the same index.
const char* const kPictures[3] = {":/png/img/param/motorControl1speedOvikConfig.png",
                                  ":/png/img/param/motorControl2speedsOvikConfig.png",
                                  ":/png/img/param/motorControl3speedsOvikConfig.png"};

// The speed profile of a layout: the resource when the build has one, else drawn here:
// speed steps (red) and the torque rising at the end (blue) over the angle.
QPixmap profilePicture(int iLayout)
{
    // A path that is not in the resources gives a null pixmap, not an error, so the test below is
    // what selects the drawn fallback.
    QPixmap picture{QString(QLatin1String(kPictures[iLayout]))};
    if (!picture.isNull())
    {
        return picture;
    }
    // Same size as the stacked widget and the picture labels in setupUi. The labels do not scale
    // their pixmap, so a larger picture would be cut off.
    const int w = 345;
    const int h = 172;
    picture = QPixmap(w, h);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(20, h - 20, w - 10, h - 20);
    painter.drawLine(20, 20, 20, h - 20);

    // Each speed step lower than the one before, ending where the torque rises.
    const int iSteps = iLayout + 1;
    const int xEnd = w - 70;
    // Integer division over the 255 pixels from x = 20 to xEnd = 275: three steps are 85 wide and
    // end at 275, two are 127 wide and end at 274, one pixel short.
    const int stepWidth = (xEnd - 20) / iSteps;
    painter.setPen(QPen(Qt::red, 2));
    int x = 20;
    int y = 30;
    for (int i = 0; i < iSteps; ++i)
    {
        painter.drawLine(x, y, x + stepWidth, y);
        // Dividing by one more than the number of steps keeps the lowest step above the axis. With
        // three steps the drop is 112 / 4 = 28, so they lie at y = 30, 58 and 86.
        const int yNext = y + (h - 60) / (iSteps + 1);
        // The last step gets no drop here; the line after the loop takes it down to the axis
        // instead.
        if (i + 1 < iSteps)
        {
            painter.drawLine(x + stepWidth, y, x + stepWidth, yNext);
        }
        x += stepWidth;
        y = yNext;
    }
    // The loop has already moved y one drop below the last step, so that drop is taken back: with
    // three steps y is 114, and the line starts at 114 - 28 = 86 and ends on the axis at 152.
    painter.drawLine(x, y - (h - 60) / (iSteps + 1), x, h - 20);
    painter.setPen(QPen(Qt::blue, 2));
    // The torque stays flat 5 pixels above the axis, then climbs over the last 20 pixels before
    // xEnd, which is where the speed falls to the axis.
    painter.drawLine(20, h - 25, xEnd - 20, h - 25);
    painter.drawLine(xEnd - 20, h - 25, xEnd, 40);
    return picture;
}

// Places of the speed fields at the right of the picture.
const int kLabelX = 360;
// The columns must not overlap, as no layout keeps them apart: labels end at 560 before the fields
// at 565, and fields end at 635 before the percent column at 640.
const int kLabelWidth = 200;
const int kFieldX = 565;
const int kFieldWidth = 70;
const int kPcX = 640;
const int kPcWidth = 70;
const int kRowHeight = 26;
// Rows are 35 pixels apart and 26 high, leaving a gap of 9. The last turn row ends at 190 + 26 =
// 216, inside the 250 minimum height of widgetparameters.
const int kSpeedRowY[3] = {10, 45, 80};
const int kTurnRowY[3] = {120, 155, 190};

// T needs a constructor that takes the parent, which then owns the widget. The name is copied into
// the object name, so a temporary buffer may be passed.
template <typename T> T* named(QWidget* parent, const char* name)
{
    T* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

myRadioButton* radio(QWidget* parent, const char* name)
{
    return named<myRadioButton>(parent, name);
}

// A label and an On/Off pair in an exclusive group of their own, on one row of the grid.
void radioRow(QWidget* page, QGridLayout* grid, int row, QLabel*& label, const char* labelName,
              myRadioButton*& on, const char* onName, myRadioButton*& off, const char* offName,
              QButtonGroup*& group, const char* groupName, bool bOnChecked)
{
    // The grid must already be installed on its group box, since the box is read back from it as
    // parent of the new widgets.
    QWidget* box = grid->parentWidget();
    label = named<QLabel>(box, labelName);
    on = radio(box, onName);
    off = radio(box, offName);
    (bOnChecked ? on : off)->setChecked(true);
    // Radio buttons under one parent exclude each other by default, so without a group per row,
    // choosing On in one strategy would clear the choice in another. Grouping each row before the
    // next is built also keeps its initial check when the next row sets its own.
    group = new QButtonGroup(page);
    group->setObjectName(QLatin1String(groupName));
    group->setExclusive(true);
    group->addButton(on);
    group->addButton(off);
    grid->addWidget(label, row, 0);
    // Off right beside On, wherever the columns stretch to: a page scrolled to its left
    // edge shows both.
    auto* pair = new QHBoxLayout();
    pair->addWidget(on);
    pair->addWidget(off);
    pair->addStretch(1);
    grid->addLayout(pair, row, 1, 1, 2);
}

void place(QWidget* w, int x, int y, int width)
{
    w->setGeometry(x, y, width, kRowHeight);
}

// Created disabled, so the user cannot type here; the value has to be set from code.
myLineEdit* percentField(QWidget* parent, const char* name, int y)
{
    auto* edit = named<myLineEdit>(parent, name);
    edit->setEnabled(false);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(edit, kPcX, y, kPcWidth);
    return edit;
}

// The context must stay the one the translations are filed under. An id with no translation is
// returned as it is and appears on screen.
QString text(const char* id)
{
    return QCoreApplication::translate("OvikPSetWidget", id);
}
} // namespace

namespace Ui
{
// Call once per page: a second call would create every widget again and try to install a second
// layout. The order matters inside it, as each box needs its grid before radioRow runs, and each
// widget must exist before it is placed or captioned.
void OvikPSetWidget::setupUi(QWidget* page)
{
    if (page->objectName().isEmpty())
    {
        page->setObjectName(QStringLiteral("OvikPSetWidget"));
    }
    auto* pageLayout = new QVBoxLayout(page);

    gbxStrategies = named<QGroupBox>(page, "gbxStrategies");
    auto* strategies = new QGridLayout(gbxStrategies);
    radioRow(page, strategies, 0, lblRehitPrevention, "lblRehitPrevention", rbtnRehitPreventionOn,
             "rbtnRehitPreventionOn", rbtnRehitPreventionOff, "rbtnRehitPreventionOff",
             btnGroupRehitPrevention, "btnGroupRehitPrevention", false);

    radioRow(page, strategies, 1, lblLooseningEndTightening, "lblLooseningEndTightening",
             rbtnLooseningAtEndOn, "rbtnLooseningAtEndOn", rbtnLooseningAtEndOff, "rbtnLooseningAtEndOff",
             btnGroupLooseningAtEnd, "btnGroupLooseningAtEnd", false);

    lblTurnLooseningEndTightening = named<QLabel>(gbxStrategies, "lblTurnLooseningEndTightening");
    spBxTurnAtEnd = named<mySpinBox>(gbxStrategies, "spBxTurnAtEnd");
    spBxTurnAtEnd->setRange(45, 65535);
    spBxTurnAtEnd->setSingleStep(45);
    lblLooseningEndTightUnit = named<QLabel>(gbxStrategies, "lblLooseningEndTightUnit");
    spBxTurnAtEnd->setUnitLabel(lblLooseningEndTightUnit);
    strategies->addWidget(lblTurnLooseningEndTightening, 2, 0);
    strategies->addWidget(spBxTurnAtEnd, 2, 1);
    strategies->addWidget(lblLooseningEndTightUnit, 2, 2);

    radioRow(page, strategies, 3, lblCrossThreadPrevention, "lblCrossThreadPrevention",
             rBtnCrossThreadPreventionOn, "rBtnCrossThreadPreventionOn", rBtnCrossThreadPreventionOff,
             "rBtnCrossThreadPreventionOff", btnGroupCrossThreadPrevention, "btnGroupCrossThreadPrevention",
             false);

    lblNbTurnsCrossThreadPrevention = named<QLabel>(gbxStrategies, "lblNbTurnsCrossThreadPrevention");
    myLedtNbTurnsCrossThreadPrevention =
        named<myLineEdit>(gbxStrategies, "myLedtNbTurnsCrossThreadPrevention");
    strategies->addWidget(lblNbTurnsCrossThreadPrevention, 4, 0);
    strategies->addWidget(myLedtNbTurnsCrossThreadPrevention, 4, 1);

    radioRow(page, strategies, 5, lblResultOnlyAfterClutch, "lblResultOnlyAfterClutch",
             rBtnResultOnlyAfterClutchOn, "rBtnResultOnlyAfterClutchOn", rBtnResultOnlyAfterClutchOff,
             "rBtnResultOnlyAfterClutchOff", btnGroupResultOnlyAfterClutch, "btnGroupResultOnlyAfterClutch",
             true);
    // Here the last argument was true, so this row starts On while the other On/Off rows start
    // Off.
    pageLayout->addWidget(gbxStrategies);

    gBxControlMotor = named<QGroupBox>(page, "gBxControlMotor");
    gBxControlMotor->setMinimumSize(800, 350);
    auto* motor = new QGridLayout(gBxControlMotor);
    radioRow(page, motor, 0, lblAccelerationRampUp, "lblAccelerationRampUp", rbtnRampUpOn, "rbtnRampUpOn",
             rbtnRampUpOff, "rbtnRampUpOff", btnGroupRampUp, "btnGroupRampUp", false);

    lblUseSecondSpeed = named<QLabel>(gBxControlMotor, "lblUseSecondSpeed");
    cBxMotorControlSpeedControl = named<QComboBox>(gBxControlMotor, "cBxMotorControlSpeedControl");
    FocusedWheel::guard(cBxMotorControlSpeedControl);
    motor->addWidget(lblUseSecondSpeed, 1, 0);
    motor->addWidget(cBxMotorControlSpeedControl, 1, 1, 1, 2);

    lblToolMaxSpeed = named<QLabel>(gBxControlMotor, "lblToolMaxSpeed");
    myLedtToolMaxSpeed = named<myLineEdit>(gBxControlMotor, "myLedtToolMaxSpeed");
    myLedtToolMaxSpeed->setEnabled(false);
    myLedtToolMaxSpeed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblRpmToolMaxSpeed = named<QLabel>(gBxControlMotor, "lblRpmToolMaxSpeed");
    motor->addWidget(lblToolMaxSpeed, 2, 0);
    motor->addWidget(myLedtToolMaxSpeed, 2, 1);
    motor->addWidget(lblRpmToolMaxSpeed, 2, 2);

    widgetparameters = named<QWidget>(gBxControlMotor, "widgetparameters");
    // The children are placed by coordinates and so report no size to the motor grid; without this
    // minimum the grid could shrink the area and clip the fields.
    widgetparameters->setMinimumSize(760, 250);
    motor->addWidget(widgetparameters, 3, 0, 1, 3);

    stackedWidgetMotorControl = named<QStackedWidget>(widgetparameters, "stackedWidgetMotorControl");
    stackedWidgetMotorControl->setGeometry(0, 0, 345, 172);
    for (int i = 0; i < 3; ++i)
    {
        auto* picturePage = new QWidget(stackedWidgetMotorControl);
        picturePage->setObjectName(QStringLiteral("pageMotorControl%1").arg(i + 1));
        lblPicture[i] = new QLabel(picturePage);
        lblPicture[i]->setObjectName(QStringLiteral("lblPictureMotorControl%1").arg(i + 1));
        lblPicture[i]->setGeometry(0, 0, 345, 172);
        lblPicture[i]->setPixmap(profilePicture(i));
        auto* torque = new QLabel(QStringLiteral("N.m"), picturePage);
        torque->setStyleSheet(QLatin1String(kBlueLabel));
        torque->setGeometry(2, 0, 40, 16);
        auto* speed = new QLabel(QStringLiteral("rpm"), picturePage);
        speed->setStyleSheet(QLatin1String(kRedLabel));
        speed->setGeometry(300, 0, 40, 16);
        auto* angle = new QLabel(QStringLiteral("Deg"), picturePage);
        angle->setGeometry(300, 154, 40, 16);
        // Pages are added in loop order, so page i shows the profile with i + 1 speeds and can be
        // selected by that index.
        stackedWidgetMotorControl->addWidget(picturePage);
    }
    stackedWidgetMotorControl->setCurrentIndex(2);

    // Addresses of the members, not their values: the members are still unset here, and the loop
    // assigns them through these tables. All three tables must keep the same order.
    QLabel** speedLabels[3] = {&lbl_TighteningSpeed_1, &lbl_TighteningSpeed_2, &lbl_TighteningSpeed_3};
    myLineEdit** speedFields[3] = {&mylEdt_TighteningSpeed_1, &mylEdt_TighteningSpeed_2,
                                   &mylEdt_TighteningSpeed_3};
    myLineEdit** percentFields[3] = {&mylEdt_TighteningSpeed_1_Pc, &mylEdt_TighteningSpeed_2_Pc,
                                     &mylEdt_TighteningSpeed_3_Pc};
    for (int i = 0; i < 3; ++i)
    {
        // Makes the object names end in 1 to 3 while the tables count from 0: i = 0 gives
        // "lbl_TighteningSpeed_1" and "mylEdt_TighteningSpeed_1_Pc".
        const QByteArray n = QByteArray::number(i + 1);
        *speedLabels[i] = named<QLabel>(widgetparameters, QByteArray("lbl_TighteningSpeed_" + n).constData());
        (*speedLabels[i])->setStyleSheet(QLatin1String(kRedLabel));
        place(*speedLabels[i], kLabelX, kSpeedRowY[i], kLabelWidth);
        *speedFields[i] =
            named<myLineEdit>(widgetparameters, QByteArray("mylEdt_TighteningSpeed_" + n).constData());
        place(*speedFields[i], kFieldX, kSpeedRowY[i], kFieldWidth);
        *percentFields[i] = percentField(
            widgetparameters, QByteArray("mylEdt_TighteningSpeed_" + n + "_Pc").constData(), kSpeedRowY[i]);
    }

    lbl_PreTightening_NbTurns = named<QLabel>(widgetparameters, "lbl_PreTightening_NbTurns");
    lbl_PreTightening_NbTurns->setStyleSheet(QLatin1String(kRedLabel));
    place(lbl_PreTightening_NbTurns, kLabelX, kTurnRowY[0], kLabelWidth);
    myLedt_Pretightening_NbTurns = named<myLineEdit>(widgetparameters, "myLedt_Pretightening_NbTurns");
    place(myLedt_Pretightening_NbTurns, kFieldX, kTurnRowY[0], kFieldWidth);
    lblTurn_Tightening_Speed = named<QLabel>(widgetparameters, "lblTurn_Tightening_Speed");
    lblTurn_Tightening_Speed->setStyleSheet(QLatin1String(kRedLabel));
    place(lblTurn_Tightening_Speed, kLabelX, kTurnRowY[1], kLabelWidth);
    myLedtNbTurns_Tightening_Speed = named<myLineEdit>(widgetparameters, "myLedtNbTurns_Tightening_Speed");
    place(myLedtNbTurns_Tightening_Speed, kFieldX, kTurnRowY[1], kFieldWidth);
    lblTurnFinalSpeed = named<QLabel>(widgetparameters, "lblTurnFinalSpeed");
    place(lblTurnFinalSpeed, kLabelX, kTurnRowY[2], kLabelWidth);
    myLedtNbTurnsFinalSpeed = named<myLineEdit>(widgetparameters, "myLedtNbTurnsFinalSpeed");
    place(myLedtNbTurnsFinalSpeed, kFieldX, kTurnRowY[2], kFieldWidth);
    pageLayout->addWidget(gBxControlMotor);
    // Takes up the spare height, so both boxes stay at the top of a tall page.
    pageLayout->addStretch(1);

    retranslateUi(page);
}

// Writes captions only, so it can run again after a language change without touching values or
// checked buttons. The labels of the first two speeds and of the first turn row, and the entries
// of the speed list, get no text here.
void OvikPSetWidget::retranslateUi(QWidget*)
{
    gbxStrategies->setTitle(text("DCT_MOT_STRATEGIES"));
    lblRehitPrevention->setText(text("DCT_MOT_REHIT_PREVENTION"));
    lblLooseningEndTightening->setText(text("DCT_MOT_LOOSENING_END_TIGHTENING"));
    lblTurnLooseningEndTightening->setText(text("DCT_MOT_ANGLE"));
    // The two UTF-8 bytes form one character, the degree sign. It needs no translation, and this
    // is the label handed to spBxTurnAtEnd as its unit.
    lblLooseningEndTightUnit->setText(QString::fromUtf8("\xc2\xb0"));
    lblCrossThreadPrevention->setText(text("DCT_MOT_CROSS_THREAD_PREVENTION"));
    lblNbTurnsCrossThreadPrevention->setText(text("DCT_MOT_MIN_NB_TURNS_BEFORE_CLUTCHING"));
    lblResultOnlyAfterClutch->setText(text("DCT_MOT_RESULT_ONLY_AFTER_CLUTCH"));
    gBxControlMotor->setTitle(text("DCT_MOT_MOTOR_CONTROL"));
    lblAccelerationRampUp->setText(text("DCT_MOT_ACCELERATION_RAMP_UP"));
    lblUseSecondSpeed->setText(text("DCT_MOT_SPEED_CONTROL"));
    lblToolMaxSpeed->setText(text("DCT_MOT_TOOL_MAX_SPEED"));
    lblRpmToolMaxSpeed->setText(text("DCT_MOT_RPM"));
    lbl_TighteningSpeed_3->setText(text("DCT_MOT_DOWNSHIFT_SPEED"));
    lblTurn_Tightening_Speed->setText(text("DCT_MOT_RUNDOWN_NB_TURNS"));
    lblTurnFinalSpeed->setText(text("DCT_MOT_NB_TURNS"));
    // A new On/Off row needs its On button in this list and its Off button in the next one, or it
    // appears without captions.
    for (QAbstractButton* on : {static_cast<QAbstractButton*>(rbtnRehitPreventionOn),
                                static_cast<QAbstractButton*>(rbtnLooseningAtEndOn),
                                static_cast<QAbstractButton*>(rBtnCrossThreadPreventionOn),
                                static_cast<QAbstractButton*>(rBtnResultOnlyAfterClutchOn),
                                static_cast<QAbstractButton*>(rbtnRampUpOn)})
    {
        on->setText(text("DCT_MOT_ON"));
    }
    for (QAbstractButton* off : {static_cast<QAbstractButton*>(rbtnRehitPreventionOff),
                                 static_cast<QAbstractButton*>(rbtnLooseningAtEndOff),
                                 static_cast<QAbstractButton*>(rBtnCrossThreadPreventionOff),
                                 static_cast<QAbstractButton*>(rBtnResultOnlyAfterClutchOff),
                                 static_cast<QAbstractButton*>(rbtnRampUpOff)})
    {
        off->setText(text("DCT_MOT_OFF"));
    }
}
} // namespace Ui
