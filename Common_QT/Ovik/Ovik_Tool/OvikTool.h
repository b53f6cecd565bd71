#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QDomDocument;
class QDomElement;
struct ToolSpeed;

// The fields of one tool with their reset values, each named after the document
// element that carries it.
struct OvikToolFields
{
    enum Enum_WorkingMode : qint32
    {
        WORKING_MODE_UNKNOWN = -1,
        WORKING_MODE_TIGHTENING_AND_RUNREVERSE = 0,
        WORKING_MODE_TIGHTENING_ONLY = 1,
        WORKING_MODE_RUNREVERSE_ONLY = 2
    };
    // The tool's two-bit mode code that names no mode (binary 10): the one pattern that
    // WORKING_MODE_UNKNOWN stands for, shown and written back as this code.
    static constexpr int WORKING_MODE_UNNAMED_CODE = 2;

    enum Enum_ToolAccessory : qint32
    {
        ACCESSORY_NONE = 0,
        ACCESSORY_CLOSED_CROWFOOT = 1,
        ACCESSORY_OPEN_CROWFOOT = 2
    };

    // The document layout this model writes.
    static const qint32 OBJECT_VERSION = 4;

protected:
    qint32 m_iObjectVersion = OBJECT_VERSION;

public:
    QString Tool_type;
    QString Tool_identifier;
    QString Tool_comment;
    QString Tool_serial_number;
    QString Tool_firmware_version;
    QString Tool_platform_revision = QStringLiteral("QV03");
    quint32 Tool_Counter = 0;
    quint32 Tool_Total_Counter = 0;
    quint32 Tool_sub_counter = 0;
    QDate Tool_reset_date;
    QDate Tool_comment_date;
    QString Tool_comment_text;
    bool Tool_maintenance_alert = false;
    bool Tool_maintenance_next_date_checked = false;
    QDate Tool_maintenance_next_date;
    bool Tool_maintenance_sub_counter_checked = true;
    quint32 Tool_maintenance_subcounter = 250000;
    bool Acceleration_rampup_enable = false;
    double First_speed_value = 600.0;
    double Second_speed_value = 300.0;
    double Third_speed_value = 300.0;
    quint32 First_turn_count = 100;
    quint32 Second_turn_count = 50;
    quint32 Third_turn_count = 0;
    quint32 Number_speed_enable = 1;
    bool Rehit_prevent_enable = false;
    bool Cross_thread_prevention_enable = false;
    quint32 Nb_turns_cross_thread_prevention_value = 1;
    quint32 Loosening_end_tightening_value = 0;
    quint32 Unscrewing_angle_value = 900;
    bool Activate_unscrewing_angle_value = true;
    Enum_WorkingMode Working_mode = WORKING_MODE_TIGHTENING_AND_RUNREVERSE;
    quint32 Run_reverse_speed_value = 500;
    bool Config_using_trigger_enable = false;
    bool Buzzer_enable = true;
    bool Reverse_mode = false;
    bool Loosening_at_end_enable = false;
    QDateTime Last_modification;
    // Result of the last speed check.
    bool bToolValid = true;
    Enum_ToolAccessory Tool_accessory_type = ACCESSORY_NONE;
    double Tool_accessory_gear_ratio = 1.0;
    quint32 Tool_accessory_reindex_speed = 40;
    quint32 Tool_accessory_reindex_power = 2;
    bool Tool_accessory_inverter = false;
    bool Tool_accessory_disabled_trigger_guard = false;
    bool Tool_lock_at_disconnection = false;
    quint32 Tool_disconnection_timout = 15;
    bool Tool_block_if_fifo_result_is_full = false;
    bool Tool_result_only_after_clutch = true;
    quint32 Tool_delay_before_standby = 1200;
};

