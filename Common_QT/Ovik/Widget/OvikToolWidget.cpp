/*
 * Shows the settings of one tool document and writes the user's changes back into it.
 * displayConfiguration fills the fields from the tool and then keeps a snapshot of what they show
 * in m_shown. A change by the user ends in saveConfiguration, which compares the fields with that
 * snapshot, copies what differs into the tool, renews the snapshot and announces the change.
 * Because the comparison is with what was shown and not with what is stored, a value the field
 * cannot show survives unrelated saves, and a note beside the field tells it. The widget tree is
 * built by hand in a Ui class, and m_bLoading keeps signals raised while the page is set up from
 * being saved.
 */
#include "OvikToolWidget.h"

#include "ComboBoxUtils.h"
#include "OvikTool.h"
#include "OvikUtils.h"
#include "ShortFuncInfo.h"
#include "StoredValueNote.h"
#include "myComboBox.h"
#include "myLineEdit.h"
#include "myRadioButton.h"
#include "mySpinBox.h"
#include "widgetSelectDelay.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QtDebug>

namespace
{
// For this platform revision the standby group is hidden, its note is off and the delay is not
// written. Display, notes and save each test it, so the three must stay in step.
const char* const kNoStandbyRevision = "TK29";
const char* const kKztMarker = "KZT";
// Compared with Tool_accessory_type. A match hides the rows for modes, speed and angle.
const int kOpenCrowfoot = 2;

// Looks the text up in the fixed context "OvikToolWidget". The Ui class below is no QObject and
// has no tr() of its own.
QString pageText(const char* pId)
{
    return QCoreApplication::translate("OvikToolWidget", pId);
}
} // namespace

namespace Ui
{
// Holds bare pointers that have no value until setupUi has run. The widgets belong to their Qt
// parents, so deleting an object of this class frees none of them.
class OvikToolWidget
{
public:
    QGroupBox* gbxToolConfig;
    QLabel* lblConfUsingTrigger;
    myRadioButton* rbtnUseTriggerOn;
    myRadioButton* rbtnUseTriggerOff;
    QLabel* lblBuzzer;
    myRadioButton* rbtnBuzzerOn;
    myRadioButton* rbtnBuzzerOff;
    QLabel* lblWorkingMode;
    myComboBox* mycboWorkingMode;
    QLabel* lblReverseMode;
    myComboBox* mycboReverseMode;
    QLabel* lblRunReverseSpeed;
    myLineEdit* mylEdtRunReverseSpeed;
    QLabel* lblTurnRunReverseSpeed;
    QLabel* lblUnscrewAngleMax;
    myRadioButton* rbtnActivateUnscrewAngleOn;
    myRadioButton* rbtnActivateUnscrewAngleOff;
    QLabel* lblRunReverseAngle;
    mySpinBox* spBxRunReverseAngle;
    QLabel* lblRunReverseAngleUnit;
    QGroupBox* gbxToolComm;
    QLabel* lblBlockIfFifoFull;
    myRadioButton* rbtnFifoFullOn;
    myRadioButton* rbtnFifoFullOff;
    QLabel* lblLockToolAtDisc;
    myRadioButton* rbtnLockDiscOn;
    myRadioButton* rbtnLockDiscOff;
    QLabel* lblDiscTimout;
    myLineEdit* mylEdtDiscTimout;
    QLabel* lblDiscTimoutUnit;
    QGroupBox* gBxPowerSavingMode;
    widgetSelectDelay* wdgSliderPowerSavingMode;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
        {
            form->setObjectName(QStringLiteral("OvikToolWidget"));
        }
        auto* outer = new QVBoxLayout(form);

        gbxToolConfig = group(form, "gbxToolConfig");
        auto* config = new QGridLayout(gbxToolConfig);
        radioRow(config, 0, lblConfUsingTrigger, "lblConfUsingTrigger", rbtnUseTriggerOn, "rbtnUseTriggerOn",
                 rbtnUseTriggerOff, "rbtnUseTriggerOff");
        radioRow(config, 1, lblBuzzer, "lblBuzzer", rbtnBuzzerOn, "rbtnBuzzerOn", rbtnBuzzerOff,
                 "rbtnBuzzerOff");
        rbtnBuzzerOff->setChecked(true);
        fieldRow(config, 2, lblWorkingMode, "lblWorkingMode", mycboWorkingMode, "mycboWorkingMode");
        fieldRow(config, 3, lblReverseMode, "lblReverseMode", mycboReverseMode, "mycboReverseMode");
        // The lists are as wide as their longest entry, so the one shown is never cut.
        for (QComboBox* list :
             {static_cast<QComboBox*>(mycboWorkingMode), static_cast<QComboBox*>(mycboReverseMode)})
        {
            list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        }
        // Columns 1 and 2 share the spare width equally. They hold the On and Off buttons, or
        // together one field, while the label and unit columns get none of it.
        config->setColumnStretch(1, 1);
        config->setColumnStretch(2, 1);
        fieldRow(config, 4, lblRunReverseSpeed, "lblRunReverseSpeed", mylEdtRunReverseSpeed,
                 "mylEdtRunReverseSpeed", &lblTurnRunReverseSpeed, "lblTurnRunReverseSpeed");
        radioRow(config, 5, lblUnscrewAngleMax, "lblUnscrewAngleMax", rbtnActivateUnscrewAngleOn,
                 "rbtnActivateUnscrewAngleOn", rbtnActivateUnscrewAngleOff, "rbtnActivateUnscrewAngleOff");
        fieldRow(config, 6, lblRunReverseAngle, "lblRunReverseAngle", spBxRunReverseAngle,
                 "spBxRunReverseAngle", &lblRunReverseAngleUnit, "lblRunReverseAngleUnit");
        outer->addWidget(gbxToolConfig);

