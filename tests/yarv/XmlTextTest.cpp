#include "TextAtPageEnd.h"
#include "device/XmlText.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

using namespace AlpRefHandlerImplementationPkg;

namespace
{
const std::string head = "<?xml version=\"1.0\"?><Device><Reference Number=\"1\" Name=\"";

} // namespace

TEST(XmlText, ATextIsReadUpToItsEndOrRefused)
{
    const struct
    {
        std::string text;
        bool taken;
        const char* name; // the Name the document holds; null: none
    } cases[] = {
        // Cut inside the attribute value on a lead byte of each length.
        {head + "\xF4", false, nullptr},
        {"<?xml version=\"1.0\"?>\r\n<Device>\r\n<Reference Number=\"1\" Name=\"\xF4", false, nullptr},
        {head + "\xF0\x90", false, nullptr},
        {head + "\xF0\x9F\x98", false, nullptr},
        {head + "\xE2\x82", false, nullptr},
        {head + "\xC3", false, nullptr},
        // A whole character at the very end is read, and the cut document fails as any.
        {head + "\xE2\x82\xAC", true, nullptr},
        {head + "\xC3\xA9", true, nullptr},
        // A NUL inside would end the text early.
        {head + std::string("a\0b\"/></Device>", 15), false, nullptr},
        {head + "\xF4\x8F\xBF\xBF\"/></Device>", true, "\xF4\x8F\xBF\xBF"},
        {head + "plain\"/></Device>", true, "plain"},
        {"", true, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        TextAtPageEnd placed(c.text);
        ASSERT_NE(placed.text(), nullptr);
        TiXmlDocument document;
        document.Parse("<Device><Reference Name=\"before\"/></Device>");
        EXPECT_EQ(XmlText::parse(document, placed.text(), c.text.size()), c.taken);
        const TiXmlElement* root = document.FirstChildElement("Device");
        const TiXmlElement* reference = root != nullptr ? root->FirstChildElement("Reference") : nullptr;
        const char* name = reference != nullptr ? reference->Attribute("Name") : nullptr;
        if (c.name == nullptr)
        {
            EXPECT_EQ(name, nullptr) << name;
        }
        else
        {
            ASSERT_NE(name, nullptr);
            EXPECT_STREQ(name, c.name);
        }
    }
}
