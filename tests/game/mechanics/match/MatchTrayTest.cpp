/*
 * Taps match elements into a seven-slot tray, steps simulated time, and checks what the tray
 * holds, where entries stand, when matches are removed and which events fire. The fixture puts the
 * settings in a provider before it loads the tray's scene, then counts combo and tray-full events.
 * Tests name kinds by digit: Make turns a digit string into elements, Tap sends them to the tray,
 * and Contents reads the tray back as digits. Removals are counted from log lines, so a test that
 * needs a fresh count clears the log first.
 */
#include "game/mechanics/match/MatchTray.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputInjection.h"
#include "engine/time/Time.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/mechanics/match/EditorMatchElementsSpawner.h"
#include "game/mechanics/match/MatchEvents.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace match_test {

using namespace Zanto::Match;

// Filled during static initialization, so both templates are registered before a test's SetUp
// names them; the bool exists only to run the lambda.
const bool kTemplates = [] {
    engine::Templates::Register("TestTraySlot",
                                [](engine::GameObject& root) { root.AddComponent<MatchTraySlot>(); });
    engine::Templates::Register("TestMatchElement", [](engine::GameObject& root) {
        root.AddComponent<engine::BoxCollider>();
        root.AddComponent<MatchElement>();
    });
    return true;
}();

// Seconds an element takes to move, passed to the settings in SetUp. Waits of 0.5 s in the tests
// leave ample time for a move to end.
constexpr float kFlight = 0.2f;

class MatchTrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDebugBuild(true);
        // Seven kinds, each matching only itself.
        for (int i = 0; i < 7; ++i) {
            auto kind = std::make_shared<MatchData>();
            // The kind owns itself through this list, a reference cycle that TearDown has to
            // break.
            kind->MatchableDatas.push_back(kind);
            kinds.push_back(kind);
        }
        traySettings = std::make_shared<MatchTraySettings>();
        traySettings->SlotTemplate = "TestTraySlot";
        auto flight = std::make_shared<MatchElementsSettings>();
        flight->moveDuration = kFlight;
        auto container = std::make_shared<Zanto::SettingsContainer>();
        container->AllSettings = {traySettings, flight};
        auto mode = std::make_shared<Zanto::GameModes::GameMode>();
        mode->globalSettings = container;
        engine::GameObject::Create("GameModeProvider")
            .AddComponent<Zanto::GameModes::GameModeProvider>()
            .CurrentGameMode = mode;
        engine::Scenes::Register("TestTrayScene",
                                 [] { engine::GameObject::Create("Tray").AddComponent<MatchTray>(); });
        h.LoadScene("TestTrayScene");
        tray = MatchTray::Instance.Get();
        // The ids are kept because the events are reached statically and the lambdas capture this;
        // a subscription left behind would call into a destroyed fixture.
        comboId = MatchEvents::OnCombo.Subscribe([this] { ++combos; });
        fullId = MatchEvents::OnTrayFull.Subscribe([this] { ++fulls; });
    }
    void TearDown() override {
        MatchEvents::OnCombo.Unsubscribe(comboId);
        MatchEvents::OnTrayFull.Unsubscribe(fullId);
        // Emptying each list breaks the self-reference; otherwise the shared counts would never
        // reach zero.
        for (auto& kind : kinds)
            kind->MatchableDatas.clear();
    }

    // Elements of the given kinds ("0012"), started and ready to be tapped.
    std::vector<MatchElement*> Make(const std::string& kindDigits) {
        std::vector<MatchElement*> made;
        for (char c : kindDigits) {
            auto* element = engine::Instantiate("TestMatchElement", nullptr, glm::vec3(0, 10, 0))
                                ->GetComponent<MatchElement>();
            // The digit is an index into the seven kinds, so the string may hold only '0' to '6'.
            element->SetupWithData(kinds[c - '0']);
            made.push_back(element);
        }
        h.Step();
        return made;
    }
    // A tap as the touch cast makes it: only while the element says it can be touched.
    void Tap(MatchElement* element) {
        if (element->State()) element->Touched({0, 0});
    }
    void TapAll(const std::vector<MatchElement*>& elements) {
        for (MatchElement* e : elements)
            Tap(e);
    }
    // Lists the entries in tray order, finding each kind by pointer comparison. An entry whose
    // kind is not in the fixture's list would add nothing to the text.
    std::string Contents() const {
        std::string text;
        for (const auto& entry : tray->CurrentMatchElementsInside)
            for (size_t i = 0; i < kinds.size(); ++i)
                if (entry->CurrentMatchData == kinds[i]) text += static_cast<char>('0' + i);
        return text;
    }
    // A running total since the log was last cleared, so callers compare two readings or clear
    // first.
    int Matched() { return h.Logs().Count("Calling 'Match' on MatchElement..."); }

    engine::testing::Harness h;
    std::vector<std::shared_ptr<MatchData>> kinds;
    std::shared_ptr<MatchTraySettings> traySettings;
    MatchTray* tray = nullptr;
    int comboId = 0, fullId = 0;
    int combos = 0, fulls = 0;
};