        gbxToolComm = group(form, "gbxToolComm");
        auto* comm = new QGridLayout(gbxToolComm);
        radioRow(comm, 0, lblBlockIfFifoFull, "lblBlockIfFifoFull", rbtnFifoFullOn, "rbtnFifoFullOn",
                 rbtnFifoFullOff, "rbtnFifoFullOff");
        radioRow(comm, 1, lblLockToolAtDisc, "lblLockToolAtDisc", rbtnLockDiscOn, "rbtnLockDiscOn",
                 rbtnLockDiscOff, "rbtnLockDiscOff");
        rbtnLockDiscOff->setChecked(true);
        fieldRow(comm, 2, lblDiscTimout, "lblDiscTimout", mylEdtDiscTimout, "mylEdtDiscTimout",
                 &lblDiscTimoutUnit, "lblDiscTimoutUnit");
        // The timeout is for display: saveConfiguration has no step that writes it back to the
        // tool.
        mylEdtDiscTimout->setEnabled(false);
        outer->addWidget(gbxToolComm);

        gBxPowerSavingMode = group(form, "gBxPowerSavingMode");
        auto* power = new QVBoxLayout(gBxPowerSavingMode);
        wdgSliderPowerSavingMode = new widgetSelectDelay(gBxPowerSavingMode);
        wdgSliderPowerSavingMode->setObjectName(QStringLiteral("wdgSliderPowerSavingMode"));
        power->addWidget(wdgSliderPowerSavingMode);
        outer->addWidget(gBxPowerSavingMode);
        // Takes up the spare height, so the groups stay at the top when one of them is hidden.
        outer->addStretch(1);

        // Must come last, since it goes through the pointers that the rows above have filled in.
        retranslateUi(form);
    }

    // Runs again on each language change. The items of the two lists get their texts from
    // fillComboBoxTexts instead, so a language change needs both calls.
    void retranslateUi(QWidget*)
    {
        gbxToolConfig->setTitle(pageText("DCT_MOT_TOOL_CONFIGURATION"));
        lblConfUsingTrigger->setText(pageText("DCT_MOT_CONFIGURATION_USING_TRIGGER"));
        lblBuzzer->setText(pageText("DCT_MOT_BUZZER"));
        lblWorkingMode->setText(pageText("DCT_MOT_WORKING_MODE"));
        lblReverseMode->setText(pageText("DCT_MOT_REVERSE_MODE"));
        lblRunReverseSpeed->setText(pageText("DCT_MOT_RUN_REVERSE_SPEED"));
        lblTurnRunReverseSpeed->setText(pageText("DCT_MOT_RPM"));
        lblUnscrewAngleMax->setText(pageText("DCT_MOT_UNSCREW_ANGLE_MAX"));
        lblRunReverseAngle->setText(pageText("DCT_MOT_ANGLE"));
        lblRunReverseAngleUnit->setText(QString::fromUtf8("\u00B0"));
        gbxToolComm->setTitle(pageText("DCT_MOT_TOOL_COMMUNICATION"));
        lblBlockIfFifoFull->setText(pageText("DCT_MOT_BLOCK_IF_BUFFER_FIFO_IS_FULL"));
        lblLockToolAtDisc->setText(pageText("DCT_MOT_LOCK_TOOL_AT_DISCONNECTION"));
        lblDiscTimout->setText(pageText("DCT_MOT_DISCONNECTION_TIMEOUT"));
        lblDiscTimoutUnit->setText(pageText("DCT_MOT_SEC"));
        gBxPowerSavingMode->setTitle(pageText("DCT_MOT_TOOL_POWER_SAVING_MODE"));
        wdgSliderPowerSavingMode->setTitle(pageText("DCT_MOT_COMMUNICATION_STANDBY"));
        wdgSliderPowerSavingMode->setUnitText(pageText("DCT_MOT_MINIMUM_abbr"));
        for (myRadioButton* on :
             {rbtnUseTriggerOn, rbtnBuzzerOn, rbtnActivateUnscrewAngleOn, rbtnFifoFullOn, rbtnLockDiscOn})
        {
            on->setText(pageText("DCT_MOT_ON"));
        }
        for (myRadioButton* off : {rbtnUseTriggerOff, rbtnBuzzerOff, rbtnActivateUnscrewAngleOff,
                                   rbtnFifoFullOff, rbtnLockDiscOff})
        {
            off->setText(pageText("DCT_MOT_OFF"));
        }
    }

private:
    static QGroupBox* group(QWidget* parent, const char* name)
    {
        auto* box = new QGroupBox(parent);
        box->setObjectName(QLatin1String(name));
        return box;
    }
    // The parent given here owns the new widget, so no caller deletes it.
    template <typename W> static W* named(QWidget* parent, const char* name)
    {
        auto* widget = new W(parent);
        widget->setObjectName(QLatin1String(name));
        return widget;
    }
    // A label and an On/Off pair on one row of the group's grid.
    static void radioRow(QGridLayout* grid, int row, QLabel*& text, const char* textName, myRadioButton*& on,
                         const char* onName, myRadioButton*& off, const char* offName)
    {
        // Relies on the grid having been created with its group box as parent. For a grid without
        // one this is null, and the widgets would start without a parent.
        QWidget* parent = grid->parentWidget();
        text = named<QLabel>(parent, textName);
        on = named<myRadioButton>(parent, onName);
        off = named<myRadioButton>(parent, offName);
        grid->addWidget(text, row, 0);
        grid->addWidget(on, row, 1);
        grid->addWidget(off, row, 2);
    }
    // A label, a field over two columns and, when asked, a unit label.
    template <typename W>
    static void fieldRow(QGridLayout* grid, int row, QLabel*& text, const char* textName, W*& field,
                         const char* fieldName, QLabel** unit = nullptr, const char* unitName = nullptr)
    {
        QWidget* parent = grid->parentWidget();
        text = named<QLabel>(parent, textName);
        field = named<W>(parent, fieldName);
        grid->addWidget(text, row, 0);
        // The field covers columns 1 and 2, which is why the unit label goes to column 3.
        grid->addWidget(field, row, 1, 1, 2);
        if (unit)
        {
            *unit = named<QLabel>(parent, unitName);
            grid->addWidget(*unit, row, 3);
        }
    }
};
} // namespace Ui

