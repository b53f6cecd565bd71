/*
 * Shows the accessory settings of one OvikTool and writes the user's edits back into it.
 * displayConfiguration carries values from the tool to the fields; takeShown, reached mostly
 * through saveConfiguration, carries them back. Two snapshots steer this: m_shown holds what the
 * fields last showed, so that only edited fields are stored, and m_lastState holds the tool's
 * values at the last save, so that one edit is announced once. While m_bLoading is set, the slots
 * that save return early, because filling a field emits the same signals as a user. The limits of
 * the fields depend on the accessory type and the stored ratio, so they are set before the values.
 */
#include "OvikToolAccessoriesWidget.h"
#include "ui_OvikToolAccessoriesWidget.h"

#include "LocalAccessLevel.h"
#include "OvikTool.h"
#include "OvikToolHost.h"
#include "OvikToolMaintenanceWidget.h"
#include "ShortFuncInfo.h"
#include "StoredValueNote.h"
#include "ToolSettings.h"
#include "ToolSettingsCache.h"
#include "ToolTypeLoader.h"
#include "Utils.h"
#include "myCheckBox.h"
#include "myDoubleSpinBox.h"
#include "myLineEdit.h"
#include "myRadioButton.h"
#include "mySlider.h"
#include "mySpinBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QtDebug>

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
const int GEARBOX_RATIO_PARAMETER = 22;

// Nearest integer, halves up.
double roundHalfUp(double value)
{
    // 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
    return std::floor(value + 0.5);
}
} // namespace

// The number of fields counts as well as their values: onAccessLevelRightsChange refuses a tool
// version that does not have four fields, such as "2.0.2".
const char* const OvikToolAccessoriesWidget::MINIMUM_FIRMWARE = "2.0.2.0";

// The values are compared exactly, since both sides are plain copies of the tool's fields. A field
// added to currentState must be added here too, or a change to it alone would never be announced.
// A NaN ratio is unequal to itself, so it counts as a change.
bool OvikToolAccessoriesWidget::AccessoryState::operator==(const AccessoryState& other) const
{
    return iType == other.iType && fGearRatio == other.fGearRatio && uiReindexSpeed == other.uiReindexSpeed &&
           uiReindexPower == other.uiReindexPower && bInverter == other.bInverter &&
           bDisabledTriggerGuard == other.bDisabledTriggerGuard &&
           std::equal(fSpeeds, fSpeeds + 3, other.fSpeeds);
}

