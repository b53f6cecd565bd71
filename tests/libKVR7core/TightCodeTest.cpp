/*
 * Checks how a TightCode compares, serializes, and travels through a mark-up support. storedText
 * produces real stored text from sampleCode, and the load tests feed that text to a
 * ScriptedSupport, which records each load call and can replace the support's return codes. This
 * lets one table drive the pass sequence of Load and another drive the failure paths of Load and
 * Store. Each case builds a fresh support, so recorded calls never mix between cases.
 */
#include "TightCode.h"
#include "MarkUpPSBuffer.h"
#include "ObjectTreeRecording.h"
#include "RecordingSerializer.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A mark-up support that records the load calls and answers given codes.
class ScriptedSupport : public MarkUpPSBuffer
{
public:
    // Zero means no scripted answer, and the base class then decides the result.
    int loadCode = 0, beginCode = 0, endCode = 0;
    std::vector<int> passes;
    std::vector<int> ends;
    int loadRootObject(PersistentItem* object, int pass) override
    {
        // The pass is recorded before the scripted code is looked at, so a refused load still
        // shows up in the list.
        passes.push_back(pass);
        return loadCode ? loadCode : MarkUpPSBuffer::loadRootObject(object, pass);
    }
    void endLoad(PersistentItem* object, int keep) override
    {
        ends.push_back(keep);
        MarkUpPSBuffer::endLoad(object, keep);
    }
    int beginStore(PersistentItem* object) override
    {
        // A scripted code skips the base call, so the buffer stays as it was.
        return beginCode ? beginCode : MarkUpPSBuffer::beginStore(object);
    }
    int endStore(PersistentItem* object) override
    {
        // The base call runs first even when its result is replaced, so the store is finished
        // normally before the failure is reported.
        const int rc = MarkUpPSBuffer::endStore(object);
        return endCode ? endCode : rc;
    }
};

TightCode sampleCode()
{
    TightCode code(7);
    code.setSCode("A1");
    code.setSComment("first");
    code.setSName("Alpha");
    return code;
}

std::string storedText(TightCode& code)
{
    MarkUpPSBuffer out;
    EXPECT_EQ(code.Store(out), 0);
    return out.getBuffer();
}
} // namespace

TEST(TightCode, EmptinessEqualityCopyAndReset)
{
    // The number alone does not make a code non-empty, although it does take part in equality and
    // is cleared by reset.
    TightCode numbered(4);
    EXPECT_TRUE(numbered.isEmpty());
    TightCode comment;
    comment.setSComment("x");
    EXPECT_FALSE(comment.isEmpty());
    EXPECT_EQ(TightCode(), TightCode());
    TightCode a = sampleCode();
    TightCode b = sampleCode();
    b.setUiTightCodeNbr(8);
    EXPECT_NE(a, b);
    b = a;
    EXPECT_EQ(a, b);
    a.reset();
    EXPECT_EQ(a.getUiTightCodeNbr(), 0u);
    EXPECT_TRUE(a.isEmpty());
}

TEST(TightCode, SerializerWritesFourKeysInOrderAndReadsThemBack)
{
    TightCode code = sampleCode();
    RecordingSerializer s;
    code.serializeAttributes(s);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "sCode"}, {2, "sComment"}, {3, "sName"}, {4, "uiTightCodeNbr"}};
    EXPECT_EQ(s.written, expected);
    TightCode back;
    // The same recorder replays what it was given, so writing and reading have to agree on keys
    // and names.
    back.unserializeAttributes(s);
    EXPECT_EQ(back, code);
}

TEST(TightCode, StoredIntoASupportAndLoadedBackByPass)
{
    TightCode code = sampleCode();
    const std::string text = storedText(code);
    ASSERT_NE(text.find("TightCode"), std::string::npos) << text;

    struct Case
    {
        // Pass 0 means both phases: the support sees passes 0 and 1, with keep 1 after the first
        // and 0 after the last. Pass 1 runs only support pass 0, which reads the attributes; pass
        // 2 runs only support pass 1. Pass 3 makes no call and still returns 0.
        int pass;
        bool readsAttributes;
        std::vector<int> passes;
        std::vector<int> ends;
    } cases[] = {
        {0, true, {0, 1}, {1, 0}},
        {1, true, {0}, {0}},
        {2, false, {1}, {0}},
        {3, false, {}, {}},
    };
    for (const Case& c : cases)
    {
        ScriptedSupport in;
        in.setBuffer(text);
        TightCode back;
        EXPECT_EQ(back.Load(in, c.pass), 0) << c.pass;
        EXPECT_EQ(back == code, c.readsAttributes) << c.pass;
        EXPECT_EQ(in.passes, c.passes) << c.pass;
        EXPECT_EQ(in.ends, c.ends) << c.pass;
    }
}

TEST(TightCode, SupportFailuresAreReturnedAndLogged)
{
    const std::string text = []
    {
        TightCode code = sampleCode();
        return storedText(code);
    }();
    struct Case
    {
        int loadCode, beginCode, endCode;
        bool load;
        int expected;
        // An empty message demands an empty log: a begin code of -2 is returned without a word,
        // unlike -1.
        const char* message;
    } cases[] = {
        {-1, 0, 0, true, -1, "|TightCode::Load| Cannot open the file"},
        {-2, 0, 0, true, -2, "|TightCode::Load| Parse Error"},
        {-5, 0, 0, true, -5, "|TightCode::Load| Reading Error"},
        // Any other failure of the support is a failure too, not a success.
        {-7, 0, 0, true, -7, "|TightCode::Load| Reading Error"},
        {0, -1, 0, false, -1, "|TightCode::Store| Cannot open the file"},
        {0, -2, 0, false, -2, ""},
        {0, 0, -4, false, -4, "|TightCode::Store| Error during write action"},
        {0, 0, -3, false, -3, "|TightCode::Store| Error during store action"},
    };
    for (const Case& c : cases)
    {
        ScriptedSupport support;
        support.setBuffer(text);
        support.loadCode = c.loadCode;
        support.beginCode = c.beginCode;
        support.endCode = c.endCode;
        TightCode code;
        // A value the stored text does not hold, so a failed load that touched the object would be
        // noticed.
        code.setSName("kept");
        int rc = 0;
        const std::string log = loggedBy([&] { rc = c.load ? code.Load(support, 0) : code.Store(support); });
        EXPECT_EQ(rc, c.expected) << c.message;
        if (*c.message)
            EXPECT_TRUE(mentions(log, c.message)) << log;
        else
            EXPECT_EQ(log, "");
        if (c.load)
        {
            EXPECT_EQ(code.getSName(), "kept");
        }
        if (c.beginCode)
        {
            // The buffer was filled before the call, so equality proves that a refused begin
            // neither clears nor extends it.
            EXPECT_EQ(support.getBuffer(), text) << "nothing is written";
        }
    }
}
