#pragma once

#include "Enum_TransferType.h"
#include "OvikConfigPage.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QWidget>

class OvikTool;
class QDateEdit;
class StoredValueNote;
class UserEntry;

namespace Ui
{
class OvikToolMaintenanceWidget;
}

// The maintenance tab: identity and counters of the tool, sub-counter reset, comment and
// maintenance alert. Edits the frame's document (not owned) and sends three settings to a
// docked tool as partial writes. GUI thread only.
class OvikToolMaintenanceWidget : public OvikConfigPage
{
    Q_OBJECT

public:
    OvikToolMaintenanceWidget(OvikTool* pTool, QWidget* parent = nullptr);
    ~OvikToolMaintenanceWidget() override;

    // The function right that guards this page and the accessory group. The number lives
    // in the custom settings, which sit above this library: the application sets it.
    static int toolAccessoryRight();
    static void setToolAccessoryRight(int iRight);

    // The threshold bounds by maximum torque.
    static const int MAX_CYCLE_HIGH_TORQUE = 250000;
    static const int MAX_CYCLE_LOW_TORQUE = 500000;

    int maxCycle() const { return m_iMaxCycle; }
    bool isAccessEnabled() const { return m_bAccessEnabled; }

public slots:
    void displayConfiguration() override;
    void saveConfiguration() override;
    void updateMaxCycle(QString sToolType);
    void updateAccessLevel(int, QString sAccessLevel);
    void onAccessLevelRightsChange();

private slots:
    void updateMaintenanceAlertUI(bool bActive);
    void resetSubCounter();
    void setAlertTrigger();
    void setComment();
    void alertTriggerButtonEnabled();
    void updateCommentInfo(QString sComment);
    void toggleSubCounterField(bool bEnabled);
    void toggleMaintenanceDateField(bool bEnabled);

signals:
    void sg_HideInfo();
    void sg_DisplayInfo(QString sMsg, int iDisplayInfoType);
    void sg_updatePartial(Enum_TransferType eTransfertType, QVariant value);

protected:
    void changeEvent(QEvent* event) override;
    // Enabled after a load only as far as the right allows.
    void enableAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the fields show, at the last display or save (takeIfChanged); a date edit
    // shows today for none, the threshold "--" for an unknown tool type.
    struct ShownFields
    {
        QString sSerialNumber;
        QDate resetDate;
        QDate commentDate;
        QString sComment;
        bool bAlertOn = false;
        bool bNextDateChecked = false;
        QDate nextDate;
        bool bSubCounterChecked = false;
        QString sThreshold;
    };
    ShownFields shownFields() const;

    void createAccessLevel();
    // The guarding right checked again at the moment of an action; logged when refused.
    bool actionAllowed(const char* pSignature);
    // Shows a date in an edit: two-digit years moved to this century, `instead` for an
    // invalid date.
    static void setDate(QDateEdit* pEdit, QDate date, const QDate& instead);
    // The texts the page gives its fields itself, in the language in use: the "none" of
    // the dates it only shows, the descriptions of the comment and the sub-counter threshold.
    void setOwnTexts();
    // A date the page only shows: as stored, or "none".
    static void showStoredDate(QDateEdit* pEdit, const QDate& date);
    // What such an edit shows, invalid for "none".
    static QDate storedDateShown(const QDateEdit* pEdit);
    // The edits' value for "none": no stored date reads as that day (two-digit years are 20yy).
    static const QDate kNoDate;

    Ui::OvikToolMaintenanceWidget* ui;
    // Bound of the sub-counter threshold; the lower one until a known tool type sets it.
    int m_iMaxCycle = MAX_CYCLE_HIGH_TORQUE;
    // A known tool type gave the sub-counter threshold its range text.
    bool m_bSubCounterDescribed = false;
    bool m_bAccessEnabled = false;
    // The last load gave a tool; the rights alone never enable an empty page.
    bool m_bToolLoaded = false;
    ShownFields m_shown;
    // Each field that cannot show its stored value says it.
    void updateStoredNotes();
    StoredValueNote* m_pNextDateNote = nullptr;
    // The user's entries in the next maintenance date.
    UserEntry* m_pNextDateEntry = nullptr;

    static int s_iToolAccessoryRight;
};
