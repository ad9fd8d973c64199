#pragma once
// Names the meta screens' templates are registered under, and the scene hop their buttons share.

#include <string_view>

namespace Zanto {

class MetaTemplates {
public:
    MetaTemplates() = delete;

    static constexpr const char* kPetModel = "PetModel";
    static constexpr const char* kConfetti = "Confetti";
    static constexpr const char* kPetMaterials = "Meta/Pets/PetMaterials";
    static constexpr const char* kPetAnimationStrings = "Meta/Pets/AnimationStrings";

    // Loads the scene of a SceneData asset through the scene service.
    static void LoadScene(std::string_view sceneDataPath);
};

} // namespace Zanto
