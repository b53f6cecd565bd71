/*
 * Checks how an OvikTool is written to and read back from its XML configuration document. Most
 * tests assemble a text with document() and element(), pass it to m_tool through read(), then
 * compare the fields, the debug log and the texts sent by sg_displayInfoLog. The tool type has to
 * be registered before a read, because fields the document lacks are filled from it; the fixtures
 * do this in SetUp. One randomised test compares two reads with each other instead of with listed
 * values. The tests under OVIK_TOOLCONFIG_SOURCES repeat the checks over the installed tool types.
 */
#include "../common/TableSeeds.h"
#include "../widgets/MessageCapture.h"
#include "AppFolder.h"
#include "OvikTool.h"
#include "ToolHostFixture.h"

#include <QDomDocument>
#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace
{
// Serialises the tool under a fresh Configuration root and returns the whole document as text. A
// failed serialize is reported with EXPECT and not ASSERT, since the ASSERT macros return without
// a value and so cannot be used in a function that returns a QString.
QString documentText(OvikTool& tool)
{
    QDomDocument document("Tool_Configuration_Doc");
    QDomElement root = document.createElement("Configuration");
    document.appendChild(root);
    EXPECT_TRUE(tool.serialize(&root, &document));
    return document.toString(1);
}

// Builds one element with its type and value attributes. The parts go in unescaped, so a value
// must not hold quotes, ampersands or angle brackets, or the document will no longer parse. The
// three-argument arg() substitutes in one pass, so a percent sign followed by a digit in a value
// stays as it is.
QString element(const QString& name, const QString& type, const QString& value)
{
    return QString("<%1 type=\"%2\" value=\"%3\"/>").arg(name, type, value);
}

// A document of the given version holding the identifier, the type, the last
// modification and the given elements.
QString document(const QString& version, const QString& elements, const QString& type = kModelAType)
{
    // The fixed elements come before the caller's, so a caller who passes Tool_identifier again
    // adds a repeat and does not replace ID-1. Several tests cut pieces out of this text by exact
    // match, so the version attribute and the fixed elements must keep the same spelling here and
    // there; a piece that no longer matches would silently stay in.
    return "<!DOCTYPE Tool_Configuration_Doc>\n<Configuration>\n <Tool_configuration object_version=\"" +
           version + "\">" + element("Tool_identifier", "string", "ID-1") +
           element("Tool_type", "string", type) +
           element("Last_modification", "date_time", "05/03/24 - 14:07:09") +
           element("Tool_Counter", "ulong", "7") + element("Tool_Total_Counter", "ulong", "9") + elements +
           "</Tool_configuration>\n</Configuration>\n";
}

// Returns the Tool_configuration element, or a null element when it or its parent is missing. The
// returned element shares ownership of its node, so its attributes and children stay usable after
// the local document is gone.
QDomElement record(const QString& text)
{
    QDomDocument parsed;
    EXPECT_TRUE(parsed.setContent(text));
    return parsed.firstChildElement("Configuration").firstChildElement("Tool_configuration");
}

// Whether the spy of sg_displayInfoLog caught the text.
bool caught(const QSignalSpy& messages, const QString& text)
{
    // Compares the first argument of each emission with the whole text, so a message that merely
    // contains the text does not count.
    for (const QList<QVariant>& args : messages)
    {
        if (args.at(0).toString() == text)
        {
            return true;
        }
    }
    return false;
}

// The default value tells a missing element or attribute apart from one that is there with an
// empty value, which comes back as an empty string.
QString attributeOf(const QString& text, const QString& name)
{
    return record(text).firstChildElement(name).attribute("value", "<absent>");
}
} // namespace

// Fixture with one tool and one registered type, kModelAType. The tool is constructed before SetUp
// runs, so its initial fields cannot come from the type added there. This lets the tests tell a
// new tool's values from the type's: Third_speed_value is 300 in a new tool and 60 after reading a
// document without that element.
class OvikToolDocument : public ToolHostFixture
{
protected:
    void SetUp() override
    {
        ToolHostFixture::SetUp();
        addToolType(kModelAType, typicalValues());
    }

    bool read(const QString& text) { return m_tool.unserialize(text); }

    OvikTool m_tool;
};

