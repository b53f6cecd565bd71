// The core headers come before any Qt header (Qt's "emit" macro).
#include "ControllerCharacteristics.h"
#include "MarkUpPSBuffer.h"
#include "PsetList.h"
#include "SerializerFactory.h"
#include "TUConfig.h"
#include "TUConfigCabledTool.h"

#include "MessageCapture.h"
#include "QtPrinters.h"
#include "Utils.h"

#include <gtest/gtest.h>
#include <regex>

namespace
{
// Stands in for the serializer factory that the program lacks: reads and writes the
// type of a tightening unit and whether it has its cabled-tool part.
class TUConfigTextFactory : public SerializerFactory
{
public:
    bool failStore = false;

    bool serializeToBinary(Serializable&, RhpBinary&, int, const std::string&, const std::string&) override
    {
        return false;
    }
    bool serializeToText(Serializable& object, std::string& text, int, const std::string&,
                         const std::string&) override
    {
        auto* unit = dynamic_cast<TUConfig*>(&object);
        if (failStore || unit == nullptr)
        {
            return false;
        }
        text = "<TU>\ntTypeTU : " + std::to_string(unit->getTTypeTU()) +
               "\npart : " + (unit->getItsTUConfigSpecific() != nullptr ? "yes" : "no") + "\n</TU>\n";
        return true;
    }
    bool unserializeFromBinary(Serializable&, const unsigned char*, unsigned, int) override { return false; }
    bool unserializeFromText(Serializable& object, const std::string& text, int, std::string& rootName,
                             std::string& styleSheetName) override
    {
        auto* unit = dynamic_cast<TUConfig*>(&object);
        std::smatch type;
        if (unit == nullptr || !std::regex_search(text, type, std::regex("tTypeTU : (-?\\d+)")))
        {
            return false;
        }
        unit->setTTypeTU(std::stoi(type[1]));
        if (text.find("part : yes") != std::string::npos)
        {
            unit->newItsTUConfigCabledTool();
        }
        rootName = "TU";
        styleSheetName.clear();
        return true;
    }
    bool readClassName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
    bool readAttributeName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
    bool readRoleName(const RhpBinary&, std::string&, unsigned&, int&, bool) override { return false; }
};

QString unitText(int type, bool part)
{
    return QString("<TU>\ntTypeTU : %1\npart : %2\n</TU>\n").arg(type).arg(part ? "yes" : "no");
}

QString characteristicsText(const Characteristics& values)
{
    Characteristics copy = values;
    MarkUpPSBuffer support("ConfigFile");
    EXPECT_EQ(copy.Store(support), 0);
    return QString::fromStdString(support.getBuffer());
}
} // namespace

TEST(UtilsModel, LimitsWithoutServiceAreTheDefaults)
{
    ASSERT_EQ(Utils::getControllerCharacteristics(), nullptr);
    EXPECT_EQ(Utils::getNbMaxAAForCabledTU(), 60);
    EXPECT_EQ(Utils::getNbMaxAAForBTTU(), 25);
    EXPECT_EQ(Utils::getNbMaxAAForOvikTU(), 25);
    EXPECT_EQ(Utils::getNbMaxAPForOvikTU(), 4);
    EXPECT_EQ(Utils::getNbMaxPsetForOvikTU(), 4);
    EXPECT_EQ(Utils::getNbMaxAPForCabledTU(), 10);
    EXPECT_EQ(Utils::getNbMaxAPForBTTU(), 0);

    MessageCapture capture;
    EXPECT_FALSE(Utils::updateControllerCharacteristics("<ConfigFile>\n"));
    EXPECT_EQ(capture.texts(QtDebugMsg),
              QStringList(
                  "Utils::updateControllerCharacteristics() - controller characteristics instance is null"));
}

