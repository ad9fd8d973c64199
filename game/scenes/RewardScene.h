#pragma once
// The dress-up screen: hold the button to spend pet coins on the current item of the current pet.

namespace Zanto {

class RewardScene {
public:
    RewardScene() = delete;

    static constexpr const char* kName = "Reward";

    static void Build();
};

} // namespace Zanto
