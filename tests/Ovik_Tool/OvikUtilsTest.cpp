#include "OvikUtils.h"
#include "OvikTool.h"
#include "ToolModelCatalogue.h"
#include "ToolSettingsFile.h"

#include "../widgets/MessageCapture.h"

#include "AppFolder.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

// The core library has a method named emit, which Qt defines as a macro.
#pragma push_macro("emit")
#undef emit
#include "ToolParameters.h"
#pragma pop_macro("emit")

namespace
{
// Gives the platform message its English text.
class PlatformTexts : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        if (QByteArray(context) == "QObject" &&
            QByteArray(sourceText) == "DCT_MOT_ERROR_PLATFORM_REQUIRED_SW_VERSION")
        {
            return "Platform %1 needs firmware %2";
        }
        return QString();
    }
    bool isEmpty() const override { return false; }
};
} // namespace

TEST(OvikUtilsBcd, PackedDatesReadAndWrite)
{
    EXPECT_EQ(OvikUtils::bcdToDate(0x251231), QDate(2025, 12, 31));
    EXPECT_EQ(OvikUtils::dateToBcd(QDate(2025, 12, 31)), QByteArray("\x31\x12\x25", 3));
    EXPECT_EQ(OvikUtils::bcdToDate(0xFF251231), QDate(2025, 12, 31)); // top byte ignored
    EXPECT_EQ(OvikUtils::bcdToDate(0x000229), QDate(2000, 2, 29));

    for (quint32 packed : {0x0u, 0x251331u, 0x251200u, 0x2512A1u, 0x2A1231u, 0x010230u})
    {
        EXPECT_FALSE(OvikUtils::bcdToDate(packed).isValid()) << std::hex << packed;
    }
    EXPECT_EQ(OvikUtils::dateToBcd(QDate()), QByteArray(3, '\0'));
}

TEST(OvikUtilsBcd, EveryDateOfTheCenturyReadsBackAsItself)
{
    for (QDate date(2000, 1, 1); date.year() < 2100; date = date.addDays(1))
    {
        const QByteArray bytes = OvikUtils::dateToBcd(date);
        ASSERT_EQ(bytes.size(), 3);
        const quint32 packed =
            quint8(bytes[0]) | (quint32(quint8(bytes[1])) << 8) | (quint32(quint8(bytes[2])) << 16);
        ASSERT_EQ(OvikUtils::bcdToDate(packed), date) << date.toString(Qt::ISODate).toStdString();
    }
}

TEST(OvikUtilsPlatform, FirmwareMustReachThePlatformsRequirement)
{
    PlatformTexts texts;
    QCoreApplication::installTranslator(&texts);
    const struct
    {
        const char* platform;
        const char* firmware;
        bool compatible;
        const char* error;
    } cases[] = {
        {"qv03", "4.0.0.9", false, "Platform qv03 needs firmware 4.0.1.0"},
        {"QV03", "4.0.1.0", true, ""},
        {"QV04", "4.0.7.0", true, ""},
        {"QV04", "4.0.7", true, ""},
        {"QV04", "4.0.10.0", true, ""},
        {"QV04", "4.0.6.9", false, "Platform QV04 needs firmware 4.0.7.0"},
        {"QV04", "4", false, "Platform QV04 needs firmware 4.0.7.0"},
        {"QV04", "5", true, ""},
        {"QV02", "", true, ""},
        {"QV02", "0.0.0.1", true, ""},
        {"", "4.0.7.0", false, "Platform Revision not handled"},
        {"QV05", "4.0.7.0", false, "Platform Revision not handled"},
    };
    for (const auto& c : cases)
    {
        QString error = "old";
        EXPECT_EQ(OvikUtils::platformVersionIsCompatibileWithFWVersion(c.platform, c.firmware, error),
                  c.compatible)
            << c.platform << " " << c.firmware;
        EXPECT_EQ(error, QString(c.error)) << c.platform << " " << c.firmware;
    }
    QCoreApplication::removeTranslator(&texts);

    MessageCapture capture;
    QString error;
    OvikUtils::platformVersionIsCompatibileWithFWVersion("QV02", "1.0", error);
    EXPECT_EQ(
        capture.texts(QtDebugMsg),
        QStringList("static bool OvikUtils::platformVersionIsCompatibileWithFWVersion(QString, QString, "
                    "QString&) sPlatformVersion : QV02 sFWVersion : 1.0 bIsCompatibile : true sErrorMsg : "));
}