TEST(UtilsModel, CharacteristicsTextUpdatesTheServiceLimits)
{
    ControllerCharacteristics service;
    ASSERT_EQ(Utils::getControllerCharacteristics(), &service);
    EXPECT_EQ(Utils::getNbMaxAAForOvikTU(), 25);

    Characteristics values;
    values.setUiNbMaxAAForCabledTU(30);
    values.setUiNbMaxAAForBTTU(11);
    values.setUiNbMaxAAForOvikTU(12);
    values.setUiNbMaxAPForOvikTU(2);
    MessageCapture capture;
    EXPECT_TRUE(Utils::updateControllerCharacteristics(characteristicsText(values)));
    EXPECT_TRUE(capture.all().isEmpty());
    EXPECT_EQ(Utils::getNbMaxAAForCabledTU(), 30);
    EXPECT_EQ(Utils::getNbMaxAAForBTTU(), 11);
    EXPECT_EQ(Utils::getNbMaxAAForOvikTU(), 12);
    EXPECT_EQ(Utils::getNbMaxAPForOvikTU(), 2);
    // still unset in the text: the default
    EXPECT_EQ(Utils::getNbMaxPsetForOvikTU(), 4);
}

TEST(UtilsModel, UnreadableCharacteristicsTextIsAPersistenceError)
{
    ControllerCharacteristics service;
    MessageCapture capture;
    EXPECT_FALSE(Utils::updateControllerCharacteristics(""));
    EXPECT_EQ(capture.texts(QtDebugMsg),
              QStringList("Utils::updateControllerCharacteristics() - persistence error"));
}

TEST(UtilsModel, TighteningUnitTextsThatAreNotMarkUpStayAsTheyAre)
{
    bool changed = false;
    QString empty;
    MessageCapture capture;
    Utils::updateCurveEnabledInTighteningUnit(empty, changed);
    EXPECT_TRUE(capture.all().isEmpty());

    QString blank = " <TU>";
    Utils::updateCurveEnabledInTighteningUnit(blank, changed);
    EXPECT_EQ(blank, " <TU>");
    EXPECT_FALSE(changed);
    EXPECT_EQ(
        capture.texts(QtCriticalMsg),
        QStringList(
            "Utils::updateCurveEnabledInTighteningUnit() : error : the markup file for TU is not correct"));

    // no serializer factory, as in the program: the load fails
    QString text = unitText(1, false);
    Utils::updateCurveEnabledInTighteningUnit(text, changed);
    EXPECT_EQ(text, unitText(1, false));
    EXPECT_FALSE(changed);
    EXPECT_EQ(capture.texts(QtCriticalMsg).value(1),
              "Utils::updateCurveEnabledInTighteningUnit() : persistence error !");
}

TEST(UtilsModel, CabledUnitWithoutItsPartGetsOne)
{
    TUConfigTextFactory factory;
    ASSERT_EQ(SerializerFactory::getInstance(), &factory);
    for (int type : {1, 10})
    {
        QString text = unitText(type, false);
        bool changed = false;
        MessageCapture capture;
        Utils::updateCurveEnabledInTighteningUnit(text, changed);
        EXPECT_TRUE(changed) << type;
        EXPECT_EQ(text, unitText(type, true)) << type;
        EXPECT_EQ(capture.texts(QtDebugMsg),
                  QStringList("Utils::updateCurveEnabledInTighteningUnit() : newItsTUConfigCabledTool"));
    }
    // other types, and units that have their part, are left alone
    for (const QString& original :
         {unitText(1, true), unitText(7, false), unitText(9, false), unitText(2, false)})
    {
        QString text = original;
        bool changed = false;
        Utils::updateCurveEnabledInTighteningUnit(text, changed);
        EXPECT_FALSE(changed) << original.toStdString();
        EXPECT_EQ(text, original);
    }
    // a failed store keeps the text, though the unit did change
    factory.failStore = true;
    QString text = unitText(10, false);
    bool changed = false;
    Utils::updateCurveEnabledInTighteningUnit(text, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(text, unitText(10, false));
}

TEST(UtilsModel, PsetDescriptionsByNumberLaterEntriesWin)
{
    PsetList list;
    const std::vector<std::pair<int, std::string>> entries = {
        {1, "first"}, {2, "caf\xc3\xa9"}, {1, "again"}, {7, ""}};
    for (const auto& entry : entries)
    {
        PsetInfo* info = list.newItsPsetInfo();
        info->setIId(entry.first);
        info->setSDescription(entry.second);
    }
    const QHash<int, QString> descriptions = Utils::getPsetDescriptions(list);
    EXPECT_EQ(descriptions.size(), 3);
    EXPECT_EQ(descriptions.value(1), "again");
    EXPECT_EQ(descriptions.value(2), QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_TRUE(descriptions.contains(7));
    EXPECT_TRUE(Utils::getPsetDescriptions(PsetList()).isEmpty());
}
