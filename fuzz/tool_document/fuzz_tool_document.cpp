// A tool's configuration document as the program reads it: from a database row
// (OvikTool::unserialize of the text) and from a copied tool (the text parsed,
// then its "Configuration" element read), against the shipped tool types. Any
// text ends with a result; both roads give the same tool; and the document the
// tool stores loads into a tool that stores the same document again.
//
// Both roads share the reader, so a document of the current layout (object_version
// 4 or later) is also judged here, element by element, from its own text: each
// element has its type word ("hex" also for the numbers) and a value of its kind
// (true or false, a decimal number in range, a finite speed, a working mode from
// -1 to 2, an accessory from 0 to 2, one to three speeds); the identifier, the type
// and the last modification are there. The document is read exactly when every
// element is sound, and then the tool holds each value the document gives.
//
// An input that begins with the byte 0 is a document the target makes (madeDocument).
//
// With OVIK_FUZZ_SEED_DIR set, the start writes the document of each shipped
// tool type with its defaults there (fuzz/tool_document/make_seeds.sh).
#include "OvikTool.h"
#include "QtHarness.h"
#include "ToolTypeHarness.h"

#include <QDateTime>
#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
// As the program stores a tool in its database.
QString storedText(OvikTool& tool)
{
    QDomDocument doc("Tool_Configuration_Doc");
    QDomElement root = doc.createElement("Configuration");
    doc.appendChild(root);
    if (!tool.serialize(root, doc))
        abort();
    return doc.toString(1);
}

// The document of each shipped tool type with its defaults, made once: its text, and
// its record's elements between the text's head and tail, so that a made document is
// written without a parse.
struct Defaults
{
    struct Element
    {
        QString name;
        QString value;
        QString type;
    };
    QString text;
    QString head;
    QVector<Element> elements;
    QString tail;
};

const std::vector<Defaults>& defaultDocuments()
{
    static const std::vector<Defaults> documents = []
    {
        std::vector<Defaults> all;
        const QStringList types = fuzztool::shippedLoader().getToolTypeNames();
        for (int i = 0; i < types.size(); ++i)
        {
            OvikTool tool;
            tool.initDefault(types.at(i));
            tool.Tool_identifier = QString("Tool %1").arg(i + 1);
            tool.Last_modification = QDateTime(QDate(2024, 3, 4), QTime(5, 6, 7));
            Defaults d;
            d.text = storedText(tool);
            const int iOpen = d.text.indexOf('\n', d.text.indexOf("<Tool_configuration")) + 1;
            const int iClose = d.text.lastIndexOf('\n', d.text.indexOf("</Tool_configuration>")) + 1;
            if (iOpen <= 0 || iClose < iOpen)
                abort();
            d.head = d.text.left(iOpen);
            d.tail = d.text.mid(iClose);
            QDomDocument document;
            document.setContent(d.text);
            for (QDomElement e = document.firstChildElement("Configuration")
                                     .firstChildElement("Tool_configuration")
                                     .firstChildElement();
                 !e.isNull(); e = e.nextSiblingElement())
                d.elements.append({e.tagName(), e.attribute("value"), e.attribute("type")});
            all.push_back(d);
        }
        return all;
    }();
    return documents;
}

void writeSeeds(const QString& folder)
{
    const std::vector<Defaults>& documents = defaultDocuments();
    for (size_t i = 0; i < documents.size(); ++i)
        fuzzqt::writeFile(folder + QString("/shipped_type_%1.xml").arg(i + 1), documents[i].text.toUtf8());
}

// One element of the record: its name, the type words it may carry, and the check of
// its value against the tool read (false when the value is not of its kind).
struct Judged
{
    const char* name;
    QStringList types;
    std::function<bool(const QString& type, const QString& value, const OvikTool& tool, bool& same)> judge;
};

bool boolOf(const QString& value, bool& out)
{
    if (value.compare("true", Qt::CaseInsensitive) == 0)
        out = true;
    else if (value.compare("false", Qt::CaseInsensitive) == 0)
        out = false;
    else
        return false;
    return true;
}

Judged text(const char* name, QString OvikTool::*field)
{
    return {name,
            {"string"},
            [field](const QString&, const QString& value, const OvikTool& tool, bool& same)
            {
                same = tool.*field == value;
                return true;
            }};
}