TEST(OvikUtilsNames, ModelKeysAndNames)
{
    const struct
    {
        const char* text;
        const char* key;
    } keys[] = {
        {" M-1_A - 123", "M1A"}, {"OVK-A 30 - 95 100 654 05", "OVKA30"},
        {"OVK-A 30", "OVKA30"},  {"ovk-a 30", "ovka30"},
        {" - 123", ""},          {"", ""},
    };
    for (const auto& c : keys)
    {
        EXPECT_EQ(OvikUtils::modelKey(c.text), QString(c.key)) << c.text;
    }

    const struct
    {
        const char* path;
        const char* name;
    } paths[] = {
        {"/opt/ovik/toolconfig/OVK-A 30 - 95 100 654 05.acf", "OVK-A 30"},
        {"toolconfig/A - B - C", "A - B"},
        {"C:/tools/PLAIN.acf", "PLAIN.acf"},
        {"OVK-A 30 - 1", "OVK-A 30"},
        {"", ""},
    };
    for (const auto& c : paths)
    {
        EXPECT_EQ(OvikUtils::modelNameFromPath(c.path), QString(c.name)) << c.path;
    }
}

TEST(OvikUtilsCatalogue, HoldsTheModelsOfTheSupportedFamilies)
{
    int count = 0;
    int reduced = 0;
    int wifiW = 0;
    int wifiRe = 0;
    QSet<QString> keys;
    QSet<float> torques;
    for (int id = -1; id <= 200; ++id)
    {
        const ToolModelCatalogue::Model* model = ToolModelCatalogue::findById(id);
        if (model == nullptr)
        {
            EXPECT_EQ(OvikUtils::modelNameById(id), "Not defined");
            EXPECT_EQ(OvikUtils::partNumberById(id), "Not defined");
            continue;
        }
        ++count;
        EXPECT_GE(id, 1);
        EXPECT_LE(id, 174);
        EXPECT_EQ(model->iId, id);
        EXPECT_EQ(OvikUtils::modelNameById(id), model->sName);
        EXPECT_EQ(model->sPartNumber.size(), 10) << model->sName.toStdString();
        EXPECT_EQ(OvikUtils::partNumberById(id), model->sPartNumber);
        EXPECT_EQ(ToolModelCatalogue::findByName(model->sName), model);
        EXPECT_EQ(ToolModelCatalogue::findByName(model->sName + " - " + model->sPartNumber), model);
        keys.insert(model->sKey);
        torques.insert(model->fMaxTorque);
        // every model of 30 N.m or more runs at reduced speed, and one of 15
        if (model->fMaxTorque >= 30)
        {
            EXPECT_TRUE(model->bReducedSpeed) << model->sName.toStdString();
        }
        reduced += model->bReducedSpeed;
        wifiW += model->sName.endsWith("-W");
        wifiRe += model->sName.endsWith("_RE");
        EXPECT_EQ(OvikUtils::isWifiModel(model->sName),
                  model->sName.endsWith("-W") || model->sName.endsWith("_RE"));
    }
    EXPECT_EQ(count, 74);
    EXPECT_EQ(keys.size(), 74);
    EXPECT_EQ(reduced, 16);
    EXPECT_EQ(wifiW, 10);
    EXPECT_EQ(wifiRe, 15);
    EXPECT_EQ(torques, QSet<float>({2.5f, 6, 7, 8, 12, 15, 30, 45, 60}));
    EXPECT_NE(ToolModelCatalogue::findById(1), nullptr);
    EXPECT_NE(ToolModelCatalogue::findById(174), nullptr);
}