OvikToolWidget::OvikToolWidget(OvikTool* pTool, QWidget* parent) : OvikConfigPage(pTool, parent)
{
    ui = new Ui::OvikToolWidget;
    ui->setupUi(this);
    m_bKztModel = false;
    // saveConfiguration and onRadioButtonToggled return at once while this is set, so a signal
    // raised during the set-up below stores nothing.
    m_bLoading = true;

    // Qt's radio buttons exclude one another among all those with the same parent, and several
    // pairs share one group box. A group for each pair lets every row keep its own choice.
    makeGroup(ui->rbtnUseTriggerOn, ui->rbtnUseTriggerOff);
    makeGroup(ui->rbtnBuzzerOn, ui->rbtnBuzzerOff);
    makeGroup(ui->rbtnActivateUnscrewAngleOn, ui->rbtnActivateUnscrewAngleOff);
    makeGroup(ui->rbtnFifoFullOn, ui->rbtnFifoFullOff);
    makeGroup(ui->rbtnLockDiscOn, ui->rbtnLockDiscOff);

    // The data of an item is the mode number, and loading and saving go by it. The texts are left
    // empty here because fillComboBoxTexts sets them, now and after a language change.
    for (int i = 0; i < 3; ++i)
    {
        ui->mycboWorkingMode->addItem(QString(), i);
    }
    // Data 0 is the alternate mode and goes with true, data 1 the once mode and goes with false.
    // displayConfiguration selects 0 when Reverse_mode is true, and saveConfiguration passes true
    // to setReverseMode for 0.
    ui->mycboReverseMode->addItem(QString(), 0);
    ui->mycboReverseMode->addItem(QString(), 1);
    fillComboBoxTexts();

    QObject* pMainWindow = mainWindow();
    if (pMainWindow)
    {
        connectLineEdits(pMainWindow);
        connect(this, SIGNAL(sg_DisplayInfoError(QString, int)), pMainWindow,
                SIGNAL(sg_DisplayInfoError(QString, int)));
    }
    else
    {
        // Without the main window the entries still reach the page.
        connectLineEdits(nullptr);
    }

    // Finds the buttons that setupUi has already created. One added after this line would need its
    // own connection to be saved.
    const QList<myRadioButton*> radios = findChildren<myRadioButton*>();
    for (myRadioButton* pRadio : radios)
    {
        connect(pRadio, &QAbstractButton::toggled, this, &OvikToolWidget::onRadioButtonToggled);
    }

    // Qt calls slots in the order of connection, so the new mode is saved before
    // workingModeChanged runs. If that slot then moves the reverse mode to alternate, the change
    // of that list calls saveConfiguration a second time, which finds the reverse mode as the
    // difference.
    connect(ui->mycboWorkingMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OvikToolWidget::saveConfiguration);
    connect(ui->mycboWorkingMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OvikToolWidget::workingModeChanged);
    connect(ui->mycboReverseMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OvikToolWidget::saveConfiguration);
    // The item shown chosen again changes no index, but is the user's choice.
    connect(ui->mycboWorkingMode, &myComboBox::sg_choiceKept, this, &OvikToolWidget::saveConfiguration);

    connectAppendUndo();
    connectSpinBoxInfo(pMainWindow);

    // The step of 45 applies to the arrows. The upper limit is the one displayConfiguration uses
    // to cap the angle before it converts it to int, so both must change together.
    ui->spBxRunReverseAngle->setRange(45, 65000);
    ui->spBxRunReverseAngle->setSingleStep(45);
    ui->spBxRunReverseAngle->setUnitLabel(ui->lblRunReverseAngleUnit);
    ui->mylEdtRunReverseSpeed->setUnitLabel(ui->lblTurnRunReverseSpeed);
    // Only a finished entry is the user's value, also one equal to the value shown: the
    // digits on the way to it are no angle. The PSet page, which rounds its loosening
    // angle from it, is told first: the save after it stores both pages' change at once.
    connect(ui->spBxRunReverseAngle, &mySpinBox::sg_valueEntered, this,
            &OvikToolWidget::sg_RunReverseAngleValueChanged);
    connect(ui->spBxRunReverseAngle, &mySpinBox::sg_valueEntered, this, &OvikToolWidget::saveConfiguration);

    // The page can be built without a tool. The methods that read or write the document check the
    // pointer for themselves.
    if (m_pTool)
    {
        connect(m_pTool, &OvikTool::sg_toolStateChange, this, &OvikToolWidget::sg_toolStateChange);
    }

    widgetSelectDelay* pDelay = ui->wdgSliderPowerSavingMode;
    pDelay->setSliderType("selectDelayCS");
    // The slider counts minutes while the tool stores seconds, so the start value of 120 would be
    // saved as 7200. It is set before the signal is connected and therefore calls no save.
    pDelay->setRange(0, 900);
    pDelay->setValue(120);
    connect(pDelay, &widgetSelectDelay::valueDelayChange, this, &OvikToolWidget::saveConfiguration);

    m_pRunReverseSpeedNote = new StoredValueNote(ui->mylEdtRunReverseSpeed);
    m_pAngleNote = new StoredValueNote(ui->spBxRunReverseAngle);
    m_pStandbyNote = new StoredValueNote(pDelay);

    // Until a tool is shown the fields keep what the fresh document holds.
    m_shown = shownFields();

    // Dropped after m_shown has been filled, so that the first save has a true state to compare
    // with.
    m_bLoading = false;
    if (pMainWindow)
    {
        connect(this, SIGNAL(sg_displayInfo(QString, int)), pMainWindow,
                SIGNAL(sg_DisplayInfo(QString, int)));
    }
}

