/*
 * Checks the tool files and the deceleration table of the application folder against the source
 * folder named by OVIK_TOOLCONFIG_SOURCES; without that macro no test is compiled. The fixture
 * fills a loader and installs itself as the tool host, so code under test that asks the host for
 * tool types gets the same list as the tests. Most cases walk the loader's type names, open each
 * settings file and compare its values with what OvikUtils, OvikTool or ToolDeceleration answer
 * for that name.
 */
#include "AppFolder.h"
#include "OvikTool.h"
#include "OvikToolHost.h"
#include "OvikUtils.h"
#include "ToolDeceleration.h"
#include "ToolSettings.h"
#include "ToolTypeLoader.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

#ifdef OVIK_TOOLCONFIG_SOURCES

// The tool types and the deceleration table installed in the build's application folder.
class ShippedToolTypes : public ::testing::Test, public OvikToolHost
{
protected:
    void SetUp() override
    {
        AppFolder::setPath(QString());
        ASSERT_TRUE(m_loader.loadToolListFromDir()) << AppFolder::path().toStdString();
        // Comes after the loader is filled, so nobody can reach an empty list through the host. If
        // the load fails, the assertion leaves SetUp and gtest skips the test body.
        OvikToolHost::setOverride(this);
    }
    // The host pointer must be dropped before this fixture object is destroyed, or the next user
    // of the host would reach a dead object.
    void TearDown() override { OvikToolHost::setOverride(nullptr); }

    ToolTypeLoader* getToolTypeLoader() override { return &m_loader; }
    QObject* getMainWindow() const override { return nullptr; }

    // Type names as the loader should give them: the file names in name order without their
    // ending, so "X - 1.acf.ini" becomes "X - 1". The name filter lets in matching endings alone,
    // so chopping a fixed length is enough.
    static QStringList sourceNames()
    {
        QStringList names = QDir(OVIK_TOOLCONFIG_SOURCES).entryList({"*.acf.ini"}, QDir::Files, QDir::Name);
        for (QString& name : names)
        {
            name.chop(QString(".acf.ini").size());
        }
        return names;
    }

    static QString decelerationFile()
    {
        return AppFolder::path() + "/toolconfig/Unscrew Strategy Decelerations.csv";
    }

    ToolTypeLoader m_loader;
};

TEST_F(ShippedToolTypes, EverySourceIsInstalledAndReads)
{
    const QStringList names = sourceNames();
    // Stops an empty or wrong source folder from passing, since the loop below would then check
    // nothing.
    ASSERT_GE(names.size(), 6);
    // List equality covers the order too, so the loader has to return the names sorted as QDir
    // sorts them.
    EXPECT_EQ(m_loader.getToolTypeNames(), names);
    QSet<QString> codes;
    for (const QString& name : names)
    {
        const QString path = m_loader.getToolFilePath(name);
        ASSERT_FALSE(path.isEmpty()) << name.toStdString();
        const ToolSettings settings(path);
        EXPECT_TRUE(settings.getDataReadResult()) << name.toStdString();
        const QString code = settings.getToolType();
        EXPECT_EQ(code.size(), 2) << name.toStdString();
        // The code is a key: getToolFilePathFromType() has to lead from it to one file, which two
        // types with the same code would make impossible.
        EXPECT_FALSE(codes.contains(code)) << name.toStdString();
        codes.insert(code);
        EXPECT_EQ(m_loader.getToolFilePathFromType(code), path);
        // The same holds for the model name: were it shared by two types, one of them would get
        // the other's path here.
        EXPECT_EQ(m_loader.getToolFilePath(m_loader.getDisplayName(name, 1)), path);
    }
}

// Checks each type's settings by number: 2 is the maximum speed and 3 the minimum, and the other
// speeds are judged against these two. A maximum of 3200, for example, allows a minimum up to 1600
// and a setting 23 up to 400.
TEST_F(ShippedToolTypes, ValuesKeepTheSpeedRulesOfTheirModel)
{
    for (const QString& name : m_loader.getToolTypeNames())
    {
        const std::string n = name.toStdString();
        const ToolSettings settings(m_loader.getToolFilePath(name));
        const double max = settings.getParam(2).toDouble();
        const double min = settings.getParam(3).toDouble();
        EXPECT_GT(max, 10) << n;
        EXPECT_LE(max, 3200) << n;
        EXPECT_LE(min, max / 2) << n;
        EXPECT_GE(settings.getParam(23).toDouble(), 1) << n;
        EXPECT_LE(settings.getParam(23).toDouble(), max / 8) << n;
        for (int speed : {4, 24})
        {
            EXPECT_GE(settings.getParam(speed).toDouble(), min) << n << " setting " << speed;
            EXPECT_LE(settings.getParam(speed).toDouble(), max) << n << " setting " << speed;
        }
        // bits 8 and 9 of the extra configuration: bit 8 alone is no working mode
        const unsigned mode = (settings.getParam(19).toUInt() >> 8) & 3;
        // 0x100 leaves 1 after shift and mask and fails; 0, 0x200 and 0x300 leave 0, 2 and 3 and
        // pass.
        EXPECT_NE(mode, 1u) << n;
        EXPECT_GT(settings.getParam(22).toDouble(), 0) << n;
        EXPECT_TRUE(settings.getParam(33).toDate().isValid()) << n;
        EXPECT_EQ(settings.getParam(27).toString(), "MAINTENANCE") << n;

        // every shipped model is in the catalogue
        EXPECT_GT(OvikUtils::maxTorque(name), 0) << n;
        const QString model = m_loader.getDisplayName(name, 1);
        // The expected answer comes from the ending of the model name, while isWifiModel() is
        // asked with the full type name.
        const bool wifi = model.endsWith("-W") || model.endsWith("_RE");
        EXPECT_EQ(OvikUtils::isWifiModel(name), wifi) << n;
        if (wifi)
        {
            // Takes the number before the first dot: "3.1" gives 3 and passes, "2.9" gives 2 and
            // fails. Text that is no number gives 0 and fails as well.
            EXPECT_GT(settings.getParam(37).toString().section('.', 0, 0).toInt(), 2) << n;
        }
        // Reduced speed goes with a torque of 30 or more, 30 included, or with a model name ending
        // in H.
        EXPECT_EQ(OvikUtils::hasReducedSpeed(name), OvikUtils::maxTorque(name) >= 30 || model.endsWith("H"))
            << n;

        // Zero as the start value means a range that is left unfilled cannot equal the maximum,
        // which is above 10.
        double pMin = 0, pMax = 0, rMin = 0, rMax = 0;
        EXPECT_TRUE(OvikUtils::getRunReverseSpeedRange(name, pMin, pMax, rMin, rMax)) << n;
        EXPECT_EQ(rMax, max) << n;
    }
}

