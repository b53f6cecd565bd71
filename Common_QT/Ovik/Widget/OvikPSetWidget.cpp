#include "OvikPSetWidget.h"

#include "ComboBoxUtils.h"
#include "OvikPSetWidgetForm.h"
#include "OvikTool.h"
#include "OvikToolHost.h"
#include "OvikUtils.h"
#include "ShortFuncInfo.h"
#include "StoredValueNote.h"
#include "ToolSettings.h"
#include "ToolSettingsCache.h"
#include "ToolTypeLoader.h"
#include "myLineEdit.h"
#include "myRadioButton.h"
#include "mySpinBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QtDebug>

namespace
{
const char* const kKztMarker = "KZT";
const char* const kTk29 = "TK29";
const int kWorkingModeRunReverseOnly = 2;

bool commandLineDevMode()
{
    const QStringList args = QCoreApplication::arguments();
    for (const QString& arg : args)
    {
        if (arg.compare(QLatin1String("-dev"), Qt::CaseInsensitive) == 0)
        {
            return true;
        }
    }
    return false;
}

OvikPSetWidget::DevModeReader& devModeReader()
{
    static OvikPSetWidget::DevModeReader s_reader;
    return s_reader;
}

OvikPSetWidget::RehitPreventionReader& rehitReader()
{
    static OvikPSetWidget::RehitPreventionReader s_reader;
    return s_reader;
}
} // namespace

OvikPSetWidget::OvikPSetWidget(OvikTool* pTool, QWidget* parent)
    : OvikConfigPage(pTool, parent), ui(new Ui::OvikPSetWidget)
{
    ui->setupUi(this);
    m_bLoading = true;

    if (!devMode())
    {
        ui->lblTurnFinalSpeed->hide();
        ui->myLedtNbTurnsFinalSpeed->hide();
    }

    connect(ui->mylEdt_TighteningSpeed_2, &myLineEdit::sg_newValueEntered, this,
            &OvikPSetWidget::onSecondSpeedEntered);
    QObject* pMainWindow = mainWindow();
    connectLineEdits(pMainWindow);
    connectSpinBoxInfo(pMainWindow);
    if (pMainWindow != nullptr)
    {
        connect(this, SIGNAL(sg_DisplayInfoError(QString, int)), pMainWindow,
                SIGNAL(sg_DisplayInfoError(QString, int)));
        connect(this, SIGNAL(sg_DisplayInfoMsg(QString, int)), pMainWindow,
                SIGNAL(sg_DisplayInfo(QString, int)));
    }

    for (myRadioButton* button : findChildren<myRadioButton*>())
    {
        connect(button, SIGNAL(toggled(bool)), this, SLOT(onRadioButtonToggled(bool)));
    }

    m_posLblTighteningSpeed2 = ui->lbl_TighteningSpeed_2->pos();
    m_posLedtTighteningSpeed2 = ui->mylEdt_TighteningSpeed_2->pos();
    m_posLedtTighteningSpeed2Pc = ui->mylEdt_TighteningSpeed_2_Pc->pos();
    m_posLblPreTighteningNbTurns = ui->lbl_PreTightening_NbTurns->pos();
    m_posLedtPretighteningNbTurns = ui->myLedt_Pretightening_NbTurns->pos();

    ui->cBxMotorControlSpeedControl->clear();
    for (int iData = 0; iData < 3; ++iData)
    {
        addSpeedControlEntry(iData);
    }
    const int iSpeeds = m_pTool != nullptr ? static_cast<int>(m_pTool->Number_speed_enable) : 1;
    updateSpeedControl(iSpeeds - 1);

    connect(ui->cBxMotorControlSpeedControl, SIGNAL(currentIndexChanged(int)), this,
            SLOT(updateSpeedControl(int)));
    connect(ui->rbtnLooseningAtEndOn, SIGNAL(toggled(bool)), this, SLOT(enableLooseningAtEnd(bool)));
    connectAppendUndo();

    ui->myLedt_Pretightening_NbTurns->setIntRange(0, 255);
    ui->myLedtNbTurns_Tightening_Speed->setIntRange(0, 255);
    ui->myLedtNbTurnsFinalSpeed->setIntRange(0, 255);
    ui->spBxTurnAtEnd->setRange(45, 65535);
    ui->spBxTurnAtEnd->setSingleStep(45);
    // The angle is taken when the user finishes an entry, not at each keystroke: a
    // rounding there would rewrite the digits being typed.
    ui->spBxTurnAtEnd->setKeyboardTracking(false);
    connect(ui->spBxTurnAtEnd, &mySpinBox::sg_valueEntered, this,
            &OvikPSetWidget::onAngleLooseningAtEndChange);

    for (myLineEdit* speed :
         {ui->mylEdt_TighteningSpeed_1, ui->mylEdt_TighteningSpeed_2, ui->mylEdt_TighteningSpeed_3})
    {
        connect(speed, SIGNAL(textChanged(QString)), this, SLOT(updateSpeedControlCharge()));
    }
    updateSpeedControlCharge();
    updateMinimumContentsLength();

    if (m_pTool != nullptr)
    {
        connect(m_pTool, SIGNAL(sg_toolStateChange(bool)), this, SIGNAL(sg_toolStateChange(bool)));
    }

    ui->myLedtNbTurnsCrossThreadPrevention->setIntRange(1, 99);
    connect(ui->myLedtNbTurnsCrossThreadPrevention, SIGNAL(textChanged(QString)), this,
            SLOT(onNbTurnsCrossThreadPreventionChange(QString)));
    connect(ui->rBtnCrossThreadPreventionOn, SIGNAL(toggled(bool)), this,
            SLOT(enableNbTurnsCrossThreadPrevention(bool)));

    m_pTurnAtEndNote = new StoredValueNote(ui->spBxTurnAtEnd);
    // The speed fields have no room beside them: the note sits under the profile picture
    // and names its field.
    m_pSecondSpeedNote = new StoredValueNote(ui->mylEdt_TighteningSpeed_2);
    m_pSecondSpeedNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pSecondSpeedNote->setGeometry(0, 178, 355, 70);

    m_bLoading = false;
}