OvikToolWidget::~OvikToolWidget()
{
    // The child widgets outlive ui, since the QWidget destructor destroys them after this body has
    // run. This call therefore comes while ui is still valid.
    detachChildren();
    delete ui;
}

QButtonGroup* OvikToolWidget::makeGroup(QAbstractButton* pOn, QAbstractButton* pOff)
{
    // The page is the parent and owns the group, so a caller may ignore the returned pointer.
    auto* pGroup = new QButtonGroup(this);
    pGroup->setExclusive(true);
    pGroup->addButton(pOn);
    pGroup->addButton(pOff);
    return pGroup;
}

// Changes texts and leaves item data and the current index alone. It can therefore run again on a
// language change without setting off a save.
void OvikToolWidget::fillComboBoxTexts()
{
    const char* const workingModes[] = {"DCT_MOT_TIGHTENING_AND_RUNREVERSE", "DCT_MOT_TIGHTENING_ONLY",
                                        "DCT_MOT_RUNREVERSE_ONLY"};
    // The text at place i belongs to the item with data i, so this array must keep the order in
    // which the constructor adds the modes.
    for (int i = 0; i < 3 && i < ui->mycboWorkingMode->count(); ++i)
    {
        // QObject::tr looks in the QObject context, while the tr() calls below look in that of
        // this class. A text moved from one to the other would need its translation moved too.
        ui->mycboWorkingMode->setItemText(i, QObject::tr(workingModes[i]));
    }
    // The code as read, after the three modes.
    if (ComboBoxUtils::isStoredValueItem(ui->mycboWorkingMode, 3))
    {
        ui->mycboWorkingMode->setItemText(
            3, ComboBoxUtils::storedValueText(QString::number(OvikTool::WORKING_MODE_UNNAMED_CODE)));
    }
    const int iAlternate = ui->mycboReverseMode->findData(0);
    if (iAlternate >= 0)
    {
        ui->mycboReverseMode->setItemText(iAlternate, tr("DCT_MOT_ALTERNATE"));
    }
    const int iOnce = ui->mycboReverseMode->findData(1);
    if (iOnce >= 0)
    {
        ui->mycboReverseMode->setItemText(iOnce, tr("DCT_MOT_REVERSE_ONCE"));
    }
}

