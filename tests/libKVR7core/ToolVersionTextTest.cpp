/*
 * Exercises two pieces of text logic in ToolParameters: the version string built from family and
 * version numbers, and the search for family codes inside a model name. Version cases each use a
 * fresh tool, while the model cases change one tool and rely on codes set through a static call.
 */
#include "ToolParameters.h"

#include <gtest/gtest.h>

TEST(ToolParameters, TheSoftwareVersionTextCarriesTheFamilyPrefixAndTheReleaseSuffix)
{
    struct Case
    {
        int family;
        unsigned rc;
        const char* text;
    };
    // Family 3 shows no suffix even with rc 7. For the others, 101 to 199 print as sp after taking
    // off 100, so 109 gives sp09, while 100, 200 and 65535 stay whole after xx.
    const Case cases[] = {
        {4, 0, "C1.20.305"},         {5, 0, "F1.20.305"},
        {6, 0, "A1.20.305"},         {3, 0, "1.20.305"},
        {3, 7, "1.20.305"},          {4, 1, "C1.20.305-rc01"},
        {4, 9, "C1.20.305-rc09"},    {5, 10, "F1.20.305-rc10"},
        {6, 99, "A1.20.305-rc99"},   {4, 100, "C1.20.305-xx100"},
        {4, 101, "C1.20.305-sp01"},  {4, 109, "C1.20.305-sp09"},
        {4, 110, "C1.20.305-sp10"},  {4, 199, "C1.20.305-sp99"},
        {4, 200, "C1.20.305-xx200"}, {4, 65535, "C1.20.305-xx65535"},
    };
    for (const Case& c : cases)
    {
        ToolParameters tool;
        tool.getItsToolCharacteristics()->setTToolFamily(c.family);
        ToolIdentification* id = tool.getItsToolIdentification();
        id->setUsApplicationVersion(1);
        id->setUsApplicationRevision(20);
        id->setUsApplicationBuild(305);
        id->setUsRCnumber(static_cast<std::uint16_t>(c.rc));
        EXPECT_EQ(tool.getSoftwareVersionText(), c.text) << c.family << " " << c.rc;
    }
}

TEST(ToolParameters, AModelBelongsToAFamilyWhenTheMarkerStandsTwoBeforeTheFirstCode)
{
    ToolParameters tool;
    tool.getItsToolIdentification()->setSModel("XEVQXR");
    EXPECT_FALSE(tool.isModelFamilyA()) << "no codes are set by default";
    ToolParameters::setModelFamilyCodes("QX", "RTL", "ZB");
    struct Case
    {
        const char* model;
        bool a;
        bool b;
        bool c;
    };
    // The marker is a capital E: in XEVQXR the code starts at index 3 and E stands at index 1.
    const Case cases[] = {
        {"XEVQXR", true, false, false},
        {"EVRTL", false, true, false},
        {"E-ZB 12", false, false, true},
        {"EQX", false, false, false},
        {"QX", false, false, false},
        {"ABQX", false, false, false},
        // Only the first occurrence counts.
        {"QXEVQX", false, false, false},
        {"", false, false, false},
        {"eVQX", false, false, false},
    };
    for (const Case& c : cases)
    {
        tool.getItsToolIdentification()->setSModel(c.model);
        EXPECT_EQ(tool.isModelFamilyA(), c.a) << c.model;
        EXPECT_EQ(tool.isModelFamilyB(), c.b) << c.model;
        EXPECT_EQ(tool.isModelFamilyC(), c.c) << c.model;
    }
    // The codes are static and outlive this tool, so they are emptied again for later tests.
    ToolParameters::setModelFamilyCodes("", "", "");
}