OvikToolAccessoriesWidget::OvikToolAccessoriesWidget(OvikTool* pTool, QWidget* parent)
    : OvikConfigPage(pTool, parent), ui(new Ui::OvikToolAccessoriesWidget)
{
    m_bLoading = false;
    ui->setupUi(this);
    createAccessLevel();

    // Set until the end of the constructor: the range and rights updates below can emit signals
    // that are already connected, and none of them may reach the tool as an edit.
    m_bLoading = true;
    m_pGearRatioNote = new StoredValueNote(ui->spBxGearRatio);
    m_pReindexSpeedNote = new StoredValueNote(ui->spBxReindexSpeed);
    ui->spBxReindexSpeed->setUnitLabel(ui->lblReindexSpeedUnit);
    // The limits from the form are the starting point; updateRanges replaces the ratio and speed
    // limits once it finds the tool's settings file. The power limits stay those of the form.
    m_fRatioMin = ui->spBxGearRatio->minimum();
    m_fRatioMax = ui->spBxGearRatio->maximum();
    m_iReindexMin = ui->spBxReindexSpeed->minimum();
    m_iReindexMax = ui->spBxReindexSpeed->maximum();
    m_iPowerMin = ui->hSldReindexPower->minimum();
    m_iPowerMax = ui->hSldReindexPower->maximum();
    m_pReindexPowerNote = new StoredValueNote(ui->wdgReindexPower);
    m_pHiddenValuesNote = new QLabel(ui->gbxToolAccessory);
    m_pHiddenValuesNote->setObjectName(QStringLiteral("lblHiddenValuesWritten"));
    m_pHiddenValuesNote->setProperty("lblType", QStringLiteral("dialogLabelYellow"));
    m_pHiddenValuesNote->setWordWrap(true);
    m_pHiddenValuesNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // As wide as the fields' columns beside the choice, however long its lines: it never
    // widens the page past the window.
    QSizePolicy notePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    notePolicy.setHeightForWidth(true);
    m_pHiddenValuesNote->setSizePolicy(notePolicy);
    m_pHiddenValuesNote->hide();
    if (auto* pGrid = qobject_cast<QGridLayout*>(ui->gbxToolAccessory->layout()))
    {
        // Beside the accessory choice, over the columns of the fields below it: in view
        // with the choice, whatever the rows below take.
        pGrid->addWidget(m_pHiddenValuesNote, 0, 1, 3, pGrid->columnCount() - 1, Qt::AlignTop);
    }
    // The note's height depends on its width, which only the layout decides, so eventFilter waits
    // for its resize events.
    m_pHiddenValuesNote->installEventFilter(this);

    connect(ui->chBxInverter, SIGNAL(toggled(bool)), this, SLOT(onToolAccessoryInverter(bool)));
    connect(ui->chBxEnabledTriggerGuard, SIGNAL(toggled(bool)), this,
            SLOT(onToolAccessoryDisabledTriggerGuard(bool)));
    connect(ui->rBtnNone, SIGNAL(toggled(bool)), this, SLOT(onToolAccessoryType(bool)));
    connect(ui->rBtnCrowfoot, SIGNAL(toggled(bool)), this, SLOT(onToolAccessoryType(bool)));
    connect(ui->rBtnTubenut, SIGNAL(toggled(bool)), this, SLOT(onToolAccessoryType(bool)));
    // Each finished entry of the user is saved once, also one equal to the value shown;
    // the digits on the way to it are not. The ranges follow the stored ratio.
    connect(ui->spBxReindexSpeed, &mySpinBox::sg_valueEntered, this,
            &OvikToolAccessoriesWidget::saveConfiguration);
    connect(ui->spBxGearRatio, &myDoubleSpinBox::sg_valueEntered, this,
            &OvikToolAccessoriesWidget::onAccGearRatio);
    connect(ui->hSldReindexPower, SIGNAL(sg_valueUpdated(int)), this, SLOT(saveConfiguration()));
    connect(ui->chBxInverter, SIGNAL(stateChanged(int)), this, SLOT(saveConfiguration()));
    connect(ui->chBxEnabledTriggerGuard, SIGNAL(stateChanged(int)), this, SLOT(saveConfiguration()));

    updateRanges();

    // These connections come after the ones to onToolAccessoryType, and Qt runs slots in the order
    // of connection: by the time onRadioButtonToggled saves, a new type is already in the tool.
    for (myRadioButton* pButton : findChildren<myRadioButton*>())
    {
        connect(pButton, SIGNAL(toggled(bool)), this, SLOT(onRadioButtonToggled(bool)));
    }
    connect(m_pTool, SIGNAL(sg_toolStateChange(bool)), this, SIGNAL(sg_toolStateChange(bool)));
    connectAppendUndo();

    OvikToolHost* pHost = OvikToolHost::instance();
    QObject* pMainWindow = pHost != nullptr ? pHost->getMainWindow() : nullptr;
    connectSpinBoxInfo(pMainWindow);

    // This also runs both warning slots, which end in saveConfiguration; the loading flag stops
    // them there.
    onAccessLevelRightsChange();
    ui->lblInverterWarning->hide();
    ui->lblTriggerGuardWarning->hide();
    retranslateInverterText();
    // The baselines are taken last, after the ranges have settled. The fields do not show the
    // tool's values yet; that takes a call of displayConfiguration.
    m_lastState = currentState();
    m_shown = shownFields();
    m_bLoading = false;
}

