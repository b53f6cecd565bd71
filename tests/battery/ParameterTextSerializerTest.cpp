// The tool's parameter texts through the mark-up serializer: a full set read from the
// simulated tool goes to text and back into the tool, a read without a serializer is a
// failure that leaves the caller's text, and the tool side registers the serializer only
// when no factory is there.
#include "ManagerOverSimulator.h"
#include "MarkUpSerializerFactory.h"
#include "StoredDataFixture.h"

#include "OXF.h"
#include "ToolParameters.h"
#include "kNestLib.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace parametertextserializertest
{

// A factory that is not the mark-up one, standing for one a caller registered.
class CallersFactory : public MarkUpSerializerFactory
{
};

bool isMarkUp(SerializerFactory* factory)
{
    return factory != nullptr && dynamic_cast<CallersFactory*>(factory) == nullptr &&
           dynamic_cast<MarkUpSerializerFactory*>(factory) != nullptr;
}

// A tool side that takes no reports.
class QuietToolSide : public kNestLib_ImplementationPkg::kNestLib
{
public:
    ~QuietToolSide() override { endToolSide(); }
    using kNestLib::reportTMAStatus;
    void reportYarvDeviceStatus(Enum_DeviceStatusType, std::string) override {}
    void reportTMAStatus(const Enum_TMAStatus&, uint32_t, const Enum_TMALoadError&) override {}
};

} // namespace parametertextserializertest

using namespace parametertextserializertest;

TEST(ParameterTextSerializer, TheToolSideRegistersTheMarkUpSerializerOnlyWhenNoneIsThere)
{
    static const bool runtime = OXF::initialize(10, 100, true);
    (void)runtime;
    ASSERT_EQ(SerializerFactory::getInstance(), nullptr);
    {
        // None there: the first tool side registers it, a second shares it, and it goes
        // with the last of them.
        auto first = std::make_unique<QuietToolSide>();
        auto second = std::make_unique<QuietToolSide>();
        ASSERT_TRUE(first->INIT_Subscription());
        SerializerFactory* registered = SerializerFactory::getInstance();
        EXPECT_TRUE(isMarkUp(registered));
        ASSERT_TRUE(second->INIT_Subscription());
        EXPECT_EQ(SerializerFactory::getInstance(), registered);
        first.reset();
        EXPECT_EQ(SerializerFactory::getInstance(), registered);
        // The text of a model now loads back.
        ToolParameters p;
        p.getItsToolIdentification()->setSSerialNumber("SN 1");
        std::string text;
        ASSERT_TRUE(p.readToolParameters(text));
        ToolParameters back;
        ASSERT_TRUE(back.writeToolParameters(text));
        EXPECT_EQ(back.getItsToolIdentification()->getSSerialNumber(), "SN 1");
        second.reset();
        EXPECT_EQ(SerializerFactory::getInstance(), nullptr);
    }
    {
        // A caller's factory stays the one in use, and stays after the tool side ends.
        CallersFactory callers;
        {
            QuietToolSide lib;
            ASSERT_TRUE(lib.INIT_Subscription());
            EXPECT_EQ(SerializerFactory::getInstance(), &callers);
        }
        EXPECT_EQ(SerializerFactory::getInstance(), &callers);
    }
    EXPECT_EQ(SerializerFactory::getInstance(), nullptr);
}

#ifdef OVIK_DOCK_SIM

using storeddatatest::StoredDataOnSimulator;

