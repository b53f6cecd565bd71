#include "OvikToolMaintenanceWidget.h"
#include "ui_OvikToolMaintenanceWidget.h"

#include "FocusedWheel.h"
#include "LocalAccessLevel.h"
#include "OvikTool.h"
#include "OvikUtils.h"
#include "ShortFuncInfo.h"
#include "StoredValueNote.h"
#include "UserEntry.h"
#include "myLineEdit.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QStyle>
#include <QValidator>
#include <QVariantList>
#include <QtDebug>

#include <utility>

namespace
{
// The comment as the tool can hold it: a character outside Latin-1 becomes '?' as it is
// typed or pasted (the page says so).
class CommentValidator : public QValidator
{
public:
    explicit CommentValidator(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int&) const override
    {
        for (QChar& c : input)
        {
            if (c.unicode() > 0xFF)
            {
                c = QLatin1Char('?');
                m_bReplaced = true;
            }
        }
        return Acceptable;
    }
    // Whether a character was replaced since the last call.
    bool takeReplaced() const { return std::exchange(m_bReplaced, false); }

private:
    mutable bool m_bReplaced = false;
};

// A number typed or shown on the page; 0 when the text is not one ("--").
quint32 fieldNumber(const QString& sText)
{
    bool bOk = false;
    const quint32 uiValue = sText.trimmed().toUInt(&bOk, 10);
    return bOk ? uiValue : 0;
}
} // namespace

int OvikToolMaintenanceWidget::s_iToolAccessoryRight = 8;

int OvikToolMaintenanceWidget::toolAccessoryRight()
{
    return s_iToolAccessoryRight;
}

void OvikToolMaintenanceWidget::setToolAccessoryRight(int iRight)
{
    s_iToolAccessoryRight = iRight;
}

