#pragma once

#include <QObject>
#include <QPair>
#include <QString>

class QComboBox;
class QListWidget;
class ToolParameters;

// Torque values as the user sees them: unit identifiers (the core converter's
// numbering, 8 for no unit), the unit chosen in the settings, conversions from
// and to newton metres, number texts and unit combo boxes and lists. No state;
// texts are translated in the QObject context. GUI thread.
class TorqueUnit : public QObject
{
public:
    static int fromSettingsCode(unsigned int code);
    // N·m (0) when the settings hold no torque unit.
    static int getCurrentUnit();
    static QString getUnitText(int unit);
    static QString getCurrentUnitText();

    static double fromNm(double valueNm, int unit);
    static double toNm(double value, int unit);
    static double currentToNm(double value);
    static double nmToCurrent(double valueNm);
    static double fromNmBySettingsCode(double valueNm, unsigned int code);

    // Fixed notation, with fewer decimals as the magnitude grows.
    static QString formatValue(double value, int decimals);
    // The two values as formatValue shows them.
    static QPair<double, double> roundRange(double min, double max, int decimals);
    static QString formatFromNm(double valueNm, int unit, int decimals);
    static QString formatNmInCurrent(double valueNm);
    static QString textWithUnit(double valueNm, int unit);
    static QString fixedTextFromNm(double valueNm, int unit);
    static QString generalTextFromNm(double valueNm, int unit);

    // In the current unit; 999999 N·m stands for a missing tool.
    static double getToolMaximumTorque(const ToolParameters* parameters);
    static double getToolContinuousTorque(const ToolParameters* parameters);
    static double getToolTorqueLimit(const ToolParameters* parameters, unsigned int kind);

    // Items carry the identifier in Qt::UserRole; filling emits no selection change.
    static bool loadCbx(QComboBox* pCbx);
    static bool setCbx(QComboBox* pCbx, int unit);
    static int getCbx(QComboBox* pCbx);
    static bool loadList(QListWidget* pList);
    static void addListItem(QListWidget* pList, int unit);
};
