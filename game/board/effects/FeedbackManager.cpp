/*
 * Shows a short popup at a board position, optionally with a sound and a "+N" label, and hides it
 * after DisplayTime. The public feedback methods read their amount through Settings and pass it to
 * Show, which gets a reusable object from PopupObject, places it, keeps it on screen, restarts its
 * animation and starts the hide timer. A counter per kind ties each timer to the showing that
 * started it, so kinds can overlap without hiding one another.
 */
#include "game/board/effects/FeedbackManager.h"

#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/board/effects/LevelSceneTuning.h"
#include "game/board/effects/ParticleText.h"
#include "game/board/gameplay/BoardSounds.h"
#include "game/framework/awaits/AwaitExtensions.h"

#include <fmt/format.h>
#include <limits>

namespace Zanto::Vantor {

// Tries the level scene's asset, then the last scene asset read, then the one given to
// SetGameplaySetting. The member keeps the asset alive behind the raw pointer, but a later call
// may replace it, so use the pointer at once and don't store it.
const GameplaySettingSO* FeedbackManager::Settings() {
    // Read at each call: the numbers shown are the ones the board adds for the blast.
    if (auto scene = LevelSceneTuning::Current(); scene.settings) m_sceneSettings = std::move(scene.settings);
    return m_sceneSettings ? m_sceneSettings.get() : m_settings.get();
}

void FeedbackManager::BigStackFeedback(const glm::vec3& position) {
    engine::Log::Info("<color=yellow>[Feedback] -$- AMAZING -$- Feedback</color>");
    const GameplaySettingSO* s = Settings();
    // The amount is copied out before Show runs, because PopupObject calls Settings again. Without
    // a tuning asset the popup can still appear if its object already exists, only with no new
    // number.
    Show(Kind::BigStack, position, s ? std::optional<int>(s->megaStackEarning) : std::nullopt,
         "hugeFeedbackAudio");
}

void FeedbackManager::NormalBlastFeedback(const glm::vec3& position) {
    const GameplaySettingSO* s = Settings();
    Show(Kind::NormalBlast, position, s ? std::optional<int>(s->energyEarnOnBlast) : std::nullopt);
}

void FeedbackManager::CascadeFeedback(const glm::vec3& position) {
    engine::Log::Info("<color=yellow>[Feedback] -$- CASCADE -$- Feedback</color>");
    const GameplaySettingSO* s = Settings();
    Show(Kind::Cascade, position, s ? std::optional<int>(s->energyIncrementEachStreak) : std::nullopt);
}

void FeedbackManager::ComboStackBlast(const glm::vec3& position) {
    engine::Log::Info("<color=yellow>[Feedback] -$- COMBO -$- Feedback</color>");
    const GameplaySettingSO* s = Settings();
    Show(Kind::Combo, position, s ? std::optional<int>(s->energyIncrementEachStreak) : std::nullopt,
         "comboFeedbackAudio");
}

void FeedbackManager::BombSpawnFeedBack(const glm::vec3& position) {
    engine::Log::Info("<color=yellow>[Feedback] -$- BOMB -$- Feedback</color>");
    // With no amount, Show leaves the label's text as it is.
    Show(Kind::Bomb, position, std::nullopt);
}

// Returns the kept object for the kind, or makes it from the template and remembers it. Four kinds
// are remembered by their Animator; NormalBlast leaves `animator` null and is remembered by its
// GameObject, so that null also selects the branch below. A failure stores nothing, and the next
// showing tries again.
engine::GameObject* FeedbackManager::PopupObject(Kind kind) {
    engine::Ref<engine::Animator>* animator = nullptr;
    switch (kind) {
    case Kind::BigStack:
        animator = &bigStackFeedback;
        break;
    case Kind::Cascade:
        animator = &cascadeFeedback;
        break;
    case Kind::Combo:
        animator = &comboFeedback;
        break;
    case Kind::Bomb:
        animator = &bombFeedback;
        break;
    case Kind::NormalBlast:
    case Kind::Count:
        break;
    }
    if (animator && *animator) return &(*animator)->GetGameObject();
    if (!animator && normalBlastFeedback) return normalBlastFeedback.Get();

    const GameplaySettingSO* s = Settings();
    if (!s) {
        engine::Log::Error("[Feedback] No tuning asset to make the popup from.");
        return nullptr;
    }
    const std::string& templateName = kind == Kind::BigStack  ? s->feedbackBigStackTemplate
                                      : kind == Kind::Cascade ? s->feedbackCascadeTemplate
                                      : kind == Kind::Combo   ? s->feedbackComboTemplate
                                      : kind == Kind::Bomb    ? s->feedbackBombTemplate
                                                              : s->feedbackNormalBlastTemplate;
    if (templateName.empty()) {
        engine::Log::Error("[Feedback] The tuning asset names no template for this popup.");
        return nullptr;
    }
    engine::GameObject* popup = engine::Instantiate(templateName, &GetTransform());
    if (!popup) return nullptr; // the engine has logged the unknown template
    if (animator) {
        // The search includes inactive children. The object returned is the one holding the
        // Animator, which may be a child of the instantiated popup; Show then moves and switches
        // that object, on first use and on reuse alike.
        auto* found = popup->GetComponentInChildren<engine::Animator>(true);
        if (!found) found = &popup->AddComponent<engine::Animator>(); // a popup without a look of its own
        *animator = found;
        return &found->GetGameObject();
    }
    normalBlastFeedback = popup;
    return popup;
}

// Measures the popup's corners in screen pixels, widens that box for the animation, and works out
// a shift for each axis. On a 1920 wide screen, a popup from 1800 to 2000 widens to 1775 to 2025
// and moves by -105. Without a main camera or a RectTransform it stays where it is.
void FeedbackManager::KeepOnScreen(engine::GameObject& popup) {
    const engine::Camera* camera = engine::Camera::Main();
    auto* rect = popup.GetComponent<engine::RectTransform>();
    if (!camera || !rect) return;
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : rect->GetWorldCorners()) {
        const glm::vec2 p(camera->WorldToScreenPoint(corner));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Room for the pop itself: it grows by about a quarter and rises by about half its height.
    const glm::vec2 size = high - low;
    low -= size * 0.125f;
    high += size * glm::vec2(0.125f, 0.5f);
    const glm::vec2 screen(static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight()));
    glm::vec2 shift(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // A box larger than the screen cannot fit, so it is centred and overflows equally: -60 to
        // 1200 on 1080 pixels shifts by -30, leaving 90 over at each end.
        if (high[axis] - low[axis] > screen[axis])
            shift[axis] = screen[axis] * 0.5f - (low[axis] + high[axis]) * 0.5f;
        else if (low[axis] < 0.0f)
            shift[axis] = -low[axis];
        else if (high[axis] > screen[axis])
            shift[axis] = screen[axis] - high[axis];
    }
    if (shift == glm::vec2(0.0f)) return;
    // Slid across the screen, at the depth it stands at.
    const glm::vec3 at = camera->WorldToScreenPoint(popup.GetTransform().Position());
    // Only x and y are shifted; `at` keeps its own depth for the conversion back to world space.
    popup.GetTransform().SetPosition(camera->ScreenToWorldPoint(at + glm::vec3(shift, 0.0f)));
}

