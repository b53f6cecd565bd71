#pragma once

#include "CmdUndoOvikConfig.h"

#include <QPoint>
#include <QSharedPointer>
#include <QString>
#include <QWidget>
#include <functional>

class CmdUndoBase;
class OvikTool;
class QEvent;

namespace Ui
{
class OvikPSetWidget;
}

// The tightening program of the shown tool: strategies and motor control. Edits the
// frame's tool document (not owned) and announces each change with
// sg_configurationUpdated; the database is written by the commands that follow.
// GUI thread only.
class OvikPSetWidget : public QWidget
{
    Q_OBJECT

public:
    // The application shell lives above this library; it hands its readers in here.
    using DevModeReader = std::function<bool()>;
    using RehitPreventionReader = std::function<int()>;

    OvikPSetWidget(OvikTool* pTool, QWidget* parent = nullptr);
    ~OvikPSetWidget() override;

    // Null restores the default: the "-dev" option of the command line.
    static void setDevModeReader(DevModeReader reader);
    // The rehit-prevention time in milliseconds; null restores the default, 0 (no settings).
    static void setRehitPreventionReader(RehitPreventionReader reader);

signals:
    void sg_DisplayInfoMsg(QString sMsg, int iDisplayInfoType);
    void sg_appendUndo(CmdUndoBase* cmd, bool& bResult);
    void sg_toolStateChange(bool bValid);
    void sg_DisplayInfoError(QString sMsg, int iDisplayInfoType);
    void sg_displayInfoLog(QString sText);
    void sg_configurationUpdated(QString sObjectName);

private slots:
    void enableLooseningAtEnd(bool bEnable);
    void updateSpeedControl(int iIndex);
    void updateSpeedControlCharge();

public slots:
    void displayConfiguration();
    void onRadioButtonToggled(bool bChecked);
    void saveConfiguration();
    void onAngleLooseningAtEndChange(int iValue);
    void onRunReverseAngleChange(int iValue);
    void onLineEditEditingFinished(bool bOk, QString sObjectName);
    void onLoadConfigurationFromToolUID(QString sToolID);
    void onToolRead(QString sID, QString sBlob);
    void onUpdateControlAccessory(bool bHasToolAcc);
    void onUpdateWidget(QSharedPointer<CmdUndoOvikConfig> cmdPtr,
                        CmdUndoOvikConfig::UndoValueNum eUndoValNum);
    void initMinAndMax();
    void enableNbTurnsCrossThreadPrevention(bool bEnable);
    void onNbTurnsCrossThreadPreventionChange(QString sValue);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Entry texts of the speed-control list by item data (0, 1, 2).
    static QString speedControlText(int iData);
    void addSpeedControlEntry(int iData);
    void insertSpeedControlEntry(int iIndex, int iData);
    void updateMinimumContentsLength();
    // Seconds of a millisecond value in the messages' number form.
    static QString secondsText(double dMilliseconds);
    double accelerationTimeMs() const;

    Ui::OvikPSetWidget* ui = nullptr;
    OvikTool* m_pTool = nullptr;
    QPoint m_posLblTighteningSpeed2;
    QPoint m_posLedtTighteningSpeed2;
    QPoint m_posLedtTighteningSpeed2Pc;
    QPoint m_posLblPreTighteningNbTurns;
    QPoint m_posLedtPretighteningNbTurns;
    bool m_bKztModel = false;
    bool m_bLoading = false;
};
