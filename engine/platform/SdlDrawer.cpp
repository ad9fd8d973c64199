#include "engine/platform/SdlDrawer.h"

#include "engine/log/Log.h"

namespace engine {

SdlDrawer::~SdlDrawer() {
    for (auto& [id, e] : m_textures)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SdlDrawer::Upload(const std::shared_ptr<Texture>& texture) {
    Entry& e = m_textures[texture->Id()];
    if (e.texture && e.version == texture->Version()) return e.texture;
    // A texture's size never changes and its id is never reused, so a changed version only needs new pixels.
    if (!e.texture) {
        e.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      texture->Width(), texture->Height());
        if (!e.texture) {
            Log::Error(std::string("Could not create a texture: ") + SDL_GetError());
            m_textures.erase(texture->Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
    const SDL_Surface& s = texture->Surface();
    SDL_UpdateTexture(e.texture, nullptr, s.pixels, s.pitch);
    e.source = texture;
    e.version = texture->Version();
    return e.texture;
}

void SdlDrawer::Draw(const DrawList& frame) {
    const Color& bg = frame.Background();
    SDL_SetRenderDrawColor(m_renderer, bg.R8(), bg.G8(), bg.B8(), 255);
    SDL_RenderClear(m_renderer);
    const auto& vertices = frame.Vertices();
    const auto& indices = frame.Indices();
    for (const auto& batch : frame.Batches()) {
        if (batch.indexCount <= 0) continue;
        SDL_Texture* texture = batch.texture ? Upload(batch.texture) : nullptr;
        if (batch.texture && !texture) continue;
        SDL_SetRenderDrawBlendMode(m_renderer, batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(m_renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data() + batch.firstIndex, batch.indexCount);
    }
    // Textures whose pictures are gone are released now and then, not every frame.
    if (++m_framesSincePrune >= 120) {
        m_framesSincePrune = 0;
        for (auto it = m_textures.begin(); it != m_textures.end();) {
            if (it->second.source.expired()) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = m_textures.erase(it);
            } else {
                ++it;
            }
        }
    }
}

SDL_Surface* SdlDrawer::RenderToSurface(const DrawList& frame, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    {
        SdlDrawer drawer(renderer);
        drawer.Draw(frame);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return surface;
}

} // namespace engine