// Selects the item whose data equals iData. When there is none it logs a warning and leaves the
// selection as it was. pCombo must not be null, because the warning reads its name. A changed
// index raises the list's signal just as a user's choice does.
void OvikToolWidget::selectItemByData(QObject* pCombo, int iData)
{
    auto* pBox = qobject_cast<QComboBox*>(pCombo);
    const int iIndex = pBox ? pBox->findData(iData) : -1;
    if (iIndex < 0)
    {
        qWarning().noquote() << shortFuncInfo(Q_FUNC_INFO) << "no item with the value" << iData << "in"
                             << pCombo->objectName();
        return;
    }
    pBox->setCurrentIndex(iIndex);
}

void OvikToolWidget::displayConfiguration()
{
    if (!m_pTool)
    {
        reportAssert("m_pTool", __FILE__, __LINE__);
        return;
    }
    // Stays in force until the function returns, so it has to stand before the first setter.
    LoadingScope loading(this);
    const OvikTool& tool = *m_pTool;

    // With an accessory the speed the Write sends, brought into its range, beside the stored one.
    ui->mylEdtRunReverseSpeed->setTextAndUpdateBackground(QString::number(
        tool.speedsBroughtIntoRange() ? tool.runReverseSpeedWritten() : tool.Run_reverse_speed_value, 'f',
        0));
    // The buttons are passed the other way round than in the pairs below, because the flag is true
    // when Off is checked. saveConfiguration negates the On button to match, so one side must not
    // be changed without the other.
    myRadioButton::setCheckedPair(ui->rbtnUseTriggerOff, ui->rbtnUseTriggerOn,
                                  tool.Config_using_trigger_enable);
    myRadioButton::setCheckedPair(ui->rbtnBuzzerOn, ui->rbtnBuzzerOff, tool.Buzzer_enable);
    selectItemByData(ui->mycboReverseMode, tool.Reverse_mode ? 0 : 1);
    // Set here as well as in workingModeChanged, since that slot does not run when the new tool
    // has the mode already shown.
    m_iWorkingMode = tool.Working_mode;
    // The code no mode names is shown as read, and kept until the user picks a mode.
    ComboBoxUtils::selectStoredValue(ui->mycboWorkingMode, m_iWorkingMode,
                                     QString::number(OvikTool::WORKING_MODE_UNNAMED_CODE));
    myRadioButton::setCheckedPair(ui->rbtnActivateUnscrewAngleOn, ui->rbtnActivateUnscrewAngleOff,
                                  tool.Activate_unscrewing_angle_value);
    // With an accessory the angle the Write turns, beside the stored one.
    ui->spBxRunReverseAngle->setValue(static_cast<int>(qMin<quint32>(tool.unscrewingAngleWritten(), 65000)));
    myRadioButton::setCheckedPair(ui->rbtnLockDiscOn, ui->rbtnLockDiscOff, tool.Tool_lock_at_disconnection);
    myRadioButton::setCheckedPair(ui->rbtnFifoFullOn, ui->rbtnFifoFullOff,
                                  tool.Tool_block_if_fifo_result_is_full);
    ui->mylEdtDiscTimout->setTextAndUpdateBackground(QString::number(tool.Tool_disconnection_timout, 'f', 0));

    ui->mylEdtRunReverseSpeed->initOldValue();
    initLineEditOldValues();
    const QList<myRadioButton*> radios = findChildren<myRadioButton*>();
    for (myRadioButton* pRadio : radios)
    {
        pRadio->initOldValue();
    }
    ui->spBxRunReverseAngle->initOldValue();
    ui->mycboWorkingMode->initOldValue();
    ui->mycboReverseMode->initOldValue();

    // Comes after the working mode and the unscrew angle buttons are set, because
    // applyRunReverseEnabling, which it calls, reads both.
    initMinAndMax();
    onUpdateControlAccessory(tool.Tool_accessory_type == kOpenCrowfoot);
    ui->gbxToolComm->setVisible(OvikUtils::isWifiSupported(tool));
    const bool bStandby = tool.Tool_platform_revision != QLatin1String(kNoStandbyRevision);
    ui->gBxPowerSavingMode->setVisible(bStandby);
    // For the revision without standby the slider keeps its former value. That value goes into the
    // snapshot but not into the tool, as saveConfiguration tests the revision too.
    if (bStandby)
    {
        ui->wdgSliderPowerSavingMode->setValue(tool.Tool_delay_before_standby / 60.0);
    }
    // Taken last, and from the fields instead of the tool. If the angle to show is 70000, the
    // field gets 65000 and the snapshot holds 65000, so a later save of another field sees no
    // difference here and leaves the stored angle alone.
    m_shown = shownFields();
    updateStoredNotes();
}

