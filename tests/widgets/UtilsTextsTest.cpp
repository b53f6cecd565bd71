#include "MessageCapture.h"
#include "QtPrinters.h"
#include "Utils.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTranslator>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace
{
struct CodeText
{
    int code;
    QString text;
};

// Every code of the table gives its text, and nothing is logged on the way.
void expectTable(const char* name, const std::function<QString(int)>& f, const std::vector<CodeText>& table)
{
    MessageCapture capture;
    for (const CodeText& row : table)
    {
        EXPECT_EQ(f(row.code), row.text) << name << " code " << row.code;
    }
    EXPECT_TRUE(capture.all().isEmpty()) << name;
}

// Translates one id of the "Utils" context, to show that the texts are looked up there.
class OneTextTranslator : public QTranslator
{
public:
    OneTextTranslator(const char* id, const QString& text) : m_id(id), m_text(text) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QLatin1String(context) == "Utils" && m_id == sourceText ? m_text : QString();
    }

private:
    QByteArray m_id;
    QString m_text;
};
} // namespace

TEST(UtilsValueTexts, FineAndCoarseTextsRoundBeforeChoosingTheForm)
{
    struct Row
    {
        double value;
        const char* fine;
        const char* coarse;
    };
    const Row rows[] = {
        {99.9996, "100.00", "100"},   {12.3456, "12.346", "12.3"},    {99.96, "99.960", "100.0"},
        {150.555, "150.56", "151"},   {-250.5, "-250.500", "-250.5"}, {0, "0.000", "0.0"},
        {99.9994, "99.999", "100.0"},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(Utils::getSFineValue(row.value), row.fine) << row.value;
        EXPECT_EQ(Utils::getSCoarseValue(row.value), row.coarse) << row.value;
    }
    EXPECT_EQ(Utils::getSPulseUnit(12), "12 DCT_MOT_PULSE_UNIT_SZ_1");
}

TEST(UtilsColours, NamedColoursAndStyleSheetsPerState)
{
    expectTable("getSStatusColor", Utils::getSStatusColor,
                {{0, "lightblue"}, {1, "lime"}, {-1, "red"}, {2, "error"}, {-2, "error"}});
    expectTable("getSStateColor", Utils::getSStateColor,
                {{1, "yellow"}, {2, "lime"}, {3, "red"}, {4, "black"}, {0, "grey"}, {5, "grey"}});
    expectTable("getSStateStyleSheet", Utils::getSStateStyleSheet,
                {{4, "color:white; background-color:black"},
                 {2, "color:black; background-color:lime"},
                 {9, "color:black; background-color:grey"}});

    const std::vector<std::pair<int, QColor>> states = {{1, Qt::yellow}, {2, Qt::green},
                                                        {3, Qt::red},    {4, QColor(0, 0, 0, 255)},
                                                        {0, Qt::gray},   {7, Qt::gray}};
    for (const auto& row : states)
    {
        EXPECT_EQ(Utils::getStateColor(row.first), row.second) << row.first;
    }
    EXPECT_EQ(Utils::getResultColor(1), QColor(Qt::green));
    EXPECT_EQ(Utils::getResultColor(-1), QColor(Qt::red));
    EXPECT_EQ(Utils::getResultColor(0), QColor(Qt::gray));
}

TEST(UtilsColours, ItemAndWidgetColouring)
{
    QTableWidgetItem black;
    Utils::setItemStateColor(&black, 4);
    EXPECT_EQ(black.background().color(), QColor("black"));
    EXPECT_EQ(black.foreground().color(), QColor(Qt::white));
    QTableWidgetItem lime;
    Utils::setItemStateColor(&lime, 2);
    EXPECT_EQ(lime.background().color(), QColor("lime"));
    EXPECT_FALSE(lime.data(Qt::ForegroundRole).isValid());

    QTableWidgetItem empty("---");
    QTableWidgetItem full("12");
    Utils::setItemGreyWhenEmpty(&empty);
    Utils::setItemGreyWhenEmpty(&full);
    EXPECT_EQ(empty.background().color(), QColor("grey"));
    EXPECT_FALSE(full.data(Qt::BackgroundRole).isValid());

    QTreeWidget tree;
    tree.setColumnCount(3);
    auto* item = new QTreeWidgetItem(&tree);
    Utils::setTreeItemBackground(&tree, item, QBrush(Qt::cyan));
    for (int column = 0; column < 3; ++column)
    {
        EXPECT_EQ(item->background(column).color(), QColor(Qt::cyan)) << column;
    }
    Utils::setTreeItemBackground(nullptr, item, QBrush(Qt::red));
    Utils::setTreeItemBackground(&tree, nullptr, QBrush(Qt::red));
    EXPECT_EQ(item->background(0).color(), QColor(Qt::cyan));

    QWidget widget;
    Utils::setAlarmStyleSheet(&widget, 1);
    EXPECT_EQ(widget.styleSheet(), "background-color: yellow");
    Utils::setAlarmStyleSheet(&widget, 2);
    EXPECT_EQ(widget.styleSheet(), "background-color: red");
    Utils::setAlarmStyleSheet(&widget, 3);
    EXPECT_EQ(widget.styleSheet(), "");
}