OvikToolMaintenanceWidget::OvikToolMaintenanceWidget(OvikTool* pTool, QWidget* parent)
    : OvikConfigPage(pTool, parent), ui(new Ui::OvikToolMaintenanceWidget)
{
    ui->setupUi(this);
    m_bLoading = false;
    m_bAccessEnabled = false;
    createAccessLevel();

    m_bLoading = true;
    ui->myLedtToolSerialNumber->setEnabled(false);
    ui->myLedtToolOkCounter->setEnabled(false);
    ui->myLedtToolCounter->setEnabled(false);
    ui->myLedtToolSubCounter->setEnabled(false);
    ui->dEdtToolResetDate->setEnabled(false);
    ui->dEdtToolCommentDate->setEnabled(false);
    // The dates the page only shows say "none" when nothing is stored.
    for (QDateEdit* pDate : {ui->dEdtToolResetDate, ui->dEdtToolCommentDate})
    {
        pDate->setMinimumDate(kNoDate);
    }
    updateMaintenanceAlertUI(false);

    // Without a main window the failed assertion is reported and the relays are skipped.
    QObject* pMainWindow = mainWindow();
    if (pMainWindow != nullptr)
    {
        connect(this, SIGNAL(sg_DisplayInfoError(QString, int)), pMainWindow,
                SIGNAL(sg_DisplayInfoError(QString, int)));
        connect(this, SIGNAL(sg_DisplayInfo(QString, int)), pMainWindow,
                SIGNAL(sg_DisplayInfo(QString, int)));
        connect(this, SIGNAL(sg_HideInfo()), pMainWindow, SIGNAL(sg_HideInfo()));
    }

    connect(m_pTool, SIGNAL(sg_toolStateChange(bool)), this, SIGNAL(sg_toolStateChange(bool)));
    connectAppendUndo();
    // A load that gives no tool leaves nothing the rights may enable.
    connect(this, &OvikConfigPage::sg_DisplayInfoError, this, [this]() { m_bToolLoaded = false; });

    connect(ui->rbMaintenanceAlertOn, SIGNAL(toggled(bool)), this, SLOT(updateMaintenanceAlertUI(bool)));
    connect(ui->btnResetSubCounter, SIGNAL(clicked()), this, SLOT(resetSubCounter()));
    connect(ui->btnSetAlertTrigger, SIGNAL(clicked()), this, SLOT(setAlertTrigger()));
    connect(ui->btnSetComment, SIGNAL(clicked()), this, SLOT(setComment()));

    connect(ui->cbxNextMaintenanceDate, SIGNAL(toggled(bool)), this, SLOT(alertTriggerButtonEnabled()));
    connect(ui->cbxMaintenanceSubCounter, SIGNAL(toggled(bool)), this, SLOT(alertTriggerButtonEnabled()));
    connect(ui->cbxMaintenanceSubCounter, SIGNAL(toggled(bool)), this, SLOT(toggleSubCounterField(bool)));
    connect(ui->cbxNextMaintenanceDate, SIGNAL(toggled(bool)), this, SLOT(toggleMaintenanceDateField(bool)));

    // The field finishes on every focus out. A changed comment is dated today in the same
    // save, so text and date are one entry; an unchanged one leaves both as stored.
    connect(ui->myLedtToolComment, &myLineEdit::sg_textEditedFinish, this,
            [this](const QString& sComment)
            {
                if (!m_bLoading && sComment != m_shown.sComment)
                {
                    updateCommentInfo(sComment);
                }
                saveConfiguration();
            });
    connect(ui->myLedtToolComment, SIGNAL(sg_DisplayInfo(QString, int)), this,
            SIGNAL(sg_DisplayInfo(QString, int)));
    connect(ui->myLedtToolComment, SIGNAL(sg_HideInfo()), this, SIGNAL(sg_HideInfo()));

    connect(ui->rbMaintenanceAlertOn, SIGNAL(clicked()), this, SLOT(saveConfiguration()));
    connect(ui->rbMaintenanceAlertOff, SIGNAL(clicked()), this, SLOT(saveConfiguration()));
    connect(ui->cbxNextMaintenanceDate, SIGNAL(clicked()), this, SLOT(saveConfiguration()));
    connect(ui->cbxMaintenanceSubCounter, SIGNAL(clicked()), this, SLOT(saveConfiguration()));
    // Made before the save is connected: an entry is told before the save reads it.
    // The tool and the document keep a date's year in two digits, of this century.
    ui->dEdtToolNextMaintenanceDate->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
    m_pNextDateEntry = new UserEntry(ui->dEdtToolNextMaintenanceDate);
    connect(ui->dEdtToolNextMaintenanceDate, SIGNAL(editingFinished()), this, SLOT(saveConfiguration()));

    // The page keeps only accepted values: a refused entry shows the stored one again.
    for (myLineEdit* pEdit : {ui->myLedtToolComment, ui->myLedtToolMaintenanceSubCounter})
    {
        pEdit->setRevertRefused(true);
    }
    connect(ui->myLedtToolMaintenanceSubCounter, SIGNAL(sg_textEditedFinish(QString)), this,
            SLOT(saveConfiguration()));
    connect(ui->myLedtToolMaintenanceSubCounter, SIGNAL(sg_DisplayInfo(QString, int)), this,
            SIGNAL(sg_DisplayInfo(QString, int)));
    connect(ui->myLedtToolMaintenanceSubCounter, SIGNAL(sg_HideInfo()), this, SIGNAL(sg_HideInfo()));

    ui->dEdtToolNextMaintenanceDate->installEventFilter(this);
    for (QDateEdit* pDate : {ui->dEdtToolNextMaintenanceDate, ui->dEdtToolResetDate, ui->dEdtToolCommentDate})
    {
        FocusedWheel::guard(pDate);
    }
    setOwnTexts();
    m_pNextDateNote = new StoredValueNote(ui->dEdtToolNextMaintenanceDate);
    auto* pCommentValidator = new CommentValidator(ui->myLedtToolComment);
    ui->myLedtToolComment->setValidator(pCommentValidator);
    connect(ui->myLedtToolComment, &QLineEdit::textEdited, this,
            [this, pCommentValidator]
            {
                if (pCommentValidator->takeReplaced())
                {
                    emit sg_DisplayInfo(
                        QCoreApplication::translate("QObject", "DCT_MOT_COMMENT_CHARACTER_REPLACED"), 3);
                }
            });
    connect(ui->myLedtToolComment, &QLineEdit::inputRejected, this,
            [this]
            {
                // The form holds the field to the characters the tool holds.
                if (ui->myLedtToolComment->text().size() >= ui->myLedtToolComment->maxLength())
                {
                    emit sg_DisplayInfo(QCoreApplication::translate("QObject", "DCT_MOT_COMMENT_TOO_LONG")
                                            .arg(OvikUtils::COMMENT_TEXT_LENGTH),
                                        3);
                }
            });
    onAccessLevelRightsChange();
    m_bLoading = false;
}

