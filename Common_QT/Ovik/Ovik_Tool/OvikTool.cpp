#include "OvikTool.h"

#include "OvikToolHost.h"
#include "ShortFuncInfo.h"
#include "ToolSettings.h"
#include "ToolSettingsCache.h"
#include "ToolTypeLoader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace
{
const char* const SOURCE_FILE = "oviktool";
const char* const DATE_TIME_PATTERN = "dd/MM/yy - hh:mm:ss";

const quint16 WORKING_MODE_BIT8 = 0x0100;
const quint16 WORKING_MODE_BIT9 = 0x0200;
const quint16 CONFIGURATION_BIT10 = 0x0400;

const quint8 ACCESSORY_MASK = 0x03;
const quint8 ACCESSORY_NOT_AVAILABLE = 0x03;
const quint8 ACCESSORY_INVERTER_BIT = 0x04;
const quint8 ACCESSORY_TRIGGER_GUARD_BIT = 0x08;

const quint32 DEFAULT_REINDEX_SPEED = 40;
const quint32 DEFAULT_REINDEX_POWER = 2;

// Speed limits of every tool type, rpm.
const double SPEED_MAX_LOWER = 10.0;
const double SPEED_MAX_UPPER = 3200.0;
const double SPEED_STARTUP_LOWER = 1.0;
const double SPEED_STARTUP_SHARE = 0.125;
const double SPEED_MIN_SHARE = 0.5;
const double SPEED_TOLERANCE = 0.1;
const double REINDEX_SPEED_LOWER = 15.0;
const double REINDEX_SPEED_UPPER = 60.0;
const double ACCESSORY_UNSCREWING_ANGLE = 360.0;

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// A text of the program's shared translation context.
QString sharedText(const char* pcId)
{
    return QCoreApplication::translate("QObject", pcId);
}

QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

// Speeds are whole numbers in the document; the gear ratio keeps every digit.
QString speedText(double value)
{
    return QString::number(value, 'f', 0);
}

QString dateText(const QDate& date)
{
    return date.isNull() ? QString() : QDateTime(date, QTime(0, 0)).toString(DATE_TIME_PATTERN);
}

bool inSpeedRange(double value, double minSpeed, double maxSpeed)
{
    return !std::isnan(value) && value >= minSpeed - SPEED_TOLERANCE && value <= maxSpeed + SPEED_TOLERANCE;
}

void appendElement(QDomDocument& document, QDomElement& record, const char* name, const char* type,
                   const QString& value)
{
    QDomElement element = document.createElement(QString::fromLatin1(name));
    element.setAttribute(QStringLiteral("type"), QString::fromLatin1(type));
    element.setAttribute(QStringLiteral("value"), value);
    record.appendChild(element);
}
} // namespace

OvikTool::OvikTool() : QObject(nullptr)
{
    Last_modification = QDateTime::currentDateTime();
    resetToDefaults();

    OvikToolHost* pHost = OvikToolHost::instance();
    QObject* pMainWindow = pHost != nullptr ? pHost->getMainWindow() : nullptr;
    if (pMainWindow != nullptr)
    {
        connect(this, SIGNAL(sg_displayInfoWarning(QString, int)), pMainWindow,
                SIGNAL(sg_DisplayInfoWarning(QString, int)));
        connect(this, SIGNAL(sg_hideInfoWarning()), pMainWindow, SIGNAL(sg_HideInfoWarning()));
    }
}

OvikTool::OvikTool(const OvikTool& other)
    : QObject(nullptr), OvikToolFields(other), m_sStateReason(other.m_sStateReason)
{
    Last_modification = QDateTime::currentDateTime();
}

OvikTool::~OvikTool() = default;

void OvikTool::resetToDefaults()
{
    // The dates, the maintenance comment and the last check survive a reset.
    const QDate resetDate = Tool_reset_date;
    const QDate commentDate = Tool_comment_date;
    const QDate nextMaintenance = Tool_maintenance_next_date;
    const QString commentText = Tool_comment_text;
    const bool bValid = bToolValid;

    static_cast<OvikToolFields&>(*this) = OvikToolFields();

    Tool_reset_date = resetDate;
    Tool_comment_date = commentDate;
    Tool_maintenance_next_date = nextMaintenance;
    Tool_comment_text = commentText;
    bToolValid = bValid;
    Last_modification = QDateTime::currentDateTime();
}

void OvikTool::copyFrom(const OvikTool& other)
{
    // The copy's validity is the source's check: whoever follows this tool's state learns
    // it as after a check of its own.
    const bool bWasValid = bToolValid;
    static_cast<OvikToolFields&>(*this) = other;
    Last_modification = QDateTime::currentDateTime();
    const bool bValid = bToolValid;
    bToolValid = bWasValid;
    takeToolState(bValid, other.m_sStateReason);
}

// ---- configuration codecs

bool OvikTool::readWorkingMode(Enum_WorkingMode& mode, quint16 word)
{
    mode = WORKING_MODE_UNKNOWN;
    const bool b8 = (word & WORKING_MODE_BIT8) != 0;
    const bool b9 = (word & WORKING_MODE_BIT9) != 0;
    if (!b8 && !b9)
    {
        mode = WORKING_MODE_TIGHTENING_AND_RUNREVERSE;
    }
    else if (!b8 && b9)
    {
        mode = WORKING_MODE_TIGHTENING_ONLY;
    }
    else if (b8 && b9)
    {
        mode = WORKING_MODE_RUNREVERSE_ONLY;
    }
    else
    {
        qCritical().noquote()
            << shortFuncInfo(Q_FUNC_INFO)
            << QStringLiteral("Unknown working mode : b8 : %1, b9 : %2").arg(boolText(b8), boolText(b9));
        return false;
    }
    return true;
}

bool OvikTool::writeWorkingMode(Enum_WorkingMode mode, quint16& word)
{
    const quint16 kept = word & ~(WORKING_MODE_BIT8 | WORKING_MODE_BIT9);
    switch (mode)
    {
    case WORKING_MODE_TIGHTENING_AND_RUNREVERSE:
        word = kept;
        return true;
    case WORKING_MODE_TIGHTENING_ONLY:
        word = kept | WORKING_MODE_BIT9;
        return true;
    case WORKING_MODE_RUNREVERSE_ONLY:
        word = kept | WORKING_MODE_BIT8 | WORKING_MODE_BIT9;
        return true;
    default:
        qCritical().noquote() << shortFuncInfo(Q_FUNC_INFO)
                              << "Unknown working mode :" << static_cast<int>(mode);
        return false;
    }
}