TEST_F(MatchTrayTest, SevenSlotsAreCentredTwoApart) {
    ASSERT_EQ(tray->AllMatchTraySlots.size(), 7u);
    // The x positions run -6, -4, -2, 0, 2, 4, 6, which puts slot 3 at the centre.
    for (int i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(tray->AllMatchTraySlots[i]->GetTransform().LocalPosition().x, -6.0f + 2.0f * i);
}

TEST_F(MatchTrayTest, ANewElementGoesRightBehindItsMatches) {
    TapAll(Make("012"));
    h.StepSeconds(0.5);
    auto second = Make("0");
    Tap(second[0]);
    EXPECT_EQ(Contents(), "0012");
    EXPECT_EQ(tray->CurrentMatchElementsInside[1], second[0]);
    h.StepSeconds(0.5);
    // The 1 was at index 1 (x = -4); the new 0 took that place and pushed it to index 2, where x =
    // -6 + 2 * 2 = -2.
    EXPECT_NEAR(tray->CurrentMatchElementsInside[2]->GetTransform().Position().x, -2.0f, 1e-4f);
}

TEST_F(MatchTrayTest, AMatchIsRemovedOneByOneThenTheRestClosesUp) {
    TapAll(Make("001"));
    h.StepSeconds(0.5);
    auto fourth = Make("0");
    Tap(fourth[0]);
    EXPECT_EQ(Contents(), "0001");
    std::vector<double> removals;
    // Taken now because the list shrinks during the loop: the 1 stands at index 3 and will end at
    // index 0.
    MatchElement* b = tray->CurrentMatchElementsInside[3].Get();
    for (int frame = 0; frame < 150; ++frame) {
        const int before = Matched();
        h.Step();
        // Several removals within one frame would add a single time, so the size check of 3 also
        // shows that they fell on separate frames.
        if (Matched() > before) removals.push_back(engine::Time::TimeSinceStart());
    }
    ASSERT_EQ(removals.size(), 3u);
    EXPECT_NEAR(removals[1] - removals[0], 0.3, 0.02);
    EXPECT_NEAR(removals[2] - removals[1], 0.3, 0.02);
    EXPECT_EQ(Contents(), "1");
    EXPECT_NEAR(b->GetTransform().Position().x, -6.0f, 1e-4f);
    // A single group of three is not a combo.
    EXPECT_EQ(combos, 0);
}

TEST_F(MatchTrayTest, GroupsFoundByOneCheckRaiseOneComboAfterTheLastRemoval) {
    // The removed field counts elements, not groups, and left uses the digit form of Contents.
    struct Case {
        std::string tapped;
        int removed;
        int combos;
        std::string left;
    };
    // In the first case the taps sort into 000111, two groups. Four of a kind give one group and a
    // leftover, while six of a kind count as two groups and so raise a combo.
    const std::vector<Case> cases{
        {"010101", 6, 1, ""},
        {"0000", 3, 0, "0"},
        {"000000", 6, 1, ""},
    };
    for (const Case& c : cases) {
        h.Logs().Clear();
        combos = 0;
        TapAll(Make(c.tapped));
        // Just past the flight, when removals cannot all be done: six of them 0.3 s apart span 1.5
        // s. A combo raised this early would be caught here.
        h.StepSeconds(kFlight + 0.05);
        EXPECT_EQ(combos, 0) << c.tapped;
        h.StepSeconds(3.0);
        EXPECT_EQ(Matched(), c.removed) << c.tapped;
        EXPECT_EQ(combos, c.combos) << c.tapped;
        EXPECT_EQ(Contents(), c.left) << c.tapped;
        // Removes the leftovers so the next case starts with an empty tray. Lines logged by these
        // calls don't count, since the loop clears the log at its top.
        for (const auto& entry : tray->CurrentMatchElementsInside)
            entry->Match();
        tray->CurrentMatchElementsInside.clear();
        h.Step();
    }
}

TEST_F(MatchTrayTest, AFullTrayRefusesTapsAndATakenElementCannotBeTappedAgain) {
    // Seven different kinds form no group, so nothing leaves and the tray stays full.
    auto seven = Make("0123456");
    TapAll(seven);
    h.StepSeconds(0.5);
    EXPECT_TRUE(tray->CheckIfFull());
    EXPECT_GE(fulls, 1);
    auto eighth = Make("0");
    Tap(eighth[0]);
    EXPECT_EQ(Contents(), "0123456");
    EXPECT_TRUE(eighth[0]->State());

    EXPECT_FALSE(seven[2]->State());
    // Calls Touched directly, going past the State check in Tap, so the second touch itself must
    // be ignored.
    seven[2]->Touched({0, 0});
    EXPECT_EQ(tray->CurrentMatchElementsInside.size(), 7u);
}

TEST_F(MatchTrayTest, SpaceDropsARandomKindAboveTheTray) {
    auto& spawner = engine::GameObject::Create("Spawner").AddComponent<EditorMatchElementsSpawner>();
    spawner.matchElementTemplate = "TestMatchElement";
    // With one possible kind the random choice has a single outcome.
    spawner.PossibleDatas = {kinds[4]};
    engine::testing::InputInjector input;
    input.Key(engine::KeyCode::Space);
    h.Step(input.FramesPending());
    auto elements = engine::World::Get().FindObjectsOfType<MatchElement>();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0]->CurrentMatchData, kinds[4]);
    EXPECT_EQ(elements[0]->GetTransform().Position(), glm::vec3(0, 5, 0));
}

} // namespace match_test