TEST_F(OvikToolDocument, WritesTheFortyNineTypedElementsInOrder)
{
    const QString text = documentText(m_tool);
    EXPECT_TRUE(text.startsWith("<!DOCTYPE Tool_Configuration_Doc>")) << text.toStdString();
    const QDomElement rec = record(text);
    ASSERT_FALSE(rec.isNull());
    EXPECT_EQ(rec.attribute("object_version"), "4");

    // Each entry is a tag name, a space and the type attribute, so the single list comparison
    // below checks names, types, order and number of elements together. A new, renamed or moved
    // element has to be entered here at its place in the written order.
    const QStringList expected{"Tool_identifier string",
                               "Tool_serial_number string",
                               "Tool_firmware_version string",
                               "Tool_platform_revision string",
                               "Tool_comment string",
                               "Tool_type string",
                               "Acceleration_rampup_enable bool",
                               "First_speed_value double",
                               "Second_speed_value double",
                               "Third_speed_value double",
                               "First_turn_count uint",
                               "Second_turn_count uint",
                               "Third_turn_count uint",
                               "Number_speed_enable uint",
                               "Rehit_prevent_enable bool",
                               "Config_using_trigger_enable bool",
                               "Buzzer_enable bool",
                               "Reverse_mode bool",
                               "Loosening_at_end_enable bool",
                               "Loosening_end_tightening_value uint",
                               "Cross_thread_prevention_enable bool",
                               "Nb_turns_cross_thread_prevention_value uint",
                               "Working_mode workingModeEnum",
                               "Unscrewing_angle_value uint",
                               "Activate_unscrewing_angle_value bool",
                               "Run_reverse_speed_value uint",
                               "Last_modification date_time",
                               "Tool_Counter ulong",
                               "Tool_Total_Counter ulong",
                               "Tool_sub_counter ulong",
                               "Tool_reset_date date_time",
                               "Tool_comment_date date_time",
                               "Tool_comment_text string",
                               "Tool_maintenance_alert bool",
                               "Tool_maintenance_next_date_checked bool",
                               "Tool_maintenance_next_date date_time",
                               "Tool_maintenance_sub_counter_checked bool",
                               "Tool_maintenance_subcounter ulong",
                               "Tool_accessory_type toolAccessoryEnum",
                               "Tool_accessory_gear_ratio double",
                               "Tool_accessory_reindex_speed uint",
                               "Tool_accessory_reindex_power uint",
                               "Tool_accessory_inverter bool",
                               "Tool_accessory_disabled_trigger_guard bool",
                               "Tool_lock_at_disconnection bool",
                               "Tool_disconnection_timout uint",
                               "Tool_block_if_fifo_result_is_full bool",
                               "Tool_result_only_after_clutch bool",
                               "Tool_delay_before_standby uint"};
    QStringList written;
    for (QDomElement e = rec.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
    {
        written.append(e.tagName() + " " + e.attribute("type"));
        // With two attributes and no children, an element carries nothing beyond its type and its
        // value.
        EXPECT_EQ(e.attributes().count(), 2) << e.tagName().toStdString();
        EXPECT_FALSE(e.hasChildNodes()) << e.tagName().toStdString();
    }
    EXPECT_EQ(written, expected);
}

TEST_F(OvikToolDocument, WritesTheValueTextsOfEachType)
{
    // Speeds are written as whole numbers, rounded: 600.4 gives 600 and 85.714 gives 86. The gear
    // ratio keeps its fraction. Times stop at the second, so the 500 ms are dropped, and a plain
    // date gets the time 00:00:00.
    m_tool.First_speed_value = 600.4;
    m_tool.Second_speed_value = 85.71428571428571;
    m_tool.Tool_accessory_gear_ratio = 2.5;
    m_tool.Last_modification = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 500));
    m_tool.Tool_reset_date = QDate(2024, 3, 5);
    m_tool.Working_mode = OvikTool::WORKING_MODE_UNKNOWN;
    // Above 2147483647, the largest signed 32-bit number, so a counter passed through a signed int
    // on its way to the text would come out wrong.
    m_tool.Tool_Counter = 4000000000u;
    // The characters that XML has to escape. The comparison goes through a parser, so it expects
    // the original text back and not the escaped form.
    m_tool.Tool_comment = "a <b> & \"c\"";
    const QString text = documentText(m_tool);

    // Third_speed_value, Tool_comment_date, Buzzer_enable and Reverse_mode are not set above;
    // their rows show what a new tool writes.
    const struct
    {
        const char* name;
        QString value;
    } cases[] = {
        {"First_speed_value", "600"},
        {"Second_speed_value", "86"},
        {"Third_speed_value", "300"},
        {"Tool_accessory_gear_ratio", "2.5"},
        {"Last_modification", "05/03/24 - 14:07:09"},
        {"Tool_reset_date", "05/03/24 - 00:00:00"},
        {"Tool_comment_date", ""},
        {"Working_mode", "-1"},
        {"Tool_Counter", "4000000000"},
        {"Buzzer_enable", "true"},
        {"Reverse_mode", "false"},
        {"Tool_comment", "a <b> & \"c\""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(attributeOf(text, c.name), c.value) << c.name;
    }
    // A whole ratio is written without a decimal point or trailing zeros.
    m_tool.Tool_accessory_gear_ratio = 1;
    EXPECT_EQ(attributeOf(documentText(m_tool), "Tool_accessory_gear_ratio"), "1");
}

