#include "SoftSettings.h"

#include "MessageCapture.h"
#include "QmFile.h"
#include "QtPrinters.h"
#include "TempAppFolder.h"
#include "UnitSettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace
{
// The settings base with storage optional: without it the storage-bound operations do
// nothing, as in the base.
class TestSoftSettings : public UnitSettings
{
public:
    explicit TestSoftSettings(QSettings* storage = nullptr) : m_storage(storage) {}

    void changeLanguage(QString locale) override { switchLanguage(locale); }
    QSettings* getQSettings() override { return m_storage; }

    QTranslator* currentTranslator() const { return m_pCurrentTranslator; }

private:
    QSettings* m_storage;
};

class SoftSettingsTest : public TempAppFolder
{
protected:
    void addTranslation(const QString& fileName, const QString& greeting)
    {
        QDir().mkpath(appPath("translations"));
        ASSERT_TRUE(
            QmFile().add("Probe", "DCT_MOT_HELLO", greeting).write(appPath("translations/" + fileName)));
    }
    static QString hello() { return QCoreApplication::translate("Probe", "DCT_MOT_HELLO"); }
};

TEST_F(SoftSettingsTest, RegistersItselfAndClearsThePointerWhenDestroyed)
{
    EXPECT_EQ(SoftSettings::getInstance(), nullptr);
    {
        TestSoftSettings settings;
        EXPECT_EQ(SoftSettings::getInstance(), &settings);
    }
    EXPECT_EQ(SoftSettings::getInstance(), nullptr);
}

TEST_F(SoftSettingsTest, StartsEveryQuantityInItsBaseUnit)
{
    TestSoftSettings settings;
    const struct
    {
        int type;
        int unit;
        const char* text;
    } cases[] = {{UNIT_TYPE_TIME, UNIT_SEC, "DCT_MOT_SEC"},
                 {UNIT_TYPE_ANGLE, UNIT_DEG, "DCT_MOT_DEG"},
                 {UNIT_TYPE_TORQUE, UNIT_N_M, "DCT_MOT_N_DOT_M"},
                 {UNIT_TYPE_CURRENT, UNIT_A, "DCT_MOT_A"},
                 {UNIT_TYPE_SPEED, UNIT_RPM, "DCT_MOT_RPM"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(settings.getUnit(c.type), c.unit) << c.type;
        EXPECT_EQ(settings.getUnitTextOfType(eUnitType(c.type)), c.text) << c.type;
    }
    EXPECT_EQ(settings.getTorqueUnit(), TORQUE_UNIT_N_M);
    EXPECT_EQ(settings.getUnitTextOfType(UNIT_TYPE_TORQUE_PER_ANGLE), "DCT_MOT_N_DOT_M/DCT_MOT_DEG");
    EXPECT_EQ(settings.getUnitTextOfType(UNIT_TYPE_P), "P");
    EXPECT_EQ(settings.getUnitTypeText(UNIT_TYPE_TORQUE_PER_ANGLE), "DCT_MOT_TORQUE/DCT_MOT_ANGLE");
    EXPECT_EQ(settings.getUnitTypeText(UNIT_TYPE_P), "");
}

TEST_F(SoftSettingsTest, OutOfRangeQuantitiesAndUnitsGiveNothing)
{
    TestSoftSettings settings;
    MessageCapture capture;
    EXPECT_EQ(settings.getUnit(12), -1);
    EXPECT_EQ(settings.getUnit(-1), -1);
    EXPECT_EQ(capture.texts(QtWarningMsg).size(), 2);
    EXPECT_EQ(settings.getUnitText(UNIT_PERCENT), "");
    EXPECT_EQ(settings.getUnitTypeText(eUnitType(40)), "");
    EXPECT_EQ(settings.getUnitTextOfType(eUnitType(6)), "");
}

TEST_F(SoftSettingsTest, ChangeUnitWithoutStorageChangesNothing)
{
    TestSoftSettings settings;
    QSignalSpy spy(&settings, &SoftSettings::unitChanged);
    settings.changeTorqueUnitTo_FT_LB();
    EXPECT_EQ(settings.getUnit(UNIT_TYPE_TORQUE), UNIT_N_M);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(SoftSettingsTest, ChangeUnitStoresTheKeyOfQuantitiesThatHaveOne)
{
    QSettings storage(appPath("units.ini"), QSettings::IniFormat);
    TestSoftSettings settings(&storage);
    QSignalSpy spy(&settings, &SoftSettings::unitChanged);

    settings.changeUnit(UNIT_TYPE_SPEED, UNIT_PERCENT);
    settings.changeUnit(UNIT_TYPE_TORQUE_PER_ANGLE, UNIT_N_M);

    EXPECT_EQ(settings.getUnit(UNIT_TYPE_SPEED), UNIT_PERCENT);
    EXPECT_EQ(storage.value("UNIT_SPEED").toInt(), 12);
    EXPECT_EQ(settings.getUnit(UNIT_TYPE_TORQUE_PER_ANGLE), UNIT_N_M);
    EXPECT_EQ(storage.allKeys(), QStringList{"UNIT_SPEED"});
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).value<eUnitType>(), UNIT_TYPE_TORQUE_PER_ANGLE);
}

TEST_F(SoftSettingsTest, ChangeTorqueUnitFollowsTheDisplayNumbering)
{
    QSettings storage(appPath("units.ini"), QSettings::IniFormat);
    TestSoftSettings settings(&storage);
    const int expected[] = {UNIT_N_M,   UNIT_FT_LB, UNIT_IN_LB, UNIT_KG_M,
                            UNIT_KG_CM, UNIT_OZ_IN, UNIT_DN_M,  UNIT_N_CM};
    for (int torqueUnit = 0; torqueUnit < 8; ++torqueUnit)
    {
        settings.changeTorqueUnit(Enum_TorqueUnit(torqueUnit));
        EXPECT_EQ(settings.getUnit(UNIT_TYPE_TORQUE), expected[torqueUnit]) << torqueUnit;
        EXPECT_EQ(settings.getTorqueUnit(), torqueUnit);
    }

    MessageCapture capture;
    settings.changeTorqueUnit(TORQUE_UNIT_NONE);
    EXPECT_EQ(settings.getUnit(UNIT_TYPE_TORQUE), UNIT_N_CM);
    EXPECT_EQ(capture.texts(QtDebugMsg),
              QStringList{"SoftSettings::changeTorqueUnit unused Enum_TorqueUnit  8"});
}

TEST_F(SoftSettingsTest, ConvertsTorquesIntoTheChosenUnitOnly)
{
    QSettings storage(appPath("units.ini"), QSettings::IniFormat);
    TestSoftSettings settings(&storage);
    settings.changeTorqueUnitTo_N_CM();
    EXPECT_DOUBLE_EQ(settings.convertValue(2.5, UNIT_TYPE_TORQUE), 250.0);
    EXPECT_DOUBLE_EQ(settings.convertValue(2.5, UNIT_TYPE_TORQUE_PER_ANGLE), 250.0);
    EXPECT_DOUBLE_EQ(settings.convertValue(2.5, UNIT_TYPE_ANGLE), 2.5);

    double values[] = {1.0, 0.5};
    settings.convertValues(values, 2, UNIT_TYPE_TORQUE);
    EXPECT_DOUBLE_EQ(values[0], 100.0);
    EXPECT_DOUBLE_EQ(values[1], 50.0);
    settings.convertValues(nullptr, 2, UNIT_TYPE_TORQUE);

    EXPECT_NEAR(SoftSettings::convertValueToUnit(1.0, UNIT_TYPE_TORQUE, UNIT_DN_M), 10.0, 1e-9);
    EXPECT_DOUBLE_EQ(SoftSettings::convertValueToUnit(1.0, UNIT_TYPE_TIME, UNIT_DN_M), 1.0);
}

TEST_F(SoftSettingsTest, CurveColours)
{
    TestSoftSettings settings;
    MessageCapture capture;
    EXPECT_EQ(settings.getCurveColorByType(eCurveType(0), 3), QColor(80, 40, 0));
    EXPECT_EQ(settings.getCurveColorByType(eCurveType(8), -1), QColor(128, 0, 128));
    EXPECT_EQ(settings.getCurveColorByType(CURVE_TYPE_LAST, -1), QColor(128, 128, 0));
    EXPECT_TRUE(capture.texts(QtWarningMsg).isEmpty());

    EXPECT_EQ(settings.getCurveColorByType(CURVE_TYPE_LAST, 0), QColor(255, 0, 0));
    EXPECT_EQ(settings.getCurveColorByType(eCurveType(12), -1), QColor(255, 0, 0));
    EXPECT_EQ(
        capture.texts(QtWarningMsg),
        (QStringList{"QColor SoftSettings::getCurveColorByType(const eCurveType&, int) Unmanaged curve type",
                     "QColor SoftSettings::getCurveColorByType(const eCurveType&, int) Unknown curve type"}));
}

TEST_F(SoftSettingsTest, ListsInstalledTranslationsByNormalisedCode)
{
    addTranslation("fr-fr.qm", "Bonjour");
    addTranslation("de-DE.qm", "Hallo");
    addTranslation("app-sv-se.qm", "Hej");
    addTranslation("nodash.x-y.qm", "none");
    writeFile(appPath("translations/it-IT.qm"), "not a translation");
    writeFile(appPath("translations/es-ES.txt"), "other file");

    MessageCapture capture;
    TestSoftSettings settings;
    EXPECT_EQ(settings.getLanguageList(), (QStringList{"de-DE", "fr-FR", "sv-SE"}));
    EXPECT_EQ(capture.texts(QtWarningMsg).size(), 2);
    EXPECT_EQ(settings.getLanguage(), "");
}

TEST_F(SoftSettingsTest, SwitchingInstallsTheTranslationAtOnce)
{
    addTranslation("en-US.qm", "Hello");
    addTranslation("fr-FR.qm", "Bonjour");
    TestSoftSettings settings;
    QSignalSpy spy(&settings, &SoftSettings::languageChanged);

    settings.changeLanguage("fr-FR");
    EXPECT_EQ(hello(), "Bonjour");
    EXPECT_EQ(settings.getLanguage(), "fr-FR");

    // an unknown code falls back to English
    settings.changeLanguage("xx-XX");
    EXPECT_EQ(hello(), "Hello");
    EXPECT_EQ(settings.getLanguage(), "en-US");
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(settings.getLanguageList(), (QStringList{"en-US", "fr-FR"}));
}

// A page that retranslates its label when told the language changed.
class RetranslatingPage : public QWidget
{
public:
    RetranslatingPage() : m_label(this) { retranslate(); }
    QString text() const { return m_label.text(); }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
        {
            retranslate();
        }
        QWidget::changeEvent(event);
    }

private:
    void retranslate() { m_label.setText(QCoreApplication::translate("Probe", "DCT_MOT_HELLO")); }
    QLabel m_label;
};