bool OvikTool::readConfigurationBit10(quint16 word)
{
    return (word & CONFIGURATION_BIT10) != 0;
}

void OvikTool::writeConfigurationBit10(bool value, quint16& word)
{
    if (value)
    {
        word |= CONFIGURATION_BIT10;
    }
    else
    {
        word &= ~CONFIGURATION_BIT10;
    }
}

bool OvikTool::isNearlyEqual(float a, float b, float epsilon)
{
    return epsilon > std::fabs(a - b);
}

void OvikTool::readExtendedConfiguration(quint8 byte)
{
    const quint8 accessory = byte & ACCESSORY_MASK;
    if (accessory == ACCESSORY_NOT_AVAILABLE)
    {
        qCritical() << shortFuncInfo(Q_FUNC_INFO) << "Unavailable tool accessory type.";
    }
    else
    {
        Tool_accessory_type = static_cast<Enum_ToolAccessory>(accessory);
    }
    Tool_accessory_inverter = (byte & ACCESSORY_INVERTER_BIT) != 0;
    Tool_accessory_disabled_trigger_guard = (byte & ACCESSORY_TRIGGER_GUARD_BIT) != 0;
}

void OvikTool::writeExtendedConfiguration(quint8& byte) const
{
    quint8 value = byte & ~(ACCESSORY_MASK | ACCESSORY_INVERTER_BIT | ACCESSORY_TRIGGER_GUARD_BIT);
    value |= static_cast<quint8>(Tool_accessory_type) & ACCESSORY_MASK;
    if (Tool_accessory_inverter)
    {
        value |= ACCESSORY_INVERTER_BIT;
    }
    if (Tool_accessory_disabled_trigger_guard)
    {
        value |= ACCESSORY_TRIGGER_GUARD_BIT;
    }
    byte = value;
}

// ---- setters

void OvikTool::setWorkingMode(const Enum_WorkingMode& mode)
{
    Working_mode = mode;
}

void OvikTool::setReverseMode(bool bReverse)
{
    Reverse_mode = bReverse;
}

void OvikTool::setLooseningAtEndEnable(bool bEnable)
{
    Loosening_at_end_enable = bEnable;
}

void OvikTool::setToolAccessoryType(Enum_ToolAccessory type)
{
    Tool_accessory_type = type;
    if (type != ACCESSORY_NONE)
    {
        Loosening_at_end_enable = false;
        Working_mode = WORKING_MODE_TIGHTENING_AND_RUNREVERSE;
        Reverse_mode = false;
    }
}

void OvikTool::changeToolAccessoryType(Enum_ToolAccessory type)
{
    if (Tool_accessory_type != ACCESSORY_NONE && type == ACCESSORY_NONE)
    {
        Tool_accessory_type = ACCESSORY_NONE;
        // The speeds were divided by 1 when the ratio could not be used: they stay.
        replaceUnusableGearRatio(Q_FUNC_INFO);
        First_speed_value *= Tool_accessory_gear_ratio;
        Second_speed_value *= Tool_accessory_gear_ratio;
        Third_speed_value *= Tool_accessory_gear_ratio;
    }
    else if (Tool_accessory_type == ACCESSORY_NONE && type != ACCESSORY_NONE)
    {
        if (Tool_accessory_reindex_speed == 0)
        {
            Tool_accessory_reindex_speed = DEFAULT_REINDEX_SPEED;
        }
        if (Tool_accessory_reindex_power == 0)
        {
            Tool_accessory_reindex_power = DEFAULT_REINDEX_POWER;
        }
        replaceUnusableGearRatio(Q_FUNC_INFO);
        First_speed_value /= Tool_accessory_gear_ratio;
        Second_speed_value /= Tool_accessory_gear_ratio;
        Third_speed_value /= Tool_accessory_gear_ratio;
        Tool_accessory_type = type;
    }
    else
    {
        Tool_accessory_type = type;
    }
}

bool OvikTool::isUsableGearRatio(double ratio)
{
    return std::isfinite(ratio) && ratio > 0.0;
}

void OvikTool::replaceUnusableGearRatio(const char* signature)
{
    if (isUsableGearRatio(Tool_accessory_gear_ratio))
    {
        return;
    }
    qWarning() << shortFuncInfo(signature) << "gear ratio" << Tool_accessory_gear_ratio
               << "unusable, replaced by 1";
    Tool_accessory_gear_ratio = 1.0;
}

// ---- tool-type defaults and speed limits

QString OvikTool::toolFilePath(const QString& toolType) const
{
    OvikToolHost* pHost = OvikToolHost::instance();
    ToolTypeLoader* pLoader = pHost != nullptr ? pHost->getToolTypeLoader() : nullptr;
    if (pLoader == nullptr)
    {
        qDebug() << shortFuncInfo(Q_FUNC_INFO) << "tool type loader is NULL !";
        return QString();
    }
    return pLoader->getToolFilePath(toolType);
}

bool OvikTool::toolFileExists(const QString& path, const char* signature) const
{
    if (path.isEmpty())
    {
        return false;
    }
    if (!QFile::exists(path))
    {
        qCritical() << shortFuncInfo(signature) << "File" << path << "is missing";
        reportAssert("false", SOURCE_FILE, __LINE__);
        return false;
    }
    return true;
}

quint32 OvikTool::unscrewingAngleWritten() const
{
    return unscrewingAngleFixed() ? static_cast<quint32>(ACCESSORY_UNSCREWING_ANGLE) : Unscrewing_angle_value;
}

bool OvikTool::unscrewingAngleFixed() const
{
    return convertsThroughGearRatio();
}

bool OvikTool::convertsThroughGearRatio() const
{
    return Tool_accessory_type != ACCESSORY_NONE && isUsableGearRatio(Tool_accessory_gear_ratio);
}