OvikToolMaintenanceWidget::~OvikToolMaintenanceWidget()
{
    detachChildren();
    delete ui;
}

void OvikToolMaintenanceWidget::createAccessLevel()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    LocalAccessLevel* pAccess = LocalAccessLevel::Instance();
    connect(pAccess, SIGNAL(sg_statusBarUpdateText(int, QString)), this,
            SLOT(updateAccessLevel(int, QString)));
    connect(pAccess, SIGNAL(sg_accessLevelRightsChange()), this, SLOT(onAccessLevelRightsChange()));
}

void OvikToolMaintenanceWidget::updateAccessLevel(int, QString sAccessLevel)
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO) << " : sAccessLevel =" << sAccessLevel;
}

void OvikToolMaintenanceWidget::onAccessLevelRightsChange()
{
    qDebug() << shortFuncInfo(Q_FUNC_INFO);
    m_bAccessEnabled = !LocalAccessLevel::Instance()->isFunctionLocked(s_iToolAccessoryRight);
    // A page without a tool stays disabled whatever the rights.
    setEnabled(m_bAccessEnabled && m_bToolLoaded);
}

void OvikToolMaintenanceWidget::enableAfterLoad()
{
    m_bToolLoaded = true;
    setEnabled(m_bAccessEnabled);
}

const QDate OvikToolMaintenanceWidget::kNoDate(1999, 12, 31);

void OvikToolMaintenanceWidget::setDate(QDateEdit* pEdit, QDate date, const QDate& instead)
{
    if (date.isValid() && date.year() <= 1999)
    {
        date = date.addYears(100);
    }
    pEdit->setDate(date.isValid() ? date : instead);
    pEdit->setProperty("empty", !pEdit->date().isValid());
    pEdit->style()->unpolish(pEdit);
    pEdit->style()->polish(pEdit);
}

void OvikToolMaintenanceWidget::showStoredDate(QDateEdit* pEdit, const QDate& date)
{
    // As stored, in the future too; nothing stored is the edit's "none".
    setDate(pEdit, date, kNoDate);
}

QDate OvikToolMaintenanceWidget::storedDateShown(const QDateEdit* pEdit)
{
    return pEdit->date() == kNoDate ? QDate() : pEdit->date();
}

void OvikToolMaintenanceWidget::displayConfiguration()
{
    const LoadingScope loading(this);
    // A reset shows the defaults of no tool.
    if (m_pTool->Tool_identifier.isEmpty())
    {
        m_bToolLoaded = false;
    }

    ui->myLedtToolSerialNumber->setTextAndUpdateBackground(m_pTool->Tool_serial_number);
    ui->myLedtToolOkCounter->setTextAndUpdateBackground(QString::number(m_pTool->Tool_Counter));
    ui->myLedtToolCounter->setTextAndUpdateBackground(QString::number(m_pTool->Tool_Total_Counter));
    const quint32 uiSubCounter = m_pTool->Tool_Counter - m_pTool->Tool_sub_counter;
    ui->myLedtToolSubCounter->setTextAndUpdateBackground(QString::number(uiSubCounter));
    ui->myLedtToolComment->setTextAndUpdateBackground(m_pTool->Tool_comment_text);

    showStoredDate(ui->dEdtToolResetDate, m_pTool->Tool_reset_date);
    showStoredDate(ui->dEdtToolCommentDate, m_pTool->Tool_comment_date);

    if (m_pTool->Tool_maintenance_alert)
    {
        ui->rbMaintenanceAlertOn->setChecked(true);
    }
    else
    {
        ui->rbMaintenanceAlertOff->setChecked(true);
    }

    ui->cbxNextMaintenanceDate->setChecked(m_pTool->Tool_maintenance_next_date_checked);
    // Off without its check box, the field shows the date the tool keeps.
    setDate(ui->dEdtToolNextMaintenanceDate, m_pTool->Tool_maintenance_next_date, QDate::currentDate());

    ui->cbxMaintenanceSubCounter->setChecked(m_pTool->Tool_maintenance_sub_counter_checked);
    ui->myLedtToolMaintenanceSubCounter->setTextAndUpdateBackground(
        QString::number(m_pTool->Tool_maintenance_subcounter));

    updateMaxCycle(m_pTool->Tool_type);

    ui->myLedtToolSerialNumber->initOldValue();
    initLineEditOldValues();
    m_pNextDateEntry->reset();
    setEnabled(m_bAccessEnabled && m_bToolLoaded);

    const bool bWifi = OvikUtils::isWifiSupported(*m_pTool);
    ui->cbxNextMaintenanceDate->setVisible(bWifi);
    ui->dEdtToolNextMaintenanceDate->setVisible(bWifi);
    ui->gbxToolMaintenance->setVisible(bWifi);

    onAccessLevelRightsChange();

    const bool bCommentRows = bWifi && m_pTool->Tool_platform_revision != QLatin1String("TK29");
    const QList<QWidget*> commentRows{
        ui->lblToolSubCounter,   ui->myLedtToolSubCounter, ui->btnResetSubCounter,
        ui->lblToolResetDate,    ui->dEdtToolResetDate,    ui->lblToolComment,
        ui->dEdtToolCommentDate, ui->myLedtToolComment,    ui->btnSetComment};
    for (QWidget* pWidget : commentRows)
    {
        pWidget->setVisible(bCommentRows);
    }
    m_shown = shownFields();
    updateStoredNotes();
}