// `amount` and `sound` are optional. When no popup object can be made, nothing is played and no
// timer starts.
void FeedbackManager::Show(Kind kind, const glm::vec3& position, std::optional<int> amount,
                           std::string_view sound) {
    engine::GameObject* popup = PopupObject(kind);
    if (!popup) return;
    if (!sound.empty()) BoardSounds::PlayTableSound(sound);
    popup->GetTransform().SetPosition(position);
    // Face the player, whichever way the board's camera looks.
    if (const engine::Camera* camera = engine::Camera::Main())
        popup->GetTransform().SetRotation(camera->GetTransform().Rotation());
    popup->SetActive(true);
    // Must follow the position and rotation, since the corners are measured from the final pose.
    KeepOnScreen(*popup);
    // A popup shown again starts its pop from the beginning, as when it was first switched on.
    if (auto* animator = popup->GetComponentInChildren<engine::Animator>();
        animator && !animator->CurrentStateName().empty())
        animator->Play(animator->CurrentStateName(), 0.0f);
    if (amount) {
        if (auto* text = popup->GetComponentInChildren<ParticleText>(true))
            text->SetParticleText(fmt::format("+{}", *amount));
    }
    // Shown at 0 s with token 1 and again at 1 s with token 2, the popup ignores the timer at 1.6
    // s, because 1 no longer matches, and hides at 2.6 s.
    const std::uint64_t token = ++m_shown[static_cast<int>(kind)];
    engine::Ref<FeedbackManager> self(this);
    engine::Ref<engine::GameObject> shown(popup);
    AwaitExtensions::DelayCallback(DisplayTime, [self, shown, kind, token] {
        // The manager or the popup may be gone by the time the delay ends, so both references are
        // tested before use.
        if (!self || !shown || self->m_shown[static_cast<int>(kind)] != token) return;
        shown->SetActive(false);
    });
}

} // namespace Zanto::Vantor