// The PC-side model of one battery tool's configuration, persisted as the tool
// configuration document. The fields are named after the document elements that
// carry them; pages, the tool list and the transfers read and write them directly.
// GUI thread only.
class OvikTool : public QObject, public OvikToolFields
{
    Q_OBJECT

public:
    OvikTool();
    // A copy without the warning connections of the default constructor.
    OvikTool(const OvikTool& other);
    ~OvikTool() override;
    OvikTool& operator=(const OvikTool&) = delete;

    void resetToDefaults();
    // Every field but "Last_modification", which becomes now, and the state of the last
    // speed check; a validity or reason that changes with it is reported as a check's.
    void copyFrom(const OvikTool& other);

    qint32 getObjectVersion() const { return m_iObjectVersion; }

    // Configuration word codecs: bits 8 and 9 hold the working mode.
    static bool readWorkingMode(Enum_WorkingMode& mode, quint16 word);
    static bool writeWorkingMode(Enum_WorkingMode mode, quint16& word);
    static bool readConfigurationBit10(quint16 word);
    static void writeConfigurationBit10(bool value, quint16& word);
    static bool isNearlyEqual(float a, float b, float epsilon);
    // A gear ratio that speeds can be divided and multiplied by: finite and above 0.
    // Fitting and removing take every other ratio as 1; the speed limits leave it out.
    static bool isUsableGearRatio(double ratio);

    // Extended configuration byte: bits 0-1 accessory, bit 2 inverter, bit 3 disabled
    // trigger guard; bits 4-7 are not ours.
    void readExtendedConfiguration(quint8 byte);
    void writeExtendedConfiguration(quint8& byte) const;

    void setWorkingMode(const Enum_WorkingMode& mode);
    void setReverseMode(bool bReverse);
    void setLooseningAtEndEnable(bool bEnable);
    // Values read from a tool: the speeds are already on the output side.
    void setToolAccessoryType(Enum_ToolAccessory type);
    // The user's change: converts the speeds between motor and output side.
    void changeToolAccessoryType(Enum_ToolAccessory type);

    // Defaults and speed limits from the tool file of the type.
    void initDefault(const QString& toolType);
    void getMinMaxSpeed(double& minSpeed, double& maxSpeed) const;
    void getToolSpeed(ToolSpeed& speed, bool clamp) const;
    double limitSpeed(double lower, double value, double upper, bool clamp) const;
    // The unscrewing angle a Write sends: 360 where a fitted accessory takes the speeds to
    // its output (getToolSpeed), else the stored one.
    quint32 unscrewingAngleWritten() const;
    // Whether that angle is the accessory's, whatever is stored.
    bool unscrewingAngleFixed() const;
    // Whether a Write sends the speeds brought into the range a fitted accessory's ratio
    // leaves (getToolSpeed with clamp); the two below are what it then sends.
    bool speedsBroughtIntoRange() const;
    double runReverseSpeedWritten() const;
    double secondSpeedWritten() const;
    // A fitted accessory runs without loosening at the end, whatever is stored.
    bool looseningAtEndWritten() const;
    // One sentence for each value a whole Write sends otherwise than stored: the row, its
    // page, both values, where it shows when hidden (the host works them out from the
    // Write; none without a host that does).
    QStringList hiddenValuesWritten() const;
    // Why a page shows `sSent` in place of a stored value: the fitted accessory's Write sends it.
    QString accessoryWriteSends(const QString& sSent) const;
    // The labels the PSet page gives the first and second speeds of the tool's speed count.
    QString firstSpeedLabel() const;
    QString secondSpeedLabel() const;
    // With pReason, what a failed check found, for the user: the value, its page and the
    // range; empty when the speeds fit.
    bool checkToolSpeeds(QString* pReason = nullptr);
    void updateToolState();
    // Whether the accessory page is in the window: a reason names it only as a page the
    // user can reach (before a Read it is not shown yet).
    void setAccessoryPageShown(bool bShown);
    // Why the last speed check failed (see checkToolSpeeds); empty while the tool is valid.
    const QString& stateReason() const { return m_sStateReason; }
    void setToolType(const QString& type);

