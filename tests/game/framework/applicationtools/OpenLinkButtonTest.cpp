/*
 * Checks that pressing the button passes the component's address unchanged to the URL launcher,
 * and that the placeholder or an unset address launches nothing.
 */
#include "game/framework/applicationtools/OpenLinkButton.h"

#include "engine/core/GameObject.h"
#include "engine/device/UrlOpener.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Zanto::ApplicationTools::OpenLinkButton;

namespace {

class OpenLinkButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Records the last argument of the launch command, where the address is expected, and
        // reports success without opening anything.
        engine::UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            calls.push_back(argv.back());
            return true;
        });
    }
    // The launcher is set through a static call and its lambda holds this fixture's pointer, so it
    // has to be replaced before the fixture goes away.
    void TearDown() override { engine::UrlOpener::UseDefaultLauncher(); }

    engine::testing::Harness h;
    std::vector<std::string> calls;
};

} // namespace

TEST_F(OpenLinkButtonTest, APressOpensTheAddressUnchangedAndUnsetAddressesNothing) {
    auto& go = engine::GameObject::Create("Link");
    // Kept inactive until both components are added and the placeholder is filled in.
    go.SetActive(false);
    auto& button = go.AddComponent<engine::Button>();
    auto& link = go.AddComponent<OpenLinkButton>();
    link.OnValidate();
    EXPECT_EQ(link.urlLink, "INSERT LINK HERE");
    go.SetActive(true);

    button.OnClick().Invoke();
    link.urlLink = "";
    button.OnClick().Invoke();
    EXPECT_TRUE(calls.empty());

    link.urlLink = "https://example.com/privacy?lang=en&x=1";
    button.OnClick().Invoke();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "https://example.com/privacy?lang=en&x=1");
}