OvikPSetWidget::~OvikPSetWidget()
{
    detachChildren();
    delete ui;
}

void OvikPSetWidget::setDevModeReader(DevModeReader reader)
{
    devModeReader() = std::move(reader);
}

void OvikPSetWidget::setRehitPreventionReader(RehitPreventionReader reader)
{
    rehitReader() = std::move(reader);
}

bool OvikPSetWidget::devMode()
{
    return devModeReader() ? devModeReader()() : commandLineDevMode();
}

int OvikPSetWidget::rehitPreventionMs()
{
    return rehitReader() ? rehitReader()() : 0;
}

QString OvikPSetWidget::speedControlText(int iData)
{
    switch (iData)
    {
    case 0:
        return tr("DCT_MOT_1_SPEED");
    case 1:
        return tr("DCT_MOT_2_SPEEDS");
    default:
        return tr("DCT_MOT_OVIK_3_SPEEDS");
    }
}

void OvikPSetWidget::addSpeedControlEntry(int iData)
{
    ui->cBxMotorControlSpeedControl->addItem(QIcon(), speedControlText(iData), iData);
}

void OvikPSetWidget::insertSpeedControlEntry(int iIndex, int iData)
{
    ui->cBxMotorControlSpeedControl->insertItem(iIndex, QIcon(), speedControlText(iData), iData);
}

void OvikPSetWidget::updateMinimumContentsLength()
{
    int iLongest = 0;
    for (int iData = 0; iData < 3; ++iData)
    {
        iLongest = qMax(iLongest, speedControlText(iData).length());
    }
    ui->cBxMotorControlSpeedControl->setMinimumContentsLength(iLongest);
}

void OvikPSetWidget::enableLooseningAtEnd(bool bEnable)
{
    const bool bOn = bEnable && !m_bKztModel;
    ui->spBxTurnAtEnd->setEnabled(bOn);
    ui->lblTurnLooseningEndTightening->setEnabled(bOn);
}

