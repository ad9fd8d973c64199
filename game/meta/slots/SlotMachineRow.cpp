/*
 * Builds one reel's strip and animates it. Slots are spawned first, then GetPositionValues lays
 * them out and computes the travel range, and only after that can WantedSlotData turn a symbol
 * into a target position. Spin runs full passes over the range, glides to the target and reports
 * the landing through the shared event.
 */
#include "game/meta/slots/SlotMachineRow.h"

#include "engine/core/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/helpers/Instantiator.h"
#include "game/framework/tween/Easing.h"
#include "game/meta/slots/SlotMachineEvents.h"

#include <cmath>

namespace Zanto::Pelko {

StripGeometry StripGeometry::For(int slots, float halfSlotSize, float spacing) {
    StripGeometry g;
    g.layoutSpacing = spacing;
    g.halfSlotSize = halfSlotSize;
    g.layoutHeight =
        static_cast<float>(slots) * 2 * halfSlotSize + static_cast<float>(std::max(0, slots - 1)) * spacing;
    // minY centres slot 1 and maxY the second slot from the end, so a neighbour shows on either
    // side. With 8 slots of height 100 and spacing 10, the height is 870 and the range -275 to
    // 275. That is 550, or five steps of 110, one for each of 5 symbols.
    g.minY = 3 * halfSlotSize - g.layoutHeight / 2 + spacing;
    g.maxY = g.layoutHeight / 2 - 3 * halfSlotSize - spacing;
    return g;
}

void SlotMachineRow::SpawnSlot(const SlotDataPtr& data) {
    engine::GameObject* go = engine::Instantiate(slotTemplate, rowTransform.Get());
    SlotMachineSlot* slot = go ? go->GetComponent<SlotMachineSlot>() : nullptr;
    if (!slot) return;
    slot->Setup(data, id);
    slots.emplace_back(slot);
}

void SlotMachineRow::GetPositionValues() {
    const int count = static_cast<int>(slots.size());
    geometry = StripGeometry::For(count, slotHeight / 2, spacing);
    // Top-down from the strip's centre, as a vertical layout without margins would place them.
    for (int i = 0; i < count; ++i) {
        SlotMachineSlot* slot = slots[static_cast<size_t>(i)].Get();
        if (!slot) continue;
        const float y = geometry.layoutHeight / 2 - geometry.halfSlotSize -
                        static_cast<float>(i) * (slotHeight + spacing);
        if (auto* rect = slot->GetGameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, y});
    }
}

void SlotMachineRow::SetStripY(float y) {
    engine::Transform* strip = rowTransform.Get();
    if (!strip) return;
    if (auto* rect = strip->GetGameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    else
        strip->SetLocalPosition({0.0f, y, 0.0f});
}

void SlotMachineRow::FixPosition() {
    SetStripY(geometry.minY);
}

void SlotMachineRow::WantedSlotData(const SlotDataPtr& data) {
    WantedData = data;
    // Slot 0 is left out because centring it would need a position below minY. Its symbol appears
    // again in the repeated slots, so it can still be found: with 5 symbols, at slot 5.
    for (size_t k = 1; k < slots.size(); ++k) {
        SlotMachineSlot* slot = slots[k].Get();
        if (slot && slot->currentData == data) {
            targetSlot = engine::Ref<SlotMachineSlot>(slot);
            targetY = geometry.TargetFor(static_cast<int>(k));
            return;
        }
    }
}

void SlotMachineRow::Spin() {
    StartRoutine(SpinRoutine());
}

engine::Routine SlotMachineRow::SpinRoutine() {
    for (int pass = 0; pass < numberOfSpins; ++pass) {
        SetStripY(geometry.minY);
        for (float t = 0.0f; t < spinDuration;) {
            co_await engine::WaitForNextFrame{};
            t += engine::Time::DeltaTime();
            // Capping the fraction at 1 stops a long frame from pushing the strip past maxY.
            SetStripY(geometry.minY + (geometry.maxY - geometry.minY) * std::min(1.0f, t / spinDuration));
        }
    }
    SetStripY(geometry.minY);
    // Glide time grows with distance. At height 870 and a 1 second pass the speed is 435, so slot
    // 3, which is 220 from minY, takes about 0.51 seconds.
    const float speed = geometry.layoutHeight / (2 * spinDuration);
    const float duration = speed > 0.0f ? std::abs(targetY - geometry.minY) / speed : 0.0f;
    const auto ease = Easing::GetEasing(Easing::Type::QuadraticOut);
    for (float t = 0.0f; t < duration;) {
        co_await engine::WaitForNextFrame{};
        t += engine::Time::DeltaTime();
        SetStripY(geometry.minY + (targetY - geometry.minY) * ease(std::min(1.0f, t / duration)));
    }
    // When the target is slot 1 the duration is 0 and the loop never runs, so this line sets the
    // final position in every case. It also precedes the effect, which reads the slot's position.
    SetStripY(targetY);
    if (WantedData && !WantedData->landingOnFeedback.empty()) {
        glm::vec3 at = targetSlot != nullptr ? targetSlot->GetTransform().Position() : glm::vec3(0.0f);
        at.z += 1.0f;
        Instantiator::Create(WantedData->landingOnFeedback, at, true, 2.0f);
    }
    // Sent last, since the final reel's landing can trigger the payout and a new spin.
    SlotMachineEvents::OnSpinFinished.Invoke(*this);
}

} // namespace Zanto::Pelko
