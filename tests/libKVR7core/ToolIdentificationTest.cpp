/*
 * Checks the identification record in its three states: newly constructed, cleared, and restored
 * from a serializer. The same RecordingSerializer is first written to and then read from, so the
 * second test covers both directions.
 */
#include "ToolIdentification.h"
#include "RecordingSerializer.h"

#include <gtest/gtest.h>

TEST(ToolIdentification, ConstructedTextsAreNotAvailableAndClearedTextsEmpty)
{
    ToolIdentification id;
    // "N/A" is what construction gives, while clear leaves empty texts, so code that looks for an
    // unset model has to allow for both.
    EXPECT_EQ(id.getSModel(), "N/A");
    EXPECT_EQ(id.getSSerialNumber(), "N/A");
    id.setSModel("Kasp-20");
    id.setUsApplicationVersion(3);
    id.getHWSerialNumber().append("ab");
    id.clear();
    EXPECT_EQ(id.getSModel(), "");
    EXPECT_EQ(id.getSManufacturerName(), "");
    EXPECT_EQ(id.getUsApplicationVersion(), 0);
    EXPECT_TRUE(id.getHWSerialNumber().isEmpty());
    EXPECT_EQ(id.getProductionDate().format(1), "01/01/1970");
}

TEST(ToolIdentification, AttributesComeBackWithTheDateAsDayMonthYear)
{
    ToolIdentification id;
    id.setSModel("MIVX 12");
    id.getProductionDate().setFromDateString("24/03/2021");
    id.getWirelessModuleConfig().append("cfg");
    id.setUsRCnumber(105);
    id.setEWifiModuleType(2);
    RecordingSerializer s;
    id.serializeAttributes(s);
    EXPECT_EQ(s.written.size(), 22u);
    EXPECT_EQ(s.get<std::string>("ProductionDate"), "24/03/2021");
    // Attribute numbers are not positions: the entry at index 17 has number 19.
    EXPECT_EQ(s.written[17], (std::pair<int, std::string>{19, "usRCnumber"}));

    ToolIdentification back;
    back.unserializeAttributes(s);
    EXPECT_EQ(back.getSModel(), "MIVX 12");
    // The date travels as text with day, month and year only, so a time of day would not come
    // back.
    EXPECT_EQ(back.getProductionDate().format(1), "24/03/2021");
    RhpBinary expected;
    expected.append("cfg");
    EXPECT_EQ(back.getWirelessModuleConfig(), expected);
    EXPECT_EQ(back.getUsRCnumber(), 105);
    EXPECT_EQ(back.getEWifiModuleType(), 2);
}
