#pragma once

#include "OvikConfigPage.h"

#include <QString>
#include <QWidget>

class OvikTool;
class QLabel;
class QShowEvent;
class StoredValueNote;

namespace Ui
{
class OvikToolAccessoriesWidget;
}

// The accessories tab: the accessory on the tool's output (none, closed or open
// crowfoot), its gear ratio, reindex speed and power, inverter and trigger guard. Edits
// the frame's document (not owned). GUI thread only.
class OvikToolAccessoriesWidget : public OvikConfigPage
{
    Q_OBJECT

public:
    OvikToolAccessoriesWidget(OvikTool* pTool, QWidget* parent = nullptr);
    ~OvikToolAccessoriesWidget() override;

    // The lowest firmware that knows accessories.
    static const char* const MINIMUM_FIRMWARE;

public slots:
    void displayConfiguration() override;
    void saveConfiguration() override;
    void updateAccessLevel(int, QString sAccessLevel);
    void onAccessLevelRightsChange();
    void updateToolAccessoryWarningMessage();
    void onToolAccessoryType(bool);
    void onToolAccessoryInverter(bool bInverter);
    void onToolAccessoryDisabledTriggerGuard(bool bTriggerGuardEnable);
    void onAccGearRatio(double fAccGearRatio);
    void onRadioButtonToggled(bool bChecked);
    // Beside the accessory choice: each value a Write of the shown entry sends otherwise
    // than stored, whichever page changed the entry.
    void updateHiddenValuesNote();

protected:
    void changeEvent(QEvent* event) override;
    // The other pages may have changed a row they hide since the last display.
    void showEvent(QShowEvent* event) override;
    // The note of hidden rows takes the height its lines need at its width.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // What a save of this page can change; a save that changes none of it pushes nothing.
    struct AccessoryState
    {
        int iType = -1;
        double fGearRatio = 0.0;
        quint32 uiReindexSpeed = 0;
        quint32 uiReindexPower = 0;
        bool bInverter = false;
        bool bDisabledTriggerGuard = false;
        double fSpeeds[3] = {0.0, 0.0, 0.0};
        bool operator==(const AccessoryState& other) const;
    };

    // What the fields show, at the last display or save (takeIfChanged): the spin boxes
    // show a stored value clamped into their ranges.
    struct ShownFields
    {
        double fGearRatio = 0.0;
        int iReindexSpeed = 0;
        int iReindexPower = 0;
        bool bInverter = false;
        bool bTriggerGuardEnabled = false;
    };
    ShownFields shownFields() const;
    // Takes into the document the fields shown otherwise than at the last display or
    // save, or all of them (bAll).
    void takeShown(bool bAll);
    // The ratio the gear-ratio field shows for `fRatio` with an accessory: within the
    // type's range, to its decimals.
    double shownGearRatio(double fRatio) const;
    // Each field that cannot show its stored value says it.
    void updateStoredNotes();
    void fitHiddenValuesNote();

    void createAccessLevel();
    // Gear-ratio and reindex-speed ranges from the tool type's settings file; with no
    // accessory, these and the reindex power's widened to the stored values, which the
    // greyed fields then show.
    void updateRanges();
    void updateEnabling();
    void retranslateInverterText();
    bool accessRightHeld() const;
    AccessoryState currentState() const;

    Ui::OvikToolAccessoriesWidget* ui;
    AccessoryState m_lastState;
    ShownFields m_shown;
    // The ranges the type gives an accessory.
    double m_fRatioMin = 0.0;
    double m_fRatioMax = 0.0;
    int m_iReindexMin = 0;
    int m_iReindexMax = 0;
    int m_iPowerMin = 0;
    int m_iPowerMax = 0;
    StoredValueNote* m_pGearRatioNote = nullptr;
    StoredValueNote* m_pReindexSpeedNote = nullptr;
    StoredValueNote* m_pReindexPowerNote = nullptr;
    QLabel* m_pHiddenValuesNote = nullptr;
};
