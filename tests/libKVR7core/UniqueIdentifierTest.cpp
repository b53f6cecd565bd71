#include "UniqueIdentifier.h"
#include "MarkUpPSBuffer.h"
#include "RhpBinary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
UniqueIdentifier sample()
{
    UniqueIdentifier id;
    id.setGuidPart1(0x12345678);
    id.setGuidPart2(0x9ABCDEF0);
    id.setGuidPart3(0x0FEDCBA9);
    id.setGuidPart4(0x87654321);
    return id;
}

bool sameParts(const UniqueIdentifier& a, const UniqueIdentifier& b)
{
    return a.getGuidPart1() == b.getGuidPart1() && a.getGuidPart2() == b.getGuidPart2() &&
           a.getGuidPart3() == b.getGuidPart3() && a.getGuidPart4() == b.getGuidPart4();
}

const char kDashed[] = "12345678-9ABC-DEF0-0FED-CBA987654321";
const char kCompact[] = "123456789ABCDEF00FEDCBA987654321";
} // namespace

TEST(UniqueIdentifier, NewIdentifierIsNull)
{
    UniqueIdentifier id;
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(id.getFormat(), 1);
    EXPECT_EQ(id.getKey(), 0);
    EXPECT_EQ(id.getUUIDString(), "");
    EXPECT_EQ(id.getUUIDStringForceFormat(0), "00000000-0000-0000-0000-000000000000");
}

TEST(UniqueIdentifier, TextFormsRoundTrip)
{
    UniqueIdentifier id = sample();
    EXPECT_EQ(id.getUUIDStringForceFormat(0), kDashed);
    EXPECT_EQ(id.getUUIDStringForceFormat(1), kCompact);
    EXPECT_EQ(id.getHexString(), kCompact);

    for (std::string text :
         {std::string(kDashed), std::string(kCompact), std::string("12345678-9abc-def0-0fed-cba987654321")})
    {
        UniqueIdentifier back;
        back.setKey(4);
        back.setFormat(0);
        back.setFromUUIDString(text);
        EXPECT_TRUE(sameParts(back, id)) << text;
        EXPECT_EQ(back.getKey(), 4);
        EXPECT_EQ(back.getFormat(), 0);
    }
}

TEST(UniqueIdentifier, MalformedTextsGiveNullWithMessage)
{
    std::string missingDash = kDashed;
    missingDash[23] = '0';
    std::string dashInCompact = kCompact;
    dashInCompact[5] = '-';
    std::string badDigit = kDashed;
    badDigit[30] = 'G';
    std::string signedGroup = kCompact;
    signedGroup[8] = '+';
    for (const std::string& bad : {missingDash, dashInCompact, badDigit, signedGroup, std::string("xyz")})
    {
        UniqueIdentifier id = sample();
        testing::internal::CaptureStdout();
        id.setFromUUIDString(bad);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(id.isNull()) << bad;
        EXPECT_NE(out.find("Invalid GUID string format, GUID part are now set to 0\n"), std::string::npos)
            << bad;
    }

    UniqueIdentifier quiet = sample();
    testing::internal::CaptureStdout();
    quiet.setFromUUIDString("");
    UniqueIdentifier shortHex = sample();
    shortHex.setFromHexString(std::string(kCompact).substr(1));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(quiet.isNull());
    EXPECT_TRUE(shortHex.isNull());
}

TEST(UniqueIdentifier, DetectFormat)
{
    EXPECT_EQ(UniqueIdentifier::detectFormat(kDashed), 0);
    EXPECT_EQ(UniqueIdentifier::detectFormat(kCompact), 1);
    EXPECT_EQ(UniqueIdentifier::detectFormat(std::string(32, 'z')), 1);
    EXPECT_EQ(UniqueIdentifier::detectFormat(""), -1);
    EXPECT_EQ(UniqueIdentifier::detectFormat(std::string(kCompact) + "0"), -1);
}

TEST(UniqueIdentifier, EqualityIgnoresTheFormat)
{
    UniqueIdentifier a = sample(), b = sample();
    b.setFormat(0);
    EXPECT_EQ(a, b);
    b.setKey(1);
    EXPECT_NE(a, b);

    UniqueIdentifier copy(b);
    EXPECT_EQ(copy, b);
    EXPECT_EQ(copy.getFormat(), 0);
    copy = std::as_const(copy);
    EXPECT_EQ(copy, b);
    copy.clear();
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(copy.getFormat(), 1);
    EXPECT_EQ(copy.getKey(), 0);
}

TEST(UniqueIdentifier, InvalidForcedFormatIsLogged)
{
    UniqueIdentifier id = sample();
    testing::internal::CaptureStdout();
    EXPECT_EQ(id.getUUIDStringForceFormat(2), "");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("|UniqueIdentifier::getUUIDStringForceFormat|Invalid format value.\n"),
              std::string::npos);
}

