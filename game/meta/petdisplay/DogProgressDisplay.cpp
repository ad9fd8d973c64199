/*
 * Fills the pet browser's labels and bars from two sources: the display controller says which pet
 * is shown, and the level provider holds the player's live spending. A display change reruns Setup
 * for the new type, while a progress event goes through UpdateFillAmount and refreshes only the
 * coins and bar. Both event subscriptions last from Start to OnDestroy.
 */
#include "game/meta/petdisplay/DogProgressDisplay.h"

#include "game/meta/common/MetaFormat.h"
#include "game/meta/petdisplay/PelkosDisplayController.h"
#include "game/meta/pets/PelkoPlayerLevelProvider.h"

#include <algorithm>
#include <string>

namespace Zanto::Pelko {

void DogProgressDisplay::Start() {
    m_displayListener = PelkoEvents::OnDogDisplayUpdate.Subscribe([this](DogType type) { Setup(type); });
    m_progressListener = PelkoEvents::OnLevelProgress.Subscribe([this](float p) { UpdateFillAmount(p); });
    // Draws the first state directly, since an event sent before the subscriptions above would
    // have been missed.
    Setup(DogType::Current);
}

void DogProgressDisplay::OnDestroy() {
    // An id of 0 means Start never subscribed. The listeners capture a raw this, so they must be
    // removed before the object goes away.
    if (m_displayListener != 0) PelkoEvents::OnDogDisplayUpdate.Unsubscribe(m_displayListener);
    if (m_progressListener != 0) PelkoEvents::OnLevelProgress.Unsubscribe(m_progressListener);
}

// The type is stored before the early return, so UpdateFillAmount filters by it even when there is
// no pet data to draw yet.
void DogProgressDisplay::Setup(DogType type) {
    ShownType = type;
    PelkosDisplayController* display = PelkosDisplayController::Instance.Get();
    if (!display || !display->CurrentDogData) return;
    // The index counts from 0 and the label from 1.
    for (auto& label : PlayerLevelTexts)
        if (label != nullptr) label->SetText(std::to_string(display->CurrentDogIndex + 1));
    for (auto& label : DogNameTexts)
        if (label != nullptr) label->SetText(display->CurrentDogData->DogName);
    UpdateProgress(type);
    if (engine::GameObject* normal = NormalRoot.Get()) normal->SetActive(type != DogType::Preview);
    if (engine::GameObject* preview = PreviewRoot.Get()) preview->SetActive(type == DogType::Preview);
}

// Only the bar is clamped: spending 120 of 100 reads "120/100" on a full bar.
void DogProgressDisplay::Show(int spent, int total, float fill) {
    for (auto& label : CostTexts)
        if (label != nullptr) label->SetText(MetaFormat::Format("{0}/{1}", spent, total));
    // A spend that overshoots the last item still shows a full bar, never more.
    for (auto& image : ProgressFillImages)
        if (image != nullptr) image->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void DogProgressDisplay::UpdateProgress(DogType type) {
    PelkosDisplayController* display = PelkosDisplayController::Instance.Get();
    if (!display || !display->CurrentDogData) return;
    const int total = display->CurrentDogData->CostToFinishLevel;
    switch (type) {
    case DogType::Preview:
        // The leading 0 is literal text and {0} is the total, so a total of 500 gives "0/500".
        for (auto& label : CostTexts)
            if (label != nullptr) label->SetText(MetaFormat::Format("0/{0}", total));
        for (auto& image : ProgressFillImages)
            if (image != nullptr) image->SetFillAmount(0.0f);
        break;
    case DogType::Completed:
        Show(total, total, 1.0f);
        break;
    // Takes its total from the player's own data, not from the display; without a provider the old
    // figures stay.
    case DogType::Current:
        if (auto* pets = PelkoPlayerLevelProvider::Instance.Get(); pets && pets->CurrentDataInfo)
            Show(pets->CurrentDataInfo->TotalAmountSpent(),
                 pets->CurrentDataInfo->CurrentData->CostToFinishLevel,
                 pets->CurrentDataInfo->CurrentProgressNormalized());
        break;
    }
}

// The bar uses the fill sent with the event, while the coin figures are read from the provider.
void DogProgressDisplay::UpdateFillAmount(float levelProgress) {
    if (ShownType != DogType::Current) return;
    auto* pets = PelkoPlayerLevelProvider::Instance.Get();
    if (!pets || !pets->CurrentDataInfo) return;
    Show(pets->CurrentDataInfo->TotalAmountSpent(), pets->CurrentDataInfo->CurrentData->CostToFinishLevel,
         levelProgress);
}

} // namespace Zanto::Pelko