// The set read from the tool goes to text; that text, changed in some fields, is written
// into the tool; reading the tool again gives the written text back, whatever the fields
// hold: the second transducer's dates never set, a date of another century, the front
// LEDs beside the byte the tool keeps, limits where a temperature converter is coarse,
// ratios whose quotient a double does not hold exactly.
TEST(ParameterTextSerializerOnSimulator, AFullSetReadFromTheToolIsWrittenBackFromItsText)
{
    MarkUpSerializerFactory factory;
    StoredDataOnSimulator f("", "", {}, 57, 20);
    ASSERT_TRUE(f.ready);
    std::string read;
    ASSERT_EQ(f.session->readAllParameters(read, false), 0);
    ASSERT_EQ(read.rfind("<ToolParameters>\n", 0), 0u) << read.substr(0, 80);
    EXPECT_NE(read.find(" : B1230045\n"), std::string::npos);

    ToolParameters changed;
    ASSERT_TRUE(changed.writeToolParameters(read));
    EXPECT_EQ(changed.getItsToolIdentification()->getSSerialNumber(), "B1230045");
    changed.getItsToolIdentification()->setSSerialNumber("B9990001");
    changed.getItsToolIdentification()->setSUserComment("line 7 station 1");
    changed.getItsEmbeddedTorqueTransducer(0)->getTorqueNextCalibrationDate().setFromDateString("15/06/1999");
    ToolLights& lights = *changed.getItsToolLights();
    lights.setUiPWMRatioForBlueLed(33);
    lights.setUiPWMRatioForFrontGreenLed(7);
    TemperatureSupervision& temperature = *changed.getItsTemperatureSupervision();
    temperature.setRHighMotorTempLimit(133);
    temperature.setRHotMotorTempLimit(99);
    changed.getItsToolCharacteristics()->setRSecondGearRatio(0.0003);
    changed.getItsToolAccessoryConfiguration()->setREfficiencyCoeff(0.0029);
    std::string written;
    ASSERT_TRUE(changed.readToolParameters(written));

    const size_t start = f.requests().size();
    int result = -1;
    storeddatatest::captured([&] { result = f.session->writeAllParameters(written); });
    ASSERT_EQ(result, 0);
    // The journal: each of the set's 52 reference writes once (the simulator logs no
    // resend), then every group sealed.
    size_t writes = 0, seals = 0;
    for (const std::string& line : f.requestsFrom(start))
    {
        if (line.rfind("write ", 0) == 0)
        {
            ++writes;
            EXPECT_EQ(seals, 0u) << line;
        }
        if (line.rfind("checksum", 0) == 0)
        {
            ++seals;
            EXPECT_NE(line.find(" sealed "), std::string::npos) << line;
        }
    }
    EXPECT_EQ(writes, 52u);
    EXPECT_EQ(seals, 10u);
    OctetData d;
    ASSERT_TRUE(f.session->readAlpReference("SerialNumber", d, 0, 0));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.getData())), "B9990001");
    EXPECT_EQ(storeddatatest::referenceBytes(*f.session, "TorqueNextCalibrationDate"),
              " 15 06 19 99 00 00 00 00");
    EXPECT_EQ(storeddatatest::referenceBytes(*f.session, "OutsignalsConfig"), " FF 80 00 40 54 80 FF 12");

    // The write leaves the parameters stale: this read asks the tool again.
    EXPECT_TRUE(f.session->getBParametersStale());
    std::string again;
    ASSERT_EQ(f.session->readAllParameters(again, false), 0);
    // Every value comes back as written: the second transducer's dates that were never
    // set, the front LEDs and the hot motor limit among them.
    EXPECT_EQ(again, written);
    EXPECT_NE(again.find(" : B9990001\n"), std::string::npos);
    EXPECT_NE(again.find(" : line 7 station 1\n"), std::string::npos);
}

// Without a serializer the model cannot become text: both reads report it and the
// caller's text stays.
TEST(ParameterTextSerializerOnSimulator, AReadWithoutASerializerFailsAndLeavesTheText)
{
    ASSERT_EQ(SerializerFactory::getInstance(), nullptr);
    StoredDataOnSimulator f("");
    ASSERT_TRUE(f.ready);
    std::string text = "untouched";
    int all = -1, dynamic = -1;
    const std::string out = storeddatatest::captured(
        [&]
        {
            all = f.session->readAllParameters(text, false);
            dynamic = f.session->readDynamicParameters(text);
        });
    EXPECT_EQ(all, 1);
    EXPECT_EQ(dynamic, 1);
    EXPECT_EQ(text, "untouched");
    // The tool was read: the model holds its values, only the text is missing.
    EXPECT_FALSE(f.session->getBParametersStale());
    EXPECT_EQ(f.session->getItsToolParameters().getItsToolIdentification()->getSSerialNumber(), "B1230045");
    size_t at = 0, lines = 0;
    while ((at = out.find("parameters not converted to text, text untouched", at)) != std::string::npos)
    {
        ++lines;
        ++at;
    }
    EXPECT_EQ(lines, 2u) << out;
}

#endif