void OvikTool::initDefault(const QString& toolType)
{
    const QString path = toolFilePath(toolType);
    if (path.isEmpty() || !QFile::exists(path))
    {
        qDebug() << "Tool::initDefault : file" << path << "is missing";
        reportAssert("false", SOURCE_FILE, __LINE__);
        return;
    }

    Tool_type = toolType;
    Last_modification = QDateTime::currentDateTime();
    const auto pSettings = ToolSettingsCache::settingsOf(path);
    const ToolSettings& settings = *pSettings;

    // The numbers are those of ToolSettings::getParam.
    Acceleration_rampup_enable = settings.getParam(0).toInt() > 0;
    First_speed_value = settings.getParam(4).toDouble();
    Second_speed_value = settings.getParam(8).toDouble();
    Third_speed_value = settings.getParam(9).toDouble();
    First_turn_count = settings.getParam(5).toUInt();
    Second_turn_count = settings.getParam(10).toUInt();
    Third_turn_count = settings.getParam(11).toUInt();
    Rehit_prevent_enable = settings.getParam(13).toBool();
    Config_using_trigger_enable = settings.getParam(16).toBool();
    Buzzer_enable = settings.getParam(17).toBool();
    Loosening_at_end_enable = settings.getParam(15).toBool();
    Loosening_end_tightening_value = settings.getParam(14).toUInt();
    Run_reverse_speed_value = settings.getParam(24).toUInt();
    Reverse_mode = settings.getParam(18).toBool();
    Unscrewing_angle_value = settings.getParam(21).toUInt();
    Cross_thread_prevention_enable = settings.getParam(26).toBool();
    Nb_turns_cross_thread_prevention_value = static_cast<quint32>(settings.getParam(29).toInt());
    Tool_result_only_after_clutch = settings.getParam(38).toBool();
    Tool_comment.clear();
    Tool_comment_text = settings.getParam(27).toString();
    Tool_comment_date = settings.getParam(28).toDate();
    Tool_maintenance_alert = settings.getParam(31).toBool();
    Tool_maintenance_next_date_checked = settings.getParam(32).toBool();
    Tool_maintenance_next_date = settings.getParam(33).toDate();
    Tool_maintenance_sub_counter_checked = settings.getParam(34).toBool();
    Tool_maintenance_subcounter = static_cast<quint32>(settings.getParam(35).toInt());
    Tool_delay_before_standby = settings.getParam(39).toUInt();

    qDebug().noquote() << shortFuncInfo(Q_FUNC_INFO)
                       << QStringLiteral(
                              "defaut values from tool file %1 - speeds [%2:%3:%4] - turns[%5:%6:%7]")
                              .arg(toolType, numberText(First_speed_value), numberText(Second_speed_value),
                                   numberText(Third_speed_value), QString::number(First_turn_count),
                                   QString::number(Second_turn_count), QString::number(Third_turn_count));

    if (settings.getParam(7).toBool())
    {
        Number_speed_enable = Second_turn_count != 0 ? 3 : 2;
    }
    else
    {
        Number_speed_enable = 1;
    }

    Working_mode = WORKING_MODE_UNKNOWN;
    readWorkingMode(Working_mode, static_cast<quint16>(settings.getParam(19).toUInt() & 0xFFFF));
}

double OvikTool::limitSpeed(double lower, double value, double upper, bool clamp) const
{
    double v = value;
    if (convertsThroughGearRatio())
    {
        v = value / Tool_accessory_gear_ratio;
    }
    double r = v;
    if (clamp)
    {
        if (lower < v && v <= upper)
        {
            r = v;
        }
        else if (v > upper && upper > lower)
        {
            r = upper;
        }
        else
        {
            r = lower;
        }
    }
    return std::floor(r);
}

void OvikTool::getMinMaxSpeed(double& minSpeed, double& maxSpeed) const
{
    minSpeed = 0.0;
    maxSpeed = 0.0;
    const QString path = toolFilePath(Tool_type);
    if (!toolFileExists(path, Q_FUNC_INFO))
    {
        return;
    }
    const auto pSettings = ToolSettingsCache::settingsOf(path);
    const ToolSettings& settings = *pSettings;
    const double fileMin = settings.getParam(3).toDouble();
    const double fileMax = settings.getParam(2).toDouble();
    const double fileStartup = settings.getParam(23).toDouble();

    maxSpeed = limitSpeed(SPEED_MAX_LOWER, fileMax, SPEED_MAX_UPPER, true);
    const double startup = limitSpeed(SPEED_STARTUP_LOWER, fileStartup, maxSpeed * SPEED_STARTUP_SHARE, true);
    const double minLower = Tool_accessory_type != ACCESSORY_NONE ? startup : 0.0;
    minSpeed = limitSpeed(minLower, fileMin, maxSpeed * SPEED_MIN_SHARE, true);
}

void OvikTool::getToolSpeed(ToolSpeed& speed, bool clamp) const
{
    const QString path = toolFilePath(Tool_type);
    if (!toolFileExists(path, Q_FUNC_INFO))
    {
        return;
    }
    const auto pSettings = ToolSettingsCache::settingsOf(path);
    const ToolSettings& settings = *pSettings;
    speed.maxSpeed = settings.getParam(2).toDouble();
    speed.startupSpeed = settings.getParam(23).toDouble();
    speed.minSpeed = settings.getParam(3).toDouble();
    speed.looseningSpeed = Run_reverse_speed_value;
    speed.firstSpeed = First_speed_value;
    speed.secondSpeed = Second_speed_value;
    speed.thirdSpeed = Third_speed_value;
    speed.reindexSpeed = Tool_accessory_reindex_speed;
    speed.unscrewingSpeed = settings.getParam(25).toDouble();
    speed.unscrewingAngle = Unscrewing_angle_value;

    if (!convertsThroughGearRatio())
    {
        return;
    }
    const double maxSpeed = limitSpeed(SPEED_MAX_LOWER, speed.maxSpeed, SPEED_MAX_UPPER, clamp);
    const double startup =
        limitSpeed(SPEED_STARTUP_LOWER, speed.startupSpeed, maxSpeed * SPEED_STARTUP_SHARE, clamp);
    speed.maxSpeed = maxSpeed;
    speed.startupSpeed = startup;
    speed.minSpeed = limitSpeed(startup, speed.minSpeed, maxSpeed * SPEED_MIN_SHARE, clamp);
    if (clamp)
    {
        const auto intoRange = [startup, maxSpeed](double value)
        { return std::max(startup, std::min(value, maxSpeed)); };
        speed.looseningSpeed = intoRange(speed.looseningSpeed);
        speed.firstSpeed = intoRange(speed.firstSpeed);
        speed.secondSpeed = intoRange(speed.secondSpeed);
        double reindex = speed.reindexSpeed;
        if (reindex > REINDEX_SPEED_UPPER)
        {
            reindex = REINDEX_SPEED_UPPER;
        }
        else if (reindex <= REINDEX_SPEED_LOWER)
        {
            reindex = REINDEX_SPEED_LOWER;
        }
        speed.reindexSpeed = intoRange(reindex);
    }
    speed.unscrewingSpeed = speed.minSpeed;
    speed.unscrewingAngle = ACCESSORY_UNSCREWING_ANGLE;
}