OvikToolAccessoriesWidget::~OvikToolAccessoriesWidget()
{
    detachChildren();
    // This frees only the struct of pointers. The widgets are children of the page and are
    // destroyed later by the QWidget base, so nothing that runs after this line may use ui.
    delete ui;
}

// Without a LocalAccessLevel no signal is connected, and accessRightHeld then reports the right as
// not held, so the group is disabled and nothing is saved.
void OvikToolAccessoriesWidget::createAccessLevel()
{
    LocalAccessLevel* pAccess = LocalAccessLevel::Instance();
    if (pAccess == nullptr)
    {
        qCritical() << "LocalAccessLevel is null.";
        return;
    }
    connect(pAccess, SIGNAL(sg_statusBarUpdateText(int, QString)), this,
            SLOT(updateAccessLevel(int, QString)));
    connect(pAccess, SIGNAL(sg_accessLevelRightsChange()), this, SLOT(onAccessLevelRightsChange()));
}

// The text is joined from two translations, so it has to be set again after each retranslateUi.
void OvikToolAccessoriesWidget::retranslateInverterText()
{
    ui->chBxInverter->setText(tr("DCT_MOT_INVERTER") + " " + tr("DCT_MOT_INVERTER_DESCRIPTION"));
}

bool OvikToolAccessoriesWidget::accessRightHeld() const
{
    LocalAccessLevel* pAccess = LocalAccessLevel::Instance();
    return pAccess != nullptr && !pAccess->isFunctionLocked(OvikToolMaintenanceWidget::toolAccessoryRight());
}

// Reads the tool, not the fields. The three speeds belong to the snapshot because a change of
// accessory type converts them along with the accessory values.
OvikToolAccessoriesWidget::AccessoryState OvikToolAccessoriesWidget::currentState() const
{
    AccessoryState state;
    state.iType = m_pTool->Tool_accessory_type;
    state.fGearRatio = m_pTool->Tool_accessory_gear_ratio;
    state.uiReindexSpeed = m_pTool->Tool_accessory_reindex_speed;
    state.uiReindexPower = m_pTool->Tool_accessory_reindex_power;
    state.bInverter = m_pTool->Tool_accessory_inverter;
    state.bDisabledTriggerGuard = m_pTool->Tool_accessory_disabled_trigger_guard;
    state.fSpeeds[0] = m_pTool->First_speed_value;
    state.fSpeeds[1] = m_pTool->Second_speed_value;
    state.fSpeeds[2] = m_pTool->Third_speed_value;
    return state;
}