void OvikPSetWidget::updateSpeedControl(int iIndex)
{
    QComboBox* combo = ui->cBxMotorControlSpeedControl;
    const int iEnum = (iIndex >= 0 && iIndex < combo->count()) ? combo->itemData(iIndex).toInt() : 0;
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << " : iIndex =" << iIndex << " iEnum:" << iEnum;
    if (iEnum < 0 || iEnum > 2)
    {
        return;
    }

    ui->stackedWidgetMotorControl->setCurrentIndex(iEnum);

    const bool bSecond = iEnum >= 1;
    const bool bThird = iEnum == 2;
    for (QWidget* w : {static_cast<QWidget*>(ui->lbl_TighteningSpeed_1),
                       static_cast<QWidget*>(ui->mylEdt_TighteningSpeed_1),
                       static_cast<QWidget*>(ui->mylEdt_TighteningSpeed_1_Pc)})
    {
        w->setVisible(true);
    }
    for (QWidget* w : {static_cast<QWidget*>(ui->lbl_TighteningSpeed_2),
                       static_cast<QWidget*>(ui->mylEdt_TighteningSpeed_2),
                       static_cast<QWidget*>(ui->mylEdt_TighteningSpeed_2_Pc),
                       static_cast<QWidget*>(ui->lbl_PreTightening_NbTurns),
                       static_cast<QWidget*>(ui->myLedt_Pretightening_NbTurns)})
    {
        w->setVisible(bSecond);
    }
    for (QWidget* w : {static_cast<QWidget*>(ui->lbl_TighteningSpeed_3),
                       static_cast<QWidget*>(ui->mylEdt_TighteningSpeed_3),
                       static_cast<QWidget*>(ui->mylEdt_TighteningSpeed_3_Pc),
                       static_cast<QWidget*>(ui->lblTurn_Tightening_Speed),
                       static_cast<QWidget*>(ui->myLedtNbTurns_Tightening_Speed)})
    {
        w->setVisible(bThird);
    }

    switch (iEnum)
    {
    case 0:
        ui->lbl_TighteningSpeed_1->setText(tr("DCT_MOT_SPEED"));
        break;
    case 1:
        ui->lbl_TighteningSpeed_1->setText(tr("DCT_MOT_RUNDOWN_SPEED"));
        ui->lbl_TighteningSpeed_2->setText(tr("DCT_MOT_DOWNSHIFT_SPEED"));
        ui->lbl_TighteningSpeed_2->move(ui->lbl_TighteningSpeed_3->pos());
        ui->mylEdt_TighteningSpeed_2->move(ui->mylEdt_TighteningSpeed_3->pos());
        ui->mylEdt_TighteningSpeed_2_Pc->move(ui->mylEdt_TighteningSpeed_3_Pc->pos());
        ui->lbl_PreTightening_NbTurns->setText(tr("DCT_MOT_NB_TURNS"));
        ui->lbl_PreTightening_NbTurns->move(ui->lblTurn_Tightening_Speed->pos());
        ui->myLedt_Pretightening_NbTurns->move(ui->myLedtNbTurns_Tightening_Speed->pos());
        break;
    default:
        ui->lbl_TighteningSpeed_1->setText(tr("DCT_MOT_START_UP_SPEED"));
        ui->lbl_TighteningSpeed_2->setText(tr("DCT_MOT_RUNDOWN_SPEED"));
        ui->lbl_TighteningSpeed_2->move(m_posLblTighteningSpeed2);
        ui->mylEdt_TighteningSpeed_2->move(m_posLedtTighteningSpeed2);
        ui->mylEdt_TighteningSpeed_2_Pc->move(m_posLedtTighteningSpeed2Pc);
        ui->lbl_TighteningSpeed_3->setText(tr("DCT_MOT_DOWNSHIFT_SPEED"));
        ui->lbl_PreTightening_NbTurns->setText(tr("DCT_MOT_START_UP_NB_TURNS"));
        ui->lbl_PreTightening_NbTurns->move(m_posLblPreTighteningNbTurns);
        ui->myLedt_Pretightening_NbTurns->move(m_posLedtPretighteningNbTurns);
        ui->lblTurn_Tightening_Speed->setText(tr("DCT_MOT_RUNDOWN_NB_TURNS"));
        break;
    }
    saveConfiguration();
}

