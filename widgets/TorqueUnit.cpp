// Core headers first: they declare a member named like the emit keyword of Qt.
#include "KVR7Converter.h"
#include "ToolParameters.h"

#include "TorqueUnit.h"

#include "SoftSettings.h"

#include <QComboBox>
#include <QIcon>
#include <QListWidget>
#include <QSignalBlocker>
#include <QtDebug>
#include <cmath>

namespace
{
// Held in newton metres, so it passes through the same conversion as a real torque; what callers
// get for a missing tool therefore depends on the unit they asked in.
const double kNoToolTorqueNm = 999999;
// The identifiers a unit list shows, in order (8, no unit, ends the list).
const int kUnitList[] = {0, 1, 2, 3, 4, 5, 6, 7};
} // namespace

// The two numberings run in different orders, so no fixed offset can replace the table: code 3
// stays 3, while code 5 becomes 1 and code 2 becomes 0. Codes 0, 1 and those above 9 give 8.
int TorqueUnit::fromSettingsCode(unsigned int code)
{
    switch (code)
    {
    case 2:
        return 0;
    case 3:
        return 3;
    case 4:
        return 4;
    case 5:
        return 1;
    case 6:
        return 2;
    case 7:
        return 5;
    case 8:
        return 6;
    case 9:
        return 7;
    default:
        return 8;
    }
}

int TorqueUnit::getCurrentUnit()
{
    const SoftSettings* settings = SoftSettings::getInstance();
    const int code = settings ? settings->getUnit(UNIT_TYPE_TORQUE) : -1;
    // Absent settings arrive here as -1 and leave with newton metres. The test also keeps a
    // negative code away from the unsigned cast and keeps 8 from being returned as the current
    // unit.
    if (code < 2 || code > 9)
        return 0;
    return fromSettingsCode(static_cast<unsigned int>(code));
}

QString TorqueUnit::getUnitText(int unit)
{
    switch (unit)
    {
    case 0:
        return tr("DCT_MOT_N_DOT_M");
    case 1:
        return tr("DCT_MOT_FT_DOT_LB");
    case 2:
        return tr("DCT_MOT_IN_DOT_LB");
    case 3:
        return tr("DCT_MOT_KG_DOT_M");
    case 4:
        return tr("DCT_MOT_KG_DOT_CM");
    case 5:
        return tr("DCT_MOT_OZ_DOT_IN");
    case 6:
        return tr("DCT_MOT_DN_DOT_M");
    case 7:
        return tr("DCT_MOT_N_DOT_CM");
    default:
        return tr("DCT_MOT_UNKNOWN");
    }
}

QString TorqueUnit::getCurrentUnitText()
{
    return getUnitText(getCurrentUnit());
}

// The converter takes the unit first and the value second, the reverse of this method. The unit is
// passed on unchecked, 8 included.
double TorqueUnit::fromNm(double valueNm, int unit)
{
    return KVR7Converter().ConvertTorkValue(unit, valueNm);
}

double TorqueUnit::toNm(double value, int unit)
{
    return KVR7Converter().ConvertTorkValue2Nm(unit, value);
}

double TorqueUnit::currentToNm(double value)
{
    return toNm(value, getCurrentUnit());
}

double TorqueUnit::nmToCurrent(double valueNm)
{
    return fromNm(valueNm, getCurrentUnit());
}

double TorqueUnit::fromNmBySettingsCode(double valueNm, unsigned int code)
{
    return fromNm(valueNm, fromSettingsCode(code));
}

// The value is sorted into decades below 10, 100 and 1000, and the caller's decimals count only in
// the first. From 10 on the text has two decimals, then one, then none, as in 250.5 giving "250.5"
// and 1500 giving "1500". Sizes under 0.001 become "0.000" whatever decimals says, which also
// drops a minus sign.
QString TorqueUnit::formatValue(double value, int decimals)
{
    const double magnitude = std::fabs(value);
    if (magnitude < 0.001)
        return QStringLiteral("0.000");
    // Decided on the rounded magnitude, so a value that rounds up to the next
    // decade takes the coarser format.
    auto below = [magnitude](int n, double limit)
    { return QString::number(magnitude, 'f', n).toDouble() < limit; };
    // The text is rounded first and then read back as a number. With 3 decimals, 9.9996 becomes
    // "10.000", which is not below 10, so the result is "10.00".
    if (below(decimals, 10))
        return QString::number(value, 'f', decimals);
    if (below(2, 100))
        return QString::number(value, 'f', 2);
    if (below(1, 1000))
        return QString::number(value, 'f', 1);
    return QString::number(value, 'f', 0);
}

// Going through the text gives limits equal to the numbers the user reads. Rounding can move a
// limit outwards: with 3 decimals, 12.346 becomes 12.35.
QPair<double, double> TorqueUnit::roundRange(double min, double max, int decimals)
{
    return {formatValue(min, decimals).toDouble(), formatValue(max, decimals).toDouble()};
}

