#pragma once
// The shown pet's number, name and coins against its total. Live spends move it only while the current
// pet is on display: a finished or coming pet keeps its own figures.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/meta/pets/PelkoEvents.h"

#include <vector>

namespace Zanto::Pelko {

class DogProgressDisplay : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Label>> PlayerLevelTexts;
    std::vector<engine::Ref<engine::Label>> DogNameTexts;
    std::vector<engine::Ref<engine::Label>> CostTexts;
    std::vector<engine::Ref<engine::Image>> ProgressFillImages;
    engine::Ref<engine::GameObject> NormalRoot;
    engine::Ref<engine::GameObject> PreviewRoot;

    DogType ShownType = DogType::Current;

    void Start() override;
    void OnDestroy() override;

    void Setup(DogType type);
    void UpdateProgress(DogType type);
    void UpdateFillAmount(float levelProgress);

private:
    void Show(int spent, int total, float fill);
    int m_displayListener = 0;
    int m_progressListener = 0;
};

} // namespace Zanto::Pelko