    // The "Tool_configuration" record under the "Configuration" element.
    bool serialize(QDomElement* parent, QDomDocument* document);
    bool serialize(QDomElement& parent, QDomDocument& document) { return serialize(&parent, &document); }
    bool unserialize(QDomElement* parent);
    bool unserialize(const QDomElement& parent);
    // A whole document text: its first "Configuration" element is read.
    bool unserialize(const QString& documentText);

    // Typed element readers: "type" must match, "value" must convert; otherwise the
    // message, false, and `out` keeps its value.
    bool loadTag(QDomElement& element, Enum_WorkingMode& out);
    bool loadTag(QDomElement& element, Enum_ToolAccessory& out);
    bool loadTag(QDomElement& element, uint& out);
    bool loadTag(QDomElement& element, ulong& out);
    bool loadTag(QDomElement& element, bool& out);
    bool loadTag(QDomElement& element, double& out);
    bool loadTag(QDomElement& element, QString& out);
    bool loadTag(QDomElement& element, QDateTime& out);

signals:
    void sg_displayInfoLog(QString sText);
    void sg_displayInfoWarning(QString sText, int iDisplayInfoType);
    void sg_hideInfoWarning();
    void sg_toolStateChange(bool bValid);
    // The reason of the tool's state changed (empty: valid).
    void sg_toolStateReason(QString sReason);

private:
    // Takes the state of a check, reporting what changed: the reason first, then the validity.
    void takeToolState(bool bValid, const QString& sReason);
    // A speed outside the range the accessory's gear ratio leaves, naming where each is set.
    QString gearedSpeedReason(const QString& sLabel, const QString& sPage, double value, double minSpeed,
                              double maxSpeed) const;
    // With an accessory fitted, a ratio no speed can be brought to the output through: the
    // message for the log and the reason for the user; both stay empty otherwise.
    void accessoryWriteOff(QString& message, QString& reason) const;
    // The fitted accessory's name, for the user.
    QString accessoryName() const;
    // One message to the debug log and to sg_displayInfoLog.
    void report(const QString& sText);
    // The tool file of a type; empty when the type or the loader is unknown.
    QString toolFilePath(const QString& toolType) const;
    // False for an empty path; a missing file is logged under the caller's name.
    bool toolFileExists(const QString& path, const char* signature) const;
    // An accessory is fitted with a ratio that speeds can be divided by.
    bool convertsThroughGearRatio() const;
    // An unusable gear ratio becomes 1, with a warning under the caller's name.
    void replaceUnusableGearRatio(const char* signature);
    // The first element of each name under the record, found in one pass over it.
    using RecordElements = QHash<QString, QDomElement>;
    static RecordElements elementsOf(const QDomElement& record);
    // The ratio as any number the text holds, kept as read.
    bool readGearRatio(const RecordElements& record);
    // Common checks of every reader: both attributes present, "type" among the accepted.
    bool checkTagType(const char* signature, QDomElement& element, const QStringList& acceptedTypes,
                      QString& type, QString& value);
    bool tagValueError(const char* signature, QDomElement& element);
    // Signed decimal within [lowest, highest]; unsigned decimal or "hex".
    bool loadInteger(const char* signature, QDomElement& element, const QString& typeWord, int lowest,
                     int highest, int& out);
    bool loadUnsigned(const char* signature, QDomElement& element, const QString& decimalTypeWord, uint& out);
    // A "double" number; with bFiniteOnly, infinities and NaN are value errors.
    bool loadDouble(const char* signature, QDomElement& element, bool bFiniteOnly, double& out);
    // Steps after the reset: the "Tool_configuration" record under `parent`.
    bool unserializeConfiguration(const QDomElement& parent);
    // An absent element leaves the field and counts as read.
    template <typename Tag, typename Field>
    bool readElement(const RecordElements& record, const char* name, Field& field);
    // A valid date is taken, an empty text gives no date, any other text leaves the field.
    bool readDate(const RecordElements& record, const char* name, QDate& field);

    QString m_sStateReason;
    bool m_bAccessoryPageShown = true;
};
