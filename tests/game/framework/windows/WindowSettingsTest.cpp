/*
 * Checks the settings' list of window template names: validation, lookup by class and sorting. The
 * list holds only strings, and the class behind a name comes from the template registry. The
 * builders registered here do nothing, since no window is created.
 */
#include "game/framework/windows/WindowSettings.h"
#include "engine/core/Application.h"
#include "engine/storage/ConfigError.h"
#include "engine/testing/Harness.h"
#include "game/framework/windows/Window.h"

#include <gtest/gtest.h>

namespace window_settings_test {

struct AWindow : Zanto::Window {};
struct BWindow : Zanto::Window {};
struct CWindow : Zanto::Window {};
struct SubA : AWindow {};

const bool kTemplates = [] {
    auto none = [](engine::GameObject&) {};
    // Two names for one class provide the duplicate that validation must reject.
    Zanto::WindowTemplateRegistry::Register<AWindow>("SetA1", none);
    Zanto::WindowTemplateRegistry::Register<AWindow>("SetA2", none);
    Zanto::WindowTemplateRegistry::Register<BWindow>("SetB", none);
    Zanto::WindowTemplateRegistry::Register<CWindow>("SetC", none);
    Zanto::WindowTemplateRegistry::Register<SubA>("SetSubA", none);
    return true;
}();

TEST(WindowSettings, ValidationNamesTheFirstPairOfOneClass) {
    Zanto::WindowSettings settings;
    settings.windows = {"SetA1", "SetB", "SetC"};
    EXPECT_NO_THROW(settings.Validate());
    // Indexes count from zero, so the pair is 0 and 2. SetB between them shows that entries need
    // not be neighbours to clash.
    settings.windows = {"SetA1", "SetB", "SetA2"};
    try {
        settings.Validate();
        FAIL();
    } catch (const engine::ConfigError& e) {
        EXPECT_EQ(
            e.Message(),
            "Windows at 0 and 2 indexes have same type(window_settings_test::AWindow) in WindowSettings");
    }
    // A name that was never registered is rejected as well.
    settings.windows = {"SetA1", "NotATemplate"};
    EXPECT_THROW(settings.Validate(), engine::ConfigError);
    // A derived class is a different concrete class.
    settings.windows = {"SetA1", "SetSubA"};
    EXPECT_NO_THROW(settings.Validate());
}

TEST(WindowSettings, LookupTakesTheFirstEntryOfTheClassOrADerivedOne) {
    engine::testing::Harness h;
    engine::Application::SetDebugBuild(true);
    Zanto::WindowSettings settings;
    settings.windows = {"SetB", "SetSubA", "SetA1"};
    // SetB does not match, and SetSubA at index 1 comes before SetA1, so the derived class wins
    // over the exact one.
    EXPECT_EQ(settings.GetWindowFromType<AWindow>(), "SetSubA");
    EXPECT_EQ(settings.GetWindowFromType<SubA>(), "SetSubA");
    EXPECT_EQ(settings.GetWindowFromType<Zanto::Window>(), "SetB");
    EXPECT_TRUE(h.Logs().Lines().empty());
    // A failed lookup returns an empty string and logs one line instead of throwing; the
    // successful ones above logged nothing.
    EXPECT_EQ(settings.GetWindowFromType<CWindow>(), "");
    ASSERT_EQ(h.Logs().Lines().size(), 1u);
    EXPECT_EQ(h.Logs().Lines()[0].text,
              "<color=#FF0000FF>Failed</color> to find Window with type window_settings_test::CWindow");
}

TEST(WindowSettings, SortOrdersByFirstCharacterAndKeepsTies) {
    Zanto::WindowSettings settings;
    settings.windows = {"b2", "a1", "B", "b1", "a0"};
    settings.Sort();
    // Only the first character counts, by its code: 'B' is 66, 'a' 97 and 'b' 98. Equal ones keep
    // their input order, so a1 stays before a0 and b2 before b1.
    EXPECT_EQ(settings.windows, (std::vector<std::string>{"B", "a1", "a0", "b2", "b1"}));
}

} // namespace window_settings_test
