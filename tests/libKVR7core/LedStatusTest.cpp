#include "AllLedsStatus.h"
#include "IOTestSupport.h"
#include "IOTextSerializerFactory.h"
#include "MarkUpPSBuffer.h"
#include "RecordingSerializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace LedStatusTest
{
using namespace IOTestSupport;
typedef std::vector<std::pair<int, std::string>> Order;

// A support whose medium cannot be opened.
class UnopenableSupport : public MarkUpPSBuffer
{
public:
    UnopenableSupport() : MarkUpPSBuffer("ConfigFile") {}
    int beginStore(PersistentItem*) override { return -1; }
    int loadRootObject(PersistentItem*, int) override { return -1; }
};

LedConfig blinking(Enum_LedId led)
{
    LedConfig config(led);
    config.setIDuration(-1);
    config.setUcFrequency(256);
    config.setUiDelay(250);
    config.setUiDutyCycle(50);
    return config;
}

LedStatus* newStatus(int led, bool on, std::uint32_t duty)
{
    auto* status = new LedStatus(static_cast<Enum_LedId>(led));
    status->setBState(on);
    status->getItsLedConfig()->setUiDutyCycle(duty);
    return status;
}

std::vector<int> idsOf(const AllLedsStatus& set)
{
    std::vector<int> ids;
    for (const auto& entry : set.getItsLedStatus())
        ids.push_back(entry.second->getTLed());
    return ids;
}

TEST(LedConfig, AttributesTravelAsIndexedUnsignedWordsAndTheLedIsChecked)
{
    LedConfig config = blinking(static_cast<Enum_LedId>(10));
    RecordingSerializer s;
    config.serializeAttributes(s);
    EXPECT_EQ(s.written,
              (Order{{0, "iDuration"}, {1, "tLed"}, {2, "ucFrequency"}, {3, "uiDelay"}, {4, "uiDutyCycle"}}));
    EXPECT_EQ(s.get<std::uint32_t>("iDuration"), 0xFFFFFFFFu) << "the bits of -1 as unsigned";
    EXPECT_EQ(s.get<std::uint32_t>("ucFrequency"), 256u) << "all 32 bits";
    LedConfig back;
    std::string log = logOf([&] { back.unserializeAttributes(s); });
    EXPECT_TRUE(back == config);
    EXPECT_TRUE(log.empty()) << log;

    for (int led : {11, -1, 65537})
    {
        RecordingSerializer bad;
        config.serializeAttributes(bad);
        bad.writeInt32(1, "tLed", led);
        LedConfig read;
        read.setTLed(static_cast<Enum_LedId>(4));
        log = logOf([&] { read.unserializeAttributes(bad); });
        EXPECT_EQ(read.getTLed(), led == 65537 ? 1 : 0) << led; // read in 16 bits
        EXPECT_EQ(read.getUiDutyCycle(), 50u) << "reading goes on";
        EXPECT_EQ(countOf(log, "ERROR | LedConfig|"), led == 65537 ? 0 : 1) << log;
        EXPECT_EQ(
            countOf(log,
                    "|LedConfig::unserializeAttributes|Reading Error param : tLed set to default value : "
                    "Enum_LED_GREEN"),
            led == 65537 ? 0 : 1);
    }
    LedConfig other(config);
    other.setUiDelay(251);
    EXPECT_TRUE(other != config);
    other.resetAttributes();
    EXPECT_TRUE(other == LedConfig());
}

TEST(LedConfig, StoredOnASupportInItsOwnOrderAndLoadedBack)
{
    LedConfig config = blinking(static_cast<Enum_LedId>(3));
    MarkUpPSBuffer support("ConfigFile");
    ASSERT_EQ(config.Store(support), 0);
    const std::string text = support.getBuffer();
    std::vector<std::size_t> at;
    for (const char* line : {"tLed : 3\n", "ucFrequency : 256\n", "uiDutyCycle : 50\n", "uiDelay : 250\n",
                             "iDuration : 4294967295\n"})
    {
        at.push_back(text.find(line));
        EXPECT_NE(at.back(), std::string::npos) << line << text;
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << text;

    LedConfig back;
    MarkUpPSBuffer reading("ConfigFile");
    reading.setBuffer(text);
    EXPECT_EQ(back.Load(reading, 0), 0);
    EXPECT_TRUE(back == config) << text;
    EXPECT_EQ(back.getIDuration(), -1);

    for (int mode : {2, 3})
    {
        LedConfig untouched(static_cast<Enum_LedId>(7));
        MarkUpPSBuffer again("ConfigFile");
        again.setBuffer(text);
        EXPECT_EQ(untouched.Load(again, mode), 0) << mode;
        EXPECT_TRUE(untouched == LedConfig(static_cast<Enum_LedId>(7)))
            << "no attribute read in mode " << mode;
    }
    LedConfig attributesOnly;
    MarkUpPSBuffer once("ConfigFile");
    once.setBuffer(text);
    EXPECT_EQ(attributesOnly.Load(once, 1), 0);
    EXPECT_TRUE(attributesOnly == config);
}

TEST(LedConfig, ALoadedLedOutOfRangeIsGreenAndSupportFailuresAreReturned)
{
    LedConfig config = blinking(static_cast<Enum_LedId>(12));
    MarkUpPSBuffer support("ConfigFile");
    ASSERT_EQ(config.Store(support), 0);
    MarkUpPSBuffer reading("ConfigFile");
    reading.setBuffer(support.getBuffer());
    LedConfig back;
    std::string log = logOf([&] { EXPECT_EQ(back.Load(reading, 0), 0); });
    EXPECT_EQ(back.getTLed(), 0);
    EXPECT_EQ(back.getUiDelay(), 250u);
    EXPECT_EQ(countOf(log, "|LedConfig::Load| Reading Error param : tLed set to default value : \n"), 1)
        << log;

    UnopenableSupport closed;
    log = logOf(
        [&]
        {
            EXPECT_EQ(config.Store(closed), -1);
            EXPECT_EQ(back.Load(closed, 0), -1);
        });
    EXPECT_EQ(countOf(log, "|LedConfig::Store|can not open the file"), 1) << log;
    EXPECT_EQ(countOf(log, "|LedConfig::Load|can not open the file"), 1) << log;
    MarkUpPSBuffer empty("ConfigFile");
    log = logOf([&] { EXPECT_EQ(back.Load(empty, 1), -2); });
    EXPECT_EQ(countOf(log, "|LedConfig::Load|Parse error"), 1) << log;
}

TEST(LedStatus, StateLedAndItsOwnConfigurationTravelTogether)
{
    LedStatus five(static_cast<Enum_LedId>(5));
    EXPECT_EQ(five.getTLed(), 5);
    EXPECT_EQ(five.getItsLedConfig()->getTLed(), 0) << "the two LEDs are independent";
    five.setBState(true);
    *five.getItsLedConfig() = blinking(static_cast<Enum_LedId>(6));
    RecordingSerializer s;
    five.serializeAttributes(s);
    EXPECT_EQ(s.written, (Order{{1, "bState"}, {2, "tLed"}}));
    five.serializeRelations(s);
    ASSERT_EQ(s.relations.size(), 1u);
    EXPECT_EQ(s.relations[0],
              (std::pair<std::string, std::vector<Serializable*>>{"itsLedConfig", {five.getItsLedConfig()}}));

    bool created = false;
    EXPECT_EQ(five.unserializeGetCompositionPointer("itsLedConfig", "LedStatus", 0, created), nullptr);
    EXPECT_EQ(five.unserializeGetCompositionPointer("itsLedConfig", "LedConfig", 0, created),
              five.getItsLedConfig());
    EXPECT_FALSE(created);

    LedStatus copy(five);
    EXPECT_TRUE(copy == five);
    EXPECT_NE(copy.getItsLedConfig(), five.getItsLedConfig());
    copy.getItsLedConfig()->setUiDutyCycle(51);
    EXPECT_TRUE(copy != five) << "the configurations compare";
    copy = five;
    copy.resetAttributes();
    EXPECT_FALSE(copy.getBState());
    EXPECT_EQ(copy.getTLed(), 0);
    EXPECT_EQ(copy.getItsLedConfig()->getUiDutyCycle(), 50u) << "reset leaves the configuration";
}

TEST(LedStatus, ALedOutOfRangeIsReadAsGreenWhileTheConfigurationKeepsItsValues)
{
    IOTextSerializerFactory factory;
    const std::string text =
        "<LedStatus>\nbState : true\ntLed : 12\n[itsLedConfig]\n<LedConfig>\niDuration : 7\n"
        "tLed : 10\nucFrequency : 2\nuiDelay : 125\nuiDutyCycle : 50\n</LedConfig>\n"
        "[/itsLedConfig]\n</LedStatus>\n";
    LedStatus status(static_cast<Enum_LedId>(3));
    std::string log = logOf([&] { ASSERT_TRUE(status.unserialize(text, 4)); });
    EXPECT_TRUE(status.getBState());
    EXPECT_EQ(status.getTLed(), 0);
    EXPECT_EQ(countOf(log, "ERROR | LedStatus|"), 1) << log;
    EXPECT_EQ(countOf(log,
                      "|LedStatus::unserializeAttributes|Reading Error param : tLed set to default value : "
                      "Enum_LED_GREEN"),
              1);
    const LedConfig& config = *status.getItsLedConfig();
    EXPECT_EQ(config.getTLed(), 10);
    EXPECT_EQ(config.getUcFrequency(), 2u);
    EXPECT_EQ(config.getUiDelay(), 125u);
    EXPECT_EQ(config.getIDuration(), 7);
}

TEST(AllLedsStatus, StatusesAreMetInAscendingIdsTheLatestOfAnIdFirst)
{
    AllLedsStatus set;
    for (int led : {7, 2, 5})
        set.addItsLedStatus(static_cast<Enum_LedId>(led), newStatus(led, true, 10));
    EXPECT_EQ(idsOf(set), (std::vector<int>{2, 5, 7}));
    RecordingSerializer s;
    set.serializeRelations(s);
    ASSERT_EQ(s.relations.size(), 1u);
    EXPECT_EQ(s.relations[0].first, "itsLedStatus");
    ASSERT_EQ(s.relations[0].second.size(), 3u);
    EXPECT_EQ(s.relations[0].second[0], set.getItsLedStatus(static_cast<Enum_LedId>(2)));

    LedStatus* first = newStatus(3, true, 20);
    LedStatus* second = newStatus(3, false, 30);
    set.addItsLedStatus(static_cast<Enum_LedId>(3), first);
    set.addItsLedStatus(static_cast<Enum_LedId>(3), second);
    EXPECT_EQ(idsOf(set), (std::vector<int>{2, 3, 3, 5, 7}));
    EXPECT_EQ(set.getItsLedStatus(static_cast<Enum_LedId>(3)), second);
    EXPECT_EQ(set.getItsLedStatus(static_cast<Enum_LedId>(4)), nullptr);

    LedStatus stranger;
    set.removeItsLedStatus(&stranger);
    set.removeItsLedStatus(static_cast<Enum_LedId>(9));
    EXPECT_EQ(set.getItsLedStatus().size(), 5u);
    set.removeItsLedStatus(first);
    EXPECT_EQ(set.getItsLedStatus(static_cast<Enum_LedId>(3)), second);
    set.removeItsLedStatus(static_cast<Enum_LedId>(3));
    EXPECT_EQ(set.getItsLedStatus(static_cast<Enum_LedId>(3)), nullptr);
    delete first; // removed statuses are the caller's
    delete second;

    LedStatus* two = set.getItsLedStatus(static_cast<Enum_LedId>(2));
    std::vector<LedStatus*> held;
    for (const auto& entry : set.getItsLedStatus())
        held.push_back(entry.second.get());
    set.clearItsLedStatus();
    EXPECT_TRUE(set.getItsLedStatus().empty());
    EXPECT_EQ(two->getItsLedConfig()->getUiDutyCycle(), 10u) << "clearing deletes nothing";
    for (LedStatus* status : held)
        delete status;
}

TEST(AllLedsStatus, CopiesOwnTheirStatusesAndEqualityLooksUpEachLed)
{
    AllLedsStatus set;
    for (int led : {1, 4, 6})
        set.addItsLedStatus(static_cast<Enum_LedId>(led), newStatus(led, led % 2 == 0, 40));
    AllLedsStatus copy(set);
    EXPECT_TRUE(copy == set);
    EXPECT_NE(copy.getItsLedStatus(static_cast<Enum_LedId>(4)),
              set.getItsLedStatus(static_cast<Enum_LedId>(4)));
    AllLedsStatus& self = copy;
    LedStatus* kept = copy.getItsLedStatus(static_cast<Enum_LedId>(1));
    copy = self;
    EXPECT_EQ(copy.getItsLedStatus(static_cast<Enum_LedId>(1)), kept);

    copy.addItsLedStatus(static_cast<Enum_LedId>(8), newStatus(8, true, 40));
    EXPECT_TRUE(copy != set) << "one status more";
    copy = set;
    EXPECT_TRUE(copy == set);
    copy.getItsLedStatus(static_cast<Enum_LedId>(6))->getItsLedConfig()->setUiDelay(125);
    EXPECT_TRUE(copy != set);

    // A status filed under another id is looked up by its own LED.
    AllLedsStatus misfiled;
    for (const auto& entry : set.getItsLedStatus())
        misfiled.addItsLedStatus(static_cast<Enum_LedId>(9), new LedStatus(*entry.second));
    EXPECT_TRUE(misfiled == set);
    EXPECT_FALSE(set == misfiled) << "the other way round no status is under its LED";

    copy.resetAttributes();
    EXPECT_TRUE(copy.getItsLedStatus().empty());
    EXPECT_TRUE(copy == AllLedsStatus());
}

TEST(AllLedsStatus, ReadBackFromTextWithEveryStatusKept)
{
    IOTextSerializerFactory factory;
    AllLedsStatus set;
    set.addItsLedStatus(static_cast<Enum_LedId>(2), newStatus(2, true, 100));
    LedStatus* blinker = newStatus(0, true, 50);
    *blinker->getItsLedConfig() = blinking(static_cast<Enum_LedId>(0));
    set.addItsLedStatus(static_cast<Enum_LedId>(0), blinker);
    std::string text;
    ASSERT_TRUE(set.serialize(text, 4, "ConfigFile", ""));
    AllLedsStatus back;
    ASSERT_TRUE(back.unserialize(text, 4));
    EXPECT_TRUE(back == set) << text;
    EXPECT_EQ(back.getItsLedStatus(static_cast<Enum_LedId>(0))->getItsLedConfig()->getIDuration(), -1);

    const std::string twice =
        "<AllLedsStatus>\n[itsLedStatus]\n<LedStatus>\ntLed : 4\n</LedStatus>\n"
        "<LedStatus>\ntLed : 4\nbState : true\n</LedStatus>\n[/itsLedStatus]\n</AllLedsStatus>\n";
    AllLedsStatus duplicated;
    ASSERT_TRUE(duplicated.unserialize(twice, 4));
    EXPECT_EQ(idsOf(duplicated), (std::vector<int>{4, 4}));
    EXPECT_TRUE(duplicated.getItsLedStatus(static_cast<Enum_LedId>(4))->getBState())
        << "the later read comes first";

    bool created = false;
    EXPECT_EQ(duplicated.unserializeGetCompositionPointer("itsLedConfig", "LedConfig", 0, created), nullptr);
    EXPECT_FALSE(created);
    EXPECT_FALSE(duplicated.unserializeFillMap("itsLedConfig", nullptr));
}

} // namespace LedStatusTest