TEST(OvikUtilsCatalogue, AnswersByToolTypeName)
{
    EXPECT_EQ(OvikUtils::maxTorque("OVK-A 30 - 95 100 654 05"), 30.0);
    EXPECT_EQ(OvikUtils::maxTorque("OVK-S 2.5"), 2.5);
    EXPECT_EQ(OvikUtils::maxTorque("UNKNOWN - 1"), -1.0);

    EXPECT_EQ(OvikUtils::isTorqueAtLeast("OVK-A 30", 30), 1);
    EXPECT_EQ(OvikUtils::isTorqueAtLeast("OVK-A 30", 12), 1);
    EXPECT_EQ(OvikUtils::isTorqueAtLeast("OVK-A 30", 45), 0);
    EXPECT_EQ(OvikUtils::isTorqueAtLeast("UNKNOWN", 1), -1);

    EXPECT_TRUE(OvikUtils::hasReducedSpeed("OVK-A 15H - 95 100 643 68"));
    EXPECT_FALSE(OvikUtils::hasReducedSpeed("OVK-A 15"));
    EXPECT_FALSE(OvikUtils::hasReducedSpeed("UNKNOWN"));

    EXPECT_TRUE(OvikUtils::isWifiModel("OVK-S 8-W - 95 100 134 81"));
    EXPECT_TRUE(OvikUtils::isWifiModel("OVK-P 12_RE"));
    EXPECT_FALSE(OvikUtils::isWifiModel("OVK-S 8"));
    EXPECT_FALSE(OvikUtils::isWifiModel("UNKNOWN-W"));

    QString name = "OVK A30_ - 95 100 654 05";
    EXPECT_TRUE(OvikUtils::canonicalModelName(name));
    EXPECT_EQ(name, "OVK-A 30");
    name = "ovk-a 30";
    EXPECT_FALSE(OvikUtils::canonicalModelName(name));
    EXPECT_EQ(name, "ovk-a 30");
}

TEST(OvikUtilsCatalogue, WifiNeedsAWifiModelAndFirmwareAboveTwo)
{
    const struct
    {
        const char* type;
        const char* firmware;
        bool supported;
    } cases[] = {
        {"OVK-S 8-W - 95 100 134 81", "2.9.9", false},
        {"OVK-S 8-W - 95 100 134 81", "3.0.0", true},
        {"OVK-P 12_RE", "4.0.7.0", true},
        {"OVK-P 12_RE", "", false},
        {"OVK-P 12_RE", "x.1", false},
        {"OVK-S 8 - 95 100 031 11", "4.0.7.0", false},
        {"UNKNOWN-W", "4.0.7.0", false},
    };
    for (const auto& c : cases)
    {
        OvikTool tool;
        tool.Tool_type = c.type;
        tool.Tool_firmware_version = c.firmware;
        EXPECT_EQ(OvikUtils::isWifiSupported(tool), c.supported) << c.type << " " << c.firmware;
    }
}

TEST(OvikUtilsCatalogue, CanonicalizesTheModelOfToolParameters)
{
    ToolParameters parameters;
    parameters.getItsToolIdentification()->setSModel("OVK_KZT 6");
    EXPECT_TRUE(OvikUtils::canonicalizeToolModel(&parameters));
    EXPECT_EQ(parameters.getItsToolIdentification()->getSModel(), "OVK-KZT 6");

    parameters.getItsToolIdentification()->setSModel("SOMETHING ELSE");
    EXPECT_FALSE(OvikUtils::canonicalizeToolModel(&parameters));
    EXPECT_EQ(parameters.getItsToolIdentification()->getSModel(), "SOMETHING ELSE");

    MessageCapture capture;
    EXPECT_FALSE(OvikUtils::canonicalizeToolModel(nullptr));
    EXPECT_EQ(capture.texts(QtCriticalMsg),
              QStringList("OvikUtils::canonicalizeToolModel() ToolParameters is NULL !"));
}