void OvikPSetWidget::updateSpeedControlCharge()
{
    const int iMaxSpeed = ui->myLedtToolMaxSpeed->text().toInt();
    const QList<QPair<myLineEdit*, myLineEdit*>> rows{
        {ui->mylEdt_TighteningSpeed_1, ui->mylEdt_TighteningSpeed_1_Pc},
        {ui->mylEdt_TighteningSpeed_2, ui->mylEdt_TighteningSpeed_2_Pc},
        {ui->mylEdt_TighteningSpeed_3, ui->mylEdt_TighteningSpeed_3_Pc}};
    for (const auto& row : rows)
    {
        // No percentage of a maximum of 0: that would divide by zero.
        if (row.first->hasAcceptableInput() && iMaxSpeed > 0)
        {
            const double dPercent = row.first->text().toInt() / static_cast<double>(iMaxSpeed) * 100.0;
            row.second->setText(QString::number(dPercent, 'f', 0) + QStringLiteral(" %"));
        }
        else
        {
            row.second->setText(QStringLiteral("__ %"));
        }
    }
}

void OvikPSetWidget::initMinAndMax()
{
    if (m_pTool == nullptr || m_pTool->Tool_type.isEmpty())
    {
        return;
    }
    enableLooseningAtEnd(ui->rbtnLooseningAtEndOn->isChecked());
    m_bKztModel = m_pTool->Tool_type.contains(QLatin1String(kKztMarker), Qt::CaseSensitive);

    const bool bEnabled = !m_bKztModel;
    for (QWidget* w :
         {static_cast<QWidget*>(ui->mylEdt_TighteningSpeed_2),
          static_cast<QWidget*>(ui->lbl_TighteningSpeed_2), static_cast<QWidget*>(ui->lblUseSecondSpeed),
          static_cast<QWidget*>(ui->rbtnLooseningAtEndOff), static_cast<QWidget*>(ui->rbtnLooseningAtEndOn),
          static_cast<QWidget*>(ui->lblLooseningEndTightening)})
    {
        w->setEnabled(bEnabled);
    }

    // Rebuilding the list passes through entries the tool does not have; only the final
    // choice may reach the document.
    const bool bWasLoading = m_bLoading;
    m_bLoading = true;
    QComboBox* combo = ui->cBxMotorControlSpeedControl;
    const int iRemembered = combo->currentIndex();
    // A count shown as read stays shown as read: the list is rebuilt without its item.
    const int iAsRead = iRemembered >= 0 && ComboBoxUtils::isStoredValueItem(combo, iRemembered)
                            ? combo->itemData(iRemembered).toInt()
                            : -1;
    combo->clear();
    addSpeedControlEntry(0);
    if (!m_bKztModel)
    {
        addSpeedControlEntry(1);
        if (OvikUtils::isWifiSupported(*m_pTool))
        {
            addSpeedControlEntry(2);
        }
    }
    if (iAsRead >= 0 && combo->findData(iAsRead) < 0)
    {
        ComboBoxUtils::selectStoredValue(combo, iAsRead, speedControlText(iAsRead));
    }
    else
    {
        combo->setCurrentIndex(m_bKztModel ? 0 : iRemembered);
    }
    m_bLoading = bWasLoading;
    if (!m_bLoading)
    {
        updateSpeedControl(combo->currentIndex());
    }

    double dMin = 0.0;
    double dMax = 0.0;
    m_pTool->getMinMaxSpeed(dMin, dMax);
    const int iMin = static_cast<int>(dMin);
    const int iMax = static_cast<int>(dMax);
    ui->mylEdt_TighteningSpeed_1->setIntRange(iMin, iMax);
    const int iMaxOther =
        OvikUtils::hasReducedSpeed(m_pTool->Tool_type) ? static_cast<int>(dMax * 0.5) : iMax;
    ui->mylEdt_TighteningSpeed_2->setIntRange(iMin, iMaxOther);
    ui->mylEdt_TighteningSpeed_3->setIntRange(iMin, iMaxOther);

    updateSpeedControlCharge();
}