Judged flag(const char* name, bool OvikTool::*field)
{
    return {name,
            {"bool"},
            [field](const QString&, const QString& value, const OvikTool& tool, bool& same)
            {
                bool b = false;
                if (!boolOf(value, b))
                    return false;
                same = tool.*field == b;
                return true;
            }};
}

Judged number(const char* name, const char* word, quint32 OvikTool::*field, quint32 lowest = 0,
              quint32 highest = 0xFFFFFFFFu)
{
    return {
        name,
        {word, "hex"},
        [field, lowest, highest](const QString& type, const QString& value, const OvikTool& tool, bool& same)
        {
            bool ok = false;
            const uint n = value.toUInt(&ok, type == "hex" ? 16 : 10);
            if (!ok || n < lowest || n > highest)
                return false;
            same = tool.*field == n;
            return true;
        }};
}

Judged speed(const char* name, double OvikTool::*field, bool bFiniteOnly)
{
    return {name,
            {"double"},
            [field, bFiniteOnly](const QString&, const QString& value, const OvikTool& tool, bool& same)
            {
                bool ok = false;
                const double d = value.toDouble(&ok);
                if (!ok || (bFiniteOnly && !std::isfinite(d)))
                    return false;
                same = tool.*field == d || (std::isnan(d) && std::isnan(tool.*field));
                return true;
            }};
}

template <class Enum>
Judged code(const char* name, const char* word, Enum OvikToolFields::*field, int lowest, int highest)
{
    return {name,
            {word},
            [field, lowest, highest](const QString&, const QString& value, const OvikTool& tool, bool& same)
            {
                bool ok = false;
                const int n = value.toInt(&ok, 10);
                if (!ok || n < lowest || n > highest)
                    return false;
                same = int(tool.*field) == n;
                return true;
            }};
}

// A date written as the program writes it ("dd/MM/yy - hh:mm:ss", of this century)
// is held; an empty one leaves none; any other text is no date and changes nothing.
QDateTime dateOf(const QString& value)
{
    return value.size() == 19
               ? QDateTime::fromString(value.left(6) + "20" + value.mid(6), "dd/MM/yyyy - hh:mm:ss")
               : QDateTime();
}

Judged date(const char* name, QDate OvikTool::*field)
{
    return {name,
            {"date_time"},
            [field](const QString&, const QString& value, const OvikTool& tool, bool& same)
            {
                const QDateTime d = dateOf(value);
                same = d.isValid() ? tool.*field == d.date() : !value.isEmpty() || (tool.*field).isNull();
                return true;
            }};
}

