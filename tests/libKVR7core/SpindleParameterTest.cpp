/*
 * Checks the text file form of the spindle parameters. Store writes lines of the form "key :
 * value" with the reindex parameters as a nested block, and Load reads them back into a second
 * object. The tests edit the stored text between the two steps to see what Load does with values
 * out of range, missing keys and a missing block.
 */
#include "SpindleParameter.h"
#include "MarkUpPSBuffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
std::string stored(SpindleParameter& p)
{
    MarkUpPSBuffer out("ConfigFile");
    EXPECT_EQ(p.Store(out), 0);
    return out.getBuffer();
}

int load(SpindleParameter& p, const std::string& text, int mode = 0)
{
    // The text goes in through a new buffer, so each load starts at its beginning. The mode is
    // handed on unchanged; 0 reads the values.
    MarkUpPSBuffer in;
    in.setBuffer(text);
    return p.Load(in, mode);
}

// Swaps one line of the stored text, or removes it when value is null. With the key tTriggerConfig
// and the value 6, the line "tTriggerConfig : 3" becomes "tTriggerConfig : 6". An unknown key
// leaves the text as it is.
std::string replaced(std::string text, const std::string& key, const char* value)
{
    const std::size_t at = text.find(key + " :");
    if (at == std::string::npos)
        return text;
    // The 1 added to the count takes the line end along, so a removed key leaves no blank line,
    // and the insertion brings its own line end.
    text.erase(at, text.find('\n', at) - at + 1);
    if (value)
        text.insert(at, key + " : " + value + "\n");
    return text;
}
} // namespace

TEST(SpindleParameterFile, RoundTripWithTheReindexingChild)
{
    SpindleParameter p;
    p.setTEnableFrontLight(2);
    p.setTTriggerConfig(5);
    p.setUiTriggerSafetyTimeMs(250);
    p.getItsReindexTubenutParam().setUiIndexTorque(12);
    p.getItsReindexTubenutParam().setRForwardMovementLimitation(20);
    const std::string text = stored(p);
    EXPECT_NE(text.find("itsReindexTubenutParam"), std::string::npos) << text;
    EXPECT_NE(text.find("tTriggerConfig : 5"), std::string::npos) << text;

    SpindleParameter back;
    ASSERT_EQ(load(back, text), 0);
    EXPECT_EQ(back.getTEnableFrontLight(), 2);
    EXPECT_EQ(back.getTTriggerConfig(), 5);
    EXPECT_EQ(back.getUiTriggerSafetyTimeMs(), 250u);
    EXPECT_EQ(back.getItsReindexTubenutParam(), p.getItsReindexTubenutParam());

    SpindleParameter untouched;
    untouched.setUiTriggerSafetyTimeMs(5);
    // Mode 2 answers success without reading: the 5 stays although the text holds 250.
    EXPECT_EQ(load(untouched, text, 2), 0);
    EXPECT_EQ(untouched.getUiTriggerSafetyTimeMs(), 5u);
}

TEST(SpindleParameterFile, OutOfRangeAndMissingKeysGiveDefaults)
{
    SpindleParameter source;
    source.setTEnableFrontLight(1);
    source.setTTriggerConfig(3);
    const std::string text = stored(source);
    struct Case
    {
        const char* key;
        const char* value;
        std::function<void(const SpindleParameter&)> expect;
        const char* log;
    } cases[] = {
        {"tTriggerConfig", "6", [](const SpindleParameter& p) { EXPECT_EQ(p.getTTriggerConfig(), 1); },
         " Reading Error param : tTriggerConfig set to default value : TRIGGER_CONFIG_HANDLE"},
        {"tTriggerConfig", "-1", [](const SpindleParameter& p) { EXPECT_EQ(p.getTTriggerConfig(), 1); },
         " Reading Error param : tTriggerConfig set to default value : TRIGGER_CONFIG_HANDLE"},
        {"tTriggerConfig", "0", [](const SpindleParameter& p) { EXPECT_EQ(p.getTTriggerConfig(), 0); },
         nullptr},
        {"tEnableFrontLight", "3", [](const SpindleParameter& p) { EXPECT_EQ(p.getTEnableFrontLight(), 0); },
         " Reading Error param : tEnableFrontLight set to default value : CHECK_BOX_DISABLED"},
        {"uiTriggerSafetyTimeMs", nullptr,
         [](const SpindleParameter& p) { EXPECT_EQ(p.getUiTriggerSafetyTimeMs(), 1000u); }, nullptr},
    };
    for (const Case& c : cases)
    {
        SpindleParameter target;
        // Differs from the default of 1000, so the missing-key case shows that Load resets the
        // value and does not keep the old one.
        target.setUiTriggerSafetyTimeMs(500);
        testing::internal::CaptureStdout();
        EXPECT_EQ(load(target, replaced(text, c.key, c.value)), 0);
        const std::string out = testing::internal::GetCapturedStdout();
        c.expect(target);
        if (c.log)
            EXPECT_NE(out.find(c.log), std::string::npos) << out;
        else
            EXPECT_EQ(out.find("Reading Error"), std::string::npos) << out;
    }

    // Without the child block the reindexing parameters stay.
    ASSERT_NE(text.find("<itsReindexTubenutParam"), std::string::npos) << text;
    ASSERT_NE(text.rfind("</SpindleParameter>"), std::string::npos) << text;
    // Cuts from the start of the child block to the closing tag of the parent, which keeps the
    // rest a complete document.
    const std::string withoutChild =
        text.substr(0, text.find("<itsReindexTubenutParam")) + text.substr(text.rfind("</SpindleParameter>"));
    SpindleParameter kept;
    kept.getItsReindexTubenutParam().setUiIndexTorque(17);
    EXPECT_EQ(load(kept, withoutChild), 0) << withoutChild;
    EXPECT_EQ(kept.getItsReindexTubenutParam().getUiIndexTorque(), 17u);
    // The parent's own keys were still read, so the kept 17 does not come from a load that did
    // nothing.
    EXPECT_EQ(kept.getTTriggerConfig(), 3);
}