TEST(UtilsCodeTexts, KnownCodesGiveTheirTexts)
{
    expectTable("getSUserInfoType", Utils::getSUserInfoType, {{0, "info"}, {1, "warning"}, {2, "error"}});
    expectTable("getSResultStatus", Utils::getSResultStatus,
                {{0, "DCT_MOT_NOT_STARTED"}, {1, "DCT_MOT_OK"}, {-1, "DCT_MOT_NOK"}, {2, "DCT_MOT_UNKNOWN"}});
    expectTable("getSStrategyType", Utils::getSStrategyType,
                {{0, "DCT_MOT_TORQUE"},
                 {3, "DCT_MOT_TORQUE_AND_ANGLE"},
                 {7, "DCT_MOT_STRATEGY_PREVAILING"},
                 {9, "DCT_MOT_ZERO_TORQUE_ANGLE"},
                 {10, "DCT_MOT_SEATING_DETECTION"},
                 {11, ""},
                 {-1, ""}});
    expectTable("getSIdentifierSource", Utils::getSIdentifierSource,
                {{0, ""},
                 {1, "DCT_MOT_OPEN_PROTOCOL"},
                 {2, "DCT_MOT_BARCODE_READER_ANY_SZ32"},
                 {3, "DCT_MOT_FIELDBUS"},
                 {4, "DCT_MOT_BARCODE_READER_SERIAL_PERCENT_1"},
                 {8, "DCT_MOT_KVRMATIX"},
                 {9, "DCT_MOT_TOOL_BARCODE_READER"},
                 {10, "DCT_MOT_CUSTOMIZED_PROTOCOL"},
                 {11, ""}});
    expectTable("getSRequestError", Utils::getSRequestError,
                {{0, "DCT_MOT_REQUEST_NO_ERROR"},
                 {1, "DCT_MOT_SESSION_NOT_OPEN"},
                 {14, "DCT_MOT_PSET_UNKNOWN"},
                 {21, "DCT_MOT_ASSEMBLY_PROC_UNKNOWN"},
                 {22, "DCT_MOT_KVR7_INTERNAL_ERROR 22"},
                 {23, "DCT_MOT_CURVE_BUFFER_EMPTY"},
                 {24, "DCT_MOT_KVR7_INTERNAL_ERROR 24"},
                 {28, "DCT_MOT_TOOL_RW_BUSY"},
                 {29, "DCT_MOT_UNDEFINED_ERROR 29"},
                 {30, "DCT_MOT_UNDEFINED_ERROR 30"},
                 {31, "DCT_MOT_UNDEFINED_ERROR 31"},
                 {38, "DCT_MOT_UNDEFINED_ERROR"},
                 {39, "DCT_MOT_UNDEFINED_ERROR 39"},
                 {-3, "DCT_MOT_UNDEFINED_ERROR -3"}});
    expectTable("getSStopSource", Utils::getSStopSource,
                {{0, "DCT_MOT_NO_STOP"},
                 {1, "DCT_MOT_STOP_SOURCE_CMAX"},
                 {15, "DCT_MOT_STOP_SOURCE_YIELDPOINT_REACHED"},
                 {28, "DCT_MOT_STOP_SOURCE_TOOL_DISCONNECTED"},
                 {36, "DCT_MOT_STOP_SOURCE_NULL_TORQUE_RATE_REF"},
                 {37, "DCT_MOT_STOP_SOURCE_UNKNOWN"},
                 {-1, "DCT_MOT_STOP_SOURCE_UNKNOWN"}});
    expectTable("getSCalibrationStatus", [](int code) { return Utils::getSCalibrationStatus(code, 3, 10); },
                {{0, "DCT_MOT_CALIBRATION_OK"},
                 {2, "DCT_MOT_NOK"},
                 {19, "DCT_MOT_RUN_REVERSE_TIMEOUT"},
                 {20, "DCT_MOT_CALIBRATION_RUNNING 3/10"},
                 {21, "DCT_MOT_CALIBRATION_VALUE_TOO_DIFFERENT"},
                 {27, "DCT_MOT_TOOL_WRITE_ERROR"},
                 {-1, "DCT_MOT_UNKNOWN_RESULT"}});
    EXPECT_EQ(Utils::getSIdentifierSource(5), "DCT_MOT_BARCODE_READER_SERIAL_PERCENT_1");
}