TEST_F(ShippedToolTypes, EveryTypeGivesAToolWithValidSpeedsAndAWorkingMode)
{
    for (const QString& name : m_loader.getToolTypeNames())
    {
        // A new tool for each type, so no value of the previous type can carry over.
        OvikTool tool;
        tool.initDefault(name);
        EXPECT_EQ(tool.Tool_type, name);
        EXPECT_TRUE(tool.checkToolSpeeds()) << name.toStdString();
        EXPECT_NE(tool.Working_mode, OvikTool::WORKING_MODE_UNKNOWN) << name.toStdString();
        EXPECT_GE(tool.Number_speed_enable, 1u) << name.toStdString();
    }
}

// Makes sure the shipped set still holds an example of each special kind. Without one, the wifi
// branch or the reduced-speed rule of the earlier case could pass with no tool to prove it. One
// type may set several flags.
TEST_F(ShippedToolTypes, TheKindsTheProgramSinglesOutAreThere)
{
    bool plain = false, wifiW = false, wifiRe = false, kzt = false, halfSpeed = false, thirty = false,
         accessory = false;
    for (const QString& name : m_loader.getToolTypeNames())
    {
        const ToolSettings settings(m_loader.getToolFilePath(name));
        const QString model = m_loader.getDisplayName(name, 1);
        wifiW |= model.endsWith("-W");
        wifiRe |= model.endsWith("_RE");
        kzt |= name.contains("KZT");
        // Below 30 the torque does not explain the reduced speed, so this finds the models that
        // have it through their name.
        halfSpeed |= OvikUtils::hasReducedSpeed(name) && OvikUtils::maxTorque(name) < 30;
        // Exactly 30 is the edge of the torque rule, where "at least" and "above" differ.
        thirty |= OvikUtils::maxTorque(name) == 30;
        accessory |= settings.getParam(22).toDouble() != 1.0;
        plain |= !OvikUtils::isWifiModel(name) && !OvikUtils::hasReducedSpeed(name) && !name.contains("KZT");
    }
    EXPECT_TRUE(plain);
    EXPECT_TRUE(wifiW);
    EXPECT_TRUE(wifiRe);
    EXPECT_TRUE(kzt);
    EXPECT_TRUE(halfSpeed);
    EXPECT_TRUE(thirty);
    EXPECT_TRUE(accessory);
    // a model name with a dot keeps its whole name
    EXPECT_FALSE(m_loader.getToolFilePath("OVK-S 2.5").isEmpty());
}

TEST_F(ShippedToolTypes, DecelerationTableHasARowForEveryType)
{
    ToolDeceleration table;
    ASSERT_TRUE(table.load(decelerationFile()));
    // The file is also read directly, because a lookup for a type without a row falls back to its
    // settings file and could hide the gap.
    QFile file(decelerationFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    // Skips the header, whose second field is no torque.
    in.readLine();
    QSet<QString> rows;
    while (!in.atEnd())
    {
        const QStringList fields = in.readLine().split(';');
        if (fields.size() == 3)
        {
            rows.insert(fields.at(0));
            EXPECT_EQ(OvikUtils::maxTorque(fields.at(0)), fields.at(1).toDouble())
                << fields.at(0).toStdString();
        }
    }
    for (const QString& name : m_loader.getToolTypeNames())
    {
        EXPECT_TRUE(rows.contains(name)) << name.toStdString();
        quint16 on = 0, off = 0;
        EXPECT_TRUE(table.getAccelerationRampDownEnable(name, on));
        EXPECT_TRUE(table.getAccelerationRampDownDisable(name, off));
        EXPECT_GT(on, 0) << name.toStdString();
        // 30 is the answer for a type that has a row, whatever time the row gives.
        EXPECT_EQ(off, 30);
    }
    // by model name the table has no row: the tool settings file answers
    const QString name = m_loader.getToolTypeNames().first();
    quint16 fromFile = 0;
    EXPECT_TRUE(table.getAccelerationRampDownDisable(m_loader.getDisplayName(name, 1), fromFile));
    EXPECT_EQ(fromFile, ToolSettings(m_loader.getToolFilePath(name)).getParam(1).toUInt());
}

#endif
