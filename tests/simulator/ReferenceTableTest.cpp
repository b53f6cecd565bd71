/*
 * Checks the simulated tool's references against the XML tables on disk. Each test reads a table
 * as text, picks the entries out with a regular expression, looks each name up with
 * findNamedReference and compares its size with what ToolMemory holds under that number. The
 * closing count catches names that the table lacks. One test uses the default memory, the other
 * repeats the size check for each version after fitReferencesToApi.
 */
#include "ReferenceTable.h"
#include "ToolMemory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

// The simulated tool holds the references of the table installed beside the program,
// under the same numbers and sizes, so that the program's named reads reach them.
TEST(ReferenceTable, AgreesWithTheInstalledTableAndSeedsTheDefaults)
{
    std::ifstream in(OVIK_REFERENCE_TABLE);
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    // Relies on the attributes standing in this order. An entry written differently would be
    // passed over, and the count at the end would then disagree.
    const std::regex entry("Number=\"(\\d+)\" Name=\"([^\"]*)\" Class=\"[^\"]*\" Size=\"(\\d+)\" "
                           "ChecksumGroup=\"([^\"]*)\"");
    const ToolMemory memory = ToolMemory::defaults();
    size_t listed = 0;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), entry); it != std::sregex_iterator();
         ++it, ++listed)
    {
        const std::smatch& m = *it;
        const NamedReference* named = findNamedReference(m[2]);
        ASSERT_NE(named, nullptr) << m[2];
        EXPECT_EQ(named->number, std::stoi(m[1])) << m[2];
        EXPECT_EQ(named->words, std::stoi(m[3])) << m[2];
        const std::string group = m[4];
        // "CS12" gives 12; a group that does not begin with CS counts as 0.
        EXPECT_EQ(named->group, group.rfind("CS", 0) == 0 ? std::stoi(group.substr(2)) : 0) << m[2];
        const auto held = memory.references.find(named->number);
        ASSERT_NE(held, memory.references.end()) << m[2];
        EXPECT_EQ(held->second.words.size(), named->words) << m[2];
    }
    EXPECT_EQ(listed, namedReferences().size());
    EXPECT_EQ(findNamedReference("NoSuchReference"), nullptr);
}

// With --api N the simulated tool's references have the sizes of the installed table of
// that version, for every version the program serves.
TEST(ReferenceTable, EachVersionsReferencesHaveTheSizesOfItsInstalledTable)
{
    const std::string sample = OVIK_REFERENCE_TABLE;
    const std::string folder = sample.substr(0, sample.rfind('/') + 1);
    const std::regex entry("Name=\"([^\"]*)\" Class=\"[^\"]*\" Size=\"(\\d+)\"");
    for (unsigned api = 32; api <= 59; ++api)
    {
        // There are no tables to check for 37, 38 and 39.
        if (api > 36 && api < 40)
            continue;
        SCOPED_TRACE("API " + std::to_string(api));
        std::ifstream in(folder + "BatteryToolAlpRef_V" + std::to_string(api) + ".xml");
        ASSERT_TRUE(in.good());
        std::stringstream text;
        text << in.rdbuf();
        const std::string xml = text.str();
        // Begins from the defaults for every version, so that sizes fitted for one do not carry
        // over into the next.
        ToolMemory memory = ToolMemory::defaults();
        memory.fitReferencesToApi(api);
        size_t listed = 0;
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), entry); it != std::sregex_iterator();
             ++it, ++listed)
        {
            const std::smatch& m = *it;
            const NamedReference* named = findNamedReference(m[1]);
            ASSERT_NE(named, nullptr) << m[1];
            EXPECT_EQ(memory.references.at(named->number).words.size(), std::stoul(m[2])) << m[1];
        }
        EXPECT_EQ(listed, namedReferences().size());
    }
}