TEST(OvikUtilsCatalogue, AddModelCreatesOrReplacesARecord)
{
    ToolModelCatalogue::addModel("TEST MODEL-W", "0000000900", 6, false, 900);
    ASSERT_NE(ToolModelCatalogue::findByName("TESTMODELW"), nullptr);
    EXPECT_TRUE(OvikUtils::isWifiModel("TEST MODEL-W - 1"));
    ToolModelCatalogue::addModel("TEST MODEL-W", "0000000901", 8, true, 900);
    EXPECT_EQ(OvikUtils::partNumberById(900), "0000000901");
    EXPECT_EQ(OvikUtils::maxTorque("TEST MODEL-W"), 8.0);
    EXPECT_TRUE(OvikUtils::hasReducedSpeed("TEST MODEL-W"));
}

TEST(OvikUtilsSpeeds, BoundsSpeeds)
{
    const struct
    {
        double value;
        double bounded;
    } speeds[] = {{2000, 1600}, {1600, 1600}, {1599.5, 1599.5}, {10.5, 10.5}, {10, 10}, {-3, 10}};
    for (const auto& c : speeds)
    {
        EXPECT_EQ(OvikUtils::boundSpeed(c.value), c.bounded) << c.value;
    }

    const struct
    {
        double max, min, value, bounded;
    } low[] = {
        {100, 0, 70, 60}, {100, 0, 40, 40},  {100, 0, 5, 15},
        {30, 0, 40, 30},  {100, 20, 15, 20}, {10, 20, 40, 20},
    };
    for (const auto& c : low)
    {
        EXPECT_EQ(OvikUtils::boundLowSpeed(c.max, c.min, c.value), c.bounded)
            << c.max << " " << c.min << " " << c.value;
    }
}

class OvikUtilsRunReverse : public ToolSettingsFolder
{
protected:
    void SetUp() override
    {
        ToolSettingsFolder::SetUp();
        QDir(m_dir.path()).mkdir("toolconfig");
        AppFolder::setPath(m_dir.path());
    }
    void TearDown() override { AppFolder::setPath(QString()); }
};

TEST_F(OvikUtilsRunReverse, GivesTheMinimumAsAPercentOfTheMaximum)
{
    writeToolFile("toolconfig/RR - 1.acf", toolText("21", 800, 200));
    double pMin = 0, pMax = 0, min = 0, max = 0;
    EXPECT_TRUE(OvikUtils::getRunReverseSpeedRange("RR - 1", pMin, pMax, min, max));
    EXPECT_EQ(pMin, 25.0);
    EXPECT_EQ(pMax, 100.0);
    EXPECT_EQ(min, 200.0);
    EXPECT_EQ(max, 800.0);
}

TEST_F(OvikUtilsRunReverse, FailsWithoutAReadableFileOrAMaximum)
{
    writeToolFile("toolconfig/ZERO - 1.acf", toolText("22", 0, 200));
    const struct
    {
        const char* type;
        const char* log;
        double min;
    } cases[] = {
        {"UNKNOWN - 1", "OvikUtils::getRunReverseSpeedRange() toolSetting.getDataReadResult returned false !",
         0},
        {"ZERO", "OvikUtils::getRunReverseSpeedRange() bad run reverse speed", 200},
    };
    for (const auto& c : cases)
    {
        MessageCapture capture;
        double pMin = 0, pMax = 0, min = 7, max = 7;
        EXPECT_FALSE(OvikUtils::getRunReverseSpeedRange(c.type, pMin, pMax, min, max));
        EXPECT_EQ(pMin, -1.0);
        EXPECT_EQ(pMax, -1.0);
        EXPECT_EQ(min, c.min);
        EXPECT_EQ(max, 0.0);
        EXPECT_TRUE(capture.texts(QtCriticalMsg).contains(c.log))
            << capture.texts(QtCriticalMsg).join('\n').toStdString();
    }
}
