#pragma once
// A developer's helper for trying the tray: the space key drops a new element of a random kind at
// (0, 5, 0).

#include "game/framework/singletons/SceneSingleton.h"
#include "game/mechanics/match/MatchData.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto::Match {

class EditorMatchElementsSpawner : public SceneSingleton<EditorMatchElementsSpawner> {
public:
    std::string matchElementTemplate;
    std::vector<std::shared_ptr<const MatchData>> PossibleDatas;

    void Update() override;
    void SpawnRandomElement();
};

} // namespace Zanto::Match
