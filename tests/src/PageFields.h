#pragma once

#include "OvikTool.h"
#include "StoredValueNote.h"
#include "TransferDocumentTable.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMap>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>

// The document fields as the pages' widgets show them, and the fields a page shows with
// another value than a stored document holds.
namespace page_fields
{
inline QString boolText(bool b)
{
    return QString::number(b);
}

// What the pages' fields show, as the document's field texts (see TransferDocumentTable).
inline QMap<QString, QString> pageFields(const QWidget* frame)
{
    QMap<QString, QString> shown;
    const auto text = [&](const char* pcWidget) -> QString
    {
        const QWidget* w = frame->findChild<QWidget*>(pcWidget);
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            return edit->text();
        if (const auto* spin = qobject_cast<const QSpinBox*>(w))
            return QString::number(spin->value());
        if (const auto* slider = qobject_cast<const QAbstractSlider*>(w))
            return QString::number(slider->value());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            return boolText(button->isChecked());
        if (const auto* combo = qobject_cast<const QComboBox*>(w))
            return combo->currentData().toString();
        return QStringLiteral("(no field %1)").arg(pcWidget);
    };
    shown["Config_using_trigger_enable"] = boolText(text("rbtnUseTriggerOn") == "0");
    shown["Buzzer_enable"] = text("rbtnBuzzerOn");
    shown["Working_mode"] = text("mycboWorkingMode");
    shown["Reverse_mode"] = boolText(text("mycboReverseMode") == "0");
    shown["Run_reverse_speed_value"] = text("mylEdtRunReverseSpeed");
    shown["Activate_unscrewing_angle_value"] = text("rbtnActivateUnscrewAngleOn");
    shown["Unscrewing_angle_value"] = text("spBxRunReverseAngle");
    shown["Acceleration_rampup_enable"] = text("rbtnRampUpOn");
    shown["Number_speed_enable"] = QString::number(text("cBxMotorControlSpeedControl").toInt() + 1);
    shown["First_speed_value"] = text("mylEdt_TighteningSpeed_1");
    shown["Second_speed_value"] = text("mylEdt_TighteningSpeed_2");
    shown["Third_speed_value"] = text("mylEdt_TighteningSpeed_3");
    shown["First_turn_count"] = text("myLedt_Pretightening_NbTurns");
    shown["Second_turn_count"] = text("myLedtNbTurns_Tightening_Speed");
    shown["Rehit_prevent_enable"] = text("rbtnRehitPreventionOn");
    shown["Loosening_at_end_enable"] = text("rbtnLooseningAtEndOn");
    shown["Loosening_end_tightening_value"] = text("spBxTurnAtEnd");
    shown["Cross_thread_prevention_enable"] = text("rBtnCrossThreadPreventionOn");
    shown["Nb_turns_cross_thread_prevention_value"] = text("myLedtNbTurnsCrossThreadPrevention");
    shown["Tool_result_only_after_clutch"] = text("rBtnResultOnlyAfterClutchOn");
    shown["Tool_accessory_type"] = text("rBtnTubenut") == "1" ? "2" : text("rBtnCrowfoot") == "1" ? "1" : "0";
    if (const auto* ratio = frame->findChild<QDoubleSpinBox*>("spBxGearRatio"))
        shown["Tool_accessory_gear_ratio"] = QString::number(ratio->value(), 'g', 17);
    shown["Tool_accessory_inverter"] = text("chBxInverter");
    shown["Tool_accessory_reindex_speed"] = text("spBxReindexSpeed");
    shown["Tool_accessory_reindex_power"] = text("hSldReindexPower");
    shown["Tool_accessory_disabled_trigger_guard"] = boolText(text("chBxEnabledTriggerGuard") == "0");
    return shown;
}

// The widget of a field whose stored value a note beside it may give, or null.
inline const char* notedWidget(const QString& sField)
{
    static const QMap<QString, const char*> widgets = {
        {"Unscrewing_angle_value", "spBxRunReverseAngle"},
        {"Run_reverse_speed_value", "mylEdtRunReverseSpeed"},
        {"Second_speed_value", "mylEdt_TighteningSpeed_2"},
        {"Loosening_end_tightening_value", "spBxTurnAtEnd"},
        {"Tool_accessory_gear_ratio", "spBxGearRatio"},
        {"Tool_accessory_reindex_speed", "spBxReindexSpeed"},
        {"Tool_accessory_reindex_power", "wdgReindexPower"},
    };
    return widgets.value(sField, nullptr);
}

// The fields a page shows with another value than the document holds; with bNoteSpeaks,
// a field whose stored-value note is in view (a value the field cannot show) is passed.
inline QStringList shownOtherwise(const QWidget* frame, const OvikTool& stored, bool bNoteSpeaks = false)
{
    const QMap<QString, QString> shown = pageFields(frame);
    QStringList found;
    for (const TransferDocumentTable::Field& f : TransferDocumentTable::fields())
    {
        const QString sName = QString::fromLatin1(f.name);
        if (!f.shown(stored) || !shown.contains(sName) || shown.value(sName) == f.text(stored))
            continue;
        const char* pcNoted = notedWidget(sName);
        const auto* pNote =
            pcNoted != nullptr ? frame->findChild<StoredValueNote*>(QString(pcNoted) + "StoredNote") : nullptr;
        if (bNoteSpeaks && pNote != nullptr && pNote->differs() && !pNote->isHidden())
            continue;
        found << QStringLiteral("field %1 (%2 page): shown %3, stored %4")
                     .arg(sName, QString::fromLatin1(f.page), shown.value(sName), f.text(stored));
    }
    return found;
}

} // namespace page_fields
