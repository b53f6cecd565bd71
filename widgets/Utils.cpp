// The core headers come before any Qt header: Qt's "emit" macro would rename a
// member of the core's Loggable.
#include "CheckMsg.h"
#include "ControllerCharacteristics.h"
#include "MarkUpPSBuffer.h"
#include "PsetList.h"
#include "TUConfig.h"

#include "Utils.h"

#include "AngleUtils.h"
#include "QuotedText.h"
#include "ShortFuncInfo.h"
#include "SoftSettings.h"
#include "SpeedUtils.h"
#include "TorqueUnit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <vector>

// The icons live in this static library: register them with the first use of Utils.
static int registerUtilsIcons()
{
    Q_INIT_RESOURCE(UtilsIcons);
    return 0;
}
static const int s_utilsIcons = registerUtilsIcons();

const char* const Utils::BACKUP_MESSAGE_DIALOG = "DlgBackupMessage";
const char* const Utils::STATION_ICON_FOLDER = ":/img/station/png/";

namespace
{
const char* const ICON_FOLDER = ":/img/icones/";

// The translation of a "..._PERCENT_1" id with its %1 filled; an id without
// translation has no %1 and stays as it is.
QString withPercent1(const QString& text, int value)
{
    return text.contains(QLatin1String("%1")) ? text.arg(value) : text;
}

// Text id of a code in a dense table starting at 0, or null outside it.
template <size_t N> const char* idAt(const char* const (&table)[N], int code)
{
    return code >= 0 && static_cast<size_t>(code) < N ? table[code] : nullptr;
}

QString icon(const char* name)
{
    return QString::fromLatin1(ICON_FOLDER) + QString::fromLatin1(name);
}

QString stationIcon(const char* name)
{
    return QString::fromLatin1(Utils::STATION_ICON_FOLDER) + QString::fromLatin1(name);
}

struct Language
{
    unsigned number;
    const char* code;        // null: no code
    const char* displayName; // UTF-8
    bool translated;         // the display name is a text id
    const char* englishName;
    const char* flag;
};

const Language LANGUAGES[] = {
    {1, "en-US", "English", false, "English", "flag_uk.png"},
    {2, "fr-FR",
     "Fran\xc3\xa7"
     "ais",
     false, "French", "flag_france.png"},
    {3, "es-ES", "Espa\xc3\xb1ol", false, "Spanish", "flag_spain.png"},
    {4, "de-DE", "Deutsch", false, "German", "flag_germany.png"},
    {5, "sv-SE", "Svenska", false, "Swedish", "flag_sweden.png"},
    {6, "it-IT", "Italiano", false, "Italian", "flag_italia.png"},
    {7, "ja-JP", QT_TRANSLATE_NOOP("Utils", "DCT_MOT_JAPONESE"), true, "Japanese", "flag_japan.png"},
    {8, "zh-CN", QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CHINESE"), true, "Chinese", "flag_china.png"},
    {9, "pl-PL", "Polsku", false, "Polish", "flag_poland.png"},
    {10, "ru-RU", QT_TRANSLATE_NOOP("Utils", "DCT_MOT_RUSSIAN"), true, "Russian", "flag_russia.png"},
    {11, "pt-PT", QT_TRANSLATE_NOOP("Utils", "DCT_MOT_PORTUGESE"), true, "Portuguese", "flag_portugal.png"},
    {12, "nl-NL", "Dutch", false, "Dutch", "flag_netherland.png"},
    {13, "pt-BR", "Brazil", false, "Portuguese (Brazil)", "flag_brazil.png"},
    {14, "ko-KR", QT_TRANSLATE_NOOP("Utils", "DCT_MOT_KOREAN"), true, "Korean", "flag_south_korea.png"},
    {15, nullptr, nullptr, false, "Farsi", "flag_iran.png"},
    {16, "cs-CZ", QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CZECH"), true, "Czech", "flag_czech_republic.png"},
    {18, "hu-HU", QT_TRANSLATE_NOOP("Utils", "Magyar"), true, "Magyar", "flag_hungary.png"},
    {19, "ro-RO", QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ROMANIAN"), true, "Romanian", "flag_romania.png"},
    {20, "tr-TR", QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TURKISH"), true, "Turkish", "flag_turkey.png"},
    {21, "sk-SK", QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SLOVAKIAN"), true, "Slovakian", "flag_slovakia.png"},
};

const Language* languageByCode(const QString& code)
{
    for (const Language& language : LANGUAGES)
    {
        if (language.code != nullptr && code == QLatin1String(language.code))
        {
            return &language;
        }
    }
    return nullptr;
}

const char* const STRATEGY_TYPES[] = {
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TORQUE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ANGLE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TORQUE_OR_ANGLE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TORQUE_AND_ANGLE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TORQUE_RATE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_YIELD_POINT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SELFTAP"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STRATEGY_PREVAILING"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_JOG"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ZERO_TORQUE_ANGLE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SEATING_DETECTION"),
};

// Codes 22 and 24 carry their number; a null entry is the undefined form.
const char* const REQUEST_ERRORS[] = {
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_REQUEST_NO_ERROR"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SESSION_NOT_OPEN"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SESSION_ALREADY_EXISTS"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_REQUEST_IN_PROGRESS"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_DECODING_ERROR"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_PSET_NOT_FOUND"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NO_RESPONSE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CAPACITY_REACHED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_PSET_ALREADY_EXISTS"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_APPLICATION_UNKNOWN"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_REPORT_ALREADY_ACTIVATED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_IDENTIFICATION_FAILED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ACCESS_DENIED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_PSET_DIR_NOT_CREATED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_PSET_UNKNOWN"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SESSION_ALREADY_CLOSED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NO_TOOL_CONNECTED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_PARAMETER_NOT_WRITABLE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ASSEMBLY_PROC_NOT_FOUND"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ASSEMBLY_PROC_ALREADY_EXISTS"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ASSEMBLY_PROC_DIR_NOT_CREATED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ASSEMBLY_PROC_UNKNOWN"),
    nullptr,
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CURVE_BUFFER_EMPTY"),
    nullptr,
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_IO_DEVICE_CONFIG_DOESNT_EXIST"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_IO_DEVICE_CONFIG_WRONG_PARAMETERS"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TOOL_RW_ERROR"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TOOL_RW_BUSY"),
};

const char* const STOP_SOURCES[] = {
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NO_STOP"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_CMAX"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_DCY"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_EXTERNAL"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_INTERNAL"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_TIMEOUT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_SETTINGS"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_TORQUE_ABORT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_ANGLE_ABORT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_ABORT_TORQUE_RATE_MIN"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_ABORT_TORQUE_RATE_MAX"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_OVERALL_ANGLE_MAX"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_STICKSLIP"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_SLIPOFF"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_REHIT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_YIELDPOINT_REACHED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_TORQUE_STOP"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_ANGLE_STOP"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_TIME_STOP"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_RFASTENER_LIMIT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_HW_FAILURE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_MONITORING_NOK"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_EXTERNAL_STEP"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_SYNCHRO_TIMEOUT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_UNDER_THRESHOLD"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_ACTION_ON_NOK"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_END_NOT_REACHED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_PSET_CORRUPTED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_TOOL_DISCONNECTED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_NO_RESULT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_MAX_TORQUE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_CONSISTENCY_ERROR"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_REDUNDANCY_ERROR"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_GYRO_LIMIT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_LOCATING_SYSTEM"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_OVER_SPEED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOP_SOURCE_NULL_TORQUE_RATE_REF"),
};

// Codes 0 to 8; 3 and 5 name no system.
const char* const SYSTEM_TYPES[] = {
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SYSTEM_TYPE_EDITION_1"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SYSTEM_TYPE_EDITION_2"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SYSTEM_TYPE_EDITION_3"),
    nullptr,
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SYSTEM_TYPE_EDITION_4"),
    nullptr,
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SYSTEM_TYPE_EDITION_5"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SYSTEM_TYPE_EDITION_6"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_SYSTEM_TYPE_OTHER_CONTROLLER"),
};

// Twelve groups of three: one entry per module kind of the three controller families.
const char* const MODULE_MESSAGES[] = {
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_OPTIONS_KIND_1"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_OPTIONS_KIND_2"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_OPTIONS_KIND_3"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_TRANSFER_FROM_KIND_1"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_TRANSFER_FROM_KIND_2"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_TRANSFER_FROM_KIND_3"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_TRANSFER_TO_KIND_1"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_TRANSFER_TO_KIND_2"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_TRANSFER_TO_KIND_3"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_COMPARE_KIND_1"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_COMPARE_KIND_2"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_COMPARE_KIND_3"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_BACKUP_MODE_KIND_1"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_BACKUP_MODE_KIND_2"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_BACKUP_MODE_KIND_3"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_TRANSFER_KIND_1"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_TRANSFER_KIND_2"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_TRANSFER_KIND_3"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_WRONG_TYPE_KIND_1"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_WRONG_TYPE_KIND_2"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_WRONG_TYPE_KIND_3"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_WRONG_VERSION_KIND_1"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_WRONG_VERSION_KIND_2"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_WRONG_VERSION_KIND_3"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_MISSING_KIND_1"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_MISSING_KIND_2"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_MISSING_KIND_3"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_WRONG_MODULE_NEEDED_KIND_1"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_WRONG_MODULE_NEEDED_KIND_2"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_WRONG_MODULE_NEEDED_KIND_3"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_NONE_OR_WRONG_PROTOCOL_KIND_1"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_NONE_OR_WRONG_PROTOCOL_KIND_2"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_NONE_OR_WRONG_PROTOCOL_KIND_3"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_USE_MODULE_KIND_1"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_USE_MODULE_KIND_2"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MODULE_USE_MODULE_KIND_3"),
};

const char* const CALIBRATION_STATUSES[] = {
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CALIBRATION_OK"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CALIBRATION_NOT_STARTED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NOK"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_PSET_SELECTION_ERROR"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ERROR_LOOSENING_SELECTION"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NUMBER_OF_TIGHTENING_IS_0"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NUMBER_OF_TIGHTENING_IS_TOO_HIGH"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CALIB_PARAM_NOT_FOUND"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ERROR_CREATING_TIGHTENING_PSET"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_ERROR_CREATING_LOOSENING_PSET"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NO_FREE_PSET"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_DELTA_TIMEOUT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TIGHTENING_TIMEOUT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_LOOSENING_TIMEOUT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_BAD_TIGHTENING_PSET_SELECTED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_BAD_LOOSENING_PSET_SELECTED"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_UNKNOWN_MODE"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_STOPPED_BY_USER"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_NO_DELTA_REPORT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_RUN_REVERSE_TIMEOUT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CALIBRATION_RUNNING"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CALIBRATION_VALUE_TOO_DIFFERENT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CALIBRATION_VALUE_OK"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CANNOT_RUN_CALIBRATION"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_CURRENT_MONITORING_DISABLED_SO_NO_KT"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_KT_IS_NULL"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TOOL_READ_ERROR"),
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_TOOL_WRITE_ERROR"),
};

// Result types 2 to 6 of the result-type icons.
const char* const RESULT_TYPE_ICONS[] = {"loosening.png", "batchIncrement.png", "batchDecrement.png",
                                         "batchAbort.png", "batchReset.png"};

QString resultTypeIcon(unsigned tTypeResults, int ok, bool station)
{
    if (tTypeResults == 1)
    {
        return station ? Utils::getOkIconForStation(ok) : Utils::getOkIcon(ok);
    }
    if (tTypeResults >= 2 && tTypeResults <= 6)
    {
        const char* name = RESULT_TYPE_ICONS[tTypeResults - 2];
        return station ? stationIcon(name) : icon(name);
    }
    qCritical().noquote() << "Utils::getResultTypeIcon : tTypeResults unknown :" << tTypeResults;
    return QString();
}

void fillTighteningUnits(QComboBox* cbx, const QList<int>& numbers, const QString& iconPath)
{
    if (cbx == nullptr)
    {
        qCritical().noquote() << "Utils::fillTighteningUnitItems() : error : combo box is NULL !";
        return;
    }
    const QIcon unitIcon(iconPath);
    for (int n : numbers)
    {
        cbx->addItem(unitIcon, Utils::tr("DCT_MOT_TU_ID_SZ6") + " : " + QString::number(n + 1), n);
    }
}

// Marks a combo-box item as unavailable: red, and no item flags.
void disableComboItem(QComboBox* cbx, int index)
{
    cbx->setItemData(index, QBrush(Qt::red), Qt::BackgroundRole);
    cbx->setItemData(index, 0, Qt::UserRole - 1);
}

void closeTopLevelWidgetsExcept(const QStringList& keep)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (widget != nullptr && !keep.contains(widget->objectName()))
        {
            widget->close();
        }
    }
}

