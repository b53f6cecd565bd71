/*
 * Holds a table of the document fields and uses it to generate test documents and to judge what a
 * Write and a later Read made of them. A test sets type, platform, accessory and number of speeds,
 * lets generate() fill in the other values with a Generator, and passes the stored document and
 * the one read back to differences(). That function walks through fields() and works out the
 * expected text for each row, with keptByTheTool() as the list of exceptions. Values are compared
 * as text, in the form a page shows them, so rounding and the adjusted speeds are part of the
 * rule.
 */
#pragma once

#include "OvikTool.h"
#include "OvikUtils.h"
#include "ToolSettings.h"
#include "ToolSettingsCache.h"
#include "ToolTypeLoader.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

// Generated tool documents and the rule a Write and the Read after it keep: every field a
// page shows comes back as the document holds it, and a field the pages hide comes back
// changed only where the Write sends a fixed value there.
namespace TransferDocumentTable
{
using Tool = OvikTool;

// One document field: its page, when that page shows it, its text, and for a hidden field
// the value the Write sends in its place (empty: none, the field must come back as stored).
struct Field
{
    // Also the key by which keptByTheTool() refers to this row, so both spellings must match
    // exactly.
    const char* name;
    const char* page;
    // Asked of the stored document, not of the one read back, since the stored one decides what
    // the user saw.
    std::function<bool(const Tool&)> shown;
    // Two documents agree on a field when these texts are equal, so whatever the text leaves out,
    // such as the decimals of a speed, is not compared.
    std::function<QString(const Tool&)> text;
    // When hidden: the value a Read gives back, and why.
    std::function<QString(const Tool&)> fixedWhenHidden;
    // Null in the rows without fixedWhenHidden, so check it before printing it.
    const char* reason;
};

// True for the open crowfoot as well, so a row hidden with an accessory fitted is also hidden for
// that one.
inline bool fitted(const Tool& t)
{
    return t.Tool_accessory_type != Tool::ACCESSORY_NONE;
}
inline bool openCrowfoot(const Tool& t)
{
    return t.Tool_accessory_type == Tool::ACCESSORY_OPEN_CROWFOOT;
}
// Compares the whole revision text. For this platform the standby delay and both cross-thread
// fields are hidden, and as their rows name no fixed value they must come back as stored.
inline bool tk29(const Tool& t)
{
    return t.Tool_platform_revision == QLatin1String("TK29");
}
// Rounds to a whole number: 1200.4 and 1200 both give "1200", so a fraction lost on the way
// through the tool is no difference.
inline QString num(double v)
{
    return QString::number(v, 'f', 0);
}
inline QString runReverseShown(const Tool& t)
{
    // Once the Write adapts the speeds, the stored value is no longer what the tool gets. Using
    // the written one here gives the same text for the stored document and for the one read back.
    return t.speedsBroughtIntoRange() ? num(t.runReverseSpeedWritten())
                                      : QString::number(t.Run_reverse_speed_value);
}
inline QString secondSpeedShown(const Tool& t)
{
    return num(t.speedsBroughtIntoRange() ? t.secondSpeedWritten() : t.Second_speed_value);
}
// An invalid date gets a word of its own, so two missing dates are equal and a missing one stands
// out in a failure's message.
inline QString dateText(const QDate& d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QStringLiteral("none");
}

// A row with an empty fixedWhenHidden makes the stricter demand: the field must come back as
// stored even while its page hides it. Loosening_end_tightening_value with an accessory fitted is
// such a case, whereas Loosening_at_end_enable then has to come back as 0.
inline const std::vector<Field>& fields()
{
    // The rows take copies of these two lambdas, which capture nothing, so the static table stays
    // valid after this first call returns.
    const auto always = [](const Tool&) { return true; };
    const auto notOpen = [](const Tool& t) { return !openCrowfoot(t); };
    // The number of speeds decides several rows. With one speed a First_turn_count of 77 is hidden
    // and must come back as 0. With two speeds the count is shown and comes back as 77, while
    // Third_speed_value is hidden and must come back as the second speed.
    static const std::vector<Field> table = {
        // Tool page
        {"Config_using_trigger_enable",
         "Tool",
         always,
         [](const Tool& t) { return QString::number(t.Config_using_trigger_enable); },
         {},
         nullptr},
        {"Buzzer_enable",
         "Tool",
         always,
         [](const Tool& t) { return QString::number(t.Buzzer_enable); },
         {},
         nullptr},
        {"Working_mode", "Tool", notOpen, [](const Tool& t) { return QString::number(t.Working_mode); },
         [](const Tool&) { return QStringLiteral("0"); }, "the open crowfoot tightens and runs reverse"},
        {"Reverse_mode", "Tool", notOpen, [](const Tool& t) { return QString::number(t.Reverse_mode); },
         [](const Tool&) { return QStringLiteral("0"); }, "the open crowfoot reverses once"},
        // With an accessory the pages show the speeds the Write brings into its range.
        {"Run_reverse_speed_value", "Tool", notOpen, [](const Tool& t) { return runReverseShown(t); },
         [](const Tool& t) { return runReverseShown(t); }, "the accessory's Write brings it into its range"},
        {"Activate_unscrewing_angle_value",
         "Tool",
         notOpen,
         [](const Tool& t) { return QString::number(t.Activate_unscrewing_angle_value); },
         {},
         nullptr},
        // With an accessory the page shows the angle the Write turns, the stored one beside it.
        {"Unscrewing_angle_value", "Tool", notOpen,
         [](const Tool& t) { return QString::number(t.unscrewingAngleWritten()); },
         [](const Tool&) { return QStringLiteral("360"); }, "the open crowfoot turns 360 degrees to unscrew"},
        {"Tool_lock_at_disconnection",
         "Tool",
         [](const Tool& t) { return OvikUtils::isWifiSupported(t); },
         [](const Tool& t) { return QString::number(t.Tool_lock_at_disconnection); },
         {},
         nullptr},
        {"Tool_block_if_fifo_result_is_full",
         "Tool",
         [](const Tool& t) { return OvikUtils::isWifiSupported(t); },
         [](const Tool& t) { return QString::number(t.Tool_block_if_fifo_result_is_full); },
         {},
         nullptr},
        {"Tool_delay_before_standby",
         "Tool",
         [](const Tool& t) { return !tk29(t); },
         [](const Tool& t) { return QString::number(t.Tool_delay_before_standby); },
         {},
         nullptr},
        // PSet page
        {"Acceleration_rampup_enable",
         "PSet",
         always,
         [](const Tool& t) { return QString::number(t.Acceleration_rampup_enable); },
         {},
         nullptr},
        {"Number_speed_enable",
         "PSet",
         always,
         [](const Tool& t) { return QString::number(t.Number_speed_enable); },
         {},
         nullptr},
        {"First_speed_value",
         "PSet",
         always,
         [](const Tool& t) { return num(t.First_speed_value); },
         {},
         nullptr},
        {"Second_speed_value", "PSet", [](const Tool& t) { return t.Number_speed_enable >= 2; },
         [](const Tool& t) { return secondSpeedShown(t); }, [](const Tool& t) { return secondSpeedShown(t); },
         "the accessory's Write brings it into its range"},
        {"Third_speed_value", "PSet", [](const Tool& t) { return t.Number_speed_enable == 3; },
         [](const Tool& t) { return num(t.Third_speed_value); },
         [](const Tool& t)
         { return t.Number_speed_enable == 2 ? secondSpeedShown(t) : num(t.Third_speed_value); },
         "a two-speed tool runs its second speed as the third"},
        {"First_turn_count", "PSet", [](const Tool& t) { return t.Number_speed_enable >= 2; },
         [](const Tool& t) { return QString::number(t.First_turn_count); },
         [](const Tool&) { return QStringLiteral("0"); }, "a one-speed tool keeps no first-turn count"},
        {"Second_turn_count",
         "PSet",
         [](const Tool& t) { return t.Number_speed_enable == 3; },
         [](const Tool& t) { return QString::number(t.Second_turn_count); },
         {},
         nullptr},
        {"Rehit_prevent_enable",
         "PSet",
         always,
         [](const Tool& t) { return QString::number(t.Rehit_prevent_enable); },
         {},
         nullptr},
        {"Loosening_at_end_enable", "PSet", [](const Tool& t) { return !fitted(t); },
         [](const Tool& t) { return QString::number(t.Loosening_at_end_enable); },
         [](const Tool&) { return QStringLiteral("0"); }, "an accessory runs without loosening at the end"},
        {"Loosening_end_tightening_value",
         "PSet",
         [](const Tool& t) { return !fitted(t); },
         [](const Tool& t) { return QString::number(t.Loosening_end_tightening_value); },
         {},
         nullptr},
        {"Cross_thread_prevention_enable",
         "PSet",
         [](const Tool& t) { return !tk29(t); },
         [](const Tool& t) { return QString::number(t.Cross_thread_prevention_enable); },
         {},
         nullptr},
        {"Nb_turns_cross_thread_prevention_value",
         "PSet",
         [](const Tool& t) { return !tk29(t); },
         [](const Tool& t) { return QString::number(t.Nb_turns_cross_thread_prevention_value); },
         {},
         nullptr},
        {"Tool_result_only_after_clutch",
         "PSet",
         always,
         [](const Tool& t) { return QString::number(t.Tool_result_only_after_clutch); },
         {},
         nullptr},
        // Accessory page
        {"Tool_accessory_type",
         "Tool accessory",
         always,
         [](const Tool& t) { return QString::number(t.Tool_accessory_type); },
         {},
         nullptr},
        {"Tool_accessory_gear_ratio",
         "Tool accessory",
         fitted,
         [](const Tool& t) { return QString::number(t.Tool_accessory_gear_ratio, 'g', 17); },
         {},
         nullptr},
        {"Tool_accessory_inverter",
         "Tool accessory",
         fitted,
         [](const Tool& t) { return QString::number(t.Tool_accessory_inverter); },
         {},
         nullptr},
        {"Tool_accessory_reindex_speed",
         "Tool accessory",
         openCrowfoot,
         [](const Tool& t) { return QString::number(t.Tool_accessory_reindex_speed); },
         {},
         nullptr},
        {"Tool_accessory_reindex_power",
         "Tool accessory",
         openCrowfoot,
         [](const Tool& t) { return QString::number(t.Tool_accessory_reindex_power); },
         {},
         nullptr},
        {"Tool_accessory_disabled_trigger_guard",
         "Tool accessory",
         openCrowfoot,
         [](const Tool& t) { return QString::number(t.Tool_accessory_disabled_trigger_guard); },
         {},
         nullptr},
        // Maintenance page
        {"Tool_comment_text",
         "Maintenance",
         always,
         [](const Tool& t) { return t.Tool_comment_text; },
         {},
         nullptr},
        {"Tool_comment_date",
         "Maintenance",
         always,
         [](const Tool& t) { return dateText(t.Tool_comment_date); },
         {},
         nullptr},
        {"Tool_sub_counter",
         "Maintenance",
         always,
         [](const Tool& t) { return QString::number(t.Tool_sub_counter); },
         {},
         nullptr},
        {"Tool_reset_date",
         "Maintenance",
         always,
         [](const Tool& t) { return dateText(t.Tool_reset_date); },
         {},
         nullptr},
        {"Tool_maintenance_alert",
         "Maintenance",
         always,
         [](const Tool& t) { return QString::number(t.Tool_maintenance_alert); },
         {},
         nullptr},
        {"Tool_maintenance_next_date_checked",
         "Maintenance",
         always,
         [](const Tool& t) { return QString::number(t.Tool_maintenance_next_date_checked); },
         {},
         nullptr},
        {"Tool_maintenance_next_date",
         "Maintenance",
         always,
         [](const Tool& t) { return dateText(t.Tool_maintenance_next_date); },
         {},
         nullptr},
        {"Tool_maintenance_sub_counter_checked",
         "Maintenance",
         always,
         [](const Tool& t) { return QString::number(t.Tool_maintenance_sub_counter_checked); },
         {},
         nullptr},
        {"Tool_maintenance_subcounter",
         "Maintenance",
         always,
         [](const Tool& t) { return QString::number(t.Tool_maintenance_subcounter); },
         {},
         nullptr},
    };
    // The table is built once and lives until the program ends, so callers may keep references to
    // its rows.
    return table;
}

// What the pages let the user enter for a document of this type and accessory.
struct Ranges
{
    // rangesOf() always replaces the three speeds, the re-index limits and the threshold.
    int speedMin = 0;
    int speedMax = 0;
    int otherSpeedMax = 0;
    // These two limits stay in force when the tool type's file gives no usable gearbox value.
    double ratioMin = 0.5;
    double ratioMax = 25.0;
    int reindexMin = 15;
    int reindexMax = 60;
    quint32 thresholdMax = 250000;
};

// The result depends on the document's current type, accessory and gear ratio, so it has to be
// asked for again after one of them changes.
inline Ranges rangesOf(const Tool& t, const QString& toolFile)
{
    Ranges r;
    double lo = 0.0;
    double hi = 0.0;
    t.getMinMaxSpeed(lo, hi);
    // The casts cut off decimals, so a limit of 149.9 becomes 149.
    r.speedMin = static_cast<int>(lo);
    r.speedMax = static_cast<int>(hi);
    // Types with a reduced speed allow the second and third speed only half the maximum: 1001
    // gives 500.5 and, cut off, 500.
    r.otherSpeedMax = OvikUtils::hasReducedSpeed(t.Tool_type) ? static_cast<int>(hi * 0.5) : r.speedMax;
    const double gearbox = ToolSettingsCache::settingsOf(toolFile)->getParam(22).toDouble();
    // A parameter that is missing or not a number converts to 0 and is turned away here, which
    // also keeps the divisions below from dividing by zero.
    if (std::isfinite(gearbox) && gearbox > 0.0)
    {
        // This is 2 / gearbox rounded to hundredths, but at least 0.5. For a gearbox of 3, 200 / 3
        // + 0.5 is rounded down to 67, so the minimum is 0.67; the maximum becomes 166.67. For a
        // gearbox of 10, 0.20 is raised to 0.5.
        r.ratioMin = std::max(0.5, std::floor(200.0 / gearbox + 0.5) / 100.0);
        // A large gearbox value would push the maximum below the minimum: 2000 gives 0.25, which
        // is raised to ratioMin, so the range is never reversed.
        r.ratioMax = std::max(r.ratioMin, std::floor(50000.0 / gearbox + 0.5) / 100.0);
    }
    if (openCrowfoot(t))
    {
        // The tool's speed range is cut to 15..60: limits of 8 and 900 become 15 and 60. If the
        // whole range lies above 60, both ends are 60 and one value is left.
        r.reindexMin = qBound(15, r.speedMin, 60);
        r.reindexMax = qBound(15, r.speedMax, 60);
    }
    else
    {
        // Without the open crowfoot the upper bound is 255, the largest value one byte holds.
        r.reindexMin = qBound(15, r.speedMin, 255);
        r.reindexMax = qBound(15, r.speedMax, 255);
    }
    // Only the answer 1 selects the lower limit; with another result the threshold may go up to
    // 500000.
    r.thresholdMax = OvikUtils::isTorqueAtLeast(t.Tool_type, 30) == 1 ? 250000u : 500000u;
    return r;
}

// Which values a generated field takes: anywhere in its range, one of its ends, just
// outside, 0, or the largest code its place in the tool's memory holds.
enum class Pick
{
    // Keeps numbers within their limits, unlike Random, which also leaves them on purpose.
    InRange,
    Random,
    Low,
    High,
    Zero,
    // Flags are then true, dates the last day of 2099 and comments 40 characters long, as for
    // High.
    Code
};

class Generator
{
public:
    // The same seed and the same order of calls give the same documents again, so a failure can be
    // repeated from its seed with the same standard library.
    explicit Generator(quint32 seed) : m_random(seed) {}

