#pragma once
// The background themes in the order they unlock, each with the colours it paints and the price and icon
// shown on the progress panel.
//
// Asset file (kind "BackgroundsList"):
//     { "type": "BackgroundsList", "backgrounds": [
//         { "background": { "backgroundName": "Meadow", "material": "#8FD694FF", "texture": "#DFF5E1FF",
//                           "icon": "leaf", "color": "#4CAF50FF", "price": 150 },
//           "numberOfLevels": 3 } ], "levelsToUnlockBackground": 3 }
//
// An empty list is refused (there must always be a current theme), and so is a threshold below 1.

#include "engine/render/Color.h"
#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto::Pelko {

enum class BackgroundType { Blue = 0, Red = 1, Green = 2, White = 3, Black = 4 };

struct Background {
    std::string backgroundName;
    // Colour of the background mesh, and of the background image (our themes are flat colours).
    engine::Color material = engine::Color::White();
    engine::Color texture = engine::Color::White();
    // Icon-font name shown on the progress panel.
    std::string icon;
    engine::Color color = engine::Color::White();
    int price = 0;
};

struct Backgrounds {
    std::shared_ptr<const Background> background;
    int numberOfLevels = 0;
    int levelToChange = 0;
};

struct CurrentBackgroundInfo {
    std::shared_ptr<const Background> background;
    int numberOfLevels = 0;
    int levelToChange = 0;
};

struct NextBackgroundInfo {
    std::shared_ptr<const Background> background;
    int levelToChange = 0;
};

class BackgroundsList : public engine::Asset {
public:
    std::vector<Backgrounds> backgrounds;
    // Progress steps that unlock the next theme, for the scenes' BackgroundManager (1 or more).
    int levelsToUnlockBackground = 3;

    void UpdateLevelsToChange(int currentLevel);
    CurrentBackgroundInfo GetCurrentBackground(int currentLevel) const;
    int NumberOfLevelsWithBackground() const;
    NextBackgroundInfo GetNextBackground(int currentLevel) const;

    static std::shared_ptr<BackgroundsList> Load(const engine::AssetReader& reader);

private:
    void ChainFrom(int start);
};

} // namespace Zanto::Pelko
