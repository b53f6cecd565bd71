/*
 * Checks a ReindexTubenutParam in three roles: as text that is stored and read with tolerance for
 * bad values, as a binary step block in either byte order, and as a set of values checked against
 * the limits of a tool. The reading cases change one line of a valid text and load it into an
 * object with known other values. The block is compared with the tool's own unit conversions. The
 * limit cases compare a status word, the reported parameters and the log.
 */
#include "ReindexTubenutParam.h"
#include "MarkUpPSBuffer.h"
#include "ObjectTreeRecording.h"
#include "ProgramTestTools.h"
#include "RhpBinary.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// Gives a complete valid text, from which the reading cases derive theirs by changing one line.
std::string storedText(ReindexTubenutParam& r)
{
    MarkUpPSBuffer out("ConfigFile");
    EXPECT_EQ(r.Store(out), 0);
    return out.getBuffer();
}

// The stored text with one key's line replaced (or removed when value is null).
std::string withKey(const std::string& text, const std::string& key, const char* value)
{
    std::string result = text;
    // Looks for the key together with " :", so a key that is only the beginning of a longer one
    // does not match. A text without the key is returned as it is.
    const std::size_t at = result.find(key + " :");
    if (at == std::string::npos)
        return result;
    const std::size_t end = result.find('\n', at);
    // The line feed goes with the line, as otherwise an empty line would stay in the text. For "a
    // : 1\n" at position 0, end is 5 and 6 characters are erased.
    result.erase(at, end - at + 1);
    if (value)
        result.insert(at, key + " : " + value + "\n");
    return result;
}

// Loads into the object as the caller prepared it, so values set beforehand show whether a key was
// read, skipped or set to a default.
int loadInto(ReindexTubenutParam& r, const std::string& text)
{
    MarkUpPSBuffer in;
    in.setBuffer(text);
    return r.Load(in, 0);
}
} // namespace

TEST(ReindexTubenutParam, FileFormAndItsReadingRules)
{
    ReindexTubenutParam r;
    r.setTEnumIndexDirection(-1);
    r.setUiIndexTorque(8);
    const std::string text = storedText(r);
    EXPECT_NE(text.find("tEnumIndexDirection : -1"), std::string::npos) << text;
    ReindexTubenutParam back;
    ASSERT_EQ(loadInto(back, text), 0);
    EXPECT_EQ(back, r);

    // Three outcomes are told apart. A speed or backward limit that is not positive is passed over
    // silently and the old value stays. An enumeration value outside its range is replaced by the
    // default and logged. A missing direction also gives the default, but without a log line.
    struct Case
    {
        const char* key;
        const char* value;
        std::function<void(const ReindexTubenutParam&)> expect;
        const char* log;
    } cases[] = {
        {"rIndexSpeed", "0", [](const ReindexTubenutParam& p) { EXPECT_DOUBLE_EQ(p.getRIndexSpeed(), 33.0); },
         nullptr},
        {"rIndexSpeed", "-3",
         [](const ReindexTubenutParam& p) { EXPECT_DOUBLE_EQ(p.getRIndexSpeed(), 33.0); }, nullptr},
        {"rIndexSpeed", "25",
         [](const ReindexTubenutParam& p) { EXPECT_DOUBLE_EQ(p.getRIndexSpeed(), 25.0); }, nullptr},
        {"tEnumIndexDirection", "7",
         [](const ReindexTubenutParam& p) { EXPECT_EQ(p.getTEnumIndexDirection(), 1); },
         " Reading Error param : tEnumIndexDirection set to default value : "
         "Enum_ROTATION_DIR_COUNTER_CLOCKWISE"},
        {"tEnumIndexDirection", "4",
         [](const ReindexTubenutParam& p) { EXPECT_EQ(p.getTEnumIndexDirection(), 4); }, nullptr},
        {"tEnumIndexDirection", nullptr,
         [](const ReindexTubenutParam& p) { EXPECT_EQ(p.getTEnumIndexDirection(), 1); }, nullptr},
        {"tReindexationDir", "2", [](const ReindexTubenutParam& p) { EXPECT_EQ(p.getTReindexationDir(), 0); },
         " Reading Error param : tReindexationDir set to default value : Enum_REINDEXATION_DIR_BWD"},
        {"rBackwardMovementLimitation", "0",
         [](const ReindexTubenutParam& p) { EXPECT_DOUBLE_EQ(p.getRBackwardMovementLimitation(), 44.0); },
         nullptr},
    };
    for (const Case& c : cases)
    {
        ReindexTubenutParam target;
        // These values differ from the defaults the cases expect. A speed of 33 after loading "0"
        // can only be the old one, and a direction of 1 can only have been set by the load, since
        // it was 3 before.
        target.setRIndexSpeed(33);
        target.setTEnumIndexDirection(3);
        target.setTReindexationDir(1);
        target.setRBackwardMovementLimitation(44);
        const std::string changed = withKey(text, c.key, c.value);
        // Starts with a value other than the expected 0, so the check depends on the load having
        // run.
        int rc = -9;
        const std::string out = loggedBy([&] { rc = loadInto(target, changed); });
        EXPECT_EQ(rc, 0);
        c.expect(target);
        if (c.log)
            EXPECT_NE(out.find(c.log), std::string::npos) << out;
        else
            EXPECT_EQ(out.find("Reading Error"), std::string::npos) << out;
    }

    // The older speed key counts when rIndexSpeed is missing.
    std::string older = withKey(text, "rIndexSpeed", nullptr);
    // The speed line is put in front of the torque line, and rIndexSpeed has already been taken
    // out, so 30 can come only from the older key.
    older.insert(older.find("uiIndexTorque"), "uiIndexSpeed : 30\n");
    ReindexTubenutParam fromOlder;
    ASSERT_EQ(loadInto(fromOlder, older), 0);
    EXPECT_DOUBLE_EQ(fromOlder.getRIndexSpeed(), 30.0);

    ReindexTubenutParam modeTwo;
    modeTwo.setUiIndexTorque(1);
    MarkUpPSBuffer in;
    in.setBuffer(text);
    // In mode 2 the valid text is not applied: the torque stays 1 although the text says 8.
    EXPECT_EQ(modeTwo.Load(in, 2), 0);
    EXPECT_EQ(modeTwo.getUiIndexTorque(), 1u);
    modeTwo.reset();
    EXPECT_EQ(modeTwo, ReindexTubenutParam());
}

