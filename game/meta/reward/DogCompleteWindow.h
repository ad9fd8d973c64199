#pragma once
// Celebrates a pet dressed in full.

#include "game/framework/windows/Window.h"

namespace Zanto::Pelko {

class DogCompleteWindow : public Window {
public:
    static constexpr const char* kTemplate = "DogCompleteWindow";

    void Start() override;
};

} // namespace Zanto::Pelko
