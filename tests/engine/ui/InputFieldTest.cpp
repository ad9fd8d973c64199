/*
 * Drives a text field with injected taps, text and keys, and checks its content, its focus and the
 * events it raises. The fixture builds a field with a child label and records the strings passed
 * to the submit, end-edit and change listeners. A tap has to come before any text, since a field
 * without focus ignores typing.
 */
#include "UiFixture.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace {

struct InputFieldTest : UiFixture {
    engine::testing::InputInjector input;
    engine::InputField* field = nullptr;
    engine::Label* label = nullptr;
    std::vector<std::string> submitted, ended, changed;

    void SetUp() override {
        // The base set-up comes first because Element parents new objects to the canvas it
        // creates.
        UiFixture::SetUp();
        auto& rt = Element("Name", {600, 100});
        rt.GetGameObject().AddComponent<engine::Image>();
        field = &rt.GetGameObject().AddComponent<engine::InputField>();
        auto& text = Element("Text", {600, 100}, &rt.GetTransform());
        label = &text.GetGameObject().AddComponent<engine::Label>();
        field->SetTextComponent(label);
        field->OnSubmit().AddListener([this](const std::string& s) { submitted.push_back(s); });
        field->OnEndEdit().AddListener([this](const std::string& s) { ended.push_back(s); });
        field->OnValueChanged().AddListener([this](const std::string& s) { changed.push_back(s); });
    }
    // Steps one frame beyond the last queued input before the results are read.
    void Run() { h.Step(input.FramesPending() + 1); }
};

TEST_F(InputFieldTest, TypingBackspaceAndSubmit) {
    input.Tap({270, 480})
        .Text("Zo<b>e")
        .Key(engine::KeyCode::Backspace)
        .Text("y")
        .Key(engine::KeyCode::Return);
    Run();
    EXPECT_EQ(field->Text(), "Zo<b>y");
    EXPECT_EQ(label->Text(), "Zo<b>y");
    EXPECT_EQ(label->ParsedText(), "Zo<b>y"); // shown as typed, tags and all
    EXPECT_EQ(submitted, std::vector<std::string>{"Zo<b>y"});
    // Return both submits and ends the edit, so the same text is recorded in each list.
    EXPECT_EQ(ended, std::vector<std::string>{"Zo<b>y"});
    EXPECT_FALSE(field->IsFocused());
    // One change for each Text call, however many characters it carries, and one for the
    // backspace; Return changes nothing.
    EXPECT_EQ(changed.size(), 3u);
}

TEST_F(InputFieldTest, PressElsewhereDeselectsAndLimitHolds) {
    field->SetCharacterLimit(3);
    input.Tap({270, 480}).Text("abcdef").Tap({10, 10});
    Run();
    EXPECT_EQ(field->Text(), "abc");
    EXPECT_TRUE(submitted.empty());
    // Losing focus ends the edit without submitting it.
    EXPECT_EQ(ended, std::vector<std::string>{"abc"});
    input.Text("zzz"); // not focused: ignored
    Run();
    EXPECT_EQ(field->Text(), "abc");
}

TEST_F(InputFieldTest, NotInteractableTakesNoText) {
    field->SetInteractable(false);
    input.Tap({270, 480}).Text("abc");
    Run();
    EXPECT_EQ(field->Text(), "");
    EXPECT_FALSE(field->IsFocused());
}

} // namespace