    quint32 between(quint32 lo, quint32 hi)
    {
        // Both ends are included. An empty or reversed range gives lo without drawing a number,
        // since the distribution requires lo <= hi: between(300, 250) is 300.
        return lo >= hi ? lo : std::uniform_int_distribution<quint32>(lo, hi)(m_random);
    }
    bool coin() { return between(0, 1) == 1; }
    // In range most of the time; otherwise an edge, a value just outside, 0 or the code.
    quint32 value(quint32 lo, quint32 hi, quint32 code, Pick pick)
    {
        // The fixed picks and InRange return from this switch; only Random goes on to the draw
        // below.
        switch (pick)
        {
        case Pick::Low:
            return lo;
        case Pick::High:
            return hi;
        case Pick::Zero:
            return 0;
        case Pick::Code:
            return code;
        case Pick::InRange:
            return between(lo, hi);
        case Pick::Random:
            break;
        }
        // Ten equally likely outcomes: five go to edges and special values, the other five are
        // drawn from the range.
        switch (between(0, 9))
        {
        case 0:
            return lo;
        case 1:
            return hi;
        case 2:
            // One below the range, so 45 gives 44. A lower limit of 0 stays 0, because subtracting
            // would wrap round to the largest unsigned number.
            return lo > 0 ? lo - 1 : 0;
        case 3:
            // One above the range, so 99 gives 100, but never more than the code: a limit of 255
            // in a one-byte field stays 255.
            return hi < code ? hi + 1 : code;
        case 4:
            return between(0, 1) == 0 ? 0 : code;
        default:
            return between(lo, hi);
        }
    }
    QDate date(Pick pick)
    {
        // Besides Zero, one date in eight is missing whatever the pick, so even Low and High
        // documents hold invalid dates now and then.
        if (pick == Pick::Zero || between(0, 7) == 0)
        {
            return QDate();
        }
        if (pick == Pick::Low)
        {
            return QDate(2000, 1, 1);
        }
        if (pick == Pick::High || pick == Pick::Code)
        {
            return QDate(2099, 12, 31);
        }
        // Dates stay within 2000 to 2099, which a two-digit year can tell apart. 36523 days after
        // the first of January 2000 is 30 December 2099; the last day of that year comes from High
        // and Code.
        return QDate(2000, 1, 1).addDays(between(0, 36523));
    }
    QString comment(Pick pick)
    {
        static const QString chars = QStringLiteral("ABCXYZabcxyz0123456789 -_./#");
        // Low has no length of its own and gets a random one from 0 to 40, as InRange and Random
        // do.
        const int length = pick == Pick::Zero                         ? 0
                           : pick == Pick::High || pick == Pick::Code ? 40
                                                                      : static_cast<int>(between(0, 40));
        QString text;
        for (int i = 0; i < length; ++i)
        {
            // between() includes its upper end, hence the size less one; the size itself would
            // index past the last character.
            text += chars.at(static_cast<int>(between(0, static_cast<quint32>(chars.size() - 1))));
        }
        return text;
    }
    // Shares the state of this generator, so numbers drawn here change all values generated later.
    std::mt19937& engine() { return m_random; }

private:
    std::mt19937 m_random;
};

// A document of the type's defaults with every field a page edits generated.
inline void generate(Tool& t, const QString& toolFile, Generator& g, Pick pick)
{
    // Random and InRange toss a coin, High and Code set the flag, Low and Zero clear it.
    const auto flag = [&](bool& b) {
        b = pick == Pick::Random || pick == Pick::InRange ? g.coin()
                                                          : pick == Pick::High || pick == Pick::Code;
    };
    // The ratio in hundredths, as its field takes it, first: the speed ranges follow it.
    const Ranges ratioRanges = rangesOf(t, toolFile);
    // Rounds instead of cutting off, because 0.57 * 100 is slightly less than 57 in floating point
    // and a plain cast would give 56. With the pick Code, 0xFFFF becomes a ratio of 655.35.
    const quint32 ratio =
        g.value(static_cast<quint32>(std::lround(ratioRanges.ratioMin * 100)),
                static_cast<quint32>(std::lround(ratioRanges.ratioMax * 100)), 0xFFFF, pick);
    t.Tool_accessory_gear_ratio = ratio / 100.0;
    const Ranges r = rangesOf(t, toolFile);
    // A negative limit is raised to 0 before it becomes unsigned; -1 would otherwise turn into
    // 4294967295.
    const quint32 speedMin = static_cast<quint32>(std::max(0, r.speedMin));
    const quint32 speedMax = static_cast<quint32>(std::max(0, r.speedMax));
    const quint32 otherMax = static_cast<quint32>(std::max(0, r.otherSpeedMax));
    // Working_mode, Number_speed_enable and Tool_accessory_type are not generated, so they keep
    // what the caller put in. The accessory type must be set before this call, because the ranges
    // above depend on it.
    flag(t.Config_using_trigger_enable);
    flag(t.Buzzer_enable);
    flag(t.Reverse_mode);
    flag(t.Activate_unscrewing_angle_value);
    flag(t.Tool_lock_at_disconnection);
    flag(t.Tool_block_if_fifo_result_is_full);
    flag(t.Acceleration_rampup_enable);
    flag(t.Rehit_prevent_enable);
    flag(t.Loosening_at_end_enable);
    flag(t.Cross_thread_prevention_enable);
    flag(t.Tool_result_only_after_clutch);
    flag(t.Tool_accessory_inverter);
    flag(t.Tool_accessory_disabled_trigger_guard);
    flag(t.Tool_maintenance_alert);
    flag(t.Tool_maintenance_next_date_checked);
    flag(t.Tool_maintenance_sub_counter_checked);
    // The values are drawn one after another from one generator. Adding, removing or moving a line
    // here changes the fields after it for a given seed.
    t.Run_reverse_speed_value = g.value(speedMin, speedMax, 0xFFFF, pick);
    t.Unscrewing_angle_value = g.value(45, 65000, 0xFFFF, pick);
    t.Tool_delay_before_standby = g.value(0, 900 * 60, 0xFFFF, pick);
    t.First_speed_value = g.value(speedMin, speedMax, 0xFFFF, pick);
    // Where half the maximum speed lies below the minimum, the range is reversed and the drawn
    // values fall back to the minimum.
    t.Second_speed_value = g.value(speedMin, otherMax, 0xFFFF, pick);
    t.Third_speed_value = g.value(speedMin, otherMax, 0xFFFF, pick);
    // Limit and code are both 255 here, so the value just above the range is 255 again and the
    // field never exceeds one byte.
    t.First_turn_count = g.value(0, 255, 255, pick);
    t.Second_turn_count = g.value(0, 255, 255, pick);
    t.Loosening_end_tightening_value = g.value(45, 65535, 0xFFFF, pick);
    t.Nb_turns_cross_thread_prevention_value = g.value(1, 99, 0xFFFF, pick);
    t.Tool_accessory_reindex_speed =
        g.value(static_cast<quint32>(r.reindexMin), static_cast<quint32>(r.reindexMax), 255, pick);
    t.Tool_accessory_reindex_power = g.value(1, 10, 255, pick);
    t.Tool_comment_text = g.comment(pick);
    t.Tool_comment_date = g.date(pick);
    t.Tool_reset_date = g.date(pick);
    t.Tool_maintenance_next_date = g.date(pick);
    t.Tool_sub_counter = g.value(0, 10000000, 0xFFFFFFFEu, pick);
    t.Tool_maintenance_subcounter = g.value(1, r.thresholdMax, 0xFFFFFFFFu, pick);
    // Only InRange promises a document the pages would accept, so only there is the 0 corrected;
    // the other picks may keep it.
    if (pick == Pick::InRange && t.Number_speed_enable == 3 && t.Second_turn_count == 0)
    {
        // Three speeds need rundown turns.
        t.Second_turn_count = 1;
    }
}

inline QString documentText(Tool& t)
{
    QDomDocument doc(QStringLiteral("Tool_Configuration_Doc"));
    QDomElement root = doc.createElement(QStringLiteral("Configuration"));
    doc.appendChild(root);
    // serialize() fills the root element and needs the document to create its nodes, so both must
    // exist first.
    t.serialize(root, doc);
    return doc.toString(1);
}

// The fields of a document in one line each, for a failure's message.
inline QString describe(const Tool& t)
{
    QStringList lines;
    // These two are not rows of fields(), but they decide which rows are shown and which ranges
    // apply, so a failure can't be understood without them.
    lines << QStringLiteral("Tool_type=") + t.Tool_type
          << QStringLiteral("Tool_platform_revision=") + t.Tool_platform_revision;
    for (const Field& f : fields())
    {
        // Hidden fields are listed too. With an accessory the speeds appear as the Write sends
        // them, not always as they are stored.
        lines << QString::fromLatin1(f.name) + QLatin1Char('=') + f.text(t);
    }
    return lines.join(QStringLiteral(", "));
}

// A document field the Write leaves as the tool holds it, with when and why: a Read then
// takes the tool's own value.
struct KeptByTheTool
{
    // Must equal the name of a row in fields(); with a misspelt name the exception would silently
    // never apply.
    const char* name;
    // Asked of the stored document. While it is false, the field falls under the ordinary rule.
    std::function<bool(const Tool&)> when;
    const char* reason;
};

inline const std::vector<KeptByTheTool>& keptByTheTool()
{
    static const std::vector<KeptByTheTool> table = {
        {"Tool_comment_date", [](const Tool& t) { return !t.Tool_comment_date.isValid(); },
         "a document without a comment date leaves the tool's own in its comment area"},
    };
    return table;
}

// The rule for one document and what a Read of its Write gave back: the differences. Without
// bThroughWrite, a field the pages hide is compared as stored too (two views of one document).
inline QStringList differences(const Tool& stored, const Tool& readBack, bool bThroughWrite = true)
{
    QStringList found;
    for (const Field& f : fields())
    {
        // The text of the stored document, taken for hidden fields as well: it is the expected
        // value of those for which the Write sends nothing fixed.
        const QString shownText = f.text(stored);
        const QString writtenText = f.text(readBack);
        const bool bShown = f.shown(stored);
        // For a stored First_turn_count of 77 on a one-speed tool the row is hidden, so "0" is
        // expected and a 77 read back is reported. Without bThroughWrite, 77 itself is expected.
        const QString expected =
            bShown || !bThroughWrite || !f.fixedWhenHidden ? shownText : f.fixedWhenHidden(stored);
        // An exception accepts whatever was read back, since the tool's own value is not known
        // here. It holds only through a Write; two views of one document must agree on this field
        // too.
        const bool bKept =
            bThroughWrite && std::any_of(keptByTheTool().begin(), keptByTheTool().end(),
                                         [&](const KeptByTheTool& k)
                                         { return qstrcmp(k.name, f.name) == 0 && k.when(stored); });
        if (writtenText != expected && !bKept)
        {
            // The texts are passed in one call to arg(), which replaces all places at once; in a
            // chain of calls a comment containing "%5" would be taken for a place to fill.
            found << QStringLiteral("field %1 (%2 page, %3): shown %4, stored %5, written %6")
                         .arg(QString::fromLatin1(f.name), QString::fromLatin1(f.page),
                              bShown ? QStringLiteral("shown") : QStringLiteral("hidden"),
                              bShown ? shownText : QStringLiteral("-"), shownText, writtenText);
        }
    }
    // An empty list means that the rule holds for all fields, so a test can check for emptiness
    // and print the list when it fails.
    return found;
}
} // namespace TransferDocumentTable
