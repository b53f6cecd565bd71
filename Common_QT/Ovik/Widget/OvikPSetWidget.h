#pragma once

#include "OvikConfigPage.h"

#include <QPoint>
#include <QString>
#include <functional>

class OvikTool;
class QEvent;
class StoredValueNote;

namespace Ui
{
class OvikPSetWidget;
}

// The tightening program of the shown tool: strategies and motor control. Edits the
// frame's tool document (not owned) and announces each change with
// sg_configurationUpdated; the database is written by the commands that follow.
// GUI thread only.
class OvikPSetWidget : public OvikConfigPage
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
    // What the installed readers, or their defaults, answer.
    static bool devMode();
    static int rehitPreventionMs();

signals:
    void sg_DisplayInfoMsg(QString sMsg, int iDisplayInfoType);

private slots:
    void enableLooseningAtEnd(bool bEnable);
    void updateSpeedControl(int iIndex);
    void updateSpeedControlCharge();
    // Runs before the common handling of an entry: a new second speed renews the limits.
    void onSecondSpeedEntered();

public slots:
    void displayConfiguration() override;
    void onRadioButtonToggled(bool bChecked);
    void saveConfiguration() override;
    void onAngleLooseningAtEndChange(int iValue);
    void onRunReverseAngleChange(int iValue);
    void onUpdateControlAccessory(bool bHasToolAcc);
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

    // What the fields show after a display or a save: a save takes only the fields that
    // show something else since, or that the user entered (a stored value the field
    // cannot show stays stored until the user enters one).
    struct ShownFields
    {
        bool bRampUp = false;
        QString asSpeeds[3];
        QString asTurns[3];
        int iSpeedControl = -1;
        int iTurnAtEnd = 0;
        bool bRehit = false;
        bool bLooseningAtEnd = false;
        bool bCrossThread = false;
        QString sCrossThreadTurns;
        bool bResultOnlyAfterClutch = false;
    };
    ShownFields shownFields() const;
    ShownFields m_shown;
    // Each field that cannot show its stored value says it.
    void updateStoredNotes();
    StoredValueNote* m_pTurnAtEndNote = nullptr;
    StoredValueNote* m_pSecondSpeedNote = nullptr;

    Ui::OvikPSetWidget* ui = nullptr;
    QPoint m_posLblTighteningSpeed2;
    QPoint m_posLedtTighteningSpeed2;
    QPoint m_posLedtTighteningSpeed2Pc;
    QPoint m_posLblPreTighteningNbTurns;
    QPoint m_posLedtPretighteningNbTurns;
    bool m_bKztModel = false;
};