TEST_F(SoftSettingsTest, EveryWidgetIsRetranslatedAfterASwitch)
{
    addTranslation("de-DE.qm", "Hallo");
    addTranslation("fr-FR.qm", "Bonjour");
    TestSoftSettings settings;
    RetranslatingPage first;
    RetranslatingPage second;
    settings.changeLanguage("fr-FR");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return first.text() == "Bonjour" && second.text() == "Bonjour"; }, 10000));
    settings.changeLanguage("de-DE");
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.text() == "Hallo" && second.text() == "Hallo"; }, 10000));
}

TEST_F(SoftSettingsTest, TextsOfTheSharedContextServeEveryContext)
{
    QDir().mkpath(appPath("translations"));
    ASSERT_TRUE(QmFile()
                    .add("QObject", "DCT_MOT_SHARED", "Shared")
                    .add("QObject", "DCT_MOT_HELLO", "Hello")
                    .add("Probe", "DCT_MOT_HELLO", "Hi there")
                    .write(appPath("translations/en-US.qm")));
    TestSoftSettings settings;
    settings.changeLanguage("en-US");
    EXPECT_EQ(QCoreApplication::translate("AnyPage", "DCT_MOT_SHARED"), "Shared");
    EXPECT_EQ(hello(), "Hi there");
    EXPECT_EQ(QCoreApplication::translate("AnyPage", "DCT_MOT_HELLO"), "Hello");
    EXPECT_EQ(QCoreApplication::translate("AnyPage", "DCT_MOT_ABSENT"), "DCT_MOT_ABSENT");
}

