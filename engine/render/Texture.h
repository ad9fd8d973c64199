#pragma once
// A picture kept in main memory (a 32-bit ARGB SDL surface: the format SDL's software blitters are
// quickest with). Backends upload it to their renderer on first use
// and again whenever its version changes, so the same texture serves a window and a headless screenshot.

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

class Texture {
public:
    // A transparent texture of the given size; none when the size is not positive or too large.
    static std::shared_ptr<Texture> Create(int width, int height);
    // Takes a copy of `surface` in the texture format.
    static std::shared_ptr<Texture> FromSurface(const SDL_Surface& surface);
    // A PNG file through SDL2_image; none (and an error line naming the file) when it cannot be read.
    static std::shared_ptr<Texture> LoadPng(const std::string& path);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_surface->w; }
    int Height() const { return m_surface->h; }
    int Id() const { return m_id; }
    // Changes each time the pixels were changed through MarkChanged.
    int Version() const { return m_version; }
    SDL_Surface& Surface() const { return *m_surface; }
    void SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void MarkChanged() { ++m_version; }

private:
    explicit Texture(SDL_Surface* surface);
    SDL_Surface* m_surface;
    int m_id;
    int m_version = 1;
};

} // namespace engine