QString TorqueUnit::formatFromNm(double valueNm, int unit, int decimals)
{
    return formatValue(fromNm(valueNm, unit), decimals);
}

QString TorqueUnit::formatNmInCurrent(double valueNm)
{
    return formatValue(nmToCurrent(valueNm), 3);
}

QString TorqueUnit::textWithUnit(double valueNm, int unit)
{
    return formatValue(fromNm(valueNm, unit), 3) + " " + getUnitText(unit);
}

// Keeps four decimals at every magnitude, so a converted 12.5 reads "12.5000".
QString TorqueUnit::fixedTextFromNm(double valueNm, int unit)
{
    return QString::number(fromNm(valueNm, unit), 'f', 4);
}

// Gives six significant digits without trailing zeros: 12.5 stays "12.5", and 1234567 turns into
// the exponent form "1.23457e+06".
QString TorqueUnit::generalTextFromNm(double valueNm, int unit)
{
    return QString::number(fromNm(valueNm, unit), 'g', 6);
}

double TorqueUnit::getToolMaximumTorque(const ToolParameters* parameters)
{
    return nmToCurrent(parameters ? parameters->getToolMaximumTorque() : kNoToolTorqueNm);
}

// A tool without characteristics is treated like a missing tool here, whereas getToolTorqueLimit
// then still uses the tool's maximum.
double TorqueUnit::getToolContinuousTorque(const ToolParameters* parameters)
{
    const ToolCharacteristics* characteristics =
        parameters ? parameters->getItsToolCharacteristics() : nullptr;
    return nmToCurrent(characteristics ? characteristics->getRToolContinuousTorque() : kNoToolTorqueNm);
}

double TorqueUnit::getToolTorqueLimit(const ToolParameters* parameters, unsigned int kind)
{
    if (!parameters)
        return nmToCurrent(kNoToolTorqueNm);
    double limit = nmToCurrent(parameters->getToolMaximumTorque());
    const ToolCharacteristics* characteristics = parameters->getItsToolCharacteristics();
    const bool kvr7Cabled = characteristics && characteristics->getTToolFamily() == 3;
    // For tool family 3, these kinds may go 10 % above the maximum: a converted maximum of 50
    // gives 55. Kinds outside this set, and other families, keep the plain maximum.
    if (kvr7Cabled && (kind == 0 || kind == 2 || kind == 3 || kind == 7))
        limit *= 1.1;
    return limit;
}

bool TorqueUnit::loadCbx(QComboBox* pCbx)
{
    if (!pCbx)
    {
        qCritical() << "TorqueUnit::loadCbx pCbx is null";
        return false;
    }
    // Clearing and refilling would otherwise report index changes to connected slots. The first
    // unit ends up current without a signal, so a caller wanting another one selects it afterwards
    // with setCbx.
    const QSignalBlocker blocker(pCbx);
    pCbx->clear();
    for (int unit : kUnitList)
        pCbx->insertItem(pCbx->count(), QIcon(), getUnitText(unit), unit);
    return true;
}

// Looks the unit up by item data, not by position. A unit the box lacks, such as 8 after loadCbx,
// returns false and leaves the selection alone. Signals are not blocked, so a real change reaches
// connected slots.
bool TorqueUnit::setCbx(QComboBox* pCbx, int unit)
{
    if (!pCbx)
    {
        qCritical() << "TorqueUnit::setCbx pCbx is null";
        return false;
    }
    const int index = pCbx->findData(unit);
    if (index < 0)
        return false;
    pCbx->setCurrentIndex(index);
    return true;
}

// Returns -1 for a null box. With no current item the data is an invalid variant, which converts
// to 0.
int TorqueUnit::getCbx(QComboBox* pCbx)
{
    if (!pCbx)
    {
        qCritical() << "TorqueUnit::getCbx pCbx is null";
        return -1;
    }
    return pCbx->currentData().toInt();
}

bool TorqueUnit::loadList(QListWidget* pList)
{
    if (!pList)
    {
        qCritical() << "TorqueUnit::loadList pList is null";
        return false;
    }
    // Also covers the signals that addListItem would cause for each entry.
    const QSignalBlocker blocker(pList);
    pList->clear();
    for (int unit : kUnitList)
        addListItem(pList, unit);
    return true;
}

void TorqueUnit::addListItem(QListWidget* pList, int unit)
{
    if (!pList)
    {
        qCritical() << "TorqueUnit::addListItem pList is null";
        return;
    }
    // Constructing the item with the list as parent appends it and hands over ownership, so it
    // must not be deleted or added again here.
    auto* item = new QListWidgetItem(getUnitText(unit), pList);
    item->setData(Qt::UserRole, unit);
}