QStringList versionFields(const QString& version)
{
    return version.split('.', Qt::SkipEmptyParts);
}

// The field at i as an integer; a missing or unreadable field counts as 0.
qlonglong versionField(const QStringList& fields, int i)
{
    return i < fields.size() ? fields.at(i).toLongLong() : 0;
}

// Four unsigned fields, or false when the text is not four dot-separated parts.
bool fourVersionNumbers(const QString& text, quint32 (&numbers)[4])
{
    const QStringList parts = text.split('.', Qt::KeepEmptyParts);
    if (parts.size() != 4)
    {
        return false;
    }
    for (int i = 0; i < 4; ++i)
    {
        numbers[i] = static_cast<quint32>(parts.at(i).toLongLong());
    }
    return true;
}

// ERE special characters of pkill's pattern, escaped so the name matches literally.
QString literalProcessPattern(const QString& name)
{
    static const QString special = QStringLiteral(".[]()*+?{}|^$\\");
    QString pattern;
    for (QChar c : name)
    {
        if (special.contains(c))
        {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern;
}

// A characteristic of the service, or the default when unset or without service.
int characteristicOr(int (ControllerCharacteristics::*getter)() const, int unset)
{
    const ControllerCharacteristics* service = Utils::getControllerCharacteristics();
    const int value = service != nullptr ? (service->*getter)() : -1;
    return value == -1 ? unset : value;
}

// How the range of a cycle parameter reaches the screen.
enum RangeConversion
{
    RANGE_TORQUE,
    RANGE_SPEED,
    RANGE_PERCENT_OF_MAX_SPEED,
    RANGE_UNCHANGED
};

struct RangeRule
{
    RangeConversion conversion;
    int unitKind;
    std::vector<int> codes;
};

const RangeRule RANGE_RULES[] = {
    {RANGE_TORQUE, 2, {214,   401,   407,   408,   412,   414,   423,   436,   501,   502,   508,
                       512,   516,   517,   536,   539,   542,   543,   559,   560,   562,   564,
                       10101, 10505, 10600, 10601, 10603, 10701, 10801, 10902, 10903, 11004, 11005}},
    {RANGE_TORQUE, 5, {545, 546}},
    {RANGE_SPEED, 4, {204, 213, 215, 216, 10504, 11003}},
    {RANGE_PERCENT_OF_MAX_SPEED, 4, {604}},
    {RANGE_UNCHANGED,
     0,
     {100, 113, 205, 540, 541, 607, 10102, 10301, 10400, 10502, 10506, 10802, 10803, 11001, 11006}},
    {RANGE_UNCHANGED, 1, {400, 404, 409, 410, 426, 442, 444, 446, 449,   450,   503,   504,   505,
                          507, 509, 513, 514, 535, 557, 558, 568, 10503, 10702, 10703, 10901, 11002}},
    {RANGE_UNCHANGED, 3, {518, 519}},
    {RANGE_UNCHANGED, 8, {116}},
    {RANGE_UNCHANGED, 9, {537}},
    {RANGE_UNCHANGED, 12, {411, 413, 415, 416, 433, 538, 548, 10507}},
};

const RangeRule* rangeRule(int code)
{
    for (const RangeRule& rule : RANGE_RULES)
    {
        if (std::find(rule.codes.begin(), rule.codes.end(), code) != rule.codes.end())
        {
            return &rule;
        }
    }
    return nullptr;
}

void saveGeometry(QWidget* widget, const QString& suffix, QMainWindow* window)
{
    QSettings settings;
    settings.beginGroup(widget->objectName() + suffix);
    settings.setValue("geometry", widget->saveGeometry());
    if (window != nullptr)
    {
        settings.setValue("state", window->saveState(0));
    }
    settings.endGroup();
}

void restoreGeometry(QWidget* widget, const QString& suffix, QMainWindow* window)
{
    QSettings settings;
    settings.beginGroup(widget->objectName() + suffix);
    widget->restoreGeometry(settings.value("geometry").toByteArray());
    if (window != nullptr)
    {
        window->restoreState(settings.value("state").toByteArray(), 0);
    }
    settings.endGroup();
}
} // namespace

// ---- Value texts

QString Utils::getSFineValue(double value)
{
    const QString fine = QString::number(value, 'f', 3);
    return fine.toDouble() < 100 ? fine : QString::number(value, 'f', 2);
}

QString Utils::getSCoarseValue(double value)
{
    return QString::number(value, 'f', 3).toDouble() < 100 ? QString::number(value, 'f', 1)
                                                           : QString::number(value, 'f', 0);
}

QString Utils::getSPulseUnit(int count)
{
    return QString("%1 %2").arg(count).arg(tr("DCT_MOT_PULSE_UNIT_SZ_1"));
}

QString Utils::getSValueByKind(double value, int kind)
{
    switch (kind)
    {
    case 1:
        return AngleUtils::getAngleText(value);
    case 2:
        return SpeedUtils::formatSpeedValue(value);
    case 3:
        return getSFineValue(value);
    case 4:
        return getSCoarseValue(value);
    case 5:
        return QString::number(value, 'f', 3);
    case 6:
        return QString::number(value, 'f', 4);
    case 7:
        return QString::number(value, 'f', 0);
    default:
        return TorqueUnit::formatValue(value, 3);
    }
}

QString Utils::getSValueByKind(double value, int kind, int extra)
{
    return kind == 1 ? AngleUtils::getAngleValueText(value, extra) : getSValueByKind(value, kind);
}

// ---- Colours and style sheets

QString Utils::getSStatusColor(int state)
{
    switch (state)
    {
    case 0:
        return "lightblue";
    case 1:
        return "lime";
    case -1:
        return "red";
    default:
        return "error";
    }
}

QString Utils::getSStateColor(int state)
{
    switch (state)
    {
    case 1:
        return "yellow";
    case 2:
        return "lime";
    case 3:
        return "red";
    case 4:
        return "black";
    default:
        return "grey";
    }
}

QColor Utils::getStateColor(int state)
{
    switch (state)
    {
    case 1:
        return QColor(Qt::yellow);
    case 2:
        return QColor(Qt::green);
    case 3:
        return QColor(Qt::red);
    case 4:
        return QColor(Qt::black);
    default:
        return QColor(Qt::gray);
    }
}

QColor Utils::getResultColor(int result)
{
    switch (result)
    {
    case 1:
        return QColor(Qt::green);
    case -1:
        return QColor(Qt::red);
    default:
        return QColor(Qt::gray);
    }
}

QString Utils::getSStateStyleSheet(int state)
{
    return QString(state == 4 ? "color:white" : "color:black") +
           "; background-color:" + getSStateColor(state);
}

void Utils::setItemStateColor(QTableWidgetItem* item, int state)
{
    if (item == nullptr)
    {
        qCritical().noquote() << "Utils::setItemStateColor() : error : item is NULL !";
        return;
    }
    item->setData(Qt::BackgroundRole, QBrush(QColor(getSStateColor(state))));
    if (state == 4)
    {
        item->setData(Qt::ForegroundRole, QBrush(Qt::white));
    }
}

void Utils::setItemGreyWhenEmpty(QTableWidgetItem* item)
{
    if (item == nullptr)
    {
        qCritical().noquote() << "Utils::setItemGreyWhenEmpty() : error : item is NULL !";
        return;
    }
    if (item->text() == "---")
    {
        item->setData(Qt::BackgroundRole, QBrush(QColor("grey")));
    }
}

void Utils::setTreeItemBackground(QTreeWidget* tree, QTreeWidgetItem* item, QBrush brush)
{
    if (tree == nullptr || item == nullptr)
    {
        return;
    }
    for (int column = 0; column < tree->columnCount(); ++column)
    {
        item->setBackground(column, brush);
    }
}

void Utils::setAlarmStyleSheet(QWidget* widget, int level)
{
    if (widget == nullptr)
    {
        qCritical().noquote() << "Utils::setAlarmStyleSheet() : error : widget is NULL !";
        return;
    }
    switch (level)
    {
    case 1:
        widget->setStyleSheet("background-color: yellow");
        break;
    case 2:
        widget->setStyleSheet("background-color: red");
        break;
    default:
        widget->setStyleSheet(QString());
        break;
    }
}

// ---- Translated code texts

QString Utils::getSUserInfoType(int type)
{
    switch (type)
    {
    case 0:
        return "info";
    case 1:
        return "warning";
    case 2:
        return "error";
    default:
        qCritical().noquote() << "Utils::getSUserInfoType : default case";
        return QString();
    }
}

QString Utils::getSResultStatus(int status)
{
    switch (status)
    {
    case 0:
        return tr("DCT_MOT_NOT_STARTED");
    case 1:
        return tr("DCT_MOT_OK");
    case -1:
        return tr("DCT_MOT_NOK");
    default:
        return tr("DCT_MOT_UNKNOWN");
    }
}

QString Utils::getSSecondSensor(Enum_SensorId sensor)
{
    switch (sensor)
    {
    case SENSOR_ID_EMBEDDED:
        return tr("DCT_MOT_EMBEDDED_SENSOR_SZ_15");
    case SENSOR_ID_ADDITIONAL:
        return tr("DCT_MOT_ADDITIONAL_SENSOR_SZ_15");
    default:
        qWarning().noquote() << shortFuncInfo("static QString Utils::getSSecondSensor(Enum_SensorId)")
                             << "Unidentified sensor";
        return "---";
    }
}

QString Utils::getSStrategyType(int strategy)
{
    const char* id = idAt(STRATEGY_TYPES, strategy);
    return id != nullptr ? tr(id) : QString();
}

QString Utils::getSIdentifierSource(int source)
{
    switch (source)
    {
    case 1:
        return tr("DCT_MOT_OPEN_PROTOCOL");
    case 2:
        return tr("DCT_MOT_BARCODE_READER_ANY_SZ32");
    case 3:
        return tr("DCT_MOT_FIELDBUS");
    case 4:
    case 5:
        return withPercent1(tr("DCT_MOT_BARCODE_READER_SERIAL_PERCENT_1"), source - 3);
    case 6:
    case 7:
        return withPercent1(tr("DCT_MOT_BARCODE_READER_USB_PERCENT_1"), source - 5);
    case 8:
        return tr("DCT_MOT_KVRMATIX");
    case 9:
        return tr("DCT_MOT_TOOL_BARCODE_READER");
    case 10:
        return tr("DCT_MOT_CUSTOMIZED_PROTOCOL");
    default:
        return QString();
    }
}

QString Utils::getSRequestError(int error)
{
    if (error == 22 || error == 24)
    {
        return tr("DCT_MOT_KVR7_INTERNAL_ERROR") + " " + QString::number(error);
    }
    if (error == 38)
    {
        return tr("DCT_MOT_UNDEFINED_ERROR");
    }
    const char* id = idAt(REQUEST_ERRORS, error);
    return id != nullptr ? tr(id) : tr("DCT_MOT_UNDEFINED_ERROR") + " " + QString::number(error);
}

QString Utils::getSStopSource(int source)
{
    const char* id = idAt(STOP_SOURCES, source);
    return tr(id != nullptr ? id : "DCT_MOT_STOP_SOURCE_UNKNOWN");
}

QString Utils::getSSystemType(int systemType)
{
    const char* id = idAt(SYSTEM_TYPES, systemType);
    return tr(id != nullptr ? id : "DCT_MOT_UNKNOWN_SYSTEM_TYPE");
}

QString Utils::getSModuleMessage(int index, int systemType)
{
    if (systemType == 4 || systemType == 6)
    {
        index += 1;
    }
    else if (systemType == 8)
    {
        index += 2;
    }
    const char* id = idAt(MODULE_MESSAGES, index);
    return id != nullptr ? tr(id) : QString();
}

QString Utils::getSCalibrationStatus(int status, int current, int total)
{
    if (status == 20)
    {
        return tr("DCT_MOT_CALIBRATION_RUNNING") + " " + QString::number(current) + "/" +
               QString::number(total);
    }
    if (status == -1)
    {
        return tr("DCT_MOT_UNKNOWN_RESULT");
    }
    const char* id = idAt(CALIBRATION_STATUSES, status);
    if (id == nullptr)
    {
        qCritical().noquote() << "Utils::getSCalibrationStatus : calibration message default case";
        return QString();
    }
    return tr(id);
}

// ---- Icons

QString Utils::getOkIcon(int ok)
{
    return icon(ok == 1 ? "ok.png" : "nok.png");
}

QString Utils::getOkIconForStation(int ok)
{
    return stationIcon(ok == 1 ? "validate.png" : "nokWhite.png");
}

QString Utils::getOkIconByState(int state)
{
    return icon(state == 2 ? "ok.png" : "nok.png");
}

QString Utils::getStepIcon(int ok)
{
    return icon(ok == 1 ? "stepOk.png" : "step.png");
}

QString Utils::getSpindleIcon(int ok, unsigned kind)
{
    if (kind >= 3 && kind <= 6)
    {
        return icon("spindleWhite.png");
    }
    return icon(ok == 1 ? "spindleOk.png" : "spindle.png");
}

QString Utils::getToolIconForStation(int)
{
    return stationIcon("tool_small.png");
}

QString Utils::getResultTypeIcon(unsigned tTypeResults, int ok)
{
    return resultTypeIcon(tTypeResults, ok, false);
}

QString Utils::getResultTypeIconForStation(unsigned tTypeResults, int ok)
{
    return resultTypeIcon(tTypeResults, ok, true);
}

// ---- Languages

bool Utils::getLanguageFromCode(const QString& code, QString& name, unsigned& number)
{
    const Language* language = languageByCode(code);
    if (language == nullptr)
    {
        return false;
    }
    name = language->translated ? tr(language->displayName) : QString::fromUtf8(language->displayName);
    number = language->number;
    return true;
}

bool Utils::getLanguageName(const QString& code, QString& name, unsigned& number)
{
    return getLanguageFromCode(code, name, number);
}

bool Utils::getLanguageInfo(const QString& code, QString& name, unsigned& number, QString& flagIcon)
{
    if (!getLanguageFromCode(code, name, number))
    {
        return false;
    }
    const Language* language = languageByCode(code);
    name = QString::fromLatin1(language->englishName);
    flagIcon = icon(language->flag);
    return true;
}

bool Utils::getSLanguageName(QString& name, unsigned number)
{
    for (const Language& language : LANGUAGES)
    {
        if (language.number == number)
        {
            name = QString::fromLatin1(language.englishName);
            return true;
        }
    }
    name.clear();
    return false;
}

// ---- Widget helpers

void Utils::fillTighteningUnitItems(QComboBox* cbx, const QList<int>& numbers)
{
    fillTighteningUnits(cbx, numbers, icon("tighteningUnit.png"));
}

void Utils::fillTighteningUnitItemsForStation(QComboBox* cbx, const QList<int>& numbers)
{
    fillTighteningUnits(cbx, numbers, stationIcon("tighteningUnit.png"));
}

void Utils::addComboItem(QComboBox* cbx, bool add, bool enabled, const QString& text, int data)
{
    if (cbx == nullptr || !add)
    {
        return;
    }
    cbx->addItem(text, data);
    if (!enabled)
    {
        disableComboItem(cbx, cbx->count() - 1);
    }
}

void Utils::insertComboItem(QComboBox* cbx, bool add, bool enabled, int index, const QString& text, int data)
{
    if (cbx == nullptr || !add)
    {
        return;
    }
    // where QComboBox really puts it
    const int position = qBound(0, index, cbx->count());
    cbx->insertItem(position, text, data);
    if (!enabled)
    {
        disableComboItem(cbx, position);
    }
}

void Utils::fillExternalAPBitItems(QComboBox* pCbx)
{
    if (pCbx == nullptr)
    {
        qCritical().noquote() << "Utils::fillExternalAPBitItems() : error : pCbx is NULL !";
        return;
    }
    for (int k = 1; k <= 50; ++k)
    {
        pCbx->addItem(withPercent1(tr("DCT_MOT_IO_IN_EXTERNAL_AP_PERCENT_1"), k), k <= 10 ? 84 + k : 215 + k);
    }
}

void Utils::initTableColumns(QTableWidget* table, int count)
{
    if (table == nullptr)
    {
        qCritical().noquote() << "Utils::initTableColumns() : error : table is NULL !";
        return;
    }
    table->setColumnCount(count);
    QHeaderView* header = table->horizontalHeader();
    header->resizeSections(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    header->hide();
}

void Utils::clearTable(QTableWidget* table)
{
    if (table == nullptr)
    {
        qCritical().noquote() << "Utils::clearTable() : error : table is NULL !";
        return;
    }
    table->clearContents();
    const int rows = table->rowCount();
    for (int i = 0; i < rows; ++i)
    {
        table->removeRow(0);
    }
}

void Utils::setElidedButtonText(QAbstractButton* button, const QString& text)
{
    if (button == nullptr)
    {
        qCritical().noquote() << "Utils::setElidedButtonText() : error : button is NULL !";
        return;
    }
    const int limit = button->width() - 7;
    const QFontMetrics metrics(button->font());
    QString shown = text;
    while (!shown.isEmpty() && metrics.horizontalAdvance(shown) >= limit)
    {
        shown.chop(1);
    }
    if (shown != text)
    {
        if (shown.size() >= 3)
        {
            shown.chop(3);
        }
        shown += "...";
    }
    button->setText(shown);
}

QString Utils::chooseText(int a, const QString& first, const QString& second, int b)
{
    return a == b ? first : second;
}

QList<QChar> Utils::getPrintableCharCodes(bool withLatin1)
{
    QList<QChar> codes;
    for (ushort c = 0x20; c <= 0x7E; ++c)
    {
        codes.append(QChar(c));
    }
    if (withLatin1)
    {
        for (ushort c = 0xA0; c <= 0xFF; ++c)
        {
            codes.append(QChar(c));
        }
    }
    return codes;
}

// ---- Version texts

int Utils::compareVersion(QString first, QString second)
{
    removeRcSuffix(first);
    removeRcSuffix(second);
    const QStringList a = versionFields(first);
    const QStringList b = versionFields(second);
    // a shorter text reads as padded with zero fields: 4 is below 4.0.7.0
    const int count = qMax(a.size(), b.size());
    for (int i = 0; i < count; ++i)
    {
        const qlonglong x = versionField(a, i);
        const qlonglong y = versionField(b, i);
        if (x != y)
        {
            return x > y ? -1 : 1;
        }
    }
    return 0;
}

void Utils::removeRcSuffix(QString& version)
{
    const int at = version.indexOf("-rc", 0, Qt::CaseInsensitive);
    if (at >= 1)
    {
        version.truncate(at);
    }
}

QString Utils::keepVersionDigits(QString text)
{
    for (int i = 0; i < text.size(); ++i)
    {
        const QChar c = text.at(i);
        if (c != '.' && !(c >= '0' && c <= '9'))
        {
            text.truncate(i);
            break;
        }
    }
    return text;
}

QString Utils::cutVersionText(const QString& text)
{
    return keepVersionDigits(text);
}

QString Utils::normalizeVersion(const QString& text)
{
    static const QRegularExpression pattern(R"(((\d+\.)(\d+\.)(\d+\.)(\d+)))");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
    {
        return QString();
    }
    QStringList fields = match.captured(1).split('.', Qt::KeepEmptyParts);
    for (QString& field : fields)
    {
        // leading zeros go; the text form keeps groups of any length exact
        int zeros = 0;
        while (zeros < field.size() - 1 && field.at(zeros) == '0')
        {
            ++zeros;
        }
        field.remove(0, zeros);
    }
    return fields.join('.');
}

int Utils::compareSoftwareVersion(const QString& sSoftwareVersion1, const QString& sSoftwareVersion2)
{
    qDebug().noquote() << "Utils::compareSoftwareVersion() : sSoftwareVersion1 =" << sSoftwareVersion1
                       << "/ sSoftwareVersion2 =" << sSoftwareVersion2;
    quint32 first[4];
    quint32 second[4];
    if (!fourVersionNumbers(keepVersionDigits(sSoftwareVersion1), first))
    {
        return 8;
    }
    if (!fourVersionNumbers(keepVersionDigits(sSoftwareVersion2), second))
    {
        return 9;
    }
    for (int i = 0; i < 4; ++i)
    {
        if (first[i] != second[i])
        {
            return first[i] > second[i] ? 8 : 9;
        }
    }
    return 10;
}

int Utils::compareVersionIgnoringLetter(QString& first, QString& second)
{
    if (!first.isEmpty() && !second.isEmpty())
    {
        for (QString* text : {&first, &second})
        {
            const QChar c = text->at(0);
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            {
                text->remove(0, 1);
            }
        }
    }
    return compareVersion(first, second);
}

int Utils::compareWithSoftwareVersion(const QString& version)
{
    const SoftSettings* settings = SoftSettings::getInstance();
    if (settings == nullptr)
    {
        qCritical().noquote() << "Utils::compareWithSoftwareVersion() : error : settings instance is NULL !";
    }
    const QString own = settings != nullptr ? settings->getSoftwareVersion() : QString();
    if (own == "X.X.X.X" || own == "Y.Y.Y.Y" || own.toLower().startsWith("dev-"))
    {
        return 0;
    }
    return compareVersion(own, version);
}

// ---- Outside programs

void Utils::killProcess(const QString& imageName)
{
    // Stand-in for "taskkill /f /im <name>": pkill by exact process name.
    const QString program = "pkill";
    const QStringList arguments = {"-KILL", "-x", "--", literalProcessPattern(imageName)};
    qDebug().noquote() << shortFuncInfo("static void Utils::killProcess(const QString&)") << program
                       << arguments.join(' ');
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
    {
        qCritical().noquote() << shortFuncInfo("static void Utils::killProcess(const QString&)") << program
                              << "not started :" << process.errorString();
        return;
    }
    process.waitForFinished(-1);
}

void Utils::startWatchDogProcess(const QString& sExePath, const QString& sServiceName, unsigned uiThreshold)
{
    qDebug().noquote() << "Utils::startWatchDogProcess() : sExePath =" << sExePath
                       << "/ sServiceName =" << sServiceName << "/ uiThreshold =" << uiThreshold;
    const QFileInfo exe(sExePath);
    if (!exe.isFile())
    {
        qCritical().noquote() << "Utils::startWatchDogProcess() : sExePath doesn't exist !" << sExePath;
        return;
    }
    // An absolute path, so the program is never looked up in PATH.
    QProcess process;
    process.setProgram(exe.absoluteFilePath());
    process.setArguments({sServiceName, QString::number(uiThreshold)});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (process.startDetached())
    {
        qDebug().noquote() << "Utils::startWatchDogProcess() : watchdog started. Memory threshold ="
                           << uiThreshold;
    }
    else
    {
        qDebug().noquote() << "Utils::startWatchDogProcess() : watchdog is not started ! Error ="
                           << static_cast<int>(process.error()) << process.errorString();
    }
}

// ---- Windows and screens

void Utils::saveMainWindowGeometry(QMainWindow* window, const QString& suffix)
{
    if (window != nullptr)
    {
        saveGeometry(window, suffix, window);
    }
}

void Utils::restoreMainWindowGeometry(QMainWindow* window, const QString& suffix)
{
    if (window != nullptr)
    {
        restoreGeometry(window, suffix, window);
    }
}

void Utils::saveWidgetGeometry(QWidget* widget, const QString& suffix)
{
    if (widget != nullptr)
    {
        saveGeometry(widget, suffix, nullptr);
    }
}

void Utils::restoreWidgetGeometry(QWidget* widget, const QString& suffix)
{
    if (widget != nullptr)
    {
        restoreGeometry(widget, suffix, nullptr);
    }
}

void Utils::showDebugInformation(const QString& text)
{
    QDialog dialog;
    dialog.setObjectName("DialogDebugInfo");
    dialog.resize(900, 600);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setObjectName("verticalLayout");
    auto* textEdit = new QTextEdit(&dialog);
    textEdit->setObjectName("textEdit");
    textEdit->setPlainText(text);
    layout->addWidget(textEdit);
    auto* buttonBox = new QDialogButtonBox(&dialog);
    buttonBox->setObjectName("buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.exec();
}

void Utils::returnToCtrlView()
{
    qDebug().noquote() << shortFuncInfo("static void Utils::returnToCtrlView()");
    closeTopLevelWidgetsExcept({"CtrlViewLayout", "CtrlViewMenuLayout", "BacklightDlgLayout",
                                "DlgUserInfoBoxLayout", "QQuickWidgetMain", "DlgSynchroBt",
                                BACKUP_MESSAGE_DIALOG});
}

void Utils::returnToHomePageStation()
{
    qDebug().noquote() << shortFuncInfo("static void Utils::returnToHomePageStation()");
    closeTopLevelWidgetsExcept({"BacklightDlgLayout", "DlgUserInfoBoxLayout", "QQuickWidgetMain",
                                "DlgSynchroBt", BACKUP_MESSAGE_DIALOG});
}

QMainWindow* Utils::getMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (auto* window = qobject_cast<QMainWindow*>(widget))
        {
            return window;
        }
    }
    return nullptr;
}

void Utils::clearScreenWidgets(QWidget* widget, unsigned mode)
{
    QWidget* root = widget != nullptr ? widget->parentWidget() : nullptr;
    if (root == nullptr || mode > 4)
    {
        return;
    }
    if (mode == 0 || mode == 1)
    {
        for (QPushButton* button : root->findChildren<QPushButton*>())
        {
            if (button->property("pBtnType").toString() != "label")
            {
                button->setText(QString());
            }
        }
    }
    if (mode == 0 || mode == 2)
    {
        for (QCheckBox* box : root->findChildren<QCheckBox*>())
        {
            box->setChecked(false);
        }
    }
    if (mode == 0 || mode == 3)
    {
        for (QLineEdit* edit : root->findChildren<QLineEdit*>())
        {
            if (edit->property("lEdType").toString() == "editable")
            {
                edit->clear();
            }
        }
    }
    if (mode == 0 || mode == 4)
    {
        for (QTreeWidget* tree : root->findChildren<QTreeWidget*>())
        {
            tree->clear();
        }
    }
}

// ---- Text, number and list helpers

QString Utils::getComPortName(QString portName)
{
    bool ok = false;
    const int number = portName.mid(3).toInt(&ok, 10);
    if (ok && number > 9)
    {
        return "\\\\.\\COM" + QString::number(number);
    }
    return portName;
}

bool Utils::isIdentifier(const QString& text)
{
    if (text.isEmpty() || (text.at(0) >= '0' && text.at(0) <= '9'))
    {
        return false;
    }
    for (QChar c : text)
    {
        const bool ascii =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ascii)
        {
            return false;
        }
    }
    return true;
}