TEST_F(OvikToolDocument, ReadsBackWhatItWrote)
{
    OvikTool source;
    source.Tool_identifier = "ID-42";
    source.Tool_type = kModelAType;
    source.Tool_serial_number = "0a1b2c3d";
    source.Tool_firmware_version = "4.0.7.0";
    source.Tool_platform_revision = "QV04";
    source.Tool_comment = "line <1>";
    source.Tool_Counter = 123;
    // The largest unsigned 32-bit value; one more would be refused on reading, as 4294967296 is
    // for First_turn_count.
    source.Tool_Total_Counter = 4294967295u;
    source.Tool_sub_counter = 55;
    // The dates of this tool stay within 2000 to 2099, because the document holds two-digit years
    // and reads them as years of this century. A date in 1999 would come back as 2099.
    source.Tool_reset_date = QDate(2000, 2, 29);
    source.Tool_comment_date = QDate(2031, 12, 31);
    source.Tool_comment_text = "greased";
    source.Tool_maintenance_alert = true;
    source.Tool_maintenance_next_date_checked = true;
    source.Tool_maintenance_next_date = QDate(2027, 1, 2);
    source.Tool_maintenance_sub_counter_checked = false;
    source.Tool_maintenance_subcounter = 1000;
    source.Acceleration_rampup_enable = true;
    // The speeds are whole numbers because the writer rounds them; 700.5 would not come back as it
    // was.
    source.First_speed_value = 700;
    source.Second_speed_value = 250;
    source.Third_speed_value = 120;
    source.First_turn_count = 9;
    source.Second_turn_count = 8;
    source.Third_turn_count = 7;
    source.Number_speed_enable = 3;
    source.Rehit_prevent_enable = true;
    source.Cross_thread_prevention_enable = true;
    source.Nb_turns_cross_thread_prevention_value = 6;
    source.Loosening_end_tightening_value = 2;
    source.Unscrewing_angle_value = 540;
    source.Activate_unscrewing_angle_value = false;
    source.Working_mode = OvikTool::WORKING_MODE_TIGHTENING_ONLY;
    source.Run_reverse_speed_value = 450;
    source.Config_using_trigger_enable = true;
    source.Buzzer_enable = false;
    source.Reverse_mode = true;
    source.Loosening_at_end_enable = true;
    // No milliseconds here, since the text has no place for them and the comparison would then
    // have two different times.
    source.Last_modification = QDateTime(QDate(2026, 7, 1), QTime(23, 59, 58));
    source.Tool_accessory_type = OvikTool::ACCESSORY_OPEN_CROWFOOT;
    // A ratio without a finite decimal form. Unlike the speeds, it is not rounded to a whole
    // number on its way into the document.
    source.Tool_accessory_gear_ratio = 7.0 / 3.0;
    source.Tool_accessory_reindex_speed = 33;
    source.Tool_accessory_reindex_power = 4;
    source.Tool_accessory_inverter = true;
    source.Tool_accessory_disabled_trigger_guard = true;
    source.Tool_lock_at_disconnection = true;
    source.Tool_disconnection_timout = 30;
    source.Tool_block_if_fifo_result_is_full = true;
    source.Tool_result_only_after_clutch = false;
    source.Tool_delay_before_standby = 60;

    // Attached before the read, to show that speeds which pass the check leave sg_toolStateChange
    // silent. ReadingReChecksTheSpeeds covers the opposite case.
    QSignalSpy changes(&m_tool, &OvikTool::sg_toolStateChange);
    ASSERT_TRUE(read(documentText(source)));
    EXPECT_EQ(toolFields(m_tool), toolFields(source));
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(OvikToolDocument, EmptyDatesStayEmpty)
{
    // A tool read without dates: its document carries them empty, and reading it
    // back invents none, neither the type's (next maintenance 31/12/25) nor the
    // object's previous ones.
    OvikTool source;
    source.Tool_identifier = "ID";
    source.Tool_type = kModelAType;
    const QString text = documentText(source);
    for (const char* name : {"Tool_reset_date", "Tool_comment_date", "Tool_maintenance_next_date"})
    {
        EXPECT_EQ(attributeOf(text, name), "") << name;
    }
    const QDate previous(2025, 1, 15);
    // The old dates are there to be cleared: a reader that skipped empty values would leave
    // 15/01/2025 in all three fields.
    m_tool.Tool_reset_date = previous;
    m_tool.Tool_comment_date = previous;
    m_tool.Tool_maintenance_next_date = previous;
    ASSERT_TRUE(read(text));
    EXPECT_TRUE(m_tool.Tool_reset_date.isNull());
    EXPECT_TRUE(m_tool.Tool_comment_date.isNull());
    EXPECT_TRUE(m_tool.Tool_maintenance_next_date.isNull());
    EXPECT_EQ(attributeOf(documentText(m_tool), "Tool_maintenance_next_date"), "");

    // An absent date element still leaves the type's date.
    ASSERT_TRUE(read(document("4", "")));
    EXPECT_EQ(m_tool.Tool_maintenance_next_date, QDate(2025, 12, 31));
}

TEST_F(OvikToolDocument, FieldsTheDocumentLacksTakeTheDefaultsOfTheType)
{
    // Set to something other than the type's default before the read, so that a value left over
    // from the tool's earlier state would show.
    m_tool.Tool_accessory_type = OvikTool::ACCESSORY_OPEN_CROWFOOT;
    ASSERT_TRUE(read(document("4", "")));
    EXPECT_EQ(m_tool.Tool_identifier, "ID-1");
    EXPECT_EQ(m_tool.Third_speed_value, 60.0); // the type's start-up speed
    EXPECT_EQ(m_tool.Number_speed_enable, 3u);
    EXPECT_EQ(m_tool.Tool_accessory_type, OvikTool::ACCESSORY_NONE); // reset, not kept
    EXPECT_EQ(m_tool.Tool_Counter, 7u);
    EXPECT_EQ(m_tool.Last_modification, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
}

TEST_F(OvikToolDocument, ConvertsAVersion2Document)
{
    // A version 2 document holds the first two speeds and their turn counts under the Rundown and
    // Final names, and a bool in place of the number of speeds: true becomes 2. The
    // First_speed_value of 999, the sub-counter 77, the maintenance sub-counter 5 and the comment
    // text are there to be ignored. The type name has its two halves the other way round and must
    // be found under the current name.
    const QString old = document(
        "2",
        element("Rundown_speed_value", "uint", "450") + element("Final_speed_value", "uint", "200") +
            element("Rundown_speed_turn_count", "uint", "11") +
            element("Final_speed_turn_count", "uint", "3") + element("Second_speed_enable", "bool", "true") +
            element("First_speed_value", "double", "999") + element("Tool_sub_counter", "ulong", "77") +
            element("Tool_maintenance_subcounter", "ulong", "5") +
            element("Tool_comment_text", "string", "old"),
        "12 345 678 9 - MODEL A");
    ASSERT_TRUE(read(old));
    EXPECT_EQ(m_tool.Tool_type, kModelAType);
    EXPECT_EQ(m_tool.First_speed_value, 450.0);
    EXPECT_EQ(m_tool.Second_speed_value, 200.0);
    EXPECT_EQ(m_tool.First_turn_count, 11u);
    EXPECT_EQ(m_tool.Second_turn_count, 3u);
    EXPECT_EQ(m_tool.Number_speed_enable, 2u);
    EXPECT_EQ(m_tool.Tool_sub_counter, 0u);
    EXPECT_EQ(m_tool.Tool_maintenance_subcounter, 100000u); // the type's, not the document's
    EXPECT_TRUE(m_tool.Tool_comment_text.isEmpty());

    // Writing the tool again gives a version 4 document with the current names, so a conversion
    // happens once and the Rundown element does not return.
    const QString again = documentText(m_tool);
    EXPECT_EQ(record(again).attribute("object_version"), "4");
    EXPECT_EQ(attributeOf(again, "First_speed_value"), "450");
    EXPECT_EQ(attributeOf(again, "Second_speed_value"), "200");
    EXPECT_EQ(attributeOf(again, "Number_speed_enable"), "2");
    EXPECT_EQ(attributeOf(again, "Tool_type"), kModelAType);
    EXPECT_EQ(attributeOf(again, "Rundown_speed_value"), "<absent>");
}

TEST_F(OvikToolDocument, Version3ReadsTheFinalSpeedAsADouble)
{
    // Version 3 differs from version 2 in what it accepts: the final speed is a double, and
    // Tool_sub_counter is read (77) where version 2 leaves it at 0. Second_speed_enable set to
    // false gives one speed. The 212.5 stays unrounded in the tool, since rounding belongs to
    // writing.
    ASSERT_TRUE(read(document("3", element("Final_speed_value", "double", "212.5") +
                                       element("Second_speed_enable", "bool", "false") +
                                       element("Tool_sub_counter", "ulong", "77"))));
    EXPECT_EQ(m_tool.Second_speed_value, 212.5);
    EXPECT_EQ(m_tool.Number_speed_enable, 1u);
    EXPECT_EQ(m_tool.Tool_sub_counter, 77u);
    // Version 3 keeps the type name as written.
    ASSERT_TRUE(read(document("3", "", "12 345 678 9 - MODEL A")));
    EXPECT_EQ(m_tool.Tool_type, "12 345 678 9 - MODEL A");

    // Attached after the two good reads, so what it holds comes from the refused one. The uint
    // that version 2 takes for this element is an incompatible type in version 3, and the field
    // ends at 300 and not at the 200 of the document.
    QSignalSpy messages(&m_tool, &OvikTool::sg_displayInfoLog);
    EXPECT_FALSE(read(document("3", element("Final_speed_value", "uint", "200"))));
    EXPECT_EQ(m_tool.Second_speed_value, 300.0);
    EXPECT_TRUE(caught(messages, "OvikTool::loadTag() : Final_speed_value incompatible type"));
}

// Only the first element of each name counts, as for the tool search by serial number.
TEST_F(OvikToolDocument, AnElementGivenTwiceIsReadFromItsFirst)
{
    // Tool_identifier is a repeat here as well, because document() has already written ID-1 ahead
    // of these elements. The repeats are not adjacent, so comparing an element with the one just
    // before it would not be enough to find them.
    ASSERT_TRUE(read(document(
        "4", element("Tool_serial_number", "string", "SN-FIRST") + element("Buzzer_enable", "bool", "false") +
                 element("Tool_serial_number", "string", "SN-SECOND") +
                 element("Buzzer_enable", "bool", "true") + element("Tool_identifier", "string", "ID-2"))));
    EXPECT_EQ(m_tool.Tool_serial_number, "SN-FIRST");
    EXPECT_FALSE(m_tool.Buzzer_enable);
    EXPECT_EQ(m_tool.Tool_identifier, "ID-1");
}

namespace
{
// The record with every element after the first of its name taken out: what a reader
// that takes the first of each name reads, found here by walking the record itself.
QString firstOfEachName(const QString& text)
{
    QDomDocument parsed;
    EXPECT_TRUE(parsed.setContent(text));
    QDomElement rec = parsed.firstChildElement("Configuration").firstChildElement("Tool_configuration");
    QSet<QString> seen;
    for (QDomElement e = rec.firstChildElement(); !e.isNull();)
    {
        // Fetched before the removal, because a node taken out of its parent no longer has a next
        // sibling and the walk would end there. For the names a, b, a, c the loop keeps a, b, c.
        const QDomElement next = e.nextSiblingElement();
        if (seen.contains(e.tagName()))
        {
            rec.removeChild(e);
        }
        seen.insert(e.tagName());
        e = next;
    }
    return parsed.toString(1);
}

// A record as another writer may leave it: every element this program writes, each
// there zero to three times with its own value or any other, under its own type or
// another, in any order, with elements this program does not know among them.
QString drawnRecord(std::mt19937& draw, const QDomElement& written)
{
    // A mix in which a text may suit one type and not another: 0x1F and zz are no plain decimal
    // numbers, 12.5 is a double but no integer, and 4294967296 is one more than an unsigned 32-bit
    // number can hold. Refused values are therefore drawn as well as accepted ones.
    static const QStringList values{"",           "zz",
                                    "0",          "1",
                                    "-1",         "true",
                                    "FALSE",      "0x1F",
                                    "7",          "2",
                                    "12.5",       "3000",
                                    "SN-2",       "05/03/24 - 14:07:09",
                                    "4294967296", "01/01/99 - 00:00:00"};
    static const QStringList types{"string",          "bool",          "uint", "ulong", "double", "date_time",
                                   "workingModeEnum", "accessoryEnum", "none"};
    // Version 4 is listed three times, so about half the records carry it. The x stands for a
    // version that is not a number.
    static const QStringList versions{"2", "3", "4", "4", "4", "x"};
    QStringList elements;
    for (QDomElement e = written.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
    {
        // From 0 to 3 copies, so each element is missing from about a quarter of the records. That
        // includes Tool_identifier and Tool_type, whose absence stops a read early.
        const int copies = static_cast<int>(draw() % 4);
        for (int k = 0; k < copies; ++k)
        {
            // About one value in three is the element's own and the others come from the table;
            // about one type in six is drawn from the list of types. Each copy draws afresh, so
            // repeats usually disagree, and reading the wrong one shows in the result.
            const QString value = draw() % 3 == 0 ? e.attribute("value") : values[draw() % values.size()];
            const QString type = draw() % 6 == 0 ? types[draw() % types.size()] : e.attribute("type");
            elements << element(e.tagName(), type, value);
        }
    }
    // Up to two unknown elements, named from five possible numbers, so both may carry the same
    // name.
    for (int k = static_cast<int>(draw() % 3); k > 0; --k)
    {
        elements << element("Unknown_" + QString::number(draw() % 5), "uint", "1");
    }
    // Shuffled once everything is in the list, so that copies of one name end up apart and unknown
    // elements land anywhere. The standard does not fix how shuffle uses the generator, so the
    // same seed may give other records with another standard library.
    std::shuffle(elements.begin(), elements.end(), draw);
    return "<!DOCTYPE Tool_Configuration_Doc>\n<Configuration>\n <Tool_configuration object_version=\"" +
           versions[draw() % versions.size()] + "\">" + elements.join("") +
           "</Tool_configuration>\n</Configuration>\n";
}

// All a read leaves, a line each: its outcome, every field of the tool, every message.
std::string readInFreshTool(const QString& text)
{
    // A time the tool took from the clock (a new tool's, or its type's defaults) falls
    // within the read, which no record's time does; two reads start at different times,
    // so that one is named as the clock's.
    const QDateTime start = QDateTime::currentDateTime();
    // A new tool for each call, so that two reads being compared share no earlier state.
    OvikTool tool;
    QSignalSpy messages(&tool, &OvikTool::sg_displayInfoLog);
    // The read takes place in this initialiser. It has to stay after the spy, which would
    // otherwise miss the messages, and between the two clock readings that enclose it.
    QStringList lines{tool.unserialize(text) ? "read" : "refused"};
    const QDateTime end = QDateTime::currentDateTime();
    lines << toolFields(tool, false);
    const bool bClock = tool.Last_modification >= start && tool.Last_modification <= end;
    // The time gets a line of its own because a value from the clock differs between two reads of
    // the same record; printed as it is, it would make equal reads look different.
    lines << "Last_modification=" +
                 (bClock ? QString("the clock's") : tool.Last_modification.toString("yyyy-MM-dd hh:mm:ss"));
    for (const QList<QVariant>& args : messages)
    {
        lines << args.at(0).toString();
    }
    return lines.join('\n').toStdString();
}
} // namespace

// Whatever a record holds twice or in what order, the whole tool read from it, the
// outcome and every message are those of the record without its later repeats.
TEST_F(OvikToolDocument, ARecordReadsAsItsFirstElementOfEachName)
{
    OvikTool source;
    source.initDefault(kModelAType);
    source.Tool_identifier = "ID-7";
    source.Tool_serial_number = "0a1b2c3d";
    // Set after initDefault, so that the type's defaults do not replace it. A fixed time in the
    // past also cannot be mistaken for one taken from the clock during the read.
    source.Last_modification = QDateTime(QDate(2020, 6, 7), QTime(8, 9, 10));
    QDomDocument parsed;
    ASSERT_TRUE(parsed.setContent(documentText(source)));
    const QDomElement written =
        parsed.firstChildElement("Configuration").firstChildElement("Tool_configuration");
    ASSERT_FALSE(written.isNull());
    for (std::uint32_t uiSeed : tableSeeds(20261229u))
    {
        // One generator feeds the 150 rows of a seed, so a row can be drawn again only by drawing
        // the rows before it. The failure message therefore prints the seed, the row and the full
        // text.
        std::mt19937 draw(uiSeed);
        for (int row = 0; row < 150; ++row)
        {
            const QString text = drawnRecord(draw, written);
            // Both sides come from the same reader, so this shows that later repeats have no
            // effect, and not that the values read are the right ones. The other tests check the
            // values.
            ASSERT_EQ(readInFreshTool(text), readInFreshTool(firstOfEachName(text)))
                << "seed " << uiSeed << " row " << row << "\n"
                << text.toStdString();
        }
    }
}

TEST_F(OvikToolDocument, ReadsBoolsInAnyCaseAndHexNumbers)
{
    // The type hex is accepted for both uint and ulong fields, with digits in either case and no
    // prefix: 1F is 1 * 16 + 15 = 31 and ff is 15 * 16 + 15 = 255.
    ASSERT_TRUE(read(document(
        "4", element("Rehit_prevent_enable", "bool", "TRUE") + element("Buzzer_enable", "bool", "False") +
                 element("Unscrewing_angle_value", "hex", "1F") + element("Tool_sub_counter", "hex", "ff"))));
    EXPECT_TRUE(m_tool.Rehit_prevent_enable);
    EXPECT_FALSE(m_tool.Buzzer_enable);
    EXPECT_EQ(m_tool.Unscrewing_angle_value, 31u);
    EXPECT_EQ(m_tool.Tool_sub_counter, 255u);
}

TEST_F(OvikToolDocument, BadValuesAreReportedAndLeaveTheField)
{
    // The type is judged apart from the value: "Bool" is refused although "true" would be a good
    // value, and a ulong is refused for a uint field even when it is 5. Values fail when they do
    // not parse, fall outside the enum, or do not fit, as with 4294967296. For speeds nan and -inf
    // are errors too, while the gear ratio accepts such numbers.
    const struct
    {
        const char* name;
        const char* type;
        const char* value;
        const char* message;
    } cases[] = {
        {"Buzzer_enable", "bool", "yes", "value error"},
        {"Buzzer_enable", "Bool", "true", "incompatible type"},
        {"Working_mode", "workingModeEnum", "7", "value error"},
        {"Working_mode", "workingModeEnum", "-2", "value error"},
        {"Working_mode", "workingModeEnum", "two", "value error"},
        {"Tool_accessory_type", "toolAccessoryEnum", "3", "value error"},
        {"First_turn_count", "uint", "-1", "value error"},
        {"First_turn_count", "uint", "4294967296", "value error"},
        {"First_turn_count", "hex", "G1", "value error"},
        {"First_turn_count", "ulong", "5", "incompatible type"},
        {"Tool_sub_counter", "ulong", "abc", "value error"},
        {"First_speed_value", "double", "fast", "value error"},
        {"First_speed_value", "double", "nan", "value error"},
        {"Third_speed_value", "double", "-inf", "value error"},
        {"Tool_reset_date", "string", "05/03/24 - 00:00:00", "incompatible type"},
    };
    for (const auto& c : cases)
    {
        // The same document without the extra element gives the expected state. Comparing every
        // listed field with it shows that a refused value leaves the type's default and disturbs
        // nothing else. Both documents carry a fixed Last_modification, so the clock does not
        // enter into it.
        OvikTool expected;
        ASSERT_TRUE(expected.unserialize(document("4", "")));
        // Spy and log are made anew for each row, so a message left from the row before cannot
        // satisfy this one. The message has to arrive by both ways, the debug log and the signal.
        QSignalSpy messages(&m_tool, &OvikTool::sg_displayInfoLog);
        MessageCapture log;

        EXPECT_FALSE(read(document("4", element(c.name, c.type, c.value)))) << c.name << " " << c.value;

        const QString message = QString("OvikTool::loadTag() : %1 %2").arg(c.name, c.message);
        EXPECT_TRUE(log.texts(QtDebugMsg).contains(message)) << message.toStdString();
        EXPECT_TRUE(caught(messages, message)) << message.toStdString();
        EXPECT_EQ(toolFields(m_tool), toolFields(expected)) << c.name << " " << c.value;
    }
}

TEST_F(OvikToolDocument, GearRatioIsReadAsStored)
{
    // A tool's ratio of 0 (or any other a speed cannot be divided by) is kept as
    // read; only the speed computations leave such a ratio out.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* value;
        double ratio;
        double firstSpeed; // through the fitted accessory
    } cases[] = {
        {"0", 0.0, 600},   {"-2", -2.0, 600}, {"nan", nan, 600},
        {"inf", inf, 600}, {"2.5", 2.5, 240}, {"0.4", 0.4, 1500},
    };
    for (const auto& c : cases)
    {
        MessageCapture log;
        // Neither a ratio in the table nor the default of 1, so a ratio the read failed to replace
        // would be noticed.
        m_tool.Tool_accessory_gear_ratio = 7;
        EXPECT_TRUE(read(document("4", element("Tool_accessory_type", "toolAccessoryEnum", "1") +
                                           element("Tool_accessory_gear_ratio", "double", c.value))))
            << c.value;
        // NaN compares unequal to itself, so EXPECT_EQ would fail even for the right result.
        if (std::isnan(c.ratio))
        {
            EXPECT_TRUE(std::isnan(m_tool.Tool_accessory_gear_ratio));
        }
        else
        {
            EXPECT_EQ(m_tool.Tool_accessory_gear_ratio, c.ratio) << c.value;
        }
        // Checked before limitSpeed is called, so it speaks for the read alone: storing an
        // unusable ratio gives no warning.
        EXPECT_TRUE(log.texts(QtWarningMsg).filter("gear ratio").isEmpty()) << c.value;
        EXPECT_EQ(attributeOf(documentText(m_tool), "Tool_accessory_gear_ratio"), c.value);
        // A usable ratio divides the speed: 600 / 2.5 = 240 and 600 / 0.4 = 1500. For 0, -2, nan
        // and inf the speed stays at 600.
        EXPECT_EQ(m_tool.limitSpeed(0, 600, 3200, false), c.firstSpeed) << c.value;
    }

    QSignalSpy messages(&m_tool, &OvikTool::sg_displayInfoLog);
    // A text that is no number at all is still an error, reported under readGearRatio() and not
    // loadTag(). The ratio ends at 1 and not at the 0.4 that the last row left in the tool.
    EXPECT_FALSE(read(document("4", element("Tool_accessory_gear_ratio", "double", "fast"))));
    EXPECT_TRUE(caught(messages, "OvikTool::readGearRatio() : Tool_accessory_gear_ratio value error"));
    EXPECT_EQ(m_tool.Tool_accessory_gear_ratio, 1.0);
}

TEST_F(OvikToolDocument, SpeedCountOutsideOneToThreeIsRefused)
{
    // Both are valid uint texts just outside the range 1 to 3, so it is the range check that
    // refuses them and not the conversion.
    for (const char* count : {"0", "4"})
    {
        MessageCapture log;
        EXPECT_FALSE(read(document("4", element("Number_speed_enable", "uint", count)))) << count;
        EXPECT_EQ(m_tool.Number_speed_enable, 3u) << count; // the type's default
        EXPECT_FALSE(log.texts(QtDebugMsg).filter("Number_speed_enable").isEmpty());
    }
}

TEST_F(OvikToolDocument, ElementWithoutValueIsAMissingTypeElement)
{
    QSignalSpy messages(&m_tool, &OvikTool::sg_displayInfoLog);
    // The type is present and the value attribute is not, which fails the read. An empty value
    // attribute is a different case: for a date it means no date, as EmptyDatesStayEmpty shows.
    EXPECT_FALSE(read(document("4", "<Reverse_mode type=\"bool\"/>")));
    EXPECT_TRUE(caught(messages, "OvikTool::loadTag() : Reverse_mode missing type element"));
}

TEST_F(OvikToolDocument, MissingCountersAreReportedButNotFailed)
{
    QString text = document("4", element("Tool_delay_before_standby", "uint", "77"));
    // remove() looks for the exact text, so the arguments must equal those used in document(). If
    // they differed, the counter would stay in and the checks for 0 below would fail.
    text.remove(element("Tool_Counter", "ulong", "7"));
    text.remove(element("Tool_Total_Counter", "ulong", "9"));
    // A count from before the read. It must end at 0, so a missing counter is reset and not
    // carried over from the tool's previous state.
    m_tool.Tool_Counter = 5;
    QSignalSpy messages(&m_tool, &OvikTool::sg_displayInfoLog);
    MessageCapture log;
    EXPECT_TRUE(read(text));
    EXPECT_EQ(m_tool.Tool_Counter, 0u);
    EXPECT_EQ(m_tool.Tool_Total_Counter, 0u);
    EXPECT_TRUE(log.texts(QtDebugMsg).contains("Tool::unserialize() : Tool counter is missing"));
    EXPECT_TRUE(log.texts(QtDebugMsg).contains("Tool::unserialize() : Tool total counter is missing"));
    // The signal carries a longer text than the debug log, with the default appended, so each is
    // checked with its own wording.
    EXPECT_TRUE(caught(messages, "Tool::unserialize() : Tool counter is missing default : 0"));
    EXPECT_TRUE(caught(messages, "Tool::unserialize() : Tool total counter is missing default : 0"));
}

TEST_F(OvikToolDocument, MissingLastModificationFailsButReadsOn)
{
    QString text = document("4", element("Tool_delay_before_standby", "uint", "77"));
    text.remove(element("Last_modification", "date_time", "05/03/24 - 14:07:09"));
    MessageCapture log;
    EXPECT_FALSE(read(text));
    // The element stands after the place where the date was, and it is still read. A caller
    // therefore cannot take a false result to mean that the tool is unchanged.
    EXPECT_EQ(m_tool.Tool_delay_before_standby, 77u);
    EXPECT_TRUE(log.texts(QtDebugMsg).contains("Tool::unserialize() : last modification date is missing"));
}

TEST_F(OvikToolDocument, StructuralFaultsStopTheReadingWithTheirMessage)
{
    // The starting point for three faulty copies, each lacking one required piece. Its
    // Buzzer_enable of false is the sign to watch: if it reached the tool, the read went past the
    // fault.
    const QString full = document("4", element("Buzzer_enable", "bool", "false"));
    QString noVersion = full;
    noVersion.replace(" object_version=\"4\"", "");
    QString noIdentifier = full;
    noIdentifier.remove(element("Tool_identifier", "string", "ID-1"));
    QString noType = full;
    noType.remove(element("Tool_type", "string", kModelAType));
    QString noRecord = "<!DOCTYPE Tool_Configuration_Doc><Configuration><Other/></Configuration>";

    const struct
    {
        QString text;
        const char* message;
        const char* type;
    } cases[] = {
        {noVersion, "Tool::unserialize() : object version not found", ""},
        {noIdentifier, "Tool::unserialize() : Tool identifier missing", ""},
        {noType, "Tool::unserialize() : Tool type missing", ""},
        {noRecord, "Tool::unserialize() : Tool_configuration not found", ""},
        {"<Configuration", nullptr, ""},
    };
    for (const auto& c : cases)
    {
        // Values from before the read show how far it got. With a structural fault the type name
        // is cleared while Buzzer_enable keeps its true, so the read stops after the reset of the
        // type and before the ordinary fields.
        m_tool.Tool_type = "previous";
        m_tool.Buzzer_enable = true;
        MessageCapture log;
        EXPECT_FALSE(read(c.text)) << c.text.toStdString();
        // The last row is not well-formed XML. Only its false result is checked, since no message
        // or tool state is laid down for it here.
        if (c.message != nullptr)
        {
            EXPECT_TRUE(log.texts(QtDebugMsg).contains(c.message)) << c.message;
            EXPECT_EQ(m_tool.Tool_type, c.type);
            EXPECT_TRUE(m_tool.Buzzer_enable);
        }
    }
}

TEST_F(OvikToolDocument, MissingArgumentsAreAssertedAndChangeNothing)
{
    MessageCapture log;
    m_tool.Tool_identifier = "kept";
    // The cast names the overload that takes an element, since unserialize() also accepts a text.
    EXPECT_FALSE(m_tool.unserialize(static_cast<QDomElement*>(nullptr)));
    EXPECT_EQ(m_tool.Tool_identifier, "kept");
    EXPECT_TRUE(log.texts(QtDebugMsg).contains("Tool::unserialize() : pDocument is NULL"));

    QDomDocument doc("Tool_Configuration_Doc");
    QDomElement root = doc.createElement("Configuration");
    // The document and the root are valid here, so the null argument is the only reason for each
    // refusal, and the root must be left without children.
    EXPECT_FALSE(m_tool.serialize(nullptr, &doc));
    EXPECT_FALSE(m_tool.serialize(&root, nullptr));
    EXPECT_FALSE(root.hasChildNodes());
    // One entry for the unserialize call and one for each serialize call. A failed assertion is
    // logged as critical and the call returns false; it does not end the program.
    EXPECT_EQ(log.texts(QtCriticalMsg).filter("Assert failed : File oviktool").size(), 3);
}

TEST_F(OvikToolDocument, TwoDigitYearsAreOfThisCentury)
{
    // 29/02/00 exists in 2000 but not in 1900, so a reader that took the year as 1900 first and
    // moved the century later would lose it. The text that is no date keeps the type's 31/12/2025
    // and does not fail the read, unlike a bad number or bool.
    ASSERT_TRUE(read(document("4", element("Tool_reset_date", "date_time", "29/02/00 - 00:00:00") +
                                       element("Tool_comment_date", "date_time", "31/12/99 - 00:00:00") +
                                       element("Tool_maintenance_next_date", "date_time", "not a date"))));
    EXPECT_EQ(m_tool.Tool_reset_date, QDate(2000, 2, 29));
    EXPECT_EQ(m_tool.Tool_comment_date, QDate(2099, 12, 31));
    EXPECT_EQ(m_tool.Tool_maintenance_next_date, QDate(2025, 12, 31)); // the type's, kept
    EXPECT_EQ(m_tool.Last_modification, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
}

TEST_F(OvikToolDocument, ReadingReChecksTheSpeeds)
{
    QSignalSpy changes(&m_tool, &OvikTool::sg_toolStateChange);
    // 5000 is a valid double, so the read itself succeeds; the speed check then marks the tool
    // invalid and signals it once with false. A true result from unserialize() says nothing about
    // the speeds, for which bToolValid has to be looked at.
    EXPECT_TRUE(read(document("4", element("First_speed_value", "double", "5000"))));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_FALSE(changes.first().at(0).toBool());
    EXPECT_FALSE(m_tool.bToolValid);
}

#ifdef OVIK_TOOLCONFIG_SOURCES

// The tool types installed in the build's application folder.
class OvikToolShippedTypes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppFolder::setPath(QString());
        // A fatal failure here skips the test body, but TearDown still runs, so the override is
        // cleared in that case too.
        ASSERT_TRUE(m_host.m_loader.loadToolListFromDir()) << AppFolder::path().toStdString();
        OvikToolHost::setOverride(&m_host);
    }
    // The override points at a member of this fixture, which is destroyed after the test. Left in
    // place, it would be a dangling pointer for the tests that follow.
    void TearDown() override { OvikToolHost::setOverride(nullptr); }

    TestToolHost m_host;
};

TEST_F(OvikToolShippedTypes, EveryTypeGivesAToolWhoseDocumentReadsBackEqual)
{
    const QStringList names = m_host.m_loader.getToolTypeNames();
    // Without this an empty list would let the loop below pass without checking a single type.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names)
    {
        OvikTool tool;
        tool.Tool_identifier = "SHIPPED-1";
        tool.initDefault(name);
        ASSERT_EQ(tool.Tool_type, name);
        // The defaults of every installed type have to pass the tool's own speed check, before any
        // document is involved.
        EXPECT_TRUE(tool.checkToolSpeeds()) << name.toStdString();

        OvikTool back;
        EXPECT_TRUE(back.unserialize(documentText(tool))) << name.toStdString();
        EXPECT_EQ(toolFields(back), toolFields(tool)) << name.toStdString();
    }
}

TEST_F(OvikToolShippedTypes, AnOldDocumentFindsItsTypeUnderTheNewName)
{
    for (const QString& name : m_host.m_loader.getToolTypeNames())
    {
        // Swaps the halves around the last separator. For a name such as "MODEL A - 12 345 678 9",
        // dash is 7, mid(10) gives the number and left(7) the model, which makes "12 345 678 9 -
        // MODEL A". A name without the separator would give -1 here and no usable old name.
        const int dash = name.lastIndexOf(" - ");
        const QString oldName = name.mid(dash + 3) + " - " + name.left(dash);
        OvikTool expected;
        expected.initDefault(name);

        OvikTool tool;
        // The old document sets just the first speed beyond the fixed elements. The second speed,
        // the angle and the number of speeds must therefore equal those of a tool initialised
        // under the current name, which shows that the right type was found and not merely
        // renamed.
        ASSERT_TRUE(tool.unserialize(document("2", element("Rundown_speed_value", "uint", "450"), oldName)))
            << oldName.toStdString();
        EXPECT_EQ(tool.Tool_type, name);
        EXPECT_EQ(tool.First_speed_value, 450.0);
        EXPECT_EQ(tool.Second_speed_value, expected.Second_speed_value) << name.toStdString();
        EXPECT_EQ(tool.Unscrewing_angle_value, expected.Unscrewing_angle_value) << name.toStdString();
        EXPECT_EQ(tool.Number_speed_enable, expected.Number_speed_enable) << name.toStdString();
    }
}

#endif