TEST(UtilsCodeTexts, PercentArgumentsAreFilledFromTheTranslation)
{
    OneTextTranslator translator("DCT_MOT_BARCODE_READER_USB_PERCENT_1", "USB reader %1");
    QCoreApplication::installTranslator(&translator);
    const QString usb1 = Utils::getSIdentifierSource(6);
    const QString usb2 = Utils::getSIdentifierSource(7);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(usb1, "USB reader 1");
    EXPECT_EQ(usb2, "USB reader 2");
}

TEST(UtilsCodeTexts, UnknownCodesLogWhereTheyShould)
{
    {
        MessageCapture capture;
        EXPECT_EQ(Utils::getSUserInfoType(3), "");
        EXPECT_EQ(capture.texts(QtCriticalMsg), QStringList("Utils::getSUserInfoType : default case"));
    }
    {
        MessageCapture capture;
        EXPECT_EQ(Utils::getSSecondSensor(SENSOR_ID_EMBEDDED), "DCT_MOT_EMBEDDED_SENSOR_SZ_15");
        EXPECT_EQ(Utils::getSSecondSensor(SENSOR_ID_ADDITIONAL), "DCT_MOT_ADDITIONAL_SENSOR_SZ_15");
        EXPECT_TRUE(capture.all().isEmpty());
        EXPECT_EQ(Utils::getSSecondSensor(static_cast<Enum_SensorId>(0)), "---");
        EXPECT_EQ(capture.texts(QtWarningMsg), QStringList("Utils::getSSecondSensor() Unidentified sensor"));
    }
    {
        MessageCapture capture;
        EXPECT_EQ(Utils::getSCalibrationStatus(28, 0, 0), "");
        EXPECT_EQ(capture.texts(QtCriticalMsg),
                  QStringList("Utils::getSCalibrationStatus : calibration message default case"));
    }
}

TEST(UtilsCodeTexts, SystemTypesAndModuleMessageGroups)
{
    for (int code : {0, 1, 2, 4, 6, 7, 8})
    {
        EXPECT_NE(Utils::getSSystemType(code), "DCT_MOT_UNKNOWN_SYSTEM_TYPE") << code;
    }
    EXPECT_EQ(Utils::getSSystemType(8), "DCT_MOT_SYSTEM_TYPE_OTHER_CONTROLLER");
    for (int code : {3, 5, 9, -1})
    {
        EXPECT_EQ(Utils::getSSystemType(code), "DCT_MOT_UNKNOWN_SYSTEM_TYPE") << code;
    }

    // system types 4 and 6 take the group's second entry, 8 its third
    EXPECT_EQ(Utils::getSModuleMessage(0, 0), "DCT_MOT_MODULE_OPTIONS_KIND_1");
    EXPECT_EQ(Utils::getSModuleMessage(0, 4), "DCT_MOT_MODULE_OPTIONS_KIND_2");
    EXPECT_EQ(Utils::getSModuleMessage(0, 6), "DCT_MOT_MODULE_OPTIONS_KIND_2");
    EXPECT_EQ(Utils::getSModuleMessage(0, 8), "DCT_MOT_MODULE_OPTIONS_KIND_3");
    EXPECT_EQ(Utils::getSModuleMessage(3, 7), "DCT_MOT_MODULE_TRANSFER_FROM_KIND_1");
    EXPECT_EQ(Utils::getSModuleMessage(33, 8), "DCT_MOT_MODULE_USE_MODULE_KIND_3");
    EXPECT_EQ(Utils::getSModuleMessage(34, 8), "");
    EXPECT_EQ(Utils::getSModuleMessage(36, 0), "");
    EXPECT_EQ(Utils::getSModuleMessage(-1, 0), "");
    // every index of the 36 gives its own text
    QSet<QString> texts;
    for (int index = 0; index < 36; ++index)
    {
        texts.insert(Utils::getSModuleMessage(index, 0));
    }
    EXPECT_EQ(texts.size(), 36);
}