void OvikToolMaintenanceWidget::updateStoredNotes()
{
    // The edit shows today for no date.
    const QDate next = m_pTool->Tool_maintenance_next_date;
    const bool bNextDate = m_pTool->Tool_maintenance_next_date_checked || next.isValid();
    m_pNextDateNote->setStored(!showsNoEntry() && bNextDate && ui->dEdtToolNextMaintenanceDate->date() != next,
                               next.isValid() ? next.toString(QStringLiteral("dd/MM/yyyy"))
                                              : QStringLiteral("--"));
}

OvikToolMaintenanceWidget::ShownFields OvikToolMaintenanceWidget::shownFields() const
{
    ShownFields shown;
    shown.sSerialNumber = ui->myLedtToolSerialNumber->text();
    shown.resetDate = ui->dEdtToolResetDate->date();
    shown.commentDate = ui->dEdtToolCommentDate->date();
    shown.sComment = ui->myLedtToolComment->text();
    shown.bAlertOn = ui->rbMaintenanceAlertOn->isChecked();
    shown.bNextDateChecked = ui->cbxNextMaintenanceDate->isChecked();
    shown.nextDate = ui->dEdtToolNextMaintenanceDate->date();
    shown.bSubCounterChecked = ui->cbxMaintenanceSubCounter->isChecked();
    shown.sThreshold = ui->myLedtToolMaintenanceSubCounter->text();
    return shown;
}

void OvikToolMaintenanceWidget::saveConfiguration()
{
    if (m_bLoading)
    {
        return;
    }
    if (!actionAllowed(Q_FUNC_INFO))
    {
        return;
    }
    const ShownFields now = shownFields();
    const ShownFields& was = m_shown;
    takeIfChanged(now.sSerialNumber, was.sSerialNumber, m_pTool->Tool_serial_number);
    takeIfChanged(now.resetDate, was.resetDate, m_pTool->Tool_reset_date);
    takeIfChanged(now.commentDate, was.commentDate, m_pTool->Tool_comment_date);
    takeIfChanged(now.sComment, was.sComment, m_pTool->Tool_comment_text);
    takeIfChanged(now.bAlertOn, was.bAlertOn, m_pTool->Tool_maintenance_alert);
    takeIfChanged(now.bNextDateChecked, was.bNextDateChecked, m_pTool->Tool_maintenance_next_date_checked);
    // The edit always holds a date (today for none): a cleared date box leaves the next
    // date that its toggle set, or the stored one.
    if (now.bNextDateChecked)
    {
        takeIfChanged(now.nextDate, was.nextDate, m_pTool->Tool_maintenance_next_date,
                      m_pNextDateEntry->isEntered());
    }
    takeIfChanged(now.bSubCounterChecked, was.bSubCounterChecked,
                  m_pTool->Tool_maintenance_sub_counter_checked);
    if (now.sThreshold != was.sThreshold)
    {
        m_pTool->Tool_maintenance_subcounter = fieldNumber(now.sThreshold);
    }
    m_shown = now;
    updateStoredNotes();
    announceChange();
}

