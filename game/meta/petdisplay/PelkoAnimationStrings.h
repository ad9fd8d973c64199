#pragma once
// The animator parameter names the pet model sets.
//
// Asset file (kind "PelkoAnimationStrings"): { "type": "PelkoAnimationStrings", "LoveTriggerString": "Love" }

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>
#include <string>

namespace Zanto::Pelko {

class PelkoAnimationStrings : public engine::Asset {
public:
    // The trigger of the love animation; it must not be empty.
    std::string LoveTriggerString = "Love";

    static std::shared_ptr<PelkoAnimationStrings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Pelko