void OvikPSetWidget::displayConfiguration()
{
    if (m_pTool == nullptr)
    {
        reportAssert("m_pTool", __FILE__, __LINE__);
        return;
    }
    LoadingScope loading(this);

    ToolSpeed speeds;
    if (!m_pTool->Tool_type.isEmpty())
    {
        m_pTool->getToolSpeed(speeds, false);
    }
    ui->myLedtToolMaxSpeed->setTextAndUpdateBackground(QString::number(speeds.maxSpeed, 'f', 0));
    ui->mylEdt_TighteningSpeed_1->setTextAndUpdateBackground(QString::number(speeds.firstSpeed, 'f', 0));
    // With an accessory the second speed the Write sends, brought into its range.
    ui->mylEdt_TighteningSpeed_2->setTextAndUpdateBackground(QString::number(
        m_pTool->speedsBroughtIntoRange() ? m_pTool->secondSpeedWritten() : speeds.secondSpeed, 'f', 0));
    ui->mylEdt_TighteningSpeed_3->setTextAndUpdateBackground(QString::number(speeds.thirdSpeed, 'f', 0));
    ui->myLedt_Pretightening_NbTurns->setTextAndUpdateBackground(QString::number(m_pTool->First_turn_count));
    ui->myLedtNbTurns_Tightening_Speed->setTextAndUpdateBackground(
        QString::number(m_pTool->Second_turn_count));
    ui->myLedtNbTurnsFinalSpeed->setTextAndUpdateBackground(QString::number(m_pTool->Third_turn_count));

    myRadioButton::setCheckedPair(ui->rbtnRampUpOn, ui->rbtnRampUpOff, m_pTool->Acceleration_rampup_enable);
    myRadioButton::setCheckedPair(ui->rbtnRehitPreventionOn, ui->rbtnRehitPreventionOff,
                                  m_pTool->Rehit_prevent_enable);
    myRadioButton::setCheckedPair(ui->rbtnLooseningAtEndOn, ui->rbtnLooseningAtEndOff,
                                  m_pTool->Loosening_at_end_enable);
    ui->spBxTurnAtEnd->setValue(
        static_cast<int>(qMin<quint32>(m_pTool->Loosening_end_tightening_value, 65535u)));

    const bool bTk29 = m_pTool->Tool_platform_revision == QLatin1String(kTk29);
    for (QWidget* w : {static_cast<QWidget*>(ui->lblCrossThreadPrevention),
                       static_cast<QWidget*>(ui->rBtnCrossThreadPreventionOn),
                       static_cast<QWidget*>(ui->rBtnCrossThreadPreventionOff),
                       static_cast<QWidget*>(ui->lblNbTurnsCrossThreadPrevention),
                       static_cast<QWidget*>(ui->myLedtNbTurnsCrossThreadPrevention),
                       static_cast<QWidget*>(ui->rBtnResultOnlyAfterClutchOn)})
    {
        w->setVisible(!bTk29);
    }

    myRadioButton::setCheckedPair(ui->rBtnCrossThreadPreventionOn, ui->rBtnCrossThreadPreventionOff,
                                  m_pTool->Cross_thread_prevention_enable);
    ui->myLedtNbTurnsCrossThreadPrevention->setTextAndUpdateBackground(
        QString::number(m_pTool->Nb_turns_cross_thread_prevention_value));
    enableNbTurnsCrossThreadPrevention(ui->rBtnCrossThreadPreventionOn->isChecked());
    myRadioButton::setCheckedPair(ui->rBtnResultOnlyAfterClutchOn, ui->rBtnResultOnlyAfterClutchOff,
                                  m_pTool->Tool_result_only_after_clutch);

    initLineEditOldValues();
    for (myRadioButton* button : findChildren<myRadioButton*>())
    {
        button->initOldValue();
    }
    ui->spBxTurnAtEnd->initOldValue();

    initMinAndMax();
    enableLooseningAtEnd(ui->rbtnLooseningAtEndOn->isChecked());

    QComboBox* combo = ui->cBxMotorControlSpeedControl;
    const quint32 uiSpeeds = m_pTool->Number_speed_enable;
    if (!m_bKztModel)
    {
        const bool bWifi = OvikUtils::isWifiSupported(*m_pTool);
        ComboBoxUtils::dropStoredValue(combo);
        const int iThird = combo->findData(2);
        if (bWifi && iThird < 0)
        {
            insertSpeedControlEntry(2, 2);
        }
        else if (!bWifi && iThird >= 0)
        {
            combo->removeItem(iThird);
        }
    }
    if (uiSpeeds >= 1 && uiSpeeds <= 3)
    {
        // A count the list does not offer (three speeds without Wi-Fi, two or three on a
        // one-speed model) is the tool's: shown as read, with its fields, and kept until
        // the user picks another.
        const int iData = static_cast<int>(uiSpeeds) - 1;
        ComboBoxUtils::selectStoredValue(combo, iData, speedControlText(iData));
    }
    else
    {
        qDebug() << "void OvikPSetWidget::displayConfiguration()"
                 << "number of speed is not managed" << uiSpeeds;
    }

    ui->gbxStrategies->setEnabled(m_pTool->Working_mode != kWorkingModeRunReverseOnly);
    onUpdateControlAccessory(m_pTool->Tool_accessory_type != OvikTool::ACCESSORY_NONE);
    m_shown = shownFields();
    updateStoredNotes();
}

