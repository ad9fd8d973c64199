/*
 * Draws white shapes from signed-distance functions into textures and serves sprites by name from
 * two maps: finished sprites, and functions that make them. A lookup tries the finished sprites,
 * then the makers, then the icon font, and stores what the last two produce, so later lookups
 * share the same object. A registered sprite therefore wins over a maker of the same name.
 */
#include "engine/render/Sprites.h"

#include "engine/log/Log.h"
#include "engine/text/Icons.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

using Shape = float (*)(float x, float y, float w, float h, float param); // signed distance, < 0 inside

// Measures from the centre of the nearest corner's arc after folding the point into one quadrant.
// In a 96x96 box with radius 32, the centre gives qx = qy = -16 and so -48, the distance to an
// edge; the corner pixel at (0.5, 0.5) gives 31.5 twice and so about 12.5 outside.
float RoundedBox(float x, float y, float w, float h, float radius) {
    const float qx = std::abs(x - w * 0.5f) - (w * 0.5f - radius);
    const float qy = std::abs(y - h * 0.5f) - (h * 0.5f - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// The added 1 draws the rim in by one pixel so its soft edge fits in the texture: 128x128 gives a
// radius of 63.
float Disc(float x, float y, float w, float h, float) {
    return std::hypot(x - w * 0.5f, y - h * 0.5f) - std::min(w, h) * 0.5f + 1.0f;
}

float Hexagon(float x, float y, float w, float h, float) {
    // Pointed up and down: flat sides left and right.
    const float r = std::min(w, h) * 0.5f - 1.0f;
    const float px = std::abs(x - w * 0.5f), py = std::abs(y - h * 0.5f);
    const float k = std::sqrt(3.0f) * 0.5f; // cos 30
    // The larger of the distances to the upright side and to the slanted one. At 128x128, r is 63:
    // the upright sides lie about 54.6 from the centre, and the tip (px 0, py 63) gives exactly 0.
    return std::max(px - r * k, px * 0.5f + py * k - r * k);
}

// Both sides must be sizes Texture::Create accepts, 1 to 8192.
std::shared_ptr<Sprite> Make(std::string name, int w, int h, Shape shape, float param, float border) {
    auto texture = Texture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sampled at the pixel's centre, hence the half.
            const float d = shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                  static_cast<float>(w), static_cast<float>(h), param);
            // A one-pixel ramp smooths the edge: d of -0.5 or less is opaque, 0.5 or more is
            // clear, and 0 gives alpha 128.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            texture->SetPixel(x, y, 255, 255, 255, static_cast<uint8_t>(coverage * 255.0f + 0.5f));
        }
    auto sprite = Sprite::FromTexture(texture, std::move(name));
    sprite->border = glm::vec4(border);
    return sprite;
}

// Built on the first call, so it can be used during static initialisation. std::less<> lets a
// string_view be looked up without making a string.
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    return sprites;
}

using Maker = std::function<std::shared_ptr<Sprite>()>;

// The built-in shapes are drawn the first time they are asked for, as the game's own pictures are.
std::map<std::string, Maker, std::less<>>& Makers() {
    static std::map<std::string, Maker, std::less<>> makers = [] {
        std::map<std::string, Maker, std::less<>> m;
        m["White"] = [] {
            auto white = Texture::Create(4, 4);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    white->SetPixel(x, y, 255, 255, 255, 255);
            return Sprite::FromTexture(white, "White");
        };
        // The border of 40 is wider than the radius of 32, so the whole curve stays in the
        // unstretched corners.
        m["RoundedRect"] = [] { return Make("RoundedRect", 96, 96, &RoundedBox, 32.0f, 40.0f); };
        m["Bar"] = [] { return Make("Bar", 64, 64, &RoundedBox, 32.0f, 32.0f); };
        m["Circle"] = [] { return Make("Circle", 128, 128, &Disc, 0.0f, 0.0f); };
        m["Hexagon"] = [] { return Make("Hexagon", 128, 128, &Hexagon, 0.0f, 0.0f); };
        return m;
    }();
    return makers;
}

} // namespace

std::shared_ptr<Sprite> Sprites::Get(std::string_view name) {
    auto& reg = Registry();
    if (auto it = reg.find(name); it != reg.end()) return it->second;
    if (auto it = Makers().find(name); it != Makers().end()) {
        auto made = it->second();
        // A maker that returns none stores nothing, so it runs again at the next request.
        if (made) {
            reg[std::string(name)] = made;
            return made;
        }
    }
    if (name.starts_with("icon/")) {
        if (auto icon = Icons::MakeSprite(name.substr(5))) {
            reg[std::string(name)] = icon;
            return icon;
        }
    }
    Log::Error("There is no sprite named '" + std::string(name) + "'.");
    return nullptr;
}

bool Sprites::Exists(std::string_view name) {
    // Draws nothing: a maker counts even before it has run.
    if (Registry().contains(name) || Makers().contains(name)) return true;
    return name.starts_with("icon/") && Icons::Codepoint(name.substr(5)) != 0;
}

void Sprites::Register(std::string name, std::shared_ptr<Sprite> sprite) {
    // A null sprite is ignored. An existing name is replaced, while holders of the old sprite keep
    // it alive.
    if (sprite) Registry()[std::move(name)] = std::move(sprite);
}

void Sprites::RegisterMaker(std::string name, std::function<std::shared_ptr<Sprite>()> make) {
    // Has no effect on a name whose sprite is already finished, because Get looks there first.
    if (make) Makers()[std::move(name)] = std::move(make);
}

std::shared_ptr<Sprite> Sprites::LoadPng(const std::string& path, std::string name) {
    auto texture = Texture::LoadPng(path);
    if (!texture) return nullptr;
    // The name is copied here because the next line moves it.
    auto sprite = Sprite::FromTexture(texture, name);
    Register(std::move(name), sprite);
    return sprite;
}

} // namespace engine