bool OvikTool::checkToolSpeeds(QString* pReason)
{
    double minSpeed = 0.0;
    double maxSpeed = 0.0;
    getMinMaxSpeed(minSpeed, maxSpeed);
    ToolSpeed speed;
    getToolSpeed(speed, false);

    const QString sMin = numberText(minSpeed);
    const QString sMax = numberText(maxSpeed);
    // A speed of a page outside the range, which a fitted accessory's ratio narrows.
    const auto speedReason = [&](const QString& sLabel, const QString& sPage, double value)
    {
        if (convertsThroughGearRatio())
        {
            return gearedSpeedReason(sLabel, sPage, value, minSpeed, maxSpeed);
        }
        return sharedText("DCT_MOT_WRITE_OFF_SPEED_OUT_OF_RANGE")
            .arg(sLabel, sPage, numberText(value), sMin, sMax);
    };
    QString message;
    QString reason;
    if (!inSpeedRange(speed.firstSpeed, minSpeed, maxSpeed))
    {
        message = QStringLiteral("PreTightening overflow : ") + numberText(speed.firstSpeed);
        reason = speedReason(firstSpeedLabel(), sharedText("DCT_MOT_PSET"), speed.firstSpeed);
    }
    else if (!inSpeedRange(speed.maxSpeed, minSpeed, maxSpeed))
    {
        message = QStringLiteral("Maximum overflow : ") + numberText(speed.maxSpeed);
        reason =
            convertsThroughGearRatio()
                ? sharedText(m_bAccessoryPageShown
                                 ? "DCT_MOT_WRITE_OFF_GEARED_MAXIMUM_SPEED_OUT_OF_RANGE"
                                 : "DCT_MOT_WRITE_OFF_GEARED_MAXIMUM_SPEED_OUT_OF_RANGE_BEFORE_READ")
                      .arg(numberText(Tool_accessory_gear_ratio), sharedText("DCT_MOT_TOOL_ACCESSORY"),
                           numberText(speed.maxSpeed), sMin, sMax)
                : sharedText("DCT_MOT_WRITE_OFF_TYPE_MAXIMUM_SPEED_OUT_OF_RANGE")
                      .arg(Tool_type, sharedText("DCT_MOT_TOOL"), numberText(speed.maxSpeed), sMin, sMax);
    }
    else if (Tool_accessory_type == ACCESSORY_NONE && !inSpeedRange(speed.looseningSpeed, minSpeed, maxSpeed))
    {
        message = QStringLiteral("Loosening overflow : ") + numberText(speed.looseningSpeed);
        reason = speedReason(sharedText("DCT_MOT_RUN_REVERSE_SPEED"), sharedText("DCT_MOT_TOOL"),
                             speed.looseningSpeed);
    }
    if (message.isEmpty() && Number_speed_enable == 3 && Second_turn_count == 0)
    {
        // The tool tells three speeds from two by a rundown turn count other than 0.
        message = QStringLiteral("Rundown turn count of three speeds : 0");
        reason = sharedText("DCT_MOT_WRITE_OFF_TURN_COUNT_OUT_OF_RANGE")
                     .arg(sharedText("DCT_MOT_RUNDOWN_NB_TURNS"), sharedText("DCT_MOT_PSET"),
                          QString::number(Second_turn_count), QString::number(1), QString::number(255));
    }
    if (message.isEmpty() && Tool_accessory_type != ACCESSORY_NONE)
    {
        accessoryWriteOff(message, reason);
    }
    if (pReason != nullptr)
    {
        *pReason = reason;
    }

    if (message.isEmpty())
    {
        emit sg_hideInfoWarning();
        return true;
    }
    message += QStringLiteral(" MinSpeed : ") + sMin + QStringLiteral(" MaxSpeed : ") + sMax;
    qDebug().noquote() << message;
    // The reason is said in one place: the frame keeps it in the message line for the
    // entry shown, and takes it away with the entry. A warning of its own would outlive
    // the entry, and every scratch copy of a tool would raise it.
    return false;
}

QString OvikTool::gearedSpeedReason(const QString& sLabel, const QString& sPage, double value,
                                    double minSpeed, double maxSpeed) const
{
    return sharedText(m_bAccessoryPageShown ? "DCT_MOT_WRITE_OFF_GEARED_SPEED_OUT_OF_RANGE"
                                            : "DCT_MOT_WRITE_OFF_GEARED_SPEED_OUT_OF_RANGE_BEFORE_READ")
        .arg(sLabel, sPage, numberText(value), numberText(minSpeed), numberText(maxSpeed),
             numberText(Tool_accessory_gear_ratio), sharedText("DCT_MOT_TOOL_ACCESSORY"));
}

void OvikTool::accessoryWriteOff(QString& message, QString& reason) const
{
    if (convertsThroughGearRatio())
    {
        // The Write brings the run-reverse and second speeds into the geared range
        // (getToolSpeed): the pages show what it sends, the stored value beside it.
        return;
    }
    // No speed can be brought to the accessory's output: the Write would send them as they
    // are, with the ratio.
    const QString sRatio = numberText(Tool_accessory_gear_ratio);
    const QString sAccessoryPage = sharedText("DCT_MOT_TOOL_ACCESSORY");
    // Before a Read the accessory page is not shown: the reason says where it will be.
    const char* const pcFixedValueId = m_bAccessoryPageShown
                                           ? "DCT_MOT_WRITE_OFF_ACCESSORY_FIXED_VALUE"
                                           : "DCT_MOT_WRITE_OFF_ACCESSORY_FIXED_VALUE_BEFORE_READ";
    message = QStringLiteral("Unusable gear ratio : ") + sRatio;
    reason = sharedText(pcFixedValueId)
                 .arg(sharedText("DCT_MOT_GEAR_RATIO"), sAccessoryPage, sRatio, accessoryName(),
                      sAccessoryPage, sharedText("DCT_MOT_GEAR_RATIO_ABOVE_ZERO"));
}

QString OvikTool::accessoryName() const
{
    return sharedText(Tool_accessory_type == ACCESSORY_OPEN_CROWFOOT ? "DCT_MOT_OPEN_CROWFOOT"
                                                                     : "DCT_MOT_CLOSED_CROWFOOT");
}

