// Who hears the pointer: every handler on the control's object, and only graphics that belong to a
// control (or say they stop the pointer) catch it.

#include "UiFixture.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace {

// Writes each pointer event it hears into a shared journal, with its name.
class Listener : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
public:
    std::vector<std::string>* journal = nullptr;
    std::string name;
    engine::Ref<engine::Component> disableOnDown; // a handler that switches off a later one

    void OnPointerDown(engine::PointerEventData&) override {
        journal->push_back(name + " down");
        if (engine::Component* c = disableOnDown.Get()) c->SetEnabled(false);
    }
    void OnPointerUp(engine::PointerEventData&) override { journal->push_back(name + " up"); }
    void OnPointerClick(engine::PointerEventData&) override { journal->push_back(name + " click"); }
};

struct PointerTargetsTest : UiFixture {
    engine::testing::InputInjector input;
    std::vector<std::string> journal;

    engine::Button& MakeButton(const char* name, glm::vec2 size, glm::vec2 position = {}) {
        auto& rt = Element(name, size, nullptr, position);
        auto& image = rt.GetGameObject().AddComponent<engine::Image>();
        auto& button = rt.GetGameObject().AddComponent<engine::Button>();
        button.SetTargetGraphic(&image);
        button.OnClick().AddListener([this, name] { journal.push_back(std::string(name) + " clicked"); });
        return button;
    }
    Listener& AddListener(engine::GameObject& go, const char* name) {
        auto& l = go.AddComponent<Listener>();
        l.journal = &journal;
        l.name = name;
        return l;
    }
    void Tap(glm::vec2 screen) {
        input.Tap(screen);
        h.Step(input.FramesPending());
    }
};

TEST_F(PointerTargetsTest, EveryEnabledHandlerOfTheObjectHearsThePointerInComponentOrder) {
    engine::Button& button = MakeButton("Hold", {400, 200});
    engine::GameObject& go = button.GetGameObject();
    Listener& first = AddListener(go, "first");
    Listener& second = AddListener(go, "second");
    Listener& third = AddListener(go, "third");
    third.SetEnabled(false);
    Tap({270, 480});
    EXPECT_EQ(journal, (std::vector<std::string>{"first down", "second down", "first up", "second up",
                                                 "Hold clicked", "first click", "second click"}));
    EXPECT_FALSE(button.IsPressed());

    // A handler that switches off a later one during the event: the later one is not called.
    journal.clear();
    third.SetEnabled(true);
    first.disableOnDown = engine::Ref<engine::Component>(&second);
    input.Press({270, 480});
    h.Step(input.FramesPending());
    EXPECT_EQ(journal, (std::vector<std::string>{"first down", "third down"}));
    EXPECT_TRUE(button.IsPressed()); // the button, first on the object, took the press too
    (void)first;
}

TEST_F(PointerTargetsTest, HandlersOfAParentHearOnlyWhenTheHitObjectHasNone) {
    auto& panel = Element("Card", {400, 400});
    panel.GetGameObject().AddComponent<engine::Image>();
    AddListener(panel.GetGameObject(), "card");
    auto& child = Element("Face", {200, 200}, &panel.GetTransform());
    child.GetGameObject().AddComponent<engine::Image>().SetRaycastTarget(true);
    Tap({270, 480});
    EXPECT_EQ(journal, (std::vector<std::string>{"card down", "card up", "card click"}));
}

// Decorations laid over a button, as the screens build them: siblings drawn later, or children.
TEST_F(PointerTargetsTest, LabelsIconsAndBadgesOverAButtonLeaveTheTapToIt) {
    engine::Button& buy = MakeButton("Buy", {400, 200});
    auto& price = Element("Price", {400, 80}, nullptr, {0, -60}); // a sibling over the lower band
    price.GetGameObject().AddComponent<engine::Label>().SetText("120");
    auto& badge = Element("Badge", {120, 120}, nullptr, {150, 0});
    badge.GetGameObject().AddComponent<engine::Image>();
    auto& caption = Element("Caption", {300, 100}, &buy.GetTransform());
    caption.GetGameObject().AddComponent<engine::Label>().SetText("Buy");

    // Screen points (540x960, scale 0.5): the price band, the badge, the caption.
    for (glm::vec2 at : {glm::vec2{270, 450}, glm::vec2{345, 480}, glm::vec2{270, 480}}) {
        journal.clear();
        Tap(at);
        EXPECT_EQ(journal, std::vector<std::string>{"Buy clicked"}) << at.x << "," << at.y;
    }
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI({270, 480 + 80})); // beside the button: nothing

    // A graphic that says it stops the pointer does (a window's backdrop).
    badge.GetGameObject().GetComponent<engine::Image>()->SetRaycastTarget(true);
    journal.clear();
    Tap({345, 480});
    EXPECT_TRUE(journal.empty());
    badge.GetGameObject().GetComponent<engine::Image>()->ResetRaycastTarget();
    journal.clear();
    Tap({345, 480});
    EXPECT_EQ(journal, std::vector<std::string>{"Buy clicked"});
}

TEST_F(PointerTargetsTest, AControlsTargetGraphicOnAChildCatchesThePointerForIt) {
    auto& root = Element("Toggle", {300, 150});
    auto& track = Element("Track", {300, 150}, &root.GetTransform());
    auto& image = track.GetGameObject().AddComponent<engine::Image>();
    auto& button = root.GetGameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    button.OnClick().AddListener([this] { journal.push_back("Toggle clicked"); });
    EXPECT_TRUE(image.RaycastTarget());
    Tap({270, 480});
    EXPECT_EQ(journal, std::vector<std::string>{"Toggle clicked"});

    // Once the control is off, its graphic is decoration again.
    button.SetEnabled(false);
    EXPECT_FALSE(image.RaycastTarget());
    image.SetRaycastTarget(false);
    button.SetEnabled(true);
    EXPECT_FALSE(image.RaycastTarget()); // told not to, whatever it draws
}

} // namespace