void OvikPSetWidget::updateStoredNotes()
{
    const quint32 uiAngle = m_pTool->Loosening_end_tightening_value;
    const bool bEntry = !showsNoEntry();
    m_pTurnAtEndNote->setStored(bEntry && quint32(ui->spBxTurnAtEnd->value()) != uiAngle,
                                QString::number(uiAngle));
    const bool bSecondReplaced = bEntry && m_pTool->speedsBroughtIntoRange() &&
                                 m_pTool->secondSpeedWritten() != m_pTool->Second_speed_value;
    const QString sRpm = QLatin1Char(' ') + QCoreApplication::translate("QObject", "DCT_MOT_RPM");
    m_pSecondSpeedNote->setReplaced(
        bSecondReplaced,
        m_pTool->secondSpeedLabel() + QLatin1Char(' ') +
            QString::number(m_pTool->Second_speed_value, 'f', 0) + sRpm,
        m_pTool->accessoryWriteSends(QString::number(m_pTool->secondSpeedWritten(), 'f', 0) + sRpm));
}

OvikPSetWidget::ShownFields OvikPSetWidget::shownFields() const
{
    ShownFields shown;
    shown.bRampUp = ui->rbtnRampUpOn->isChecked();
    const myLineEdit* const speeds[] = {ui->mylEdt_TighteningSpeed_1, ui->mylEdt_TighteningSpeed_2,
                                        ui->mylEdt_TighteningSpeed_3};
    const myLineEdit* const turns[] = {ui->myLedt_Pretightening_NbTurns, ui->myLedtNbTurns_Tightening_Speed,
                                       ui->myLedtNbTurnsFinalSpeed};
    for (int i = 0; i < 3; ++i)
    {
        shown.asSpeeds[i] = speeds[i]->text();
        shown.asTurns[i] = turns[i]->text();
    }
    const QComboBox* combo = ui->cBxMotorControlSpeedControl;
    shown.iSpeedControl = combo->currentIndex() >= 0 ? combo->currentData().toInt() : -1;
    shown.iTurnAtEnd = ui->spBxTurnAtEnd->value();
    shown.bRehit = ui->rbtnRehitPreventionOn->isChecked();
    shown.bLooseningAtEnd = ui->rbtnLooseningAtEndOn->isChecked();
    shown.bCrossThread = ui->rBtnCrossThreadPreventionOn->isChecked();
    shown.sCrossThreadTurns = ui->myLedtNbTurnsCrossThreadPrevention->text();
    shown.bResultOnlyAfterClutch = ui->rBtnResultOnlyAfterClutchOn->isChecked();
    return shown;
}

QString OvikPSetWidget::secondsText(double dMilliseconds)
{
    return QString::number(dMilliseconds / 1000.0, 'g', 6);
}

double OvikPSetWidget::accelerationTimeMs() const
{
    OvikToolHost* pHost = OvikToolHost::instance();
    ToolTypeLoader* pLoader = pHost != nullptr ? pHost->getToolTypeLoader() : nullptr;
    if (pLoader == nullptr || m_pTool == nullptr)
    {
        return 0.0;
    }
    const QString sPath = pLoader->getToolFilePath(m_pTool->Tool_type);
    if (sPath.isEmpty() || !QFile::exists(sPath))
    {
        return 0.0;
    }
    return ToolSettingsCache::settingsOf(sPath)->getParam(0).toDouble();
}