// Needs a tool: m_pTool is used unchecked, and the three callers test it first. It has to run
// after every change of a field or of the document, since each note compares the two.
void OvikToolWidget::updateStoredNotes()
{
    const OvikTool& tool = *m_pTool;
    const bool bEntry = !showsNoEntry();
    const bool bAngleDiffers = bEntry && quint32(ui->spBxRunReverseAngle->value()) != tool.Unscrewing_angle_value;
    // Where the angle is fixed, the note gives both the stored angle and the one a write sends.
    // Otherwise it gives the stored one alone. In either case the flag is false when field and
    // document agree.
    if (tool.unscrewingAngleFixed())
    {
        const QString sDegrees = QString::fromUtf8("\u00B0");
        m_pAngleNote->setReplaced(
            bAngleDiffers, QString::number(tool.Unscrewing_angle_value) + sDegrees,
            tool.accessoryWriteSends(QString::number(tool.unscrewingAngleWritten()) + sDegrees));
    }
    else
    {
        m_pAngleNote->setStored(bAngleDiffers, QString::number(tool.Unscrewing_angle_value));
    }
    // The field shows the stored speed but where the accessory's Write sends another.
    const bool bSpeedReplaced = bEntry && tool.speedsBroughtIntoRange() &&
                                tool.runReverseSpeedWritten() != double(tool.Run_reverse_speed_value);
    const QString sRpm = QLatin1Char(' ') + QCoreApplication::translate("QObject", "DCT_MOT_RPM");
    m_pRunReverseSpeedNote->setReplaced(
        bSpeedReplaced, QString::number(tool.Run_reverse_speed_value) + sRpm,
        tool.accessoryWriteSends(QString::number(tool.runReverseSpeedWritten(), 'f', 0) + sRpm));
    // The delay is stored in seconds and shown in whole minutes: the note gives the whole
    // minutes as the field does, and the seconds beyond them.
    const bool bStandby = tool.Tool_platform_revision != QLatin1String(kNoStandbyRevision);
    const double fShownSeconds = ui->wdgSliderPowerSavingMode->getValue() * 60.0;
    const quint32 uiSeconds = tool.Tool_delay_before_standby;
    QString sStored = QString::number(uiSeconds / 60) + QLatin1Char(' ') + pageText("DCT_MOT_MINIMUM_abbr");
    // A stored 90 gives 90 / 60 = 1 minute and 90 % 60 = 30 seconds, while 120 gives 2 minutes and
    // no seconds part.
    if (uiSeconds % 60 != 0)
    {
        sStored +=
            QLatin1Char(' ') + QString::number(uiSeconds % 60) + QLatin1Char(' ') + pageText("DCT_MOT_SEC");
    }
    // The comparison is made in seconds: a field at 1 minute is 60 and differs from a stored 90,
    // so the note appears.
    m_pStandbyNote->setStored(bEntry && bStandby && fShownSeconds != double(uiSeconds), sStored);
}

// Reads the widgets and not the tool. displayConfiguration and saveConfiguration both use it, so
// the two sides of a comparison are formed in the same way. A new field needs a line here and a
// step in the save.
OvikToolWidget::ShownFields OvikToolWidget::shownFields() const
{
    ShownFields shown;
    shown.sRunReverseSpeed = ui->mylEdtRunReverseSpeed->text();
    // With nothing selected the data would be empty and convert to 0, which is a real mode. It is
    // reported as -1 instead, and saveConfiguration does not write that.
    shown.iWorkingMode = ui->mycboWorkingMode->currentIndex() >= 0
                             ? ui->mycboWorkingMode->currentData(Qt::UserRole).toInt()
                             : -1;
    shown.bUnscrewAngleOn = ui->rbtnActivateUnscrewAngleOn->isChecked();
    shown.iAngle = ui->spBxRunReverseAngle->value();
    shown.bTriggerOn = ui->rbtnUseTriggerOn->isChecked();
    shown.bBuzzerOn = ui->rbtnBuzzerOn->isChecked();
    shown.iReverseMode = ui->mycboReverseMode->currentIndex() >= 0
                             ? ui->mycboReverseMode->currentData(Qt::UserRole).toInt()
                             : -1;
    shown.bLockAtDisconnection = ui->rbtnLockDiscOn->isChecked();
    shown.bBlockIfFifoFull = ui->rbtnFifoFullOn->isChecked();
    // The cast drops a fraction of a minute, so 1.5 and 1.0 count as the same value when a save
    // looks for a change.
    shown.iStandbyMinutes = static_cast<int>(ui->wdgSliderPowerSavingMode->getValue());
    return shown;
}

