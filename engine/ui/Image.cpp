/*
 * Builds the triangles that show a sprite, or plain white, in the graphic's rectangle. Setters
 * store a value and mark the mesh dirty; the base class later calls PopulateMesh, which picks a
 * builder by type. Simple and Filled place vertices by fractions of the rectangle and take the
 * texel at the same fractions, so a partial fill uncovers the picture without squeezing it. Sliced
 * has its own grid, as its positions and texels divide at different fractions.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprites.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    m_sprite = std::move(sprite);
    SetVerticesDirty();
}
void Image::SetType(ImageType t) {
    m_type = t;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
    m_fillMethod = m;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    // The radial fill indexes a table of four with this. Horizontal and vertical fills test only
    // for 1, so 2 and 3 act like 0 there.
    m_fillOrigin = std::clamp(origin, 0, 3);
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool clockwise) {
    m_clockwise = clockwise;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    // NaN would pass through clamp unchanged and differ from itself in the next test; it becomes
    // 0, as do both infinities.
    amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    if (amount == m_fillAmount) return;
    m_fillAmount = amount;
    SetVerticesDirty();
}

const std::shared_ptr<Texture>& Image::MainTexture() const {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::shared_ptr<Texture> white = Sprites::White()->texture;
    return m_sprite ? m_sprite->texture : white;
}

void Image::PopulateMesh(std::vector<UiVertex>& out) {
    const UiRect r = GetRectTransform().Rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    switch (m_type) {
    case ImageType::Simple:
        Simple(out, r);
        break;
    case ImageType::Sliced:
        if (m_sprite && m_sprite->HasBorder())
            Sliced(out, r);
        else
            Simple(out, r);
        break;
    case ImageType::Filled:
        Filled(out, r);
        break;
    }
}

namespace {
// A vertex at (u, v) across the rectangle (0..1 from its bottom left), with the sprite's matching texel.
UiVertex At(const UiRect& r, const Sprite* s, float u, float v, const Color& c) {
    UiVertex out;
    out.position = {r.x + u * r.width, r.y + v * r.height, 0.0f};
    out.color = c;
    // Without a sprite v is turned over: the bottom edge samples 1 and the top edge 0.
    out.uv = s ? s->Uv(u, v) : glm::vec2(u, 1.0f - v);
    return out;
}
} // namespace

void Image::Simple(std::vector<UiVertex>& out, const UiRect& r) {
    const Sprite* s = m_sprite.get();
    const Color c = GetColor();
    AddQuad(out, At(r, s, 0, 0, c), At(r, s, 0, 1, c), At(r, s, 1, 1, c), At(r, s, 1, 0, c));
}

void Image::Sliced(std::vector<UiVertex>& out, const UiRect& r) {
    const Sprite& s = *m_sprite;
    const Color c = GetColor();
    // Borders in canvas units (a sprite of 100 pixels per unit keeps its pixel borders); shrunk together
    // when the rectangle is smaller than both borders.
    const float scale = 100.0f / std::max(s.pixelsPerUnit, 1e-3f);
    // The border's x, y, z, w are left, bottom, right, top. At 50 pixels per unit the scale is 2,
    // so a border of 20 pixels is 40 units wide.
    float bl = s.border.x * scale, bb = s.border.y * scale, br = s.border.z * scale, bt = s.border.w * scale;
    if (bl + br > r.width) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so 15 and 5, and the middle column
        // has no width left.
        const float k = r.width / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > r.height) {
        const float k = r.height / (bb + bt);
        bb *= k;
        bt *= k;
    }
    const float xs[4] = {r.x, r.x + bl, r.x + r.width - br, r.x + r.width};
    const float ys[4] = {r.y, r.y + bb, r.y + r.height - bt, r.y + r.height};
    // Texel cuts use the unshrunk borders, so corners in a small rectangle are squeezed and not
    // cropped.
    const float us[4] = {0.0f, s.border.x / s.Width(), 1.0f - s.border.z / s.Width(), 1.0f};
    const float vs[4] = {0.0f, s.border.y / s.Height(), 1.0f - s.border.w / s.Height(), 1.0f};
    auto vert = [&](int i, int j) {
        UiVertex v;
        v.position = {xs[i], ys[j], 0.0f};
        v.color = c;
        v.uv = s.Uv(us[i], vs[j]);
        return v;
    };
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Skips pieces without area, from a zero border or a middle that was shrunk away.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            AddQuad(out, vert(i, j), vert(i, j + 1), vert(i + 1, j + 1), vert(i + 1, j));
        }
}

void Image::Filled(std::vector<UiVertex>& out, const UiRect& r) {
    const Sprite* s = m_sprite.get();
    const Color c = GetColor();
    const float f = m_fillAmount;
    if (f <= 0.0f) return;
    if (m_fillMethod == FillMethod::Horizontal || m_fillMethod == FillMethod::Vertical) {
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        // A horizontal fill of 0.25 from the right runs from u0 = 0.75 to 1.
        const bool fromEnd = m_fillOrigin == 1;
        if (m_fillMethod == FillMethod::Horizontal) {
            if (fromEnd)
                u0 = 1.0f - f;
            else
                u1 = f;
        } else {
            if (fromEnd)
                v0 = 1.0f - f;
            else
                v1 = f;
        }
        AddQuad(out, At(r, s, u0, v0, c), At(r, s, u0, v1, c), At(r, s, u1, v1, c), At(r, s, u1, v0, c));
        return;
    }
    // Radial: a fan from the centre through the square's edge, from the origin's direction, sweeping
    // `f` of a full turn. Worked in the unit square so a quarter fill covers a quarter of the picture.
    const float pi = std::numbers::pi_v<float>;
    const float startAngle[4] = {-pi / 2, 0.0f, pi / 2, pi}; // bottom, right, top, left
    const float start = startAngle[m_fillOrigin];
    const float dir = m_clockwise ? -1.0f : 1.0f;
    const float sweep = f * 2.0f * pi;
    auto edge = [&](float a) {
        const float cx = std::cos(a), cy = std::sin(a);
        // Stretches the direction until its larger part is 0.5, which lands on the square's edge:
        // 45 degrees gives (1, 1). The larger part is at least about 0.7, so this can't divide by
        // zero.
        const float k = 0.5f / std::max(std::abs(cx), std::abs(cy));
        return glm::vec2(0.5f + cx * k, 0.5f + cy * k);
    };
    // Break the sweep at the square's corners so the fan follows the edges.
    std::vector<float> angles{0.0f};
    for (int corner = 0; corner < 4; ++corner) {
        // Corner directions relative to the start, in sweep order.
        const float abs = pi / 4 + static_cast<float>(corner) * pi / 2;
        float rel = dir > 0 ? abs - start : start - abs;
        // fmod keeps the sign, so a negative angle gets a full turn added. Clockwise from the top,
        // the top left corner comes out as -pi/4 and becomes 7pi/4, the last corner reached.
        rel = std::fmod(rel, 2.0f * pi);
        if (rel < 0) rel += 2.0f * pi;
        // Corners at either end of the sweep are left out, as they would add triangles without
        // area.
        if (rel > 1e-5f && rel < sweep - 1e-5f) angles.push_back(rel);
    }
    angles.push_back(sweep);
    // Corners were added in a fixed order, not in sweep order. A quarter from the top, clockwise,
    // sorts to 0, pi/4, pi/2: two triangles covering the top right quarter.
    std::sort(angles.begin(), angles.end());
    const UiVertex centre = At(r, s, 0.5f, 0.5f, c);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const glm::vec2 a = edge(start + dir * angles[i]), b = edge(start + dir * angles[i + 1]);
        out.push_back(centre);
        out.push_back(At(r, s, a.x, a.y, c));
        out.push_back(At(r, s, b.x, b.y, c));
    }
}

} // namespace engine