// Works in two steps. The member limits are those of a fitted accessory and are recalculated only
// when the settings file exists; otherwise they keep their last values. The widgets then get local
// copies, which may be wider when no accessory is fitted.
void OvikToolAccessoriesWidget::updateRanges()
{
    OvikToolHost* pHost = OvikToolHost::instance();
    ToolTypeLoader* pLoader = pHost != nullptr ? pHost->getToolTypeLoader() : nullptr;
    const QString sFile = pLoader != nullptr && !m_pTool->Tool_type.isEmpty()
                              ? pLoader->getToolFilePath(m_pTool->Tool_type)
                              : QString();
    if (!sFile.isEmpty() && QFile::exists(sFile))
    {
        const double fGearbox =
            ToolSettingsCache::settingsOf(sFile)->getParam(GEARBOX_RATIO_PARAMETER).toDouble();
        // Text that is no number reads as 0 and fails this test too, so the divisions below never
        // see zero, a negative value, NaN or infinity.
        if (std::isfinite(fGearbox) && fGearbox > 0.0)
        {
            // Rounding before the division by 100 leaves two decimals. A gearbox ratio of 30 gives
            // a lower limit of 0.07, raised to 0.5, and an upper limit of 1667 / 100 = 16.67. The
            // outer max keeps the upper limit from falling below the lower one for very large
            // ratios.
            m_fRatioMin = std::max(0.5, roundHalfUp(200.0 / fGearbox) / 100.0);
            m_fRatioMax = std::max(m_fRatioMin, roundHalfUp(50000.0 / fGearbox) / 100.0);
        }
        else
        {
            // A ratio nothing can be divided by: the accessory ratio range stays as it
            // was.
            qWarning() << shortFuncInfo(Q_FUNC_INFO) << "gearbox ratio" << fGearbox << "of" << sFile
                       << "unusable, gear ratio range kept";
        }

        double fMinSpeed = 0.0;
        double fMaxSpeed = 0.0;
        m_pTool->getMinMaxSpeed(fMinSpeed, fMaxSpeed);
        // The conversion cuts off decimals, so 59.9 becomes 59.
        m_iReindexMin = int(fMinSpeed);
        m_iReindexMax = int(fMaxSpeed);
        if (m_pTool->Tool_accessory_type == OvikTool::ACCESSORY_OPEN_CROWFOOT)
        {
            // Both ends are bounded, so the range stays in order: 40 to 300 becomes 40 to 60,
            // while 100 to 300 shrinks to the single value 60.
            m_iReindexMin = qBound(15, m_iReindexMin, 60);
            m_iReindexMax = qBound(15, m_iReindexMax, 60);
        }
        else if (m_pTool->Tool_accessory_type == OvikTool::ACCESSORY_CLOSED_CROWFOOT)
        {
            m_iReindexMin = qBound(15, m_iReindexMin, 255);
            m_iReindexMax = qBound(15, m_iReindexMax, 255);
        }
    }

    // Widening works on copies so that it lasts for this call only; once an accessory is chosen,
    // the member limits apply again unwidened.
    double fRatioMin = m_fRatioMin;
    double fRatioMax = m_fRatioMax;
    int iReindexMin = m_iReindexMin;
    int iReindexMax = m_iReindexMax;
    int iPowerMin = m_iPowerMin;
    int iPowerMax = m_iPowerMax;
    const auto widened = [](quint32 uiStored, int& iMin, int& iMax)
    {
        // The stored value is unsigned and is capped before the cast, since a number above INT_MAX
        // would not fit an int. A stored 300 turns a range of 15 to 60 into 15 to 300.
        const int iStored = int(std::min<quint32>(uiStored, quint32(INT_MAX)));
        iMin = std::min(iMin, iStored);
        iMax = std::max(iMax, iStored);
    };
    if (m_pTool->Tool_accessory_type == OvikTool::ACCESSORY_NONE)
    {
        // The greyed fields show the stored values, which a Write sends as they are.
        const double fRatio = m_pTool->Tool_accessory_gear_ratio;
        // NaN or infinity cannot serve as a limit, so such a ratio leaves the range alone.
        if (std::isfinite(fRatio))
        {
            fRatioMin = std::min(fRatioMin, fRatio);
            fRatioMax = std::max(fRatioMax, fRatio);
        }
        widened(m_pTool->Tool_accessory_reindex_speed, iReindexMin, iReindexMax);
        widened(m_pTool->Tool_accessory_reindex_power, iPowerMin, iPowerMax);
    }
    ui->spBxGearRatio->setRange(fRatioMin, fRatioMax);
    ui->spBxReindexSpeed->setRange(iReindexMin, iReindexMax);
    ui->hSldReindexPower->setRange(iPowerMin, iPowerMax);
}

// Reads the radio buttons, not the tool, so they must be set first. Ratio and inverter apply to
// both crowfoot types, the reindex fields and the trigger guard only to the open one.
void OvikToolAccessoriesWidget::updateEnabling()
{
    const bool bFitted = !ui->rBtnNone->isChecked();
    const bool bOpen = bFitted && ui->rBtnTubenut->isChecked();
    ui->lblGearRatio->setEnabled(bFitted);
    ui->spBxGearRatio->setEnabled(bFitted);
    ui->chBxInverter->setEnabled(bFitted);
    ui->lblReindexSpeed->setEnabled(bOpen);
    ui->spBxReindexSpeed->setEnabled(bOpen);
    ui->lblReindexSpeedUnit->setEnabled(bOpen);
    ui->lblReindexPower->setEnabled(bOpen);
    ui->wdgReindexPower->setEnabled(bOpen);
    ui->chBxEnabledTriggerGuard->setEnabled(bOpen);
}

