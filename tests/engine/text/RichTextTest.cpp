/*
 * Checks the parser that cuts tagged text into runs, and the UTF-8 helpers. Parse returns runs
 * that carry text, a style and a leading gap, while Strip returns just the text a reader would
 * see. Tags that are not understood stay visible as typed, so a mistake in a text shows up instead
 * of losing characters.
 */
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

using engine::RichText;

TEST(RichTextTest, EveryTagInBothForms) {
    struct Case {
        const char* text;
        const char* styled; // the run the tag applies to
        engine::TextStyle style;
        // Filled in by the two space rows; the others expect no gap.
        float space = 0.0f;
    };
    // Each style differs from the default in a single field, so comparing whole styles also
    // catches a tag that changes something else.
    engine::TextStyle bold, underline, red, half, half2, px, up, up2;
    bold.bold = true;
    underline.underline = true;
    red.color = engine::Color::FromBytes(255, 0, 0, 255);
    half.sizeScale = 0.5f;
    half2.sizeScale = 1.2f;
    px.sizePixels = 40.0f;
    up.voffsetEm = 0.3f;
    up2.voffsetEm = -1.0f;
    // The # before a value is optional for sizes, offsets and gaps. A colour without alpha is
    // opaque and its hex digits may be lower case, so #ff0000 equals #FF0000FF. The space tag has
    // no closing form: it starts a new run, which is why its text is "xb".
    const Case cases[] = {
        {"a<b>x</b>b", "x", bold},
        {"a<u>x</u>b", "x", underline},
        {"a<color=#FF0000FF>x</color>b", "x", red},
        {"a<color=#ff0000>x</color>b", "x", red},
        {"a<size=50%>x</size>b", "x", half},
        {"a<size=#120%>x</size>b", "x", half2},
        {"a<size=40>x</size>b", "x", px},
        {"a<voffset=0.3em>x</voffset>b", "x", up},
        {"a<voffset=#-1em>x</voffset>b", "x", up2},
        {"a<space=2em>xb", "xb", engine::TextStyle{}, 2.0f},
        {"a<space=#1.5em>xb", "xb", engine::TextStyle{}, 1.5f},
    };
    for (const auto& c : cases) {
        const auto runs = RichText::Parse(c.text);
        ASSERT_GE(runs.size(), 2u) << c.text;
        EXPECT_EQ(runs[0].text, "a") << c.text;
        EXPECT_EQ(runs[0].style, engine::TextStyle{}) << c.text;
        EXPECT_EQ(runs[1].text, c.styled) << c.text;
        EXPECT_EQ(runs[1].style, c.style) << c.text;
        EXPECT_FLOAT_EQ(runs[1].spaceEm, c.space) << c.text;
        if (runs.size() > 2) {
            EXPECT_EQ(runs[2].style, engine::TextStyle{}) << c.text; // closed again
        }
        // With three runs the trailing b is a run of its own; with two it is already part of the
        // styled text.
        EXPECT_EQ(RichText::Strip(c.text), std::string("a") + c.styled + (runs.size() > 2 ? "b" : ""))
            << c.text;
    }
}

TEST(RichTextTest, UnknownOrBrokenTagsShowAsText) {
    // In "<<b>x" the first < is plain text and the tag is still found at the second. A closing tag
    // with nothing to close is dropped, unlike an unknown tag.
    const std::pair<const char*, const char*> cases[] = {
        {"<i>x</i>", "<i>x</i>"},
        {"<color=#XYZ>x", "<color=#XYZ>x"},
        {"<size=abc%>x", "<size=abc%>x"},
        {"<space=em>x", "<space=em>x"},
        {"2 < 3 and 4 > 1", "2 < 3 and 4 > 1"},
        {"a < b", "a < b"},
        {"<b", "<b"},
        {"<<b>x", "<x"},
        {"</b>stray close", "stray close"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(RichText::Strip(text), shown) << text;
}

TEST(RichTextTest, TagsNestAndCloseInnermostFirst) {
    const auto runs =
        RichText::Parse("<color=#00FF00FF><size=200%>A<color=#0000FFFF>B</color>C</size>D</color>");
    // The runs are A, B, C and D. Closing the blue colour after B returns to the green around it,
    // not to the default, and the size of 200% lasts through C until its own closing tag.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].style.sizeScale, 2.0f);
    EXPECT_EQ(runs[1].style.color, engine::Color::Blue());
    EXPECT_EQ(runs[2].style.color, engine::Color::Green());
    EXPECT_EQ(runs[2].style.sizeScale, 2.0f);
    EXPECT_EQ(runs[3].style.sizeScale, 1.0f);
    EXPECT_EQ(runs[3].style.color, engine::Color::Green());
}

TEST(Utf8Test, DecodesAndSurvivesBrokenBytes) {
    std::string s;
    // These three take 2, 3 and 4 bytes, so each multi-byte length is covered.
    engine::AppendUtf8(s, U'é');
    engine::AppendUtf8(s, 0xf005);
    engine::AppendUtf8(s, 0x1F600);
    size_t i = 0;
    // Decoding moves i past the bytes it used, so repeated calls walk the string and end exactly
    // at its size.
    EXPECT_EQ(engine::DecodeUtf8(s, i), U'é');
    EXPECT_EQ(engine::DecodeUtf8(s, i), 0xf005u);
    EXPECT_EQ(engine::DecodeUtf8(s, i), 0x1F600u);
    EXPECT_EQ(i, s.size());
    // The first two bytes of a three-byte character whose last byte is missing.
    const std::string broken = "\xE2\x82";
    i = 0;
    EXPECT_EQ(engine::DecodeUtf8(broken, i), 0xFFFDu);
    // Each stray byte counts as one broken character, so reading always moves on and cannot get
    // stuck.
    EXPECT_EQ(engine::CountUtf8(broken), 2u);
    // Takes off the whole last character, all four bytes. Removing a single byte would leave a
    // broken tail and a higher count.
    engine::PopUtf8(s);
    EXPECT_EQ(engine::CountUtf8(s), 2u);
}

} // namespace