void OvikPSetWidget::onRadioButtonToggled(bool bChecked)
{
    if (!bChecked || m_bLoading)
    {
        return;
    }
    QObject* pSender = sender();
    if (pSender == ui->rbtnRehitPreventionOn)
    {
        const double dMs = rehitPreventionMs();
        emit sg_DisplayInfoMsg(tr("DCT_MOT_SECOND_BETWEEN_TWO_TIGHTENINGS").arg(secondsText(dMs)), 2);
    }
    else if (pSender == ui->rbtnRehitPreventionOff)
    {
        emit sg_DisplayInfoMsg(tr("DCT_MOT_NO_TIME_BETWEEN_TWO_TIGHTENINGS"), 2);
    }
    else if (pSender == ui->rbtnRampUpOn)
    {
        emit sg_DisplayInfoMsg(
            tr("DCT_MOT_SECOND_ACCELERATION_RAMP_UP").arg(secondsText(accelerationTimeMs())), 2);
    }
    else if (pSender == ui->rbtnRampUpOff)
    {
        emit sg_DisplayInfoMsg(tr("DCT_MOT_NO_TIME_ACCELERATION_RAMP_UP"), 2);
    }
    saveConfiguration();
}

void OvikPSetWidget::saveConfiguration()
{
    if (m_bLoading || m_pTool == nullptr)
    {
        return;
    }
    auto unsignedOf = [](const QString& sText)
    {
        bool bOk = false;
        const uint value = sText.toUInt(&bOk, 10);
        return bOk ? value : 0u;
    };
    auto doubleOf = [](const QString& sText)
    {
        bool bOk = false;
        const double value = sText.toDouble(&bOk);
        return bOk ? value : 0.0;
    };

    ShownFields now = shownFields();
    const ShownFields& was = m_shown;
    takeIfChanged(now.bRampUp, was.bRampUp, m_pTool->Acceleration_rampup_enable);
    double* const speeds[] = {&m_pTool->First_speed_value, &m_pTool->Second_speed_value,
                              &m_pTool->Third_speed_value};
    quint32* const turns[] = {&m_pTool->First_turn_count, &m_pTool->Second_turn_count,
                              &m_pTool->Third_turn_count};
    myLineEdit* const speedFields[] = {ui->mylEdt_TighteningSpeed_1, ui->mylEdt_TighteningSpeed_2,
                                       ui->mylEdt_TighteningSpeed_3};
    myLineEdit* const turnFields[] = {ui->myLedt_Pretightening_NbTurns, ui->myLedtNbTurns_Tightening_Speed,
                                      ui->myLedtNbTurnsFinalSpeed};
    for (int i = 0; i < 3; ++i)
    {
        if (now.asSpeeds[i] != was.asSpeeds[i] || speedFields[i]->isEntered())
        {
            *speeds[i] = doubleOf(now.asSpeeds[i]);
            bool bNumber = false;
            now.asSpeeds[i].toDouble(&bNumber);
            if (bNumber)
            {
                speedFields[i]->showAsStored(QString::number(*speeds[i], 'f', 0), now.asSpeeds[i]);
            }
        }
        if (now.asTurns[i] != was.asTurns[i] || turnFields[i]->isEntered())
        {
            *turns[i] = unsignedOf(now.asTurns[i]);
            // Shown as stored: "07" is 7.
            const QString sStored = QString::number(*turns[i]);
            if (sStored != now.asTurns[i])
            {
                turnFields[i]->setTextAndUpdateBackground(sStored);
                now.asTurns[i] = sStored;
            }
        }
    }

    // A list without a current entry shows the one-speed layout, which a save stores.
    if (now.iSpeedControl != was.iSpeedControl || now.iSpeedControl < 0)
    {
        quint32 uiSpeeds = 1;
        if (now.iSpeedControl >= 0 && now.iSpeedControl <= 2)
        {
            uiSpeeds = static_cast<quint32>(now.iSpeedControl) + 1;
        }
        else if (now.iSpeedControl >= 0)
        {
            qDebug() << "void OvikPSetWidget::saveConfiguration()"
                     << "iEnum is not mananged" << now.iSpeedControl;
        }
        m_pTool->Number_speed_enable = uiSpeeds;
    }

    takeIfChanged(now.iTurnAtEnd, was.iTurnAtEnd, m_pTool->Loosening_end_tightening_value,
                  ui->spBxTurnAtEnd->isEntered());
    takeIfChanged(now.bRehit, was.bRehit, m_pTool->Rehit_prevent_enable);
    if (now.bLooseningAtEnd != was.bLooseningAtEnd)
    {
        m_pTool->setLooseningAtEndEnable(now.bLooseningAtEnd);
    }
    takeIfChanged(now.bCrossThread, was.bCrossThread, m_pTool->Cross_thread_prevention_enable);
    if (now.sCrossThreadTurns != was.sCrossThreadTurns || ui->myLedtNbTurnsCrossThreadPrevention->isEntered())
    {
        m_pTool->Nb_turns_cross_thread_prevention_value = unsignedOf(now.sCrossThreadTurns);
    }
    takeIfChanged(now.bResultOnlyAfterClutch, was.bResultOnlyAfterClutch,
                  m_pTool->Tool_result_only_after_clutch);
    m_shown = now;
    updateStoredNotes();

    announceChange();
}