TEST(UtilsIcons, PathsPerCodeAndResultType)
{
    EXPECT_EQ(Utils::getOkIcon(1), ":/img/icones/ok.png");
    EXPECT_EQ(Utils::getOkIcon(0), ":/img/icones/nok.png");
    EXPECT_EQ(Utils::getOkIconByState(2), ":/img/icones/ok.png");
    EXPECT_EQ(Utils::getOkIconByState(1), ":/img/icones/nok.png");
    EXPECT_EQ(Utils::getStepIcon(1), ":/img/icones/stepOk.png");
    EXPECT_EQ(Utils::getStepIcon(2), ":/img/icones/step.png");
    EXPECT_EQ(Utils::getSpindleIcon(1, 4), ":/img/icones/spindleWhite.png");
    EXPECT_EQ(Utils::getSpindleIcon(0, 3), ":/img/icones/spindleWhite.png");
    EXPECT_EQ(Utils::getSpindleIcon(0, 6), ":/img/icones/spindleWhite.png");
    EXPECT_EQ(Utils::getSpindleIcon(1, 2), ":/img/icones/spindleOk.png");
    EXPECT_EQ(Utils::getSpindleIcon(0, 7), ":/img/icones/spindle.png");

    const std::vector<std::pair<unsigned, QString>> types = {{1, ":/img/icones/ok.png"},
                                                             {2, ":/img/icones/loosening.png"},
                                                             {3, ":/img/icones/batchIncrement.png"},
                                                             {4, ":/img/icones/batchDecrement.png"},
                                                             {5, ":/img/icones/batchAbort.png"},
                                                             {6, ":/img/icones/batchReset.png"}};
    MessageCapture capture;
    for (const auto& row : types)
    {
        EXPECT_EQ(Utils::getResultTypeIcon(row.first, 1), row.second) << row.first;
    }
    EXPECT_EQ(Utils::getResultTypeIcon(1, 0), ":/img/icones/nok.png");
    EXPECT_TRUE(capture.all().isEmpty());
    EXPECT_EQ(Utils::getResultTypeIcon(8, 1), "");
    EXPECT_EQ(capture.texts(QtCriticalMsg),
              QStringList("Utils::getResultTypeIcon : tTypeResults unknown : 8"));
}

TEST(UtilsIcons, StationTwinsUseTheStationSet)
{
    const QString folder = Utils::STATION_ICON_FOLDER;
    EXPECT_EQ(Utils::getOkIconForStation(1), folder + "validate.png");
    EXPECT_EQ(Utils::getOkIconForStation(0), folder + "nokWhite.png");
    EXPECT_EQ(Utils::getToolIconForStation(42), folder + "tool_small.png");
    EXPECT_EQ(Utils::getResultTypeIconForStation(1, 1), folder + "validate.png");
    EXPECT_EQ(Utils::getResultTypeIconForStation(6, 0), folder + "batchReset.png");
    MessageCapture capture;
    EXPECT_EQ(Utils::getResultTypeIconForStation(0, 1), "");
    EXPECT_EQ(capture.texts(QtCriticalMsg).size(), 1);
}

TEST(UtilsIcons, EveryOwnIconAndFlagIsAnImage)
{
    QStringList paths = {Utils::getOkIcon(1),         Utils::getOkIcon(0),
                         Utils::getStepIcon(1),       Utils::getStepIcon(0),
                         Utils::getSpindleIcon(1, 1), Utils::getSpindleIcon(0, 1),
                         Utils::getSpindleIcon(0, 4), ":/img/icones/tighteningUnit.png"};
    for (unsigned type = 2; type <= 6; ++type)
    {
        paths << Utils::getResultTypeIcon(type, 1);
    }
    for (const char* code :
         {"en-US", "fr-FR", "es-ES", "de-DE", "sv-SE", "it-IT", "ja-JP", "zh-CN", "pl-PL", "ru-RU", "pt-PT",
          "nl-NL", "pt-BR", "ko-KR", "cs-CZ", "hu-HU", "ro-RO", "tr-TR", "sk-SK"})
    {
        QString name;
        unsigned number = 0;
        QString flag;
        EXPECT_TRUE(Utils::getLanguageInfo(code, name, number, flag)) << code;
        paths << flag;
    }
    paths << ":/img/icones/flag_iran.png";
    EXPECT_EQ(paths.size(), 13 + 20);
    for (const QString& path : paths)
    {
        const QImage image(path);
        EXPECT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_GE(image.width(), 16) << path.toStdString();
    }
}