TEST(ReindexTubenutParam, StepBlock)
{
    const ToolParameters tool = programtest::makeTool(programtest::Cabled);
    ReindexTubenutParam r;
    r.setTReindexationDir(1);
    RhpBinary with, without;
    // The second argument picks the byte order, 2 for low byte first and 1 for high byte first.
    // The third differs as well, so the two blocks are not mirror images of each other.
    EXPECT_EQ(r.convert(tool, 2, false, &with), 0);
    EXPECT_EQ(r.convert(tool, 1, true, &without), 0);
    // 132 bytes are 33 words of 4 bytes, numbered 0 to 32, so the last word read below is still
    // inside the block.
    ASSERT_EQ(with.getSize(), 132u);
    ASSERT_EQ(without.getSize(), 132u);
    // Reads a word from the first block, low byte first: the bytes 1, 2, 0, 0 give 1 + 2 * 256 =
    // 513. The bytes are widened to unsigned before the shift, since a high byte of 0x80 or more
    // moved up by 24 would not fit an int.
    auto le = [&](int word)
    {
        const unsigned char* b = with.getData() + word * 4;
        return static_cast<std::int32_t>(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 |
                                         std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24);
    };
    // Does the same for the second block with the byte order reversed, so 0, 0, 2, 1 gives 513.
    auto be = [&](int word)
    {
        const unsigned char* b = without.getData() + word * 4;
        return static_cast<std::int32_t>(std::uint32_t(b[3]) | std::uint32_t(b[2]) << 8 |
                                         std::uint32_t(b[1]) << 16 | std::uint32_t(b[0]) << 24);
    };
    // The expected words come from the tool's conversions, so the test does not depend on the
    // scale of a particular tool. The torque is 5 % of the tool's maximum, turned into the integer
    // form.
    EXPECT_EQ(le(0), tool.getTPMTime(60));
    EXPECT_EQ(le(1), static_cast<std::int32_t>(tool.getTPMAngle(370)));
    EXPECT_EQ(le(2),
              static_cast<std::int32_t>(tool.getTPMTorqueAsInteger(tool.getToolMaximumTorque() * 5 / 100)));
    EXPECT_EQ(le(3), tool.getTPMSpeed(20.0));
    EXPECT_EQ(le(5), le(1));
    // Word 29 is 1 in the block made with false and 0 in the one made with true, though both come
    // from the same object.
    EXPECT_EQ(le(29), 1);
    EXPECT_EQ(be(29), 0);
    EXPECT_EQ(le(31), static_cast<std::int32_t>(tool.getTPMAngle(15.0)));
    EXPECT_EQ(be(32), static_cast<std::int32_t>(tool.getTPMAngle(10.0)));
    EXPECT_EQ(le(4), 0);
    EXPECT_EQ(be(0), le(0));

    RhpBinary none;
    // 5 is neither of the two byte orders. The call then returns 0x8000 and leaves the block
    // empty, not half filled.
    const std::string out = loggedBy([&] { EXPECT_EQ(r.convert(tool, 5, false, &none), 0x8000); });
    EXPECT_EQ(none.getSize(), 0u);
    EXPECT_NE(out.find("Endianness Undefined : cannot convert "), std::string::npos);
}