QString OvikTool::accessoryWriteSends(const QString& sSent) const
{
    return sharedText("DCT_MOT_ACCESSORY_WRITE_SENDS")
        .arg(accessoryName(), sharedText("DCT_MOT_TOOL_ACCESSORY"), sSent);
}

bool OvikTool::speedsBroughtIntoRange() const
{
    return convertsThroughGearRatio();
}

double OvikTool::runReverseSpeedWritten() const
{
    ToolSpeed speed;
    speed.looseningSpeed = Run_reverse_speed_value;
    getToolSpeed(speed, true);
    return speed.looseningSpeed;
}

double OvikTool::secondSpeedWritten() const
{
    ToolSpeed speed;
    speed.secondSpeed = Second_speed_value;
    getToolSpeed(speed, true);
    return speed.secondSpeed;
}

bool OvikTool::looseningAtEndWritten() const
{
    return Loosening_at_end_enable && Tool_accessory_type == ACCESSORY_NONE;
}

QString OvikTool::secondSpeedLabel() const
{
    return sharedText(Number_speed_enable == 3 ? "DCT_MOT_RUNDOWN_SPEED" : "DCT_MOT_DOWNSHIFT_SPEED");
}

QStringList OvikTool::hiddenValuesWritten() const
{
    const OvikToolHost* pHost = OvikToolHost::instance();
    return pHost != nullptr ? pHost->writeChanges(*this) : QStringList();
}

QString OvikTool::firstSpeedLabel() const
{
    switch (Number_speed_enable)
    {
    case 1:
        return sharedText("DCT_MOT_SPEED");
    case 2:
        return sharedText("DCT_MOT_RUNDOWN_SPEED");
    default:
        return sharedText("DCT_MOT_START_UP_SPEED");
    }
}

void OvikTool::updateToolState()
{
    QString reason;
    const bool bValid = checkToolSpeeds(&reason);
    takeToolState(bValid, reason);
}

void OvikTool::setAccessoryPageShown(bool bShown)
{
    if (bShown == m_bAccessoryPageShown)
    {
        return;
    }
    m_bAccessoryPageShown = bShown;
    if (!m_sStateReason.isEmpty())
    {
        updateToolState();
    }
}

void OvikTool::takeToolState(bool bValid, const QString& sReason)
{
    if (sReason != m_sStateReason)
    {
        m_sStateReason = sReason;
        emit sg_toolStateReason(sReason);
    }
    if (bValid != bToolValid)
    {
        bToolValid = bValid;
        emit sg_toolStateChange(bValid);
    }
}

void OvikTool::setToolType(const QString& type)
{
    Tool_type = type;
    updateToolState();
}

// ---- tool configuration document

void OvikTool::report(const QString& sText)
{
    qDebug().noquote() << sText;
    emit sg_displayInfoLog(sText);
}

bool OvikTool::serialize(QDomElement* parent, QDomDocument* document)
{
    if (parent == nullptr || document == nullptr)
    {
        report(QStringLiteral("Tool::serialize() : %1 is NULL")
                   .arg(parent == nullptr ? QStringLiteral("parent element") : QStringLiteral("document")));
        reportAssert("false", SOURCE_FILE, __LINE__);
        return false;
    }

    QDomDocument& doc = *document;
    QDomElement record = doc.createElement(QStringLiteral("Tool_configuration"));
    record.setAttribute(QStringLiteral("object_version"), QString::number(m_iObjectVersion));
    parent->appendChild(record);

    appendElement(doc, record, "Tool_identifier", "string", Tool_identifier);
    appendElement(doc, record, "Tool_serial_number", "string", Tool_serial_number);
    appendElement(doc, record, "Tool_firmware_version", "string", Tool_firmware_version);
    appendElement(doc, record, "Tool_platform_revision", "string", Tool_platform_revision);
    appendElement(doc, record, "Tool_comment", "string", Tool_comment);
    appendElement(doc, record, "Tool_type", "string", Tool_type);
    appendElement(doc, record, "Acceleration_rampup_enable", "bool", boolText(Acceleration_rampup_enable));
    appendElement(doc, record, "First_speed_value", "double", speedText(First_speed_value));
    appendElement(doc, record, "Second_speed_value", "double", speedText(Second_speed_value));
    appendElement(doc, record, "Third_speed_value", "double", speedText(Third_speed_value));
    appendElement(doc, record, "First_turn_count", "uint", QString::number(First_turn_count));
    appendElement(doc, record, "Second_turn_count", "uint", QString::number(Second_turn_count));
    appendElement(doc, record, "Third_turn_count", "uint", QString::number(Third_turn_count));
    appendElement(doc, record, "Number_speed_enable", "uint", QString::number(Number_speed_enable));
    appendElement(doc, record, "Rehit_prevent_enable", "bool", boolText(Rehit_prevent_enable));
    appendElement(doc, record, "Config_using_trigger_enable", "bool", boolText(Config_using_trigger_enable));
    appendElement(doc, record, "Buzzer_enable", "bool", boolText(Buzzer_enable));
    appendElement(doc, record, "Reverse_mode", "bool", boolText(Reverse_mode));
    appendElement(doc, record, "Loosening_at_end_enable", "bool", boolText(Loosening_at_end_enable));
    appendElement(doc, record, "Loosening_end_tightening_value", "uint",
                  QString::number(Loosening_end_tightening_value));
    appendElement(doc, record, "Cross_thread_prevention_enable", "bool",
                  boolText(Cross_thread_prevention_enable));
    appendElement(doc, record, "Nb_turns_cross_thread_prevention_value", "uint",
                  QString::number(Nb_turns_cross_thread_prevention_value));
    appendElement(doc, record, "Working_mode", "workingModeEnum",
                  QString::number(static_cast<qint32>(Working_mode)));
    appendElement(doc, record, "Unscrewing_angle_value", "uint", QString::number(Unscrewing_angle_value));
    appendElement(doc, record, "Activate_unscrewing_angle_value", "bool",
                  boolText(Activate_unscrewing_angle_value));
    appendElement(doc, record, "Run_reverse_speed_value", "uint", QString::number(Run_reverse_speed_value));
    appendElement(doc, record, "Last_modification", "date_time",
                  Last_modification.toString(DATE_TIME_PATTERN));
    appendElement(doc, record, "Tool_Counter", "ulong", QString::number(Tool_Counter));
    appendElement(doc, record, "Tool_Total_Counter", "ulong", QString::number(Tool_Total_Counter));
    appendElement(doc, record, "Tool_sub_counter", "ulong", QString::number(Tool_sub_counter));
    appendElement(doc, record, "Tool_reset_date", "date_time", dateText(Tool_reset_date));
    appendElement(doc, record, "Tool_comment_date", "date_time", dateText(Tool_comment_date));
    appendElement(doc, record, "Tool_comment_text", "string", Tool_comment_text);
    appendElement(doc, record, "Tool_maintenance_alert", "bool", boolText(Tool_maintenance_alert));
    appendElement(doc, record, "Tool_maintenance_next_date_checked", "bool",
                  boolText(Tool_maintenance_next_date_checked));
    appendElement(doc, record, "Tool_maintenance_next_date", "date_time",
                  dateText(Tool_maintenance_next_date));
    appendElement(doc, record, "Tool_maintenance_sub_counter_checked", "bool",
                  boolText(Tool_maintenance_sub_counter_checked));
    appendElement(doc, record, "Tool_maintenance_subcounter", "ulong",
                  QString::number(Tool_maintenance_subcounter));
    appendElement(doc, record, "Tool_accessory_type", "toolAccessoryEnum",
                  QString::number(static_cast<qint32>(Tool_accessory_type)));
    // Every digit, so that speeds divided by the ratio can be multiplied back exactly.
    appendElement(doc, record, "Tool_accessory_gear_ratio", "double",
                  QString::number(Tool_accessory_gear_ratio, 'g', QLocale::FloatingPointShortest));
    appendElement(doc, record, "Tool_accessory_reindex_speed", "uint",
                  QString::number(Tool_accessory_reindex_speed));
    appendElement(doc, record, "Tool_accessory_reindex_power", "uint",
                  QString::number(Tool_accessory_reindex_power));
    appendElement(doc, record, "Tool_accessory_inverter", "bool", boolText(Tool_accessory_inverter));
    appendElement(doc, record, "Tool_accessory_disabled_trigger_guard", "bool",
                  boolText(Tool_accessory_disabled_trigger_guard));
    appendElement(doc, record, "Tool_lock_at_disconnection", "bool", boolText(Tool_lock_at_disconnection));
    appendElement(doc, record, "Tool_disconnection_timout", "uint",
                  QString::number(Tool_disconnection_timout));
    appendElement(doc, record, "Tool_block_if_fifo_result_is_full", "bool",
                  boolText(Tool_block_if_fifo_result_is_full));
    appendElement(doc, record, "Tool_result_only_after_clutch", "bool",
                  boolText(Tool_result_only_after_clutch));
    appendElement(doc, record, "Tool_delay_before_standby", "uint",
                  QString::number(Tool_delay_before_standby));
    return true;
}