void OvikToolAccessoriesWidget::displayConfiguration()
{
    // Held until the function returns, because the setters below emit the signals that otherwise
    // save.
    const LoadingScope loading(this);
    initLineEditOldValues();

    ui->rBtnNone->setChecked(m_pTool->Tool_accessory_type == OvikTool::ACCESSORY_NONE);
    ui->rBtnCrowfoot->setChecked(m_pTool->Tool_accessory_type == OvikTool::ACCESSORY_CLOSED_CROWFOOT);
    ui->rBtnTubenut->setChecked(m_pTool->Tool_accessory_type == OvikTool::ACCESSORY_OPEN_CROWFOOT);

    // The ranges first: a value set into the previous tool's range would be
    // clamped.
    updateRanges();
    ui->spBxGearRatio->setValue(m_pTool->Tool_accessory_gear_ratio);
    ui->spBxReindexSpeed->setValue(int(m_pTool->Tool_accessory_reindex_speed));
    ui->hSldReindexPower->setValue(int(m_pTool->Tool_accessory_reindex_power));
    ui->chBxInverter->setChecked(m_pTool->Tool_accessory_inverter);
    // The box shows the opposite of the stored flag: a stored false is a ticked box. takeShown
    // turns it back.
    ui->chBxEnabledTriggerGuard->setChecked(!m_pTool->Tool_accessory_disabled_trigger_guard);

    updateRanges();
    // Comes after the check boxes are set, because it reads them to decide which warnings to show.
    onAccessLevelRightsChange();
    updateEnabling();

    // The undo-aware fields take the shown values as their reference.
    for (myRadioButton* pButton : findChildren<myRadioButton*>())
    {
        pButton->initOldValue();
    }
    ui->chBxInverter->initOldValue();
    ui->chBxEnabledTriggerGuard->initOldValue();
    ui->spBxReindexSpeed->initOldValue();
    ui->hSldReindexPower->initOldValue();
    // From here on isEntered speaks only of entries made after this display, which takeShown
    // relies on.
    ui->spBxGearRatio->clearEntered();

    // Taken once all fields are final. A value the range has clamped thus counts as already shown
    // and not as an edit.
    m_lastState = currentState();
    m_shown = shownFields();
    updateStoredNotes();
    updateHiddenValuesNote();
}

void OvikToolAccessoriesWidget::updateHiddenValuesNote()
{
    const QStringList sentences = showsNoEntry() ? QStringList() : m_pTool->hiddenValuesWritten();
    const QString sText =
        sentences.isEmpty()
            ? QString()
            : QCoreApplication::translate("QObject", "DCT_MOT_WRITE_SENDS_OTHER_VALUES_HEADING") +
                  QLatin1Char('\n') + sentences.join(QLatin1Char('\n'));
    // An unchanged text is neither set nor measured again, which matters because this runs after
    // every save and on every show.
    if (sText != m_pHiddenValuesNote->text())
    {
        m_pHiddenValuesNote->setText(sText);
        fitHiddenValuesNote();
    }
    m_pHiddenValuesNote->setVisible(!sentences.isEmpty());
}

void OvikToolAccessoriesWidget::fitHiddenValuesNote()
{
    // The tabs and the scroll area around the page ask it for no height at its width: the
    // note asks for the lines its text takes at the width the group gives it, once laid out.
    // A label's height for a width is at least its least height: that goes first, or a
    // height once asked for at a narrower width would stay.
    const int iWidth = m_pHiddenValuesNote->width();
    m_pHiddenValuesNote->setMinimumHeight(0);
    if (!m_pHiddenValuesNote->text().isEmpty() && iWidth > 0)
    {
        m_pHiddenValuesNote->setMinimumHeight(m_pHiddenValuesNote->heightForWidth(iWidth));
    }
}