void OvikPSetWidget::onAngleLooseningAtEndChange(int iValue)
{
    // A typed angle off the step of 45 is taken at the next step above it, and the hint
    // says so; the field's maximum, off the step, stays.
    const int iNext = ui->spBxTurnAtEnd->nextStep(iValue);
    if (iNext != iValue)
    {
        ui->spBxTurnAtEnd->takeNextStep(iValue, iNext);
    }
    saveConfiguration();
}

void OvikPSetWidget::onRunReverseAngleChange(int iValue)
{
    // The angle of the Tool page, at the next multiple of 45 above it that the field takes.
    if (iValue % 45 != 0)
    {
        ui->spBxTurnAtEnd->setValue(ui->spBxTurnAtEnd->nextStep(iValue));
    }
    saveConfiguration();
}

void OvikPSetWidget::onSecondSpeedEntered()
{
    const bool bWasLoading = m_bLoading;
    m_bLoading = true;
    initMinAndMax();
    m_bLoading = bWasLoading;
}

void OvikPSetWidget::onUpdateControlAccessory(bool bHasToolAcc)
{
    for (QWidget* w :
         {static_cast<QWidget*>(ui->lblLooseningEndTightening),
          static_cast<QWidget*>(ui->rbtnLooseningAtEndOn), static_cast<QWidget*>(ui->rbtnLooseningAtEndOff),
          static_cast<QWidget*>(ui->lblTurnLooseningEndTightening), static_cast<QWidget*>(ui->spBxTurnAtEnd),
          static_cast<QWidget*>(ui->lblLooseningEndTightUnit)})
    {
        w->setVisible(!bHasToolAcc);
    }
}

void OvikPSetWidget::enableNbTurnsCrossThreadPrevention(bool bEnable)
{
    ui->lblNbTurnsCrossThreadPrevention->setEnabled(bEnable);
    ui->myLedtNbTurnsCrossThreadPrevention->setEnabled(bEnable);
}

void OvikPSetWidget::onNbTurnsCrossThreadPreventionChange(QString sValue)
{
    // Only the form of the text: the count is saved once the user finishes the entry
    // (the page's line edit road), not at each keystroke.
    bool bOk = false;
    const int iValue = sValue.toInt(&bOk);
    if (bOk && iValue != 0)
    {
        const QString sPlain = QString::number(iValue);
        if (sPlain != sValue)
        {
            ui->myLedtNbTurnsCrossThreadPrevention->setTextAndUpdateBackground(sPlain);
        }
    }
}

void OvikPSetWidget::changeEvent(QEvent* event)
{
    if (event == nullptr || event->type() != QEvent::LanguageChange)
    {
        return;
    }
    ui->retranslateUi(this);
    QComboBox* combo = ui->cBxMotorControlSpeedControl;
    for (int iData = 0; iData < 3; ++iData)
    {
        const int iIndex = combo->findData(iData);
        if (iIndex >= 0)
        {
            const QString sText = speedControlText(iData);
            combo->setItemText(iIndex, ComboBoxUtils::isStoredValueItem(combo, iIndex)
                                           ? ComboBoxUtils::storedValueText(sText)
                                           : sText);
        }
    }
    updateMinimumContentsLength();
    updateSpeedControl(combo->currentIndex());
}
