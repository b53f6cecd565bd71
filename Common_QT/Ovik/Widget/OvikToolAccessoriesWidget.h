#pragma once

#include "CmdUndoOvikConfig.h"

#include <QSharedPointer>
#include <QString>
#include <QWidget>

class CmdUndoBase;
class OvikTool;

namespace Ui
{
class OvikToolAccessoriesWidget;
}

// The accessories tab: the accessory on the tool's output (none, closed or open
// crowfoot), its gear ratio, reindex speed and power, inverter and trigger guard. Edits
// the frame's document (not owned). GUI thread only.
class OvikToolAccessoriesWidget : public QWidget
{
    Q_OBJECT

public:
    OvikToolAccessoriesWidget(OvikTool* pTool, QWidget* parent = nullptr);
    ~OvikToolAccessoriesWidget() override;

    // The lowest firmware that knows accessories.
    static const char* const MINIMUM_FIRMWARE;

signals:
    void sg_appendUndo(CmdUndoBase*, bool&);
    void sg_toolStateChange(bool bValid);
    void sg_DisplayInfoError(QString sMsg, int iDisplayInfoType);
    void sg_displayInfoLog(QString);
    void sg_configurationUpdated(QString);

public slots:
    void displayConfiguration();
    void saveConfiguration();
    void updateAccessLevel(int, QString sAccessLevel);
    void onAccessLevelRightsChange();
    void updateToolAccessoryWarningMessage();
    void onLineEditEditingFinished(bool bOk, QString sObjectName);
    void onLoadConfigurationFromToolUID(QString sToolID);
    void onToolAccessoryType(bool);
    void onToolAccessoryInverter(bool bInverter);
    void onToolAccessoryDisabledTriggerGuard(bool bTriggerGuardEnable);
    void onAccGearRatio(double fAccGearRatio);
    void onToolRead(QString sID, QString sBlob);
    void onUpdateWidget(QSharedPointer<CmdUndoOvikConfig> cmdPtr,
                        CmdUndoOvikConfig::UndoValueNum eUndoValNum);
    void onRadioButtonToggled(bool bChecked);

protected:
    void changeEvent(QEvent* event) override;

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

    void createAccessLevel();
    void loadConfigurationFromToolUID(const QString& sToolID);
    // Gear-ratio and reindex-speed ranges from the tool type's settings file.
    void updateRanges();
    void updateEnabling();
    void retranslateInverterText();
    bool accessRightHeld() const;
    AccessoryState currentState() const;

    Ui::OvikToolAccessoriesWidget* ui;
    OvikTool* m_pTool;
    bool m_bLoading = false;
    AccessoryState m_lastState;
};
