// The developer cheat window: three tabs (level, speed, currencies) over a dark panel, and a close button.
// Its buttons call the window's own operations; the rows hold their own cheats.

#include "engine/core/GameObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/cheats/CheatsCurrencyController.h"
#include "game/framework/cheats/CheatsWindow.h"
#include "game/framework/cheats/MoveToLevelCheat.h"
#include "game/framework/ui/buttons/MultipleImageButton.h"
#include "game/framework/windows/WindowTemplateRegistry.h"
#include "game/scenes/templates/CentredRect.h"

#include <functional>
#include <memory>
#include <string>

namespace Zanto {
namespace {

using Cheats::CheatsWindow;

constexpr engine::Color kPanel{0.08f, 0.08f, 0.12f, 0.97f};
constexpr engine::Color kButton{0.26f, 0.42f, 0.75f, 1.0f};
constexpr engine::Color kIdleTab{0.22f, 0.22f, 0.28f, 1.0f};
constexpr engine::Color kField{0.95f, 0.95f, 0.95f, 1.0f};

// The label fills its parent, so the caller sets the text's area by sizing the parent object. The
// label is returned so that it can be kept or moved later.
engine::Label& AddText(engine::Transform& parent, const std::string& text, float size,
                       engine::Color color = engine::Color::White()) {
    auto& go = engine::GameObject::Create("Text", &parent);
    go.AddComponent<engine::RectTransform>().Stretch();
    auto& label = go.AddComponent<engine::Label>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// Builds the face first and the label as its child, so the text moves with the button. The image
// is given to the button as its target graphic. With the defaults a caller needs to give only a
// name, a text and a position.
engine::Button& AddButton(engine::Transform& parent, const std::string& name, const std::string& text,
                          glm::vec2 position, glm::vec2 size = {300, 110}, engine::Color color = kButton) {
    auto& go = engine::GameObject::Create(name, &parent);
    Place(go, position, size);
    auto& image = go.AddComponent<engine::Image>();
    image.SetColor(color);
    auto& button = go.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    AddText(go.GetTransform(), text, 40);
    return button;
}

// A button that calls one of the window's operations.
void Bind(engine::Button& button, engine::Ref<CheatsWindow> window, void (CheatsWindow::*operation)()) {
    // The listener keeps a Ref and asks it for the window at click time. When Get() gives null the
    // click does nothing, so a button can't call into a window that is no longer there.
    button.OnClick().AddListener([window, operation] {
        if (CheatsWindow* w = window.Get()) (w->*operation)();
    });
}

engine::InputField& AddField(engine::Transform& parent, glm::vec2 position, glm::vec2 size) {
    auto& go = engine::GameObject::Create("InputField", &parent);
    Place(go, position, size);
    go.AddComponent<engine::Image>().SetColor(kField);
    auto& field = go.AddComponent<engine::InputField>();
    // The field shows its text through a label of its own, which has to exist before it can be
    // handed over. It is black because the field's face is almost white.
    field.SetTextComponent(&AddText(go.GetTransform(), "", 40, engine::Color::Black()));
    return field;
}

// Makes both halves of a tab: a switch in the bar and a content object in the body. The content
// stretches over the whole body, so the contents of the three tabs share one area. The caller
// takes ownership of the returned tab and fills its TargetParent with controls.
std::unique_ptr<Cheats::CheatsTab> AddTab(engine::Transform& bar, engine::Transform& body,
                                          const std::string& name, float x) {
    auto& go = engine::GameObject::Create(name + "Tab", &bar);
    Place(go, {x, 0}, {300, 110});
    auto& multi = go.AddComponent<MultipleImageButton>();
    // Both faces have the same position and size, so they cover each other exactly. The state
    // stored beside each button tells them apart: blue for Active, grey for Inactive.
    for (ButtonState state : {ButtonState::Active, ButtonState::Inactive}) {
        engine::Button& face = AddButton(go.GetTransform(), ToString(state), name, {0, 0}, {300, 110},
                                         state == ButtonState::Active ? kButton : kIdleTab);
        ImageButtonData data;
        data.state = state;
        data.button = face;
        multi.ButtonsData.push_back(std::move(data));
    }
    auto& content = engine::GameObject::Create(name + "Content", &body);
    content.AddComponent<engine::RectTransform>().Stretch();
    auto tab = std::make_unique<Cheats::CheatsTab>();
    tab->button = multi;
    tab->TargetParent = content;
    return tab;
}

// Two columns centred at -170 and 170 with buttons 300 wide: they span -320 to -20 and 20 to 320,
// which leaves a gap of 40. The level row below is 640 wide, so its edges line up with theirs.
void BuildLevelTab(engine::Transform& content, engine::Ref<CheatsWindow> window) {
    Bind(AddButton(content, "CompleteLevel", "Win level", {-170, 420}), window, &CheatsWindow::CompleteLevel);
    Bind(AddButton(content, "FailLevel", "Lose level", {170, 420}), window, &CheatsWindow::FailLevel);
    Bind(AddButton(content, "RestartLevel", "Restart", {-170, 280}), window, &CheatsWindow::RestarLevel);
    Bind(AddButton(content, "ResetLevels", "Reset progress", {170, 280}), window, &CheatsWindow::ResetLevels);
    auto& row = engine::GameObject::Create("MoveToLevel", &content);
    Place(row, {0, 120}, {640, 110});
    auto& cheat = row.AddComponent<Cheats::MoveToLevelCheat>();
    // This row needs no Bind: the cheat component gets its field and its button and works with
    // them itself.
    cheat.inputField = AddField(row.GetTransform(), {-170, 0}, {300, 110});
    cheat.moveToButton = AddButton(row.GetTransform(), "MoveToButton", "Go to level", {170, 0});
}

void BuildSpeedTab(engine::Transform& content, engine::Ref<CheatsWindow> window) {
    // The label is stretched over the whole content with its text in the middle, so moving it up
    // by 440 puts the heading above the buttons, whose centres are at 300.
    AddText(content, "Game speed", 48).GetTransform().SetLocalPosition({0, 440, 0});
    Bind(AddButton(content, "DecreaseSpeed", "-", {-220, 300}, {180, 110}), window,
         &CheatsWindow::DecreaseGameSpeed);
    Bind(AddButton(content, "DefaultSpeed", "1x", {0, 300}, {180, 110}), window,
         &CheatsWindow::DefaultGameSpeed);
    Bind(AddButton(content, "IncreaseSpeed", "+", {220, 300}, {180, 110}), window,
         &CheatsWindow::IncreaseGameSpeed);
}

// One row per currency, with a controller that knows its currency, its starting amount and its own
// controls. The parts are placed from the row's centre: the name covers -450 to -210 and the field
// -190 to 110, with the two buttons to the right of them.
void AddCurrencyRow(engine::Transform& content, Economy::Currency currency, int amount, float y) {
    auto& row = engine::GameObject::Create("Currency" + Economy::CurrencyName(currency), &content);
    Place(row, {0, y}, {900, 110});
    auto& cheat = row.AddComponent<Cheats::CheatsCurrencyController>();
    cheat.targetCurrency = currency;
    cheat.defaultAmount = amount;
    auto& name = engine::GameObject::Create("Name", &row.GetTransform());
    Place(name, {-330, 0}, {240, 110});
    cheat.currencyNameText = AddText(name.GetTransform(), "", 40);
    engine::InputField& field = AddField(row.GetTransform(), {-40, 0}, {300, 110});
    cheat.amountInputField = field;
    // The end of an edit is wired here, through a Ref checked for null as in Bind. The minus and
    // plus buttons are just handed to the controller.
    engine::Ref<Cheats::CheatsCurrencyController> self(cheat);
    field.OnEndEdit().AddListener([self](const std::string& text) {
        if (auto* c = self.Get()) c->UpdateAmount(text);
    });
    cheat.minusButton = AddButton(row.GetTransform(), "Minus", "-", {210, 0}, {160, 110});
    cheat.plusButton = AddButton(row.GetTransform(), "Plus", "+", {380, 0}, {160, 110});
}

// Rows are 140 apart and 110 high, so 30 units stay free between them. A further row would go at y
// = 0.
void BuildCurrencyTab(engine::Transform& content) {
    AddCurrencyRow(content, Economy::Currency::Coins, 1000, 420);
    AddCurrencyRow(content, Economy::Currency::Lives, 5, 280);
    AddCurrencyRow(content, Economy::Currency::Spin, 10, 140);
}

const WindowTemplateRegistration<CheatsWindow> kCheatsWindow("CheatsWindow", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().Stretch();
    root.AddComponent<engine::CanvasGroup>();
    auto& backdrop = root.AddComponent<engine::Image>();
    backdrop.SetColor(kPanel);
    backdrop.SetRaycastTarget(true); // the level below takes no tap while the cheats are open
    auto& window = root.AddComponent<CheatsWindow>();
    // The click listeners run long after this builder has returned, so they copy this Ref instead
    // of capturing a local by reference.
    engine::Ref<CheatsWindow> ref(window);

    AddText(root.GetTransform(), "Cheats", 64).GetTransform().SetLocalPosition({0, 760, 0});
    auto& bar = engine::GameObject::Create("Tabs", &root.GetTransform());
    Place(bar, {0, 600}, {1000, 110});
    auto& body = engine::GameObject::Create("Body", &root.GetTransform());
    // The body spans -700 to 500 in height. The tab bar above starts at 545 and the close button
    // below ends at -745, so 45 units stay free on both sides.
    Place(body, {0, -100}, {1000, 1200});

    // The order of these three calls matters: the builders below find their content by index, 0
    // for level, 1 for speed and 2 for currency. The x steps of 330 leave 30 units between tabs
    // 300 wide.
    window.AllTabs.push_back(AddTab(bar.GetTransform(), body.GetTransform(), "Level", -330));
    window.AllTabs.push_back(AddTab(bar.GetTransform(), body.GetTransform(), "Speed", 0));
    window.AllTabs.push_back(AddTab(bar.GetTransform(), body.GetTransform(), "Currency", 330));
    BuildLevelTab(window.AllTabs[0]->TargetParent->GetTransform(), ref);
    BuildSpeedTab(window.AllTabs[1]->TargetParent->GetTransform(), ref);
    BuildCurrencyTab(window.AllTabs[2]->TargetParent->GetTransform());

    AddButton(root.GetTransform(), "Close", "Close", {0, -800}).OnClick().AddListener([ref] {
        if (CheatsWindow* w = ref.Get()) w->Close();
    });
});

} // namespace
} // namespace Zanto