void OvikToolMaintenanceWidget::updateMaintenanceAlertUI(bool bActive)
{
    ui->cbxNextMaintenanceDate->setEnabled(bActive);
    ui->cbxMaintenanceSubCounter->setEnabled(bActive);
    if (bActive)
    {
        // The proposal is for the user switching the alert on; showing a tool changes
        // nothing of it.
        if (!m_bLoading && !m_pTool->Tool_maintenance_next_date.isValid())
        {
            const QDate reset =
                m_pTool->Tool_reset_date.isValid() ? m_pTool->Tool_reset_date : QDate::currentDate();
            m_pTool->Tool_maintenance_next_date = reset.addYears(1);
            setDate(ui->dEdtToolNextMaintenanceDate, m_pTool->Tool_maintenance_next_date,
                    QDate::currentDate());
        }
        ui->dEdtToolNextMaintenanceDate->setEnabled(ui->cbxNextMaintenanceDate->isChecked());
        ui->myLedtToolMaintenanceSubCounter->setEnabled(ui->cbxMaintenanceSubCounter->isChecked());
        ui->btnSetAlertTrigger->setEnabled(ui->cbxNextMaintenanceDate->isChecked() ||
                                           ui->cbxMaintenanceSubCounter->isChecked());
    }
    else
    {
        ui->cbxMaintenanceSubCounter->setChecked(true);
        ui->cbxNextMaintenanceDate->setChecked(false);
        ui->dEdtToolNextMaintenanceDate->setEnabled(false);
        ui->myLedtToolMaintenanceSubCounter->setEnabled(false);
        ui->btnSetAlertTrigger->setEnabled(false);
    }
}

void OvikToolMaintenanceWidget::alertTriggerButtonEnabled()
{
    ui->btnSetAlertTrigger->setEnabled(
        ui->rbMaintenanceAlertOn->isChecked() &&
        (ui->cbxNextMaintenanceDate->isChecked() || ui->cbxMaintenanceSubCounter->isChecked()));
}

void OvikToolMaintenanceWidget::toggleMaintenanceDateField(bool bEnabled)
{
    if (!m_bLoading)
    {
        QDate next;
        if (bEnabled)
        {
            const QDate reset = storedDateShown(ui->dEdtToolResetDate);
            next = (reset.isValid() ? reset : QDate::currentDate()).addYears(1);
        }
        m_pTool->Tool_maintenance_next_date = next;
        setDate(ui->dEdtToolNextMaintenanceDate, next, QDate::currentDate());
    }
    ui->dEdtToolNextMaintenanceDate->setEnabled(bEnabled);
}

void OvikToolMaintenanceWidget::toggleSubCounterField(bool bEnabled)
{
    if (!m_bLoading)
    {
        m_pTool->Tool_maintenance_subcounter = quint32(m_iMaxCycle);
        ui->myLedtToolMaintenanceSubCounter->setTextAndUpdateBackground(QString::number(m_iMaxCycle));
    }
    ui->myLedtToolMaintenanceSubCounter->setEnabled(bEnabled);
}

void OvikToolMaintenanceWidget::updateMaxCycle(QString sToolType)
{
    const int iAtLeast = OvikUtils::isTorqueAtLeast(sToolType, 30);
    if (iAtLeast == -1)
    {
        // A form without an entry has no type: nothing is missing from the mapping.
        if (!sToolType.isEmpty())
        {
            qCritical() << shortFuncInfo(Q_FUNC_INFO) << "Tool type" << sToolType
                        << "not found in OvikUtils' mapping database";
        }
        ui->myLedtToolMaintenanceSubCounter->setValidator(nullptr);
        ui->myLedtToolMaintenanceSubCounter->setTextAndUpdateBackground("--");
        return;
    }
    m_iMaxCycle = iAtLeast == 1 ? MAX_CYCLE_HIGH_TORQUE : MAX_CYCLE_LOW_TORQUE;
    ui->myLedtToolMaintenanceSubCounter->setIntRange(1, m_iMaxCycle);
    m_bSubCounterDescribed = true;
    setOwnTexts();
}

