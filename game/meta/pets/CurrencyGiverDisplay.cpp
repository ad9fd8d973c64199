/*
 * Writes the award into a label once, in Start, so a later change of the award does not reach the
 * text. Without the award service it shows 0.
 */
#include "game/meta/pets/CurrencyGiverDisplay.h"

#include "engine/core/GameObject.h"
#include "game/meta/common/MetaFormat.h"
#include "game/meta/pets/CurrencyProgressionProvider.h"

namespace Zanto::Pelko {

void CurrencyGiverDisplay::OnValidate() {
    // Looks for a label on the same object only when none is assigned, so a label chosen by hand
    // is kept.
    if (textDisplay == nullptr)
        if (auto* label = GetGameObject().GetComponent<engine::Label>())
            textDisplay = engine::Ref<engine::Label>(label);
}

void CurrencyGiverDisplay::Start() {
    auto* award = CurrencyProgressionProvider::Instance.Get();
    if (engine::Label* label = textDisplay.Get())
        label->SetText(MetaFormat::Format(textWrapper, award ? award->GetCurrencyAmount() : 0));
}

} // namespace Zanto::Pelko
