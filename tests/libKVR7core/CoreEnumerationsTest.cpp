/*
 * Checks the lookup functions of the core enumerations: number to text, number to activation kind,
 * and the yes or no tests for ranges and flags. Most cases are tables of plain int32_t values that
 * a loop casts to the enum type, so numbers outside the enumeration can be asked for like the
 * listed ones. The tables favour both sides of the edges where an answer changes, and the number
 * is streamed into the failure message. Texts are compared whole, with their trailing blanks and
 * tabs.
 */
#include "CoreEnumerations.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Writes trailing padding as a count, because a run of blanks inside a literal is hard to read.
// For example "IN_UNAFFECTED" has 13 characters and blanks(11) brings it to 24, the length of
// "IN_SOCKET_LIFTED+ADDRESS".
std::string blanks(size_t n)
{
    return std::string(n, ' ');
}

struct TextCase
{
    // Kept as int32_t and not as an enum, so that one table type serves several enumerations and
    // can hold -1 or a number in a gap.
    int32_t value;
    std::string text;
};
} // namespace

TEST(CoreEnumerations, IoDataIdTexts)
{
    // Two separate runs of numbers are covered, 0 to 196 and 10000 to 10122. The values 197, 9999,
    // 10123 and -1 lie just outside them and must give the fallback text, which has no padding
    // here.
    const TextCase cases[] = {
        {0, "IN_UNAFFECTED" + blanks(11)},
        {46, "IN_SOCKET_LIFTED+ADDRESS"},
        {159, "PLC_IN_KVRMATIX_100" + blanks(5)},
        {175, "PLC_IN_FINAL_TORQUE_MONITORING_SENSOR"},
        {179, "PLC_IN_RESULT_ID" + blanks(11)},
        {180, "PLC_IN_MIN_PREVAILING" + blanks(3)},
        {183, "PLC_IN_NB_PULSES" + blanks(11)},
        {184, "PLC_IN_2ND_PART_ANGLE_1\t   "},
        {196, "PLC_IN_REF_TORQUERATE"},
        {10000, "OUT_UNAFFECTED" + blanks(10)},
        {10007, "OUT_USER_VARIABLE_1" + blanks(5)},
        {10008, "OUT_SOCKET_GREEN_LED_AS_BIT"},
        {10016, "OUT__QZXML_FNR" + blanks(13)},
        {10121, "PLC_OUT_KVRMATIX_100" + blanks(7)},
        {10122, "PLC_OUT_USER_VARIABLE_2"},
        {197, "UNKNOWN !"},
        {9999, "UNKNOWN !"},
        {10123, "UNKNOWN !"},
        {-1, "UNKNOWN !"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(ioDataIdToText(static_cast<Enum_IO_DATA_ID>(c.value)), c.text) << c.value;
}

TEST(CoreEnumerations, InputFunctionTexts)
{
    // The padding is not uniform: some texts end in blanks, some in tabs and blanks together, and
    // 270 has none. A change that trims or realigns the texts fails here.
    const TextCase cases[] = {
        {0, "I_UNDEFINED" + blanks(19)},
        {11, "I_PSET_SELECTION_BIT_7" + blanks(8)},
        {106, "AVAILABLE_I_EXTERNAL_OP_BIT_9" + blanks(1)},
        {109, "I_PFCS_END_OF_CYCLE" + blanks(5) + "\t  "},
        {110, "I_SYNCHRO_IN" + blanks(12) + "\t  "},
        {120, "I_ACK_RESULT" + blanks(9) + "\t\t  "},
        {124, "I_EXTERNAL_KVRMATIX_BIT10" + blanks(6)},
        {213, "I_EXTERNAL_KVRMATIX_BIT99" + blanks(6)},
        {225, "I_IN_RESET_IDENTIFIERS\t\t  "},
        {265, "I_EXTERNAL_AP_BIT_49" + blanks(10)},
        {268, "I_ENABLE_TRACKING_SYSTEM_ON_CONTROLLER" + blanks(4)},
        {270, "I_DISABLE_POSITIONING_SYSTEM_ON_CONTROLLER"},
        {272, "UNKNOWN !"},
        {-3, "UNKNOWN !"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(inputFunctionToText(static_cast<Enum_INPUT_FUNCTION>(c.value)), c.text) << c.value;
    // The name has 25 characters and 6 blanks follow, which makes 31. The length is checked apart
    // from the text, so a miscounted padding shows up as a number.
    EXPECT_EQ(inputFunctionToText(I_EXTERNAL_KVRMATIX_BIT10).size(), 31u);
}

TEST(CoreEnumerations, OutputFunctionTexts)
{
    // The padded width changes along the enumeration: entry 268 is 21 + 7 = 28 characters long,
    // entry 269 is 28 + 7 = 35.
    const TextCase cases[] = {
        {0, "O_UNDEFINED" + blanks(17)},
        {268, "O_MAX_RETRIES_REACHED" + blanks(7)},
        {269, "O_CURRENT_STEP_NB_DONE_BIT_0" + blanks(7)},
        {275, "O_IO_OUT_SLIP_OFF_DETECTED" + blanks(7)},
        {276, "O_USR_INFO_PRESENT_TU\t\t"},
        {279, "O_PULSE_HIGH" + blanks(16)},
        {280, "O_OVERALL_ANGLE_LOW" + blanks(17)},
        {283, "O_OVERALL_REHIT_DETECTED" + blanks(16)},
        {284, "O_TOOL_INSIDE_TRACKING_WORKSPACE" + blanks(8)},
        {285, "O_TOOL_TRACKING_SYSTEM_STATUS\t       "},
        {286, "O_QZXMLGROUP_OK"},
        {387, "O_TOOL_IN_POSITION_100"},
        {388, "O_OPERATION_NOT_ALLOWED"},
        {389, "UNKNOWN !"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(outputFunctionToText(static_cast<Enum_OUTPUT_FUNCTION>(c.value)), c.text) << c.value;
}

TEST(CoreEnumerations, FieldbusTexts)
{
    // Unlike the other text functions, this one takes a plain number and pads its fallback too:
    // "UNKNOWN !" is 9 + 17 = 26 characters, as long as "Module ProfinetIO Extended".
    EXPECT_EQ(fieldbusToText(0), "No fieldbus" + blanks(15));
    EXPECT_EQ(fieldbusToText(10), "Module ProfinetIO Extended");
    EXPECT_EQ(fieldbusToText(11), "UNKNOWN !" + blanks(17));
    EXPECT_EQ(fieldbusToText(-1), "UNKNOWN !" + blanks(17));
}

TEST(CoreEnumerations, InputActivationKind)
{
    struct Case
    {
        int32_t value;
        int kind;
    };
    // The rows sit where the kind changes, for instance 105 gives 2, 106 gives 0 and 107 gives 1.
    // Kind 0 is thus not just the answer for numbers out of range such as -1 and 272; 106 has it
    // as well.
    const Case cases[] = {{0, 0},   {1, 2},   {2, 1},   {3, 2},   {14, 1},  {16, 2},  {17, 1},
                          {19, 1},  {20, 2},  {31, 2},  {32, 1},  {34, 2},  {51, 1},  {59, 1},
                          {60, 2},  {84, 2},  {85, 1},  {95, 1},  {96, 2},  {105, 2}, {106, 0},
                          {107, 1}, {109, 1}, {110, 2}, {111, 1}, {120, 1}, {121, 2}, {213, 2},
                          {214, 1}, {265, 1}, {266, 2}, {271, 2}, {272, 0}, {-1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(getInputActivationKind(static_cast<Enum_INPUT_FUNCTION>(c.value)), c.kind) << c.value;
}

TEST(CoreEnumerations, SelectionBitFamilies)
{
    // Walks the whole range and one value beyond each end, so a family that is one bit too wide or
    // too narrow is caught.
    for (int32_t v = -1; v <= 272; ++v)
    {
        const Enum_INPUT_FUNCTION f = static_cast<Enum_INPUT_FUNCTION>(v);
        // The bounds are inclusive and the families do not overlap, even where they touch: 42
        // belongs to ap and 43 to grp.
        const bool pset = v >= 4 && v <= 11, ap = v >= 35 && v <= 42, grp = v >= 43 && v <= 50;
        const bool socket = v >= 80 && v <= 84, op = v >= 97 && v <= 104;
        EXPECT_EQ(isPSetSelectionBit(f), pset) << v;
        EXPECT_EQ(isAPSelectionBit(f), ap) << v;
        EXPECT_EQ(isAPWorkgroupSelectionBit(f), grp) << v;
        EXPECT_EQ(isSocketLiftedBit(f), socket) << v;
        EXPECT_EQ(isExternalOPBit(f), op) << v;
        // The external OP bits are left out of the union on purpose of the check: for 97,
        // isExternalOPBit is true while isSelectionBit must be false.
        EXPECT_EQ(isSelectionBit(f), pset || ap || grp || socket) << v;
    }
}

TEST(CoreEnumerations, ValidityTests)
{
    struct Case
    {
        // The tests share this signature, so a plain function pointer lets one table drive them
        // all. The argument is taken by reference, and c.value outlives the call.
        bool (*test)(const int32_t&);
        int32_t value;
        bool valid;
    };
    // Several valid sets have holes, so a lower and an upper bound would not describe them: device
    // type 3 is valid, 4 is not, 129 is again. For isValidSingleFlag having one bit set is needed
    // but not enough: 3 has two bits and fails, 8 and 0x800 have one and fail too, while
    // INT32_MIN, just the sign bit, passes.
    const Case cases[] = {
        {isValidIODeviceType, 0, true},
        {isValidIODeviceType, 3, true},
        {isValidIODeviceType, 4, false},
        {isValidIODeviceType, 129, true},
        {isValidIODeviceType, 131, false},
        {isValidIODeviceType, 134, true},
        {isValidIODeviceType, 140, false},
        {isValidIODeviceType, 143, true},
        {isValidIODeviceType, -1, false},
        {isValidConfigurableIOIndex, 3, true},
        {isValidConfigurableIOIndex, 4, false},
        {isValidConfigurableIOIndex, -1, false},
        {isValidParameterIdentifier, 542, true},
        {isValidParameterIdentifier, 447, false},
        {isValidParameterIdentifier, 568, false},
        {isValidParameterIdentifier, 112, false},
        {isValidParameterIdentifier, 427, false},
        {isValidParameterIdentifier, 564, true},
        {isValidParameterIdentifier, 10003, true},
        {isValidParameterIdentifier, 10004, false},
        {isValidParameterIdentifier, 11301, true},
        {isValidParameterIdentifier, 11302, false},
        {isHandledAPIVersion, 1, true},
        {isHandledAPIVersion, 31, false},
        {isHandledAPIVersion, 36, true},
        {isHandledAPIVersion, 37, false},
        {isHandledAPIVersion, 59, true},
        {isHandledAPIVersion, 60, false},
        {isValidCodeUpTo18Without3, 3, false},
        {isValidCodeUpTo18Without3, 18, true},
        {isValidCodeUpTo18Without3, 19, false},
        {isValidSingleFlag, 4, true},
        {isValidSingleFlag, 3, false},
        {isValidSingleFlag, 8, false},
        {isValidSingleFlag, 0x800, false},
        {isValidSingleFlag, 0x1000, true},
        {isValidSingleFlag, 0x3000, false},
        {isValidSingleFlag, INT32_MIN, true},
        {isValidSingleFlag, 0, false},
        {isValidSparseFlag, 512, true},
        {isValidSparseFlag, 2, false},
        {isValidMarkedBitCode, 0, true},
        {isValidMarkedBitCode, 160, true},
        {isValidMarkedBitCode, 128, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.test(c.value), c.valid) << c.value;

    // The list holds -1 but not 0, and its upper block runs from 0x8000 to 0x8007, with 0x7FFF and
    // 0x8008 refused on either side.
    for (int32_t v : {-1, 1, 2, 4, 7, 9, 10, 46, 0x8000, 0x8007})
        EXPECT_TRUE(isValidListedCode(v)) << v;
    for (int32_t v : {0, 3, 8, 11, 45, 0x7FFF, 0x8008})
        EXPECT_FALSE(isValidListedCode(v)) << v;

    // Preset to 7 so that a refused value can be seen to leave the output alone. The limit is
    // exclusive: 10060 is refused, 10059 is accepted and stored.
    int32_t out = 7;
    EXPECT_FALSE(acceptBelow10060(10060, out));
    EXPECT_EQ(out, 7);
    EXPECT_TRUE(acceptBelow10060(10059, out));
    EXPECT_EQ(out, 10059);
    EXPECT_TRUE(isAlwaysValid());
}

TEST(CoreEnumerations, TUConfigKind)
{
    // Indexed by the type, so the array needs an entry for each of the 12 values the loop visits.
    // Type 11 and the negative -2 both fall back to 0.
    const int kinds[] = {0, 1, 2, 3, 4, 4, 2, 1, 4, 1, 1, 0};
    for (int32_t type = 0; type <= 11; ++type)
        EXPECT_EQ(getTUConfigKind(type), kinds[type]) << type;
    EXPECT_EQ(getTUConfigKind(-2), 0);
}

TEST(CoreEnumerations, CountryCodeViews)
{
    const Brevandel::BStringView us = countryCodeToText(0);
    const Brevandel::BStringView cz = countryCodeToText(33);
    // The string is built from pointer and size, which does not rely on a terminating zero behind
    // the view.
    EXPECT_EQ(std::string(us.getData(), us.getSize()), "US");
    EXPECT_EQ(std::string(cz.getData(), cz.getSize()), "CZ");
    // Compares addresses, not letters: asking twice for the same code must give a view of the same
    // characters and not of a fresh copy.
    EXPECT_EQ(countryCodeToText(33).getData(), cz.getData());
    EXPECT_TRUE(countryCodeToText(34).isEmpty());
    // As an unsigned number -1 becomes the largest value, so it tests the upper bound far beyond
    // 34, the first code without a text.
    EXPECT_TRUE(countryCodeToText(static_cast<unsigned>(-1)).isEmpty());
}
