#pragma once
// A UI picture: a sprite (white when none) tinted by the colour, drawn simple (stretched), sliced (nine
// pieces by the sprite's borders) or filled: only `fillAmount` of it shown, horizontally, vertically or
// radially (like a clock hand sweeping from the origin).

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3
// left.

class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    ImageType Type() const { return m_type; }
    void SetType(ImageType t);
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod m);
    int FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return m_clockwise; }
    void SetFillClockwise(bool clockwise);
    float FillAmount() const { return m_fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    const std::shared_ptr<Texture>& MainTexture() const override;

protected:
    void PopulateMesh(std::vector<UiVertex>& out) override;

private:
    void Simple(std::vector<UiVertex>& out, const UiRect& r);
    void Sliced(std::vector<UiVertex>& out, const UiRect& r);
    void Filled(std::vector<UiVertex>& out, const UiRect& r);

    std::shared_ptr<Sprite> m_sprite;
    ImageType m_type = ImageType::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    bool m_clockwise = true;
    float m_fillAmount = 1.0f;
};

} // namespace engine