// Only watches the resize; the event still goes to the base class, so the label handles it as
// usual. This also catches up on the first layout, before which the width may be of no use.
bool OvikToolAccessoriesWidget::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pHiddenValuesNote && pEvent->type() == QEvent::Resize)
    {
        fitHiddenValuesNote();
    }
    return OvikConfigPage::eventFilter(pWatched, pEvent);
}

void OvikToolAccessoriesWidget::showEvent(QShowEvent* event)
{
    // The sentences come from the tool, which can change while the page is hidden, so they are
    // fetched again on each show.
    updateHiddenValuesNote();
    OvikConfigPage::showEvent(event);
}

// Works out what the ratio field would show under the limits of a fitted accessory, without
// touching the field, whose range may be widened at that moment. With limits 0.5 to 16.67 and two
// decimals, 1.23456 gives 1.23 and 30 gives 16.67; a ratio that is not finite gives the lower
// limit.
double OvikToolAccessoriesWidget::shownGearRatio(double fRatio) const
{
    const double fInRange = std::isfinite(fRatio) ? qBound(m_fRatioMin, fRatio, m_fRatioMax) : m_fRatioMin;
    return QString::number(fInRange, 'f', ui->spBxGearRatio->decimals()).toDouble();
}

// Tells the user when a field cannot show what is stored. With a stored speed of 300 and a range
// ending at 60, the field shows 60 and the note gets 300. When showsNoEntry holds, all three notes
// are switched off.
void OvikToolAccessoriesWidget::updateStoredNotes()
{
    const OvikTool& tool = *m_pTool;
    const bool bEntry = !showsNoEntry();
    const double fRatio = tool.Tool_accessory_gear_ratio;
    m_pGearRatioNote->setStored(bEntry && !(ui->spBxGearRatio->value() == fRatio), QString::number(fRatio));
    m_pReindexSpeedNote->setStored(bEntry && quint32(ui->spBxReindexSpeed->value()) !=
                                                 tool.Tool_accessory_reindex_speed,
                                   QString::number(tool.Tool_accessory_reindex_speed));
    m_pReindexPowerNote->setStored(bEntry && quint32(ui->hSldReindexPower->value()) !=
                                                 tool.Tool_accessory_reindex_power,
                                   QString::number(tool.Tool_accessory_reindex_power));
}

OvikToolAccessoriesWidget::ShownFields OvikToolAccessoriesWidget::shownFields() const
{
    ShownFields shown;
    shown.fGearRatio = ui->spBxGearRatio->value();
    shown.iReindexSpeed = ui->spBxReindexSpeed->value();
    shown.iReindexPower = ui->hSldReindexPower->value();
    shown.bInverter = ui->chBxInverter->isChecked();
    shown.bTriggerGuardEnabled = ui->chBxEnabledTriggerGuard->isChecked();
    return shown;
}

// Stores a field only if it differs from m_shown or the user entered it, unless bAll is set. With
// a stored speed of 300 shown as 60, ticking the inverter leaves 300 in place, but entering 60
// replaces it. The slider and the boxes have no entered mark, so for them only a difference
// counts.
void OvikToolAccessoriesWidget::takeShown(bool bAll)
{
    const ShownFields now = shownFields();
    takeIfChanged(now.fGearRatio, m_shown.fGearRatio, m_pTool->Tool_accessory_gear_ratio,
                  bAll || ui->spBxGearRatio->isEntered());
    takeIfChanged(now.iReindexSpeed, m_shown.iReindexSpeed, m_pTool->Tool_accessory_reindex_speed,
                  bAll || ui->spBxReindexSpeed->isEntered());
    takeIfChanged(now.iReindexPower, m_shown.iReindexPower, m_pTool->Tool_accessory_reindex_power, bAll);
    takeIfChanged(now.bInverter, m_shown.bInverter, m_pTool->Tool_accessory_inverter, bAll);
    // The same rule written out, because the stored flag is the inverse of the box.
    if (bAll || now.bTriggerGuardEnabled != m_shown.bTriggerGuardEnabled)
    {
        m_pTool->Tool_accessory_disabled_trigger_guard = !now.bTriggerGuardEnabled;
    }
    // Replaced only after every comparison above has used the old values.
    m_shown = now;
    updateStoredNotes();
    updateHiddenValuesNote();
}