const std::vector<Judged>& record()
{
    static const std::vector<Judged> all = {
        text("Tool_identifier", &OvikTool::Tool_identifier),
        text("Tool_type", &OvikTool::Tool_type),
        text("Tool_serial_number", &OvikTool::Tool_serial_number),
        text("Tool_firmware_version", &OvikTool::Tool_firmware_version),
        text("Tool_platform_revision", &OvikTool::Tool_platform_revision),
        text("Tool_comment", &OvikTool::Tool_comment),
        text("Tool_comment_text", &OvikTool::Tool_comment_text),
        flag("Acceleration_rampup_enable", &OvikTool::Acceleration_rampup_enable),
        flag("Rehit_prevent_enable", &OvikTool::Rehit_prevent_enable),
        flag("Config_using_trigger_enable", &OvikTool::Config_using_trigger_enable),
        flag("Buzzer_enable", &OvikTool::Buzzer_enable),
        flag("Reverse_mode", &OvikTool::Reverse_mode),
        flag("Loosening_at_end_enable", &OvikTool::Loosening_at_end_enable),
        flag("Cross_thread_prevention_enable", &OvikTool::Cross_thread_prevention_enable),
        flag("Activate_unscrewing_angle_value", &OvikTool::Activate_unscrewing_angle_value),
        flag("Tool_maintenance_alert", &OvikTool::Tool_maintenance_alert),
        flag("Tool_maintenance_next_date_checked", &OvikTool::Tool_maintenance_next_date_checked),
        flag("Tool_maintenance_sub_counter_checked", &OvikTool::Tool_maintenance_sub_counter_checked),
        flag("Tool_accessory_inverter", &OvikTool::Tool_accessory_inverter),
        flag("Tool_accessory_disabled_trigger_guard", &OvikTool::Tool_accessory_disabled_trigger_guard),
        flag("Tool_lock_at_disconnection", &OvikTool::Tool_lock_at_disconnection),
        flag("Tool_block_if_fifo_result_is_full", &OvikTool::Tool_block_if_fifo_result_is_full),
        flag("Tool_result_only_after_clutch", &OvikTool::Tool_result_only_after_clutch),
        speed("First_speed_value", &OvikTool::First_speed_value, true),
        speed("Second_speed_value", &OvikTool::Second_speed_value, true),
        speed("Third_speed_value", &OvikTool::Third_speed_value, true),
        speed("Tool_accessory_gear_ratio", &OvikTool::Tool_accessory_gear_ratio, false),
        number("First_turn_count", "uint", &OvikTool::First_turn_count),
        number("Second_turn_count", "uint", &OvikTool::Second_turn_count),
        number("Third_turn_count", "uint", &OvikTool::Third_turn_count),
        number("Number_speed_enable", "uint", &OvikTool::Number_speed_enable, 1, 3),
        number("Loosening_end_tightening_value", "uint", &OvikTool::Loosening_end_tightening_value),
        number("Nb_turns_cross_thread_prevention_value", "uint",
               &OvikTool::Nb_turns_cross_thread_prevention_value),
        number("Unscrewing_angle_value", "uint", &OvikTool::Unscrewing_angle_value),
        number("Run_reverse_speed_value", "uint", &OvikTool::Run_reverse_speed_value),
        number("Tool_accessory_reindex_speed", "uint", &OvikTool::Tool_accessory_reindex_speed),
        number("Tool_accessory_reindex_power", "uint", &OvikTool::Tool_accessory_reindex_power),
        number("Tool_disconnection_timout", "uint", &OvikTool::Tool_disconnection_timout),
        number("Tool_delay_before_standby", "uint", &OvikTool::Tool_delay_before_standby),
        number("Tool_Counter", "ulong", &OvikTool::Tool_Counter),
        number("Tool_Total_Counter", "ulong", &OvikTool::Tool_Total_Counter),
        number("Tool_sub_counter", "ulong", &OvikTool::Tool_sub_counter),
        number("Tool_maintenance_subcounter", "ulong", &OvikTool::Tool_maintenance_subcounter),
        code("Working_mode", "workingModeEnum", &OvikTool::Working_mode, -1, 2),
        code("Tool_accessory_type", "toolAccessoryEnum", &OvikTool::Tool_accessory_type, 0, 2),
        date("Tool_reset_date", &OvikTool::Tool_reset_date),
        date("Tool_comment_date", &OvikTool::Tool_comment_date),
        date("Tool_maintenance_next_date", &OvikTool::Tool_maintenance_next_date),
        {"Last_modification",
         {"date_time"},
         [](const QString&, const QString& value, const OvikTool& tool, bool& same)
         {
             const QDateTime d = dateOf(value);
             same = !d.isValid() || tool.Last_modification == d;
             return true;
         }},
    };
    return all;
}

// A value as it stands between double quotes, whitespace kept.
QString attributeText(const QString& value)
{
    return value.toHtmlEscaped().replace('\n', "&#xa;").replace('\r', "&#xd;").replace('\t', "&#x9;");
}