bool OvikTool::unserialize(QDomElement* parent)
{
    bool result = false;
    if (parent == nullptr)
    {
        report(QStringLiteral("Tool::unserialize() : pDocument is NULL"));
        reportAssert("false", SOURCE_FILE, __LINE__);
    }
    else
    {
        resetToDefaults();
        result = unserializeConfiguration(*parent);
    }
    updateToolState();
    return result;
}

bool OvikTool::unserialize(const QDomElement& parent)
{
    QDomElement configuration = parent;
    return unserialize(&configuration);
}

bool OvikTool::unserialize(const QString& documentText)
{
    QDomDocument document;
    QString error;
    int line = 0;
    if (!document.setContent(documentText, false, &error, &line))
    {
        report(
            QStringLiteral("Tool::unserialize() : document unreadable at line %1 : %2").arg(line).arg(error));
        return unserialize(static_cast<QDomElement*>(nullptr));
    }
    QDomElement configuration = document.firstChildElement(QStringLiteral("Configuration"));
    return unserialize(&configuration);
}

OvikTool::RecordElements OvikTool::elementsOf(const QDomElement& record)
{
    RecordElements elements;
    for (QDomElement element = record.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement())
    {
        const QString name = element.tagName();
        if (!elements.contains(name))
        {
            elements.insert(name, element);
        }
    }
    return elements;
}

template <typename Tag, typename Field>
bool OvikTool::readElement(const RecordElements& record, const char* name, Field& field)
{
    QDomElement element = record.value(QLatin1String(name));
    if (element.isNull())
    {
        return true;
    }
    Tag value{};
    if (!loadTag(element, value))
    {
        return false;
    }
    field = static_cast<Field>(value);
    return true;
}

bool OvikTool::readDate(const RecordElements& record, const char* name, QDate& field)
{
    QDomElement element = record.value(QLatin1String(name));
    if (element.isNull())
    {
        return true;
    }
    QDateTime value;
    if (!loadTag(element, value))
    {
        return false;
    }
    if (value.isValid())
    {
        field = value.date();
    }
    else if (element.attribute(QStringLiteral("value")).isEmpty())
    {
        // The document holds no date (a tool read without one): none is taken from
        // the type's defaults or from what the object held before.
        field = QDate();
    }
    return true;
}

