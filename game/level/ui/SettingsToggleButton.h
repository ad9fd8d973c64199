#pragma once
// A toggle of one player setting. Its look always comes from the stored preference, read at every use,
// so two toggles of the same setting agree after either is flipped.

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/level/ui/ActionButton.h"

namespace Zanto::Vantor {

class SettingsToggleButton : public ActionButton {
public:
    engine::Ref<engine::Animator> animator;

    virtual bool Selected() const { return m_selected; }
    virtual void SetSelected(bool value) { m_selected = value; }
    // The animator's bool "Selected" follows Selected().
    virtual void UpdateState();

    void Start() override { UpdateState(); }
    void Execute() override;

protected:
    bool m_selected = false;
};

class MusicToggleButton : public SettingsToggleButton {
public:
    bool Selected() const override;
    void SetSelected(bool value) override;
};

class SFXToggleButton : public SettingsToggleButton {
public:
    bool Selected() const override;
    void SetSelected(bool value) override;
};

class HapticsToggleButton : public SettingsToggleButton {
public:
    bool Selected() const override;
    void SetSelected(bool value) override;
};

} // namespace Zanto::Vantor