TEST_F(SoftSettingsTest, WithoutEnglishTranslationTheFallbackInstallsNone)
{
    addTranslation("fr-FR.qm", "Bonjour");
    {
        TestSoftSettings settings;
        QSignalSpy spy(&settings, &SoftSettings::languageChanged);
        settings.changeLanguage("fr-FR");
        settings.changeLanguage("de-DE");
        EXPECT_EQ(settings.currentTranslator(), nullptr);
        EXPECT_EQ(hello(), "DCT_MOT_HELLO");
        EXPECT_EQ(settings.getLanguage(), "en-US");
        EXPECT_EQ(settings.getLanguageList(), (QStringList{"en-US", "fr-FR"}));
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST_F(SoftSettingsTest, DestroyingTheSettingsRemovesItsTranslation)
{
    addTranslation("fr-FR.qm", "Bonjour");
    {
        TestSoftSettings settings;
        settings.changeLanguage("fr-FR");
        EXPECT_EQ(hello(), "Bonjour");
    }
    EXPECT_EQ(hello(), "DCT_MOT_HELLO");
}

TEST_F(SoftSettingsTest, LanguageNumberFollowsTheLanguageTable)
{
    addTranslation("sv-SE.qm", "Hej");
    addTranslation("xx-YY.qm", "?");
    TestSoftSettings settings;
    EXPECT_EQ(settings.getLanguageNumber(), 1);
    settings.changeLanguage("sv-SE");
    EXPECT_EQ(settings.getLanguageNumber(), 5);
    settings.changeLanguage("xx-YY");
    EXPECT_EQ(settings.getLanguage(), "xx-YY");
    EXPECT_EQ(settings.getLanguageNumber(), 1);
}

TEST_F(SoftSettingsTest, NoTranslationFolderLeavesTheListEmpty)
{
    TestSoftSettings settings;
    EXPECT_TRUE(settings.getLanguageList().isEmpty());
    settings.changeLanguage("fr-FR");
    EXPECT_EQ(settings.getLanguage(), "en-US");
}
} // namespace