// Serves as the slot for the lists, the angle and the slider, and is called by
// onRadioButtonToggled. It does not need to know which field changed, because it compares them all
// with the last snapshot.
void OvikToolWidget::saveConfiguration()
{
    if (m_bLoading || !m_pTool)
    {
        return;
    }
    OvikTool& tool = *m_pTool;
    ShownFields now = shownFields();
    // A reference to m_shown itself, so every comparison has to come before the assignment near
    // the end. After it, now and was would be equal.
    const ShownFields& was = m_shown;

    // A finished entry counts even when the text is the same as before. Where the field shows a
    // speed other than the stored one, entering that same number again is how the user stores it.
    if (now.sRunReverseSpeed != was.sRunReverseSpeed || ui->mylEdtRunReverseSpeed->isEntered())
    {
        // An empty or unreadable text is 0, which the field's range refuses before a save.
        bool bNumber = false;
        // Succeeds for whole numbers from 0 up. Texts such as -5 or 12.5 fail and are treated like
        // an empty one.
        const uint uiSpeed = now.sRunReverseSpeed.toUInt(&bNumber, 10);
        tool.Run_reverse_speed_value = bNumber ? uiSpeed : 0;
        if (bNumber)
        {
            // The two texts can differ: for 0150 the tool holds 150.
            ui->mylEdtRunReverseSpeed->showAsStored(QString::number(tool.Run_reverse_speed_value),
                                                    now.sRunReverseSpeed);
        }
    }
    // isEntered lets through the choice of the item already shown, which sg_choiceKept reports
    // without a change of index.
    if ((now.iWorkingMode != was.iWorkingMode || ui->mycboWorkingMode->isEntered()) && now.iWorkingMode >= 0)
    {
        m_iWorkingMode = now.iWorkingMode;
        tool.setWorkingMode(static_cast<OvikTool::Enum_WorkingMode>(m_iWorkingMode));
    }
    takeIfChanged(now.bUnscrewAngleOn, was.bUnscrewAngleOn, tool.Activate_unscrewing_angle_value);
    // The last argument is for an entry equal to the angle shown, as with the speed above.
    takeIfChanged(now.iAngle, was.iAngle, tool.Unscrewing_angle_value, ui->spBxRunReverseAngle->isEntered());
    if (now.bTriggerOn != was.bTriggerOn)
    {
        tool.Config_using_trigger_enable = !now.bTriggerOn;
    }
    takeIfChanged(now.bBuzzerOn, was.bBuzzerOn, tool.Buzzer_enable);
    if (now.iReverseMode != was.iReverseMode && now.iReverseMode >= 0)
    {
        tool.setReverseMode(now.iReverseMode != 1);
    }
    takeIfChanged(now.bLockAtDisconnection, was.bLockAtDisconnection, tool.Tool_lock_at_disconnection);
    takeIfChanged(now.bBlockIfFifoFull, was.bBlockIfFifoFull, tool.Tool_block_if_fifo_result_is_full);
    if (tool.Tool_platform_revision != QLatin1String(kNoStandbyRevision) &&
        now.iStandbyMinutes != was.iStandbyMinutes)
    {
        // Turns minutes into seconds, so 15 gives 900. Without the comparison above, each save of
        // another field would rewrite the stored seconds from what the slider holds.
        tool.Tool_delay_before_standby =
            static_cast<quint32>(ui->wdgSliderPowerSavingMode->getValue() * 60.0);
    }
    // Renewed before announceChange, so a save set off by that call would compare with the values
    // just stored.
    m_shown = now;
    updateStoredNotes();
    // Reached even when no field differed. Just the loading flag and a missing tool stop the
    // function earlier.
    announceChange();
}

// Does not test m_bLoading, unlike the save: the fields must be enabled to suit the mode also when
// it changes during a load.
void OvikToolWidget::workingModeChanged(int iIndex)
{
    // An index of -1 has no data and so counts as mode 0.
    m_iWorkingMode = ui->mycboWorkingMode->itemData(iIndex, Qt::UserRole).toInt();
    const bool bReverse = m_iWorkingMode != OvikTool::WORKING_MODE_TIGHTENING_ONLY;
    ui->mycboReverseMode->setEnabled(bReverse);
    ui->lblReverseMode->setEnabled(bReverse);
    // Run-reverse only goes with the alternate reverse mode: it is selected here and the list is
    // locked, which overrides the enabling just done. The label stays enabled.
    if (m_iWorkingMode == OvikTool::WORKING_MODE_RUNREVERSE_ONLY)
    {
        selectItemByData(ui->mycboReverseMode, 0);
        ui->mycboReverseMode->setEnabled(false);
    }
    // Needs the new m_iWorkingMode, so it must follow the assignment at the top.
    applyRunReverseEnabling();
}