void OvikToolAccessoriesWidget::saveConfiguration()
{
    if (m_bLoading)
    {
        return;
    }
    // Checked on each save and not just when the page opens, since the right can be withdrawn
    // while the page is in use.
    if (!accessRightHeld())
    {
        qWarning() << shortFuncInfo(Q_FUNC_INFO) << "function right"
                   << OvikToolMaintenanceWidget::toolAccessoryRight() << "locked, nothing saved";
        return;
    }
    takeShown(false);

    // One user change reaches this slot through several signals; only the first
    // of them changes the document and becomes a command.
    const AccessoryState state = currentState();
    if (state == m_lastState)
    {
        return;
    }
    // Set before the announcement, so that a save triggered by it finds no difference and stops.
    m_lastState = state;
    announceChange();
}

// Only logs; enabling follows the separate rights signal handled below.
void OvikToolAccessoriesWidget::updateAccessLevel(int, QString sAccessLevel)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << " : sAccessLevel =" << sAccessLevel;
}

void OvikToolAccessoriesWidget::onAccessLevelRightsChange()
{
    // The comparison pads a shorter version with zeros; a version of another
    // number of fields than the minimum is refused before it.
    const QString& sVersion = m_pTool->Tool_firmware_version;
    const bool bSameFields =
        !sVersion.isEmpty() && sVersion.split('.').size() == QString(MINIMUM_FIRMWARE).split('.').size();
    // The test below accepts only 0 and 1, so -1 marks an empty version or one with another number
    // of fields as refused.
    const int iCompare = bSameFields ? Utils::compareVersion(MINIMUM_FIRMWARE, sVersion) : -1;
    const bool bFirmware = iCompare == 0 || iCompare == 1;
    const bool bRight = accessRightHeld();
    qDebug() << shortFuncInfo(Q_FUNC_INFO)
             << ": bToolAccessoryMinimumAccessLevel =" << (bRight ? "true" : "false");
    qDebug() << shortFuncInfo(Q_FUNC_INFO)
             << ": bToolAccessoryMinimumToolFirmwareVersion =" << (bFirmware ? "true" : "false");
    // Disabling the group disables everything in it, while Qt remembers each field's own state;
    // enabling it again brings back what updateEnabling had set. The warnings ask whether the
    // group is enabled, so they are updated after it.
    ui->gbxToolAccessory->setEnabled(bFirmware && bRight);
    updateToolAccessoryWarningMessage();
}

// Calls the slots directly, as a rights change toggles no box. Both also try to save, which
// announces nothing as long as the tool's values equal m_lastState.
void OvikToolAccessoriesWidget::updateToolAccessoryWarningMessage()
{
    onToolAccessoryInverter(ui->chBxInverter->isChecked());
    onToolAccessoryDisabledTriggerGuard(ui->chBxEnabledTriggerGuard->isChecked());
}

void OvikToolAccessoriesWidget::onToolAccessoryInverter(bool bInverter)
{
    // Hidden first, so that each case not matched below, such as a disabled group or no accessory,
    // ends without a warning.
    ui->lblInverterWarning->hide();
    if (ui->gbxToolAccessory->isEnabled() && !ui->rBtnNone->isChecked() && bInverter)
    {
        ui->lblInverterWarning->setText(tr("DCT_MOT_TUBENUT_CROWFOOT_INVERTER_WARNING"));
        ui->lblInverterWarning->show();
    }
    saveConfiguration();
}