TEST(UtilsLanguages, CodeLookupIsExactAndInTableOrder)
{
    struct Row
    {
        const char* code;
        const char* name;
        unsigned number;
        const char* english;
        const char* flag;
    };
    const Row rows[] = {
        {"en-US", "English", 1, "English", "flag_uk"},
        {"fr-FR",
         "Fran\xc3\xa7"
         "ais",
         2, "French", "flag_france"},
        {"es-ES", "Espa\xc3\xb1ol", 3, "Spanish", "flag_spain"},
        {"ja-JP", "DCT_MOT_JAPONESE", 7, "Japanese", "flag_japan"},
        {"pt-BR", "Brazil", 13, "Portuguese (Brazil)", "flag_brazil"},
        {"cs-CZ", "DCT_MOT_CZECH", 16, "Czech", "flag_czech_republic"},
        {"hu-HU", "Magyar", 18, "Magyar", "flag_hungary"},
        {"sk-SK", "DCT_MOT_SLOVAKIAN", 21, "Slovakian", "flag_slovakia"},
    };
    for (const Row& row : rows)
    {
        QString name;
        unsigned number = 0;
        ASSERT_TRUE(Utils::getLanguageFromCode(row.code, name, number)) << row.code;
        EXPECT_EQ(name, QString::fromUtf8(row.name));
        EXPECT_EQ(number, row.number);

        QString english;
        QString flag;
        unsigned infoNumber = 0;
        ASSERT_TRUE(Utils::getLanguageInfo(row.code, english, infoNumber, flag));
        EXPECT_EQ(english, row.english);
        EXPECT_EQ(infoNumber, row.number);
        EXPECT_EQ(flag, QString(":/img/icones/%1.png").arg(row.flag));
    }

    for (const char* unknown : {"EN-US", "", "en", "xx-XX"})
    {
        QString name = "kept";
        unsigned number = 99;
        QString flag = "kept";
        EXPECT_FALSE(Utils::getLanguageFromCode(unknown, name, number)) << unknown;
        EXPECT_FALSE(Utils::getLanguageName(unknown, name, number)) << unknown;
        EXPECT_FALSE(Utils::getLanguageInfo(unknown, name, number, flag)) << unknown;
        EXPECT_EQ(name, "kept");
        EXPECT_EQ(number, 99u);
        EXPECT_EQ(flag, "kept");
    }
}

TEST(UtilsLanguages, TranslatedDisplayNamesComeFromTheUtilsContext)
{
    OneTextTranslator translator("Magyar", "Magyar nyelv");
    QCoreApplication::installTranslator(&translator);
    QString name;
    unsigned number = 0;
    const bool found = Utils::getLanguageName("hu-HU", name, number);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(found);
    EXPECT_EQ(name, "Magyar nyelv");
    EXPECT_EQ(number, 18u);
}

TEST(UtilsLanguages, EnglishNameByNumber)
{
    const std::vector<std::pair<unsigned, QString>> known = {
        {1, "English"}, {12, "Dutch"}, {15, "Farsi"}, {16, "Czech"}, {18, "Magyar"}, {21, "Slovakian"}};
    for (const auto& row : known)
    {
        QString name;
        EXPECT_TRUE(Utils::getSLanguageName(name, row.first)) << row.first;
        EXPECT_EQ(name, row.second);
    }
    for (unsigned number : {0u, 17u, 22u})
    {
        QString name = "old";
        EXPECT_FALSE(Utils::getSLanguageName(name, number)) << number;
        EXPECT_EQ(name, "");
    }
}