QList<unsigned int> Utils::parseCharCodes(const QString& text)
{
    QList<unsigned int> codes;
    for (const QString& part : text.split(',', Qt::SkipEmptyParts))
    {
        codes.append(part.toUInt(nullptr, 10));
    }
    return codes;
}

QString Utils::joinCharCodes(const QList<unsigned int>& codes)
{
    QStringList characters;
    for (unsigned int code : codes)
    {
        characters.append(QString(QChar::fromLatin1(static_cast<char>(code & 0xFF))));
    }
    return characters.join(',');
}

int Utils::getFirstFreeValue(int from, int to, const QList<int>& used)
{
    for (qlonglong value = from; value <= to; ++value)
    {
        if (!used.contains(static_cast<int>(value)))
        {
            return static_cast<int>(value);
        }
    }
    return -1;
}

int Utils::getAvailablePortInList(const QList<int>& used, int start)
{
    qDebug() << "Utils::getAvailablePortInList";
    // Every port number and more: such a list is taken as full whatever it holds.
    const int kFullListSize = 66558;
    const int kLastPort = 65535;
    const int kFirstPortAfterWrap = 1025;
    if (used.size() == kFullListSize || (used.isEmpty() && start == -1))
    {
        qCritical() << "Utils::getAvailablePortInList : warning : list full or empty !";
        return -1;
    }
    if (start == -1)
    {
        start = used.first();
    }
    if (start > kLastPort)
    {
        return -1;
    }
    const QSet<int> held(used.begin(), used.end());
    // Numbers below the wrap point are walked once; after the wrap the walk would
    // come back to the first number it can meet twice.
    const int firstRepeated = std::max(start, kFirstPortAfterWrap);
    bool bWrapped = false;
    int candidate = start;
    while (held.contains(candidate))
    {
        if (candidate == kLastPort)
        {
            candidate = kFirstPortAfterWrap;
            bWrapped = true;
        }
        else
        {
            ++candidate;
        }
        if (bWrapped && candidate == firstRepeated)
        {
            return -1;
        }
    }
    return candidate;
}