bool OvikToolMaintenanceWidget::actionAllowed(const char* pSignature)
{
    if (LocalAccessLevel::Instance()->isFunctionLocked(s_iToolAccessoryRight))
    {
        qWarning() << shortFuncInfo(pSignature) << "function right" << s_iToolAccessoryRight
                   << "locked, refused";
        return false;
    }
    return true;
}

void OvikToolMaintenanceWidget::resetSubCounter()
{
    if (!actionAllowed(Q_FUNC_INFO))
    {
        return;
    }
    const quint32 uiOkCounter = fieldNumber(ui->myLedtToolOkCounter->text());
    m_pTool->Tool_sub_counter = m_pTool->Tool_Counter;
    m_pTool->Tool_reset_date = QDate::currentDate();
    announceChange();
    emit sg_updatePartial(TRANSFER_RESET_SUB_COUNTER, QVariant(uiOkCounter));
}

void OvikToolMaintenanceWidget::updateCommentInfo(QString sComment)
{
    m_pTool->Tool_comment_text = sComment;
    m_pTool->Tool_comment_date = QDate::currentDate();
    showStoredDate(ui->dEdtToolCommentDate, m_pTool->Tool_comment_date);
}

void OvikToolMaintenanceWidget::setComment()
{
    if (!actionAllowed(Q_FUNC_INFO))
    {
        return;
    }
    // A comment without a date is sent dated today.
    QDate date = storedDateShown(ui->dEdtToolCommentDate);
    if (!date.isValid())
    {
        date = QDate::currentDate();
        showStoredDate(ui->dEdtToolCommentDate, date);
    }
    // The text and the date the page shows, in the bytes of the whole Write.
    const QByteArray comment = OvikUtils::commentAreaBytes(ui->myLedtToolComment->text(), date);
    announceChange();
    emit sg_updatePartial(TRANSFER_COMMENT, QVariant(comment));
}

void OvikToolMaintenanceWidget::setAlertTrigger()
{
    if (!actionAllowed(Q_FUNC_INFO))
    {
        return;
    }
    const QVariantList settings{
        ui->rbMaintenanceAlertOn->isChecked(), ui->cbxNextMaintenanceDate->isChecked(),
        ui->dEdtToolNextMaintenanceDate->date(), ui->cbxMaintenanceSubCounter->isChecked(),
        fieldNumber(ui->myLedtToolMaintenanceSubCounter->text())};
    emit sg_updatePartial(TRANSFER_MAINTENANCE_ALERT, QVariant(settings));
}

bool OvikToolMaintenanceWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->dEdtToolNextMaintenanceDate)
    {
        if (event->type() == QEvent::FocusIn)
        {
            emit sg_DisplayInfo(tr("DCT_MOT_DATE_SUPERIOR_OR_EQUALS_TODAY"), 1);
        }
        else if (event->type() == QEvent::FocusOut)
        {
            emit sg_HideInfo();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OvikToolMaintenanceWidget::changeEvent(QEvent* event)
{
    // Only the language change is handled; the base handling is not wanted here.
    if (event->type() == QEvent::LanguageChange)
    {
        ui->retranslateUi(this);
        // Before the fields hear of the change: one with the focus shows its new description.
        setOwnTexts();
        if (ui->dEdtToolNextMaintenanceDate->hasFocus())
        {
            emit sg_DisplayInfo(tr("DCT_MOT_DATE_SUPERIOR_OR_EQUALS_TODAY"), 1);
        }
    }
}

void OvikToolMaintenanceWidget::setOwnTexts()
{
    for (QDateEdit* pDate : {ui->dEdtToolResetDate, ui->dEdtToolCommentDate})
    {
        pDate->setSpecialValueText(tr("DCT_MOT_NO_DATE_STORED"));
    }
    ui->myLedtToolComment->setDescription(tr("DCT_MOT_COMMENT_ABOUT_TOOL"));
    if (m_bSubCounterDescribed)
    {
        ui->myLedtToolMaintenanceSubCounter->setDescription(
            tr("DCT_MOT_MUST_BE_GREATER_OR_EQUAL_AND_MUST_BE_LESS_OR_EQUAL").arg(1).arg(m_iMaxCycle));
    }
}