TEST(UtilsWidgetHelpers, ComboItemsWithDataIconsAndDisabledEntries)
{
    QComboBox box;
    box.addItem("first", 100);
    Utils::fillTighteningUnitItems(&box, {0, 4});
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(1), "DCT_MOT_TU_ID_SZ6 : 1");
    EXPECT_EQ(box.itemData(1).toInt(), 0);
    EXPECT_EQ(box.itemText(2), "DCT_MOT_TU_ID_SZ6 : 5");
    EXPECT_EQ(box.itemData(2).toInt(), 4);
    EXPECT_FALSE(box.itemIcon(2).isNull());

    Utils::addComboItem(&box, false, true, "skipped", 1);
    Utils::addComboItem(nullptr, true, true, "skipped", 1);
    EXPECT_EQ(box.count(), 3);
    Utils::addComboItem(&box, true, true, "on", 7);
    Utils::addComboItem(&box, true, false, "off", 8);
    ASSERT_EQ(box.count(), 5);
    EXPECT_EQ(box.itemData(3).toInt(), 7);
    EXPECT_FALSE(box.itemData(3, Qt::BackgroundRole).isValid());
    EXPECT_EQ(box.itemData(4).toInt(), 8);
    EXPECT_EQ(box.itemData(4, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(box.itemData(4, Qt::UserRole - 1).toInt(), 0);

    Utils::insertComboItem(&box, true, false, 1, "inserted", 9);
    ASSERT_EQ(box.count(), 6);
    EXPECT_EQ(box.itemText(1), "inserted");
    EXPECT_EQ(box.itemData(1).toInt(), 9);
    EXPECT_EQ(box.itemData(1, Qt::UserRole - 1).toInt(), 0);
    EXPECT_FALSE(box.itemData(2, Qt::BackgroundRole).isValid());
    // an index past the end appends, and the disabled marks go to that item
    Utils::insertComboItem(&box, true, false, 50, "last", 10);
    EXPECT_EQ(box.itemText(6), "last");
    EXPECT_EQ(box.itemData(6, Qt::UserRole - 1).toInt(), 0);
}

TEST(UtilsWidgetHelpers, ExternalAssemblyProcessBitsAppendFiftyItems)
{
    QComboBox box;
    box.addItem("existing", -5);
    Utils::fillExternalAPBitItems(&box);
    ASSERT_EQ(box.count(), 51);
    EXPECT_EQ(box.itemText(0), "existing");
    EXPECT_EQ(box.itemText(1), "DCT_MOT_IO_IN_EXTERNAL_AP_PERCENT_1");
    EXPECT_EQ(box.itemData(1).toInt(), 85);
    EXPECT_EQ(box.itemData(10).toInt(), 94);
    EXPECT_EQ(box.itemData(11).toInt(), 226);
    EXPECT_EQ(box.itemData(50).toInt(), 265);

    MessageCapture capture;
    Utils::fillExternalAPBitItems(nullptr);
    EXPECT_EQ(capture.texts(QtCriticalMsg),
              QStringList("Utils::fillExternalAPBitItems() : error : pCbx is NULL !"));
}

TEST(UtilsWidgetHelpers, TableColumnsAndClearing)
{
    QTableWidget table;
    Utils::initTableColumns(&table, 4);
    EXPECT_EQ(table.columnCount(), 4);
    EXPECT_TRUE(table.horizontalHeader()->stretchLastSection());
    EXPECT_TRUE(table.horizontalHeader()->isHidden());

    table.setRowCount(3);
    table.setItem(1, 1, new QTableWidgetItem("x"));
    Utils::clearTable(&table);
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.columnCount(), 4);
}

TEST(UtilsWidgetHelpers, ElidedButtonTextFitsTheButton)
{
    QPushButton button;
    button.resize(60, 30);
    const QString longText = "A rather long caption for a small button";
    Utils::setElidedButtonText(&button, longText);
    const QString shown = button.text();
    EXPECT_TRUE(shown.endsWith("...")) << shown.toStdString();
    EXPECT_LT(shown.size(), longText.size());
    EXPECT_TRUE(longText.startsWith(shown.left(shown.size() - 3)));

    Utils::setElidedButtonText(&button, "ok");
    EXPECT_EQ(button.text(), "ok");

    button.resize(7, 30);
    Utils::setElidedButtonText(&button, "anything");
    EXPECT_EQ(button.text(), "...");
    Utils::setElidedButtonText(&button, "");
    EXPECT_EQ(button.text(), "");
}

TEST(UtilsWidgetHelpers, ChooseTextAndPrintableCharacters)
{
    EXPECT_EQ(Utils::chooseText(2, "a", "b", 2), "a");
    EXPECT_EQ(Utils::chooseText(1, "a", "b", 2), "b");

    const QList<QChar> ascii = Utils::getPrintableCharCodes(false);
    ASSERT_EQ(ascii.size(), 95);
    EXPECT_EQ(ascii.first(), QChar(0x20));
    EXPECT_EQ(ascii.last(), QChar(0x7E));
    const QList<QChar> latin1 = Utils::getPrintableCharCodes(true);
    ASSERT_EQ(latin1.size(), 191);
    EXPECT_EQ(latin1.at(95), QChar(0xA0));
    EXPECT_EQ(latin1.last(), QChar(0xFF));
}