void Utils::sortUnique(QList<int>& list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

void Utils::toIntList(const QStringList& texts, QList<int>& numbers)
{
    for (const QString& text : texts)
    {
        bool ok = false;
        const int number = text.toInt(&ok, 10);
        if (ok)
        {
            numbers.append(number);
        }
    }
}

bool Utils::shareProportionally(int total, int& first, int& second)
{
    const qlonglong sum = qlonglong(first) + second;
    if (total == 0 || total == sum)
    {
        return false;
    }
    if (sum == 0)
    {
        first = total / 2;
        second = total / 2;
        return true;
    }
    first = static_cast<int>(qlonglong(total) * first / sum);
    second = total - first;
    return true;
}

// ---- Readers of the tightening model

QPair<double, double> Utils::setMinMaxValue(const CheckMsg& msg, int eCycleParameter, double toolMaxSpeed,
                                            int torqueUnit, int speedUnit, int& unitKind)
{
    unitKind = 12;
    const RangeRule* rule = rangeRule(eCycleParameter);
    if (rule == nullptr)
    {
        qDebug().noquote() << "Utils::setMinMaxValue() : case not managed : eCycleParameter ="
                           << eCycleParameter;
        return {0, 0};
    }
    unitKind = rule->unitKind;
    const double min = msg.getMin();
    const double max = msg.getMax();
    switch (rule->conversion)
    {
    case RANGE_TORQUE:
        return {TorqueUnit::fromNm(min, torqueUnit), TorqueUnit::fromNm(max, torqueUnit)};
    case RANGE_SPEED:
        return {SpeedUtils::getSpeedValue(min, toolMaxSpeed, speedUnit),
                SpeedUtils::getSpeedValue(max, toolMaxSpeed, speedUnit)};
    case RANGE_PERCENT_OF_MAX_SPEED:
        if (speedUnit == 0)
        {
            return {min * toolMaxSpeed / 100, max * toolMaxSpeed / 100};
        }
        return speedUnit == 1 ? qMakePair(min, max) : qMakePair(0.0, 0.0);
    case RANGE_UNCHANGED:
        break;
    }
    return {min, max};
}

int Utils::getNbMaxAAForCabledTU()
{
    return characteristicOr(&ControllerCharacteristics::getUiNbMaxAAForCabledTU, 60);
}

int Utils::getNbMaxAAForBTTU()
{
    return characteristicOr(&ControllerCharacteristics::getUiNbMaxAAForBTTU, 25);
}

int Utils::getNbMaxAAForOvikTU()
{
    return characteristicOr(&ControllerCharacteristics::getUiNbMaxAAForOvikTU, 25);
}

int Utils::getNbMaxAPForOvikTU()
{
    return characteristicOr(&ControllerCharacteristics::getUiNbMaxAPForOvikTU, 4);
}

int Utils::getNbMaxPsetForOvikTU()
{
    return characteristicOr(&ControllerCharacteristics::getUiNbMaxPsetForOvikTU, 4);
}

ControllerCharacteristics* Utils::getControllerCharacteristics()
{
    return dynamic_cast<ControllerCharacteristics*>(IControllerCharacteristics::GetInstance());
}

bool Utils::updateControllerCharacteristics(const QString& markup)
{
    ControllerCharacteristics* service = getControllerCharacteristics();
    if (service == nullptr)
    {
        qDebug().noquote() << shortFuncInfo(
                                  "static bool Utils::updateControllerCharacteristics(const QString&)")
                           << "- controller characteristics instance is null";
        return false;
    }
    MarkUpPSBuffer buffer;
    buffer.setBuffer(markup.toUtf8().toStdString());
    if (service->getMergedCharacteristics()->Load(buffer, 0) != 0)
    {
        qDebug().noquote() << shortFuncInfo(
                                  "static bool Utils::updateControllerCharacteristics(const QString&)")
                           << "- persistence error";
        return false;
    }
    return true;
}

void Utils::updateCurveEnabledInTighteningUnit(QString& tuMarkup, bool& changed)
{
    if (tuMarkup.isEmpty())
    {
        return;
    }
    if (tuMarkup.at(0) != '<')
    {
        qCritical().noquote()
            << "Utils::updateCurveEnabledInTighteningUnit() : error : the markup file for TU is not correct";
        return;
    }
    TUConfig unit;
    MarkUpPSBuffer input;
    input.setBuffer(tuMarkup.toUtf8().toStdString());
    if (unit.Load(input, 0) != 0)
    {
        qCritical().noquote() << "Utils::updateCurveEnabledInTighteningUnit() : persistence error !";
        return;
    }
    const int type = unit.getTTypeTU();
    if ((type != 1 && type != 10) || unit.getItsTUConfigCabledTool() != nullptr)
    {
        return;
    }
    qDebug().noquote() << "Utils::updateCurveEnabledInTighteningUnit() : newItsTUConfigCabledTool";
    unit.newItsTUConfigCabledTool();
    changed = true;
    MarkUpPSBuffer output;
    if (unit.Store(output) == 0)
    {
        tuMarkup = QString::fromStdString(output.getBuffer());
    }
}

QHash<int, QString> Utils::getPsetDescriptions(const PsetList& list)
{
    QHash<int, QString> descriptions;
    for (const auto& info : list.getItsPsetInfo())
    {
        descriptions.insert(info->getPsetNumber(), QString::fromStdString(info->getSDescription()));
    }
    return descriptions;
}