bool OvikTool::unserializeConfiguration(const QDomElement& parent)
{
    const QDomElement configuration = parent.firstChildElement(QStringLiteral("Tool_configuration"));
    if (configuration.isNull())
    {
        report(QStringLiteral("Tool::unserialize() : ") + QStringLiteral("Tool_configuration") +
               QStringLiteral(" not found"));
        return false;
    }
    if (!configuration.hasAttribute(QStringLiteral("object_version")))
    {
        report(QStringLiteral("Tool::unserialize() : object version not found"));
        return false;
    }
    // Only the reading rules follow the document's version; it is written back as ours.
    bool bNumber = false;
    int iVersion = configuration.attribute(QStringLiteral("object_version")).toInt(&bNumber);
    if (!bNumber)
    {
        iVersion = 0;
    }
    const RecordElements record = elementsOf(configuration);

    if (record.value(QStringLiteral("Tool_identifier")).isNull())
    {
        report(QStringLiteral("Tool::unserialize() : Tool identifier missing"));
        return false;
    }
    if (!readElement<QString>(record, "Tool_identifier", Tool_identifier))
    {
        return false;
    }
    if (record.value(QStringLiteral("Tool_type")).isNull())
    {
        report(QStringLiteral("Tool::unserialize() : Tool type missing"));
        return false;
    }
    const bool bTypeRead = readElement<QString>(record, "Tool_type", Tool_type);
    if (iVersion < 3)
    {
        Tool_type = ToolTypeLoader::convertToolName(Tool_type);
    }
    if (!bTypeRead)
    {
        return false;
    }

    initDefault(Tool_type);
    bool result = true;

    result &= readElement<QString>(record, "Tool_serial_number", Tool_serial_number);
    result &= readElement<QString>(record, "Tool_firmware_version", Tool_firmware_version);
    result &= readElement<QString>(record, "Tool_platform_revision", Tool_platform_revision);
    result &= readElement<QString>(record, "Tool_comment", Tool_comment);
    result &= readElement<bool>(record, "Acceleration_rampup_enable", Acceleration_rampup_enable);
    if (iVersion >= 4)
    {
        result &= readElement<double>(record, "First_speed_value", First_speed_value);
        result &= readElement<uint>(record, "First_turn_count", First_turn_count);
        result &= readElement<double>(record, "Second_speed_value", Second_speed_value);
        result &= readElement<uint>(record, "Second_turn_count", Second_turn_count);
        result &= readElement<double>(record, "Third_speed_value", Third_speed_value);
        result &= readElement<uint>(record, "Third_turn_count", Third_turn_count);
        const quint32 previousSpeedCount = Number_speed_enable;
        result &= readElement<uint>(record, "Number_speed_enable", Number_speed_enable);
        if (Number_speed_enable < 1 || Number_speed_enable > 3)
        {
            report(QStringLiteral("Tool::unserialize() : Number_speed_enable value error : %1")
                       .arg(Number_speed_enable));
            Number_speed_enable = previousSpeedCount;
            result = false;
        }
    }
    else
    {
        result &= readElement<uint>(record, "Rundown_speed_value", First_speed_value);
        result &= readElement<uint>(record, "Rundown_speed_turn_count", First_turn_count);
        if (iVersion == 3)
        {
            result &= readElement<double>(record, "Final_speed_value", Second_speed_value);
        }
        else
        {
            result &= readElement<uint>(record, "Final_speed_value", Second_speed_value);
        }
        result &= readElement<uint>(record, "Final_speed_turn_count", Second_turn_count);
        bool bSecondSpeed = false;
        QDomElement secondSpeed = record.value(QStringLiteral("Second_speed_enable"));
        if (!secondSpeed.isNull())
        {
            if (loadTag(secondSpeed, bSecondSpeed))
            {
                Number_speed_enable = bSecondSpeed ? 2 : 1;
            }
            else
            {
                result = false;
            }
        }
    }
    result &= readElement<bool>(record, "Rehit_prevent_enable", Rehit_prevent_enable);
    result &= readElement<bool>(record, "Config_using_trigger_enable", Config_using_trigger_enable);
    result &= readElement<bool>(record, "Buzzer_enable", Buzzer_enable);
    result &= readElement<bool>(record, "Reverse_mode", Reverse_mode);
    result &= readElement<bool>(record, "Loosening_at_end_enable", Loosening_at_end_enable);
    result &= readElement<uint>(record, "Loosening_end_tightening_value", Loosening_end_tightening_value);
    result &= readElement<bool>(record, "Cross_thread_prevention_enable", Cross_thread_prevention_enable);
    result &= readElement<uint>(record, "Nb_turns_cross_thread_prevention_value",
                                Nb_turns_cross_thread_prevention_value);
    result &= readElement<Enum_WorkingMode>(record, "Working_mode", Working_mode);
    result &= readElement<uint>(record, "Unscrewing_angle_value", Unscrewing_angle_value);
    result &= readElement<bool>(record, "Activate_unscrewing_angle_value", Activate_unscrewing_angle_value);
    result &= readElement<uint>(record, "Run_reverse_speed_value", Run_reverse_speed_value);

    if (record.value(QStringLiteral("Tool_Counter")).isNull())
    {
        qDebug() << "Tool::unserialize() : Tool counter is missing";
        emit sg_displayInfoLog(QStringLiteral("Tool::unserialize() : Tool counter is missing default : 0"));
    }
    else
    {
        result &= readElement<ulong>(record, "Tool_Counter", Tool_Counter);
    }
    if (record.value(QStringLiteral("Tool_Total_Counter")).isNull())
    {
        qDebug() << "Tool::unserialize() : Tool total counter is missing";
        emit sg_displayInfoLog(
            QStringLiteral("Tool::unserialize() : Tool total counter is missing default : 0"));
    }
    else
    {
        result &= readElement<ulong>(record, "Tool_Total_Counter", Tool_Total_Counter);
    }

    if (iVersion >= 3)
    {
        result &= readElement<ulong>(record, "Tool_sub_counter", Tool_sub_counter);
        result &= readDate(record, "Tool_reset_date", Tool_reset_date);
        result &= readDate(record, "Tool_comment_date", Tool_comment_date);
        result &= readElement<QString>(record, "Tool_comment_text", Tool_comment_text);
        result &= readElement<bool>(record, "Tool_maintenance_alert", Tool_maintenance_alert);
        result &= readElement<bool>(record, "Tool_maintenance_next_date_checked",
                                    Tool_maintenance_next_date_checked);
        result &= readDate(record, "Tool_maintenance_next_date", Tool_maintenance_next_date);
        result &= readElement<bool>(record, "Tool_maintenance_sub_counter_checked",
                                    Tool_maintenance_sub_counter_checked);
        result &= readElement<ulong>(record, "Tool_maintenance_subcounter", Tool_maintenance_subcounter);
    }

    QDomElement lastModification = record.value(QStringLiteral("Last_modification"));
    if (lastModification.isNull())
    {
        report(QStringLiteral("Tool::unserialize() : last modification date is missing"));
        result = false;
    }
    else
    {
        result &= loadTag(lastModification, Last_modification);
    }

    result &= readElement<Enum_ToolAccessory>(record, "Tool_accessory_type", Tool_accessory_type);
    result &= readGearRatio(record);
    result &= readElement<uint>(record, "Tool_accessory_reindex_speed", Tool_accessory_reindex_speed);
    result &= readElement<uint>(record, "Tool_accessory_reindex_power", Tool_accessory_reindex_power);
    result &= readElement<bool>(record, "Tool_accessory_inverter", Tool_accessory_inverter);
    result &= readElement<bool>(record, "Tool_accessory_disabled_trigger_guard",
                                Tool_accessory_disabled_trigger_guard);
    result &= readElement<bool>(record, "Tool_lock_at_disconnection", Tool_lock_at_disconnection);
    result &= readElement<uint>(record, "Tool_disconnection_timout", Tool_disconnection_timout);
    result &=
        readElement<bool>(record, "Tool_block_if_fifo_result_is_full", Tool_block_if_fifo_result_is_full);
    result &= readElement<bool>(record, "Tool_result_only_after_clutch", Tool_result_only_after_clutch);
    result &= readElement<uint>(record, "Tool_delay_before_standby", Tool_delay_before_standby);
    return result;
}

