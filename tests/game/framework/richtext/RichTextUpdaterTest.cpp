/*
 * Wakes a label, optional tag components and the updater on one object, runs a frame and compares
 * the label's text, the updater's string list and the log. Make builds the object and returns the
 * updater, and Shown reads the label through it. The strings go through the tags first and then
 * fill the label's pattern; when either step is refused, text and strings must stay as they were.
 * The last test calls the pattern formatter directly, without objects or frames.
 */
#include "game/framework/richtext/RichTextUpdater.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "engine/text/Label.h"
#include "game/framework/richtext/BoldText.h"
#include "game/framework/richtext/ColoredText.h"
#include "game/framework/richtext/SizeText.h"
#include "game/framework/richtext/TextPattern.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Zanto::Color;
using Zanto::RichTextUpdater;
using Zanto::TextPattern;

namespace {

class RichTextUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetDebugBuild(true); }

    // A label with `pattern` and an updater over `strings`; `tags` adds the tag components, which sit
    // after the label and before the updater, as a designer lays them out. Everything wakes together, then
    // the frame with the first-frame step runs.
    RichTextUpdater& Make(const std::string& pattern, std::vector<std::string> strings,
                          const std::function<void(engine::GameObject&)>& tags = {}) {
        // Declared outside the inner braces because the scope must close, and so wake the
        // components, before the step. The pattern, tag fields and strings are all set while it is
        // still open.
        RichTextUpdater* updater = nullptr;
        {
            engine::BuildScope scope;
            engine::GameObject& object = engine::GameObject::Create("Title");
            object.AddComponent<engine::Label>().SetText(pattern);
            if (tags) tags(object);
            updater = &object.AddComponent<RichTextUpdater>();
            updater->stringsToBeEdited = std::move(strings);
        }
        h.Step();
        return *updater;
    }
    static std::string Shown(RichTextUpdater& updater) { return updater.text->Text(); }

    engine::testing::Harness h;
};

} // namespace

TEST_F(RichTextUpdaterTest, TagsApplyInComponentOrderSoTheLastOneIsOutermost) {
    // Each tag wraps what the one before it left: "a" becomes <b>a</b>, then the colour tag puts
    // its first entry, red, around that. Entry i belongs to string i, so "b" gets green.
    auto& updater = Make("{0} and {1}", {"a", "b"}, [](engine::GameObject& o) {
        o.AddComponent<Zanto::BoldText>();
        o.AddComponent<Zanto::ColoredText>().wantedColors = {Color::Red(), Color::Green()};
    });
    ASSERT_EQ(updater.richTexts.size(), 2u);
    EXPECT_EQ(Shown(updater), "<color=#FF0000FF><b>a</b></color> and <color=#00FF00FF><b>b</b></color>");
    // The decorated strings replace the designer's.
    EXPECT_EQ(updater.stringsToBeEdited, (std::vector<std::string>{"<color=#FF0000FF><b>a</b></color>",
                                                                   "<color=#00FF00FF><b>b</b></color>"}));
}

TEST_F(RichTextUpdaterTest, WithoutTagsTheStringsFillThePatternAsTheyAre) {
    // A placeholder may repeat an index, and an empty string list is accepted when the pattern
    // asks for nothing.
    EXPECT_EQ(Shown(Make("Score: {0}/{1}, again {0}", {"7", "10"})), "Score: 7/10, again 7");
    EXPECT_EQ(Shown(Make("No placeholders", {})), "No placeholders");
}

TEST_F(RichTextUpdaterTest, BrokenSceneDataLeavesTheLabelAsItWas) {
    struct Case {
        const char* what;
        std::string pattern;
        std::vector<std::string> strings;
        std::vector<int> sizes; // for a SizeText; empty: none
        const char* reason;
    };
    // Two strings give the indexes 0 and 1, so {2} is refused. In the sizes row the first string
    // does have an entry, yet it must not keep a tag when the second has none.
    const Case cases[] = {
        {"placeholder beyond the strings", "{0} {2}", {"a", "b"}, {}, "{2} but only 2"},
        {"too few array entries", "{0} {1}", {"a", "b"}, {150}, "SizeText.sizes holds 1 entries for 2"},
        {"unclosed brace", "Level {0", {"a"}, {}, "unclosed '{'"},
        {"not a number", "Level {first}", {"a"}, {}, "is not {number}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& updater = Make(c.pattern, c.strings, [&](engine::GameObject& o) {
            // Rows without sizes get no tag component, so their error can only come from the
            // pattern.
            if (!c.sizes.empty()) o.AddComponent<Zanto::SizeText>().sizes = c.sizes;
        });
        EXPECT_EQ(Shown(updater), c.pattern);
        EXPECT_EQ(updater.stringsToBeEdited, c.strings);
        // One harness serves all the rows, so each row needs a reason text of its own to tell its
        // error from an earlier one.
        EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, c.reason));
    }
}

TEST_F(RichTextUpdaterTest, AnUpdaterWithoutALabelReportsIt) {
    engine::GameObject::Create("Bare").AddComponent<RichTextUpdater>().stringsToBeEdited = {"x"};
    h.Step();
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "Missing reference of: RichTextUpdater.text."));
}

TEST(TextPattern, FillsPlaceholdersWidthsAndEscapes) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // The second argument is one character but two bytes in UTF-8; width 3 must therefore add two
    // spaces, where counting bytes would add one.
    const std::vector<std::string> args = {"ab", "é"};
    // Doubled braces stand for one literal brace, so {{{0}}} reads as brace, placeholder, brace. A
    // positive width pads on the left and a negative one on the right.
    const Case cases[] = {
        {"{1}{0}", "éab"},
        {"{{{0}}}", "{ab}"},
        {"[{0,4}]", "[  ab]"},
        {"[{0,-4}]", "[ab  ]"},
        {"[{1,3}]", "[  é]"}, // widths count characters, not bytes
        {"{0:N2}", "ab"},     // a format part means nothing for a text
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        // A refusal becomes text carrying its reason, so a failed comparison shows why the pattern
        // was turned down.
        EXPECT_EQ(TextPattern::Format(c.pattern, args, error).value_or("(refused: " + error + ")"),
                  c.expected)
            << c.pattern;
    }
    // Covers lone braces, a negative index, a width that is no number, a space before the index
    // and an index past the two arguments. The error string is new for each pattern, so a message
    // cannot be left over from the one before.
    for (const char* bad : {"{", "}", "{0", "{-1}", "{0,x}", "{ 0}", "{2}"}) {
        std::string error;
        EXPECT_FALSE(TextPattern::Format(bad, args, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}