// The argument is the state of the box, where true means the guard is enabled; the warning
// therefore appears when the box is not ticked.
void OvikToolAccessoriesWidget::onToolAccessoryDisabledTriggerGuard(bool bTriggerGuardEnable)
{
    ui->lblTriggerGuardWarning->hide();
    if (ui->gbxToolAccessory->isEnabled() && !ui->rBtnNone->isChecked() && !bTriggerGuardEnable)
    {
        ui->lblTriggerGuardWarning->setText(tr("DCT_MOT_TUBENUT_CROWFOOT_TRIGGER_GUARD_WARNING"));
        ui->lblTriggerGuardWarning->show();
    }
    saveConfiguration();
}

void OvikToolAccessoriesWidget::onAccGearRatio(double fAccGearRatio)
{
    if (m_bLoading)
    {
        return;
    }
    // Stored before updateRanges, because the speed limits it asks the tool for follow the stored
    // ratio.
    m_pTool->Tool_accessory_gear_ratio = fAccGearRatio;
    updateRanges();
    // The reindex speed's range follows the ratio: the field shows the stored speed in
    // the new range, as a display of the row does, and the speed stays stored as it is.
    ui->spBxReindexSpeed->setValue(int(m_pTool->Tool_accessory_reindex_speed));
    ui->spBxReindexSpeed->initOldValue();
    // Without this, a speed clamped by the new range would look like an edit in takeShown. If 50
    // is stored and the range now ends at 40, the field shows 40 and the tool keeps 50.
    m_shown.iReindexSpeed = ui->spBxReindexSpeed->value();
    saveConfiguration();
}

void OvikToolAccessoriesWidget::onToolAccessoryType(bool)
{
    if (m_bLoading)
    {
        return;
    }
    OvikTool::Enum_ToolAccessory type;
    if (ui->rBtnNone->isChecked())
    {
        type = OvikTool::ACCESSORY_NONE;
    }
    else if (ui->rBtnCrowfoot->isChecked())
    {
        type = OvikTool::ACCESSORY_CLOSED_CROWFOOT;
    }
    else if (ui->rBtnTubenut->isChecked())
    {
        type = OvikTool::ACCESSORY_OPEN_CROWFOOT;
    }
    else
    {
        return;
    }
    // Called for the button going off and for the one coming on: the second call
    // finds the document at the new type already.
    if (type == m_pTool->Tool_accessory_type)
    {
        return;
    }
    // With no accessory the field's range was widened to the stored ratio, which may thus lie
    // outside the limits that apply from now on: 30 with an upper limit of 16.67 is stored as
    // 16.67 before the conversion uses it.
    if (m_pTool->Tool_accessory_type == OvikTool::ACCESSORY_NONE && type != OvikTool::ACCESSORY_NONE)
    {
        // The speeds are divided by the ratio the field shows, which the save below
        // stores: going back to no accessory multiplies them by the same ratio.
        m_pTool->Tool_accessory_gear_ratio = shownGearRatio(m_pTool->Tool_accessory_gear_ratio);
    }
    m_pTool->changeToolAccessoryType(type);
    // Kept aside because displayConfiguration overwrites m_lastState; without it the save would
    // see no change and the new type would never be announced.
    const AccessoryState before = m_lastState;
    displayConfiguration();
    // The display took the converted document as its reference; the save compares
    // with the document as it was before the change. The type's new ranges may show
    // other values than its defaults or the stored ones: the document takes what the
    // page shows.
    m_lastState = before;
    if (accessRightHeld())
    {
        // All fields are taken, since the display has just refreshed m_shown and a comparison
        // would find no edit. If the converted tool holds a speed of 200 and the open type ends at
        // 60, the tool now takes the 60.
        takeShown(true);
    }
    saveConfiguration();
}

void OvikToolAccessoriesWidget::onRadioButtonToggled(bool bChecked)
{
    // Reacts only to the button coming on, so a switch leads to one save here instead of two.
    if (!m_bLoading && bChecked)
    {
        saveConfiguration();
    }
}

void OvikToolAccessoriesWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
    {
        // Runs first because it resets the form's texts; the joined inverter text and the note are
        // then built again in the new language.
        ui->retranslateUi(this);
        retranslateInverterText();
        updateHiddenValuesNote();
        return;
    }
    QWidget::changeEvent(event);
}