// The one place that decides whether the speed and angle fields can be edited. It must be called
// after a change of the working mode, the unscrew angle buttons or m_bKztModel.
void OvikToolWidget::applyRunReverseEnabling()
{
    // Here every mode but tightening only allows the speed, while the angle below asks for one of
    // two named modes. A code outside the named modes thus leaves the speed editable and the angle
    // locked.
    const bool bSpeed = !m_bKztModel && m_iWorkingMode != OvikTool::WORKING_MODE_TIGHTENING_ONLY;
    ui->lblRunReverseSpeed->setEnabled(bSpeed);
    ui->mylEdtRunReverseSpeed->setEnabled(bSpeed);
    ui->lblTurnRunReverseSpeed->setEnabled(bSpeed);

    // Needs a mode that runs in reverse, the On button, and an angle that is not fixed by the
    // tool. Without a tool the angle counts as not fixed.
    const bool bAngle = (m_iWorkingMode == OvikTool::WORKING_MODE_TIGHTENING_AND_RUNREVERSE ||
                         m_iWorkingMode == OvikTool::WORKING_MODE_RUNREVERSE_ONLY) &&
                        ui->rbtnActivateUnscrewAngleOn->isChecked() &&
                        (m_pTool == nullptr || !m_pTool->unscrewingAngleFixed());
    ui->lblRunReverseAngle->setEnabled(bAngle);
    ui->spBxRunReverseAngle->setEnabled(bAngle);
    ui->lblRunReverseAngleUnit->setEnabled(bAngle);
}

void OvikToolWidget::initMinAndMax()
{
    // Without a tool type the earlier model flag, enabling and speed range all stay in force.
    if (!m_pTool || m_pTool->Tool_type.isEmpty())
    {
        return;
    }
    // Must be set before applyRunReverseEnabling, which reads it. The marker may stand anywhere in
    // the type but must match in case.
    m_bKztModel = m_pTool->Tool_type.contains(QLatin1String(kKztMarker), Qt::CaseSensitive);
    applyRunReverseEnabling();
    double dMin = 0.0;
    double dMax = 0.0;
    m_pTool->getMinMaxSpeed(dMin, dMax);
    // The casts cut any fraction: a limit of 12.7 becomes 12.
    ui->mylEdtRunReverseSpeed->setIntRange(static_cast<int>(dMin), static_cast<int>(dMax));
}

// The argument is the opposite of the visibility: true hides the rows. Their values and enabled
// state are untouched, so hidden fields still take part in the snapshot and in a save.
void OvikToolWidget::onUpdateControlAccessory(bool bHasToolAcc)
{
    const bool bVisible = !bHasToolAcc;
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             ui->lblWorkingMode, ui->mycboWorkingMode, ui->lblReverseMode, ui->mycboReverseMode,
             ui->lblRunReverseSpeed, ui->mylEdtRunReverseSpeed, ui->lblTurnRunReverseSpeed,
             ui->lblUnscrewAngleMax, ui->rbtnActivateUnscrewAngleOn, ui->rbtnActivateUnscrewAngleOff,
             ui->lblRunReverseAngle, ui->spBxRunReverseAngle, ui->lblRunReverseAngleUnit})
    {
        pWidget->setVisible(bVisible);
    }
}

void OvikToolWidget::onRadioButtonToggled(bool bChecked)
{
    // Switching a pair raises the signal twice, for the button going off and for the one coming
    // on. Handling just the second gives one message and one save for each switch.
    if (m_bLoading || !bChecked)
    {
        return;
    }
    // Set while a signal is calling this slot. After a direct call it is null, no branch matches
    // and the fields are simply saved.
    QObject* pSender = sender();
    if (pSender == ui->rbtnFifoFullOn || pSender == ui->rbtnFifoFullOff)
    {
        emit sg_displayInfo(pSender == ui->rbtnFifoFullOn
                                ? tr("DCT_MOT_STATUS_BAR_MESSAGE_BLOCK_IF_FIFO_IS_FULL_ENABLED")
                                : tr("DCT_MOT_STATUS_BAR_MESSAGE_BLOCK_IF_FIFO_IS_FULL_DISABLED"),
                            2);
    }
    else if (pSender == ui->rbtnLockDiscOn || pSender == ui->rbtnLockDiscOff)
    {
        emit sg_displayInfo(pSender == ui->rbtnLockDiscOn ? tr("DCT_MOT_TOOL_LOCK_DISCONNECTION")
                                                          : tr("DCT_MOT_TOOL_NOT_LOCK_DISCONNECTION"),
                            2);
    }
    else if (pSender == ui->rbtnActivateUnscrewAngleOn || pSender == ui->rbtnActivateUnscrewAngleOff)
    {
        // The angle field depends on this pair. During a load this line is not reached, and
        // initMinAndMax brings the enabling up to date instead.
        applyRunReverseEnabling();
    }
    saveConfiguration();
}

void OvikToolWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
    {
        ui->retranslateUi(this);
        fillComboBoxTexts();
        // The notes hold translated units and so have to be built again. This needs a tool, which
        // the page may lack.
        if (m_pTool != nullptr)
        {
            updateStoredNotes();
        }
    }
    // Passed on for every event, including the language change handled above.
    QWidget::changeEvent(event);
}