TEST(ReindexTubenutParam, CheckAgainstTheReindexLimits)
{
    const ToolParameters plain = programtest::makeTool(programtest::Cabled); // no tube nut: P = 0
    ToolParameters tubeNut = programtest::makeTool(programtest::Cabled);
    tubeNut.getItsToolAccessoryConfiguration()->setIsToolEquippedOfATubeNut(true);
    tubeNut.getItsToolAccessoryConfiguration()->setUiIndexTorque(20);
    tubeNut.getItsToolAccessoryConfiguration()->setRIndexSpeed(60);
    // Describes one change to a default object and what check must say about it. The parameter
    // numbers are needed beside the status because different parameters share a status bit: 700
    // and 706 both give 256, 703 and 704 both give 512.
    struct Case
    {
        std::function<void(ReindexTubenutParam&)> set;
        const ToolParameters* tool;
        int status;
        std::vector<int> parameters;
        // Null means that the log is not examined for this case.
        const char* log;
    } cases[] = {
        {[](ReindexTubenutParam&) {}, &tubeNut, 0, {}, nullptr},
        {[](ReindexTubenutParam&) {}, &plain, 256 | 2048, {700, 701}, "IndexTorque : 5 % should be <= 0"},
        {[](ReindexTubenutParam& r) { r.setUiIndexTorque(0); },
         &tubeNut,
         256,
         {700},
         "IndexTorque: 0 % should be >= 1"},
        {[](ReindexTubenutParam& r) { r.setRIndexSpeed(61); },
         &tubeNut,
         2048,
         {701},
         "IndexSpeed : 61 Rpm should be <= 60"},
        {[](ReindexTubenutParam& r) { r.setRBackwardMovementLimitation(5); },
         &tubeNut,
         512,
         {703},
         "BackwardMovementLimitation: 5 % should be >= 10"},
        {[](ReindexTubenutParam& r) { r.setRBackwardMovementLimitation(10); }, &tubeNut, 0, {}, nullptr},
        {[](ReindexTubenutParam& r)
         {
             // A backward limit of 0 draws no message, while 5 does and 10 is accepted. So only
             // the forward value is reported here.
             r.setRForwardMovementLimitation(-1);
             r.setRBackwardMovementLimitation(0);
         },
         &tubeNut,
         512,
         {704},
         "ForwardMovementLimitationOverRef: -1 % should be >= 0"},
        {[](ReindexTubenutParam& r) { r.setUiPercentageTorqueLimitationInFwdDir(101); },
         &tubeNut,
         256,
         {706},
         "PercentageTorqueLimitationInFwdDir : 101 % should be <= 100"},
    };
    for (const Case& c : cases)
    {
        ReindexTubenutParam r;
        c.set(r);
        // The copy shows that check only reports and does not pull a bad value back into its
        // range.
        const ReindexTubenutParam before = r;
        CheckReport report;
        unsigned short status = 0;
        const std::string out = loggedBy([&] { status = r.check(c.tool, &report); });
        EXPECT_EQ(status, c.status) << out;
        // Comparing the complete sequence also catches a message too many, which a search for one
        // number would miss.
        std::vector<int> parameters;
        for (auto it = report.beginCheckMsg(); it != report.endCheckMsg(); ++it)
            parameters.push_back((*it)->getParameter());
        EXPECT_EQ(parameters, c.parameters) << out;
        if (c.log)
        {
            EXPECT_NE(out.find(c.log), std::string::npos) << out;
        }
        EXPECT_EQ(r, before);
    }
    ReindexTubenutParam r;
    CheckReport report;
    // A missing report is refused with its own code, 8192, even though the tool is valid.
    const std::string out = loggedBy([&] { EXPECT_EQ(r.check(&plain, nullptr), 8192); });
    EXPECT_NE(out.find("Bad tool parameter"), std::string::npos);
}
