/*
 * Picks the headless or SDL implementation, handing it over only once it has started, and holds
 * the PNG writer that both use for screenshots.
 */
#include "engine/platform/Backend.h"

#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/SdlBackend.h"

#include <SDL_image.h>

#include <filesystem>

namespace engine {

std::unique_ptr<Backend> Backend::Create(bool headless, const BackendOptions& options, std::string& error) {
    if (headless) return std::make_unique<HeadlessBackend>(options);
    auto sdl = std::make_unique<SdlBackend>();
    if (!sdl->Open(options, error)) return nullptr;
    return sdl;
}

bool SavePng(SDL_Surface& surface, const std::string& path, std::string& error) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // Passing ec keeps create_directories from throwing; if the folder still does not exist, the
    // write below fails and fills error.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (IMG_SavePNG(&surface, path.c_str()) != 0) {
        error = std::string("could not write ") + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace engine
