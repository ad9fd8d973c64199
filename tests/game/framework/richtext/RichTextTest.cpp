/*
 * Checks the exact markup that the rich text helpers put around a string, first through the static
 * builders and then through the components. A component takes a list of strings and returns a new
 * list, wrapping each one in its tag. Those with a setting per string match setting and string by
 * index, so their array must be at least as long as the input.
 */
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/framework/richtext/BoldText.h"
#include "game/framework/richtext/ColoredText.h"
#include "game/framework/richtext/HorizontalSpaceText.h"
#include "game/framework/richtext/RichTextExtensions.h"
#include "game/framework/richtext/SizeText.h"
#include "game/framework/richtext/UnderlineText.h"
#include "game/framework/richtext/VerticalOffsetText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using Zanto::Color;
using Zanto::RichTextExtensions;

TEST(RichTextExtensions, SetColorWritesEightUpperCaseHexDigits) {
    struct Case {
        Color color;
        const char* hex;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each channel is scaled by 255, rounded and written as two digits in the order red, green,
    // blue, alpha. In the fifth row 25.5 becomes 26 (1A), 51 is 33 and 76.5 becomes 77 (4D).
    // Yellow is not the pure mix: its green is 235 (EB) and its blue 4.
    const Case cases[] = {
        {Color::Red(), "FF0000FF"},
        {Color::Magenta(), "FF00FFFF"},
        {Color::Yellow(), "FFEB04FF"},
        {{0.0f, 1.0f, 0.0f, 0.5f}, "00FF0080"}, // 127.5 rounds up to 128
        {{0.1f, 0.2f, 0.3f, 0.0f}, "1A334D00"}, // 25.5, 51, 76.5
        {{-0.5f, 1.7f, nan, inf}, "00FF00FF"},  // out of range is clamped; not a number reads as 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichTextExtensions::SetColor("Failed", c.color),
                  std::string("<color=#") + c.hex + ">Failed</color>")
            << c.hex;
}

TEST(RichTextExtensions, TagBuildersWrapExactly) {
    EXPECT_EQ(RichTextExtensions::SetSize("Big", 150), "<size=#150%>Big</size>");
    // The space tag stands in front of the text and has no closing tag, unlike the others.
    EXPECT_EQ(RichTextExtensions::SetHorizontalSpace("A", 2), "<space=#2em>A");
    EXPECT_EQ(RichTextExtensions::SetVerticalOffset("up", -3), "<voffset=#-3em>up</voffset>");
    EXPECT_EQ(RichTextExtensions::SetBold("b"), "<b>b</b>");
    // An empty string still gets its pair of tags.
    EXPECT_EQ(RichTextExtensions::SetUnderline(""), "<u></u>");
}

TEST(RichTextComponents, EachTagComponentWrapsEveryStringInOrderAndLeavesTheInputAlone) {
    engine::testing::Harness h;
    // All the components share one object, but each is called directly, so a result carries only
    // the tag of the component asked.
    auto& object = engine::GameObject::Create("Label");
    auto& bold = object.AddComponent<Zanto::BoldText>();
    auto& underline = object.AddComponent<Zanto::UnderlineText>();
    auto& colored = object.AddComponent<Zanto::ColoredText>();
    colored.wantedColors = {Color::Red(), Color::Green()};
    auto& size = object.AddComponent<Zanto::SizeText>();
    size.sizes = {50, 200};
    auto& space = object.AddComponent<Zanto::HorizontalSpaceText>();
    space.spacings = {1, 2};
    auto& offset = object.AddComponent<Zanto::VerticalOffsetText>();
    offset.verticalOffsets = {3, 4};

    const std::vector<std::string> input{"x", "y"};
    EXPECT_EQ(bold.GetCodedStrings(input), (std::vector<std::string>{"<b>x</b>", "<b>y</b>"}));
    EXPECT_EQ(underline.GetCodedStrings(input), (std::vector<std::string>{"<u>x</u>", "<u>y</u>"}));
    EXPECT_EQ(colored.GetCodedStrings(input),
              (std::vector<std::string>{"<color=#FF0000FF>x</color>", "<color=#00FF00FF>y</color>"}));
    EXPECT_EQ(size.GetCodedStrings(input),
              (std::vector<std::string>{"<size=#50%>x</size>", "<size=#200%>y</size>"}));
    EXPECT_EQ(space.GetCodedStrings(input), (std::vector<std::string>{"<space=#1em>x", "<space=#2em>y"}));
    EXPECT_EQ(offset.GetCodedStrings(input),
              (std::vector<std::string>{"<voffset=#3em>x</voffset>", "<voffset=#4em>y</voffset>"}));
    EXPECT_EQ(input, (std::vector<std::string>{"x", "y"}));

    // Chained in component order, the outermost tag comes from the last component.
    EXPECT_EQ(colored.GetCodedStrings(bold.GetCodedStrings({"a"})),
              (std::vector<std::string>{"<color=#FF0000FF><b>a</b></color>"}));
    // No strings in means no strings out, with no lone tag.
    EXPECT_TRUE(bold.GetCodedStrings({}).empty());
}

TEST(RichTextComponents, AnArrayShorterThanTheStringsIsAClearErrorNotAReadPastItsEnd) {
    engine::testing::Harness h;
    auto& object = engine::GameObject::Create("Label");
    auto& colored = object.AddComponent<Zanto::ColoredText>();
    colored.wantedColors = {Color::Red()};
    auto& size = object.AddComponent<Zanto::SizeText>();
    // A try block instead of EXPECT_THROW, because the message is compared as well: it names the
    // component, the field and both counts.
    try {
        (void)colored.GetCodedStrings({"a", "b"});
        FAIL() << "expected std::out_of_range";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "ColoredText.wantedColors holds 1 entries for 2 strings");
    }
    // No sizes were set, so even a single string is one too many.
    EXPECT_THROW((void)size.GetCodedStrings({"a"}), std::out_of_range);
    // More entries than strings is fine.
    EXPECT_EQ(colored.GetCodedStrings({}).size(), 0u);
}
