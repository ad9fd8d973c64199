/*
 * Owns SDL surfaces in one format, 32-bit ARGB. The factories create or convert a surface and pass
 * it to the private constructor, which takes it over and gives the texture the next id; the
 * destructor frees it. SetPixel depends on that single format.
 */
#include "engine/render/Texture.h"

#include "engine/log/Log.h"

#include <SDL_image.h>

#include <cstring>

namespace engine {
namespace {
int g_nextTextureId = 1;
constexpr int kMaxSide = 8192;
} // namespace

Texture::Texture(SDL_Surface* surface) : m_surface(surface), m_id(g_nextTextureId++) {}

Texture::~Texture() {
    SDL_FreeSurface(m_surface);
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr; // SDL hands out new surfaces cleared to zero: transparent
    // std::make_shared could not reach the private constructor.
    return std::shared_ptr<Texture>(new Texture(s));
}

std::shared_ptr<Texture> Texture::FromSurface(const SDL_Surface& surface) {
    SDL_Surface* s =
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return nullptr;
    return std::shared_ptr<Texture>(new Texture(s));
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Could not load the picture '" + path + "': " + IMG_GetError());
        return nullptr;
    }
    // The conversion makes a new surface, so the loaded one is freed whether or not it succeeded.
    auto texture = FromSurface(*loaded);
    SDL_FreeSurface(loaded);
    if (!texture) Log::Error("Could not convert the picture '" + path + "'.");
    return texture;
}

// Points outside are ignored. The version stays as it is, so call MarkChanged once the pixels are
// done.
void Texture::SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return;
    // The pitch is in bytes and may exceed width * 4.
    auto* row = static_cast<uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    // Opaque red becomes 0xFFFF0000.
    const uint32_t value = (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) |
                           (static_cast<uint32_t>(g) << 8) | b;
    std::memcpy(row + x * 4, &value, 4);
}

} // namespace engine