// ---- element readers

bool OvikTool::checkTagType(const char* signature, QDomElement& element, const QStringList& acceptedTypes,
                            QString& type, QString& value)
{
    const QString prefix =
        QString::fromLatin1(shortFuncInfo(signature)) + QStringLiteral(" : ") + element.tagName();
    if (!element.hasAttribute(QStringLiteral("type")) || !element.hasAttribute(QStringLiteral("value")))
    {
        report(prefix + QStringLiteral(" missing type element"));
        return false;
    }
    type = element.attribute(QStringLiteral("type"));
    if (!acceptedTypes.contains(type))
    {
        report(prefix + QStringLiteral(" incompatible type"));
        return false;
    }
    value = element.attribute(QStringLiteral("value"));
    return true;
}

bool OvikTool::tagValueError(const char* signature, QDomElement& element)
{
    report(QString::fromLatin1(shortFuncInfo(signature)) + QStringLiteral(" : ") + element.tagName() +
           QStringLiteral(" value error"));
    return false;
}

bool OvikTool::loadInteger(const char* signature, QDomElement& element, const QString& typeWord, int lowest,
                           int highest, int& out)
{
    QString type;
    QString value;
    if (!checkTagType(signature, element, {typeWord}, type, value))
    {
        return false;
    }
    bool bNumber = false;
    const int number = value.toInt(&bNumber, 10);
    if (!bNumber || number < lowest || number > highest)
    {
        return tagValueError(signature, element);
    }
    out = number;
    return true;
}

bool OvikTool::loadUnsigned(const char* signature, QDomElement& element, const QString& decimalTypeWord,
                            uint& out)
{
    QString type;
    QString value;
    if (!checkTagType(signature, element, {decimalTypeWord, QStringLiteral("hex")}, type, value))
    {
        return false;
    }
    bool bNumber = false;
    const uint number = value.toUInt(&bNumber, type == QLatin1String("hex") ? 16 : 10);
    if (!bNumber)
    {
        return tagValueError(signature, element);
    }
    out = number;
    return true;
}

bool OvikTool::loadTag(QDomElement& element, Enum_WorkingMode& out)
{
    int number = 0;
    if (!loadInteger(Q_FUNC_INFO, element, QStringLiteral("workingModeEnum"), WORKING_MODE_UNKNOWN,
                     WORKING_MODE_RUNREVERSE_ONLY, number))
    {
        return false;
    }
    out = static_cast<Enum_WorkingMode>(number);
    return true;
}

bool OvikTool::loadTag(QDomElement& element, Enum_ToolAccessory& out)
{
    int number = 0;
    if (!loadInteger(Q_FUNC_INFO, element, QStringLiteral("toolAccessoryEnum"), ACCESSORY_NONE,
                     ACCESSORY_OPEN_CROWFOOT, number))
    {
        return false;
    }
    out = static_cast<Enum_ToolAccessory>(number);
    return true;
}

bool OvikTool::loadTag(QDomElement& element, uint& out)
{
    return loadUnsigned(Q_FUNC_INFO, element, QStringLiteral("uint"), out);
}

bool OvikTool::loadTag(QDomElement& element, ulong& out)
{
    // Counters are 32-bit in the tool, whatever the width of long here.
    uint number = 0;
    if (!loadUnsigned(Q_FUNC_INFO, element, QStringLiteral("ulong"), number))
    {
        return false;
    }
    out = number;
    return true;
}

bool OvikTool::loadTag(QDomElement& element, bool& out)
{
    QString type;
    QString value;
    if (!checkTagType(Q_FUNC_INFO, element, {QStringLiteral("bool")}, type, value))
    {
        return false;
    }
    if (value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
    {
        out = true;
        return true;
    }
    if (value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
    {
        out = false;
        return true;
    }
    return tagValueError(Q_FUNC_INFO, element);
}

bool OvikTool::loadTag(QDomElement& element, double& out)
{
    // Speeds are divided and multiplied: only finite numbers are taken.
    return loadDouble(Q_FUNC_INFO, element, true, out);
}

bool OvikTool::loadDouble(const char* signature, QDomElement& element, bool bFiniteOnly, double& out)
{
    QString type;
    QString value;
    if (!checkTagType(signature, element, {QStringLiteral("double")}, type, value))
    {
        return false;
    }
    bool bNumber = false;
    const double number = value.toDouble(&bNumber);
    if (!bNumber || (bFiniteOnly && !std::isfinite(number)))
    {
        return tagValueError(signature, element);
    }
    out = number;
    return true;
}

bool OvikTool::readGearRatio(const RecordElements& record)
{
    QDomElement element = record.value(QStringLiteral("Tool_accessory_gear_ratio"));
    if (element.isNull())
    {
        return true;
    }
    // Kept as read, 0 included: the speed computations leave an unusable ratio out.
    return loadDouble(Q_FUNC_INFO, element, false, Tool_accessory_gear_ratio);
}

bool OvikTool::loadTag(QDomElement& element, QString& out)
{
    QString type;
    QString value;
    if (!checkTagType(Q_FUNC_INFO, element, {QStringLiteral("string")}, type, value))
    {
        return false;
    }
    out = value;
    return true;
}

bool OvikTool::loadTag(QDomElement& element, QDateTime& out)
{
    QString type;
    QString value;
    if (!checkTagType(Q_FUNC_INFO, element, {QStringLiteral("date_time")}, type, value))
    {
        return false;
    }
    // The two-digit year is of this century: the text is read with "20" put before it,
    // so that a written date reads back as itself (29/02/00 included).
    const int yearPosition = 6;
    if (value.size() == static_cast<int>(qstrlen(DATE_TIME_PATTERN)))
    {
        const QString fullYear = value.left(yearPosition) + QStringLiteral("20") + value.mid(yearPosition);
        out = QDateTime::fromString(fullYear, QStringLiteral("dd/MM/yyyy - hh:mm:ss"));
    }
    else
    {
        out = QDateTime();
    }
    return true;
}
