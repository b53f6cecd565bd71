#include "Characteristics.h"
#include "ControllerCharacteristics.h"
#include "MarkUpPSBuffer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string storeText(Characteristics& c)
{
    MarkUpPSBuffer support("ConfigFile");
    EXPECT_EQ(c.Store(support), 0);
    return support.getBuffer();
}

int loadText(Characteristics& c, const std::string& text, int mode = 1)
{
    MarkUpPSBuffer support;
    support.setBuffer(text);
    return c.Load(support, mode);
}
} // namespace

TEST(Characteristics, NewRecordHasEveryLimitUnset)
{
    Characteristics c;
    EXPECT_EQ(c.getUiNbMaxAAForCabledTU(), -1);
    EXPECT_EQ(c.getUiNbMaxAAForBTTU(), -1);
    EXPECT_EQ(c.getUiNbMaxAAForOvikTU(), -1);
    EXPECT_EQ(c.getUiNbMaxAPForOvikTU(), -1);
    EXPECT_EQ(c.getUiNbMaxPsetForOvikTU(), -1);
    EXPECT_EQ(c.getUiOpenProtocolV2Level(), -1);
    EXPECT_EQ(c, Characteristics());
}

TEST(Characteristics, StoreThenLoadGivesTheSameLimits)
{
    Characteristics c;
    c.setUiNbMaxAAForOvikTU(12);
    c.setUiNbMaxPsetForOvikTU(8);
    c.setUiControllerType(4);
    const std::string text = storeText(c);
    EXPECT_NE(text.find("<Characteristics>"), std::string::npos) << text;
    EXPECT_NE(text.find("uiNbMaxAAForOvikTU : 12"), std::string::npos) << text;

    for (int mode : {0, 1})
    {
        Characteristics back;
        back.setUiNbMaxAP(3); // absent from nothing: reading starts from the defaults
        ASSERT_EQ(loadText(back, text, mode), 0) << mode;
        EXPECT_EQ(back, c) << mode;
    }
}

TEST(Characteristics, ReadingAppliesUpperBoundsWithOneLine)
{
    const std::string text = "<ConfigFile>\n"
                             "__Ident : 0\n"
                             "<Characteristics>\n"
                             "uiNbMaxAP : 300\n"
                             "uiNbMaxStep : 41\n"
                             "uiNbMaxPset : 250\n"
                             "uiNbMaxAAForCabledTU : 60\n"
                             "</Characteristics>\n"
                             "</ConfigFile>\n";
    Characteristics c;
    testing::internal::CaptureStdout();
    ASSERT_EQ(loadText(c, text), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(c.getUiNbMaxAP(), 250);
    EXPECT_EQ(c.getUiNbMaxStep(), 40);
    EXPECT_EQ(c.getUiNbMaxPset(), 250);
    EXPECT_EQ(c.getUiNbMaxAAForCabledTU(), 60);
    EXPECT_EQ(c.getUiNbMaxAAForBTTU(), -1);
    EXPECT_NE(out.find("Characteristics|L"), std::string::npos) << out;
    EXPECT_NE(out.find("|LoadAttributes|uiNbMaxStep > NB_EXTREME_MAX_STEP_WITH_ZUNO_3"), std::string::npos)
        << out;
    EXPECT_EQ(out.find("NB_EXTREME_MAX_AP"), std::string::npos) << out;
}

TEST(Characteristics, ParseErrorIsLoggedAndReturned)
{
    Characteristics c;
    c.setUiNbMaxCurve(5);
    testing::internal::CaptureStdout();
    EXPECT_EQ(loadText(c, "<ConfigFile>\n<Characteristics>\n"), -2);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("|Load| Parse Error"), std::string::npos);
    EXPECT_EQ(c.getUiNbMaxCurve(), 5);
}

TEST(ControllerCharacteristics, FirstServiceIsTheInstanceAndHoldsTheMergedRecord)
{
    EXPECT_EQ(IControllerCharacteristics::GetInstance(), nullptr);
    {
        ControllerCharacteristics first;
        testing::internal::CaptureStdout();
        {
            ControllerCharacteristics second;
            EXPECT_EQ(IControllerCharacteristics::GetInstance(), &first);
        }
        testing::internal::GetCapturedStdout();
        auto* service = dynamic_cast<ControllerCharacteristics*>(IControllerCharacteristics::GetInstance());
        ASSERT_EQ(service, &first);
        Characteristics* merged = service->getMergedCharacteristics();
        ASSERT_NE(merged, nullptr);
        merged->setUiNbMaxAPForOvikTU(6);
        merged->setUiNbMaxCurve(30);
        EXPECT_EQ(service->getUiNbMaxAPForOvikTU(), 6);
        EXPECT_EQ(IControllerCharacteristics::GetInstance()->getUiNbMaxCurve(), 30);
        EXPECT_EQ(service->getZunoCharacteristics()->getUiNbMaxCurve(), -1);
        testing::internal::CaptureStdout();
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(IControllerCharacteristics::GetInstance(), nullptr);
}