TEST(UniqueIdentifier, GeneratedIdentifiersDiffer)
{
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i)
    {
        UniqueIdentifier id;
        id.setKey(9);
        id.generate();
        EXPECT_FALSE(id.isNull());
        EXPECT_EQ(id.getKey(), 9);
        seen.insert(id.getHexString());
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(UniqueIdentifier::generateHexString().size(), 32u);
}

TEST(UniqueIdentifier, FrameForm)
{
    UniqueIdentifier id = sample();
    RhpBinary msb, lsb;
    EXPECT_TRUE(id.BTFrameBuild(msb, true));
    EXPECT_TRUE(id.BTFrameBuild(lsb, false));
    EXPECT_EQ(msb.toHexString(), "123456789ABCDEF00FEDCBA987654321");
    EXPECT_EQ(lsb.toHexString(), "78563412F0DEBC9AA9CBED0F21436587");

    for (bool msbFirst : {true, false})
    {
        UniqueIdentifier back;
        unsigned int consumed = 0;
        EXPECT_TRUE(back.BTFrameExtract((msbFirst ? msb : lsb).getData(), consumed, msbFirst));
        EXPECT_EQ(consumed, 16u);
        EXPECT_TRUE(sameParts(back, id));
    }

    UniqueIdentifier untouched;
    unsigned int consumed = 0;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(untouched.BTFrameExtract(nullptr, consumed, true));
    EXPECT_FALSE(untouched.BTFrameExtract(msb.getData(), 15, consumed, true));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("|UniqueIdentifier::BTFrameExtract|pBuffer is NULL\n"), std::string::npos);
    EXPECT_TRUE(untouched.isNull());
    EXPECT_EQ(consumed, 0u);
}

TEST(UniqueIdentifier, StoresAndLoadsOnTheMarkUpSupport)
{
    UniqueIdentifier id = sample();
    id.setFormat(0);
    id.setKey(7);
    MarkUpPSBuffer out("ConfigFile");
    ASSERT_EQ(id.Store(out), 0);
    std::string text = out.getBuffer();
    EXPECT_NE(text.find(std::string("sUid : ") + kDashed + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("iKey : 7\n"), std::string::npos);

    for (int pass : {0, 1})
    {
        MarkUpPSBuffer in;
        in.setBuffer(text);
        UniqueIdentifier back;
        EXPECT_EQ(back.Load(in, pass), 0) << pass;
        EXPECT_EQ(back, id);
        EXPECT_EQ(back.getFormat(), 1);
    }

    UniqueIdentifier null;
    MarkUpPSBuffer nullOut("ConfigFile");
    ASSERT_EQ(null.Store(nullOut), 0);
    MarkUpPSBuffer nullIn;
    nullIn.setBuffer(nullOut.getBuffer());
    UniqueIdentifier nullBack = sample();
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullBack.Load(nullIn, 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(nullBack.isNull());
}

namespace
{
// A mark-up support whose opening and closing answer given codes.
class FailingIdSupport : public MarkUpPSBuffer
{
public:
    int loadCode = 0, beginCode = 0, endCode = 0;
    int loadRootObject(PersistentItem* object, int pass) override
    {
        return loadCode ? loadCode : MarkUpPSBuffer::loadRootObject(object, pass);
    }
    int beginStore(PersistentItem* object) override
    {
        return beginCode ? beginCode : MarkUpPSBuffer::beginStore(object);
    }
    int endStore(PersistentItem* object) override
    {
        int rc = MarkUpPSBuffer::endStore(object);
        return endCode ? endCode : rc;
    }
};
} // namespace

TEST(UniqueIdentifier, SupportFailuresAreRelayed)
{
    struct Case
    {
        int loadCode, beginCode, endCode;
        bool load;
        int expected;
        const char* message;
    } cases[] = {
        {-1, 0, 0, true, -1, "|UniqueIdentifier::Load|can not open the file\n"},
        {-2, 0, 0, true, -2, "|UniqueIdentifier::Load|Parse error\n"},
        {-5, 0, 0, true, -5, "|UniqueIdentifier::Load|Reading file error\n"},
        {0, -1, 0, false, -1, "|UniqueIdentifier::Store|can not open the file\n"},
        {0, -7, 0, false, -7, ""},
        {0, 0, -4, false, -4, "|UniqueIdentifier::Store|can not write in the file\n"},
        {0, 0, -3, false, -3, "|UniqueIdentifier::Store|store operation failed\n"},
    };
    for (const Case& c : cases)
    {
        FailingIdSupport support;
        support.loadCode = c.loadCode;
        support.beginCode = c.beginCode;
        support.endCode = c.endCode;
        UniqueIdentifier id = sample();
        testing::internal::CaptureStdout();
        int rc = c.load ? id.Load(support, 0) : id.Store(support);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(rc, c.expected);
        if (*c.message)
            EXPECT_NE(out.find(c.message), std::string::npos) << out;
        else
            EXPECT_EQ(out, "");
        EXPECT_TRUE(sameParts(id, sample()));
    }
}