// An input whose first byte is 0 is no text but a document made here, so that the
// fuzzer reaches sound documents with one value at the edge of its kind: byte 1 picks a
// shipped tool type's default document, each pair of bytes after it sets an element's
// value (the first byte picks the element, the second a word from the edges of its kind)
// or, with the element byte's top bit, its type word.
QString madeDocument(const uint8_t* data, size_t size)
{
    static const QStringList numbers = {"",     "0",     "1",          "2",         "3",  "4",
                                        "-1",   "a",     "1a",         " 7",        "+5", "0x1F",
                                        "FFFF", "65536", "4294967295", "4294967296"};
    static const QStringList flags = {"true", "TRUE", "false", "False", "yes", "1", ""};
    static const QStringList reals = {"0",   "-0",   "0.5", "1e308", "1e309", "nan",
                                      "inf", "-inf", "1,5", "",      "a",     "-3"};
    static const QStringList dates = {"01/01/00 - 00:00:00", "29/02/00 - 23:59:59", "29/02/01 - 12:00:00",
                                      "31/12/99 - 24:00:00", "1/1/00 - 00:00:00",   ""};
    static const QStringList texts = {"", "a", "OVK-S 8 - 95 100 031 11", "&<>\"'"};
    static const QStringList types = {"uint",
                                      "ulong",
                                      "hex",
                                      "double",
                                      "bool",
                                      "string",
                                      "date_time",
                                      "workingModeEnum",
                                      "toolAccessoryEnum"};
    const std::vector<Defaults>& documents = defaultDocuments();
    const Defaults& defaults = documents[size > 1 ? data[1] % documents.size() : 0];
    QVector<Defaults::Element> elements = defaults.elements;
    for (size_t i = 2; i + 1 < size && !elements.isEmpty(); i += 2)
    {
        Defaults::Element& e = elements[int(data[i] & 0x7F) % elements.size()];
        if (data[i] & 0x80)
        {
            e.type = types.at(data[i + 1] % types.size());
            continue;
        }
        const QStringList& words = e.type == "bool"        ? flags
                                   : e.type == "double"    ? reals
                                   : e.type == "date_time" ? dates
                                   : e.type == "string"    ? texts
                                                           : numbers;
        e.value = words.at(data[i + 1] % words.size());
    }
    QString text = defaults.head;
    for (const Defaults::Element& e : elements)
        text += QString("  <%1 value=\"%2\" type=\"%3\"/>\n")
                    .arg(e.name, attributeText(e.value), attributeText(e.type));
    return text + defaults.tail;
}

// The judgement of a document of the current layout against the tool read from it;
// aborts where the reader took what it should refuse, refused what is sound, or holds
// another value than the document's.
void judge(const QDomDocument& document, bool bRead, const OvikTool& tool)
{
    const QDomElement configuration =
        document.firstChildElement("Configuration").firstChildElement("Tool_configuration");
    bool ok = false;
    if (configuration.isNull() || configuration.attribute("object_version").toInt(&ok) < 4 || !ok)
        return;
    bool bSound = true;
    QStringList differ;
    for (const Judged& element : record())
    {
        const QDomElement e = configuration.firstChildElement(element.name);
        if (e.isNull())
        {
            const QString name(element.name);
            bSound =
                bSound && name != "Tool_identifier" && name != "Tool_type" && name != "Last_modification";
            continue;
        }
        bool same = true;
        const QString type = e.attribute("type");
        const bool bGood = e.hasAttribute("type") && e.hasAttribute("value") &&
                           element.types.contains(type) &&
                           element.judge(type, e.attribute("value"), tool, same);
        bSound = bSound && bGood;
        if (bGood && !same)
            differ << element.name;
    }
    if (bSound != bRead || (bRead && !differ.isEmpty()))
    {
        qWarning("read %d, sound %d, values differ: %s", int(bRead), int(bSound),
                 qPrintable(differ.join(", ")));
        abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzqt::startApplication(argc, argv);
    fuzzqt::makeScratch("tool_document");
    fuzztool::installShippedToolTypes(OVIK_TOOL_TYPE_SOURCES, fuzzqt::scratch() + "/toolconfig");
    const QByteArray seeds = qgetenv("OVIK_FUZZ_SEED_DIR");
    if (!seeds.isEmpty())
        writeSeeds(QString::fromLocal8Bit(seeds));
    return 0;
}

namespace
{
void check(const QString& text)
{

    OvikTool fromRow;
    const bool bRowRead = fromRow.unserialize(text);

    QDomDocument copied;
    OvikTool pasted;
    const bool bParsed = copied.setContent(text);
    const bool bPasted = bParsed && pasted.unserialize(copied.firstChildElement("Configuration"));
    if (bPasted != bRowRead)
        abort();
    if (bParsed)
        judge(copied, bRowRead, fromRow);

    const QString stored = storedText(fromRow);
    if (bPasted && storedText(pasted) != stored)
        abort();

    OvikTool back;
    const bool bBackRead = back.unserialize(stored);
    if ((bRowRead && !bBackRead) || storedText(back) != stored)
        abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    check(size == 0 || data[0] != 0
              ? QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size))
              : madeDocument(data, size));
    return 0;
}
