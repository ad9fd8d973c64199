#pragma once
// The window behind the game: SdlBackend (a real window) or HeadlessBackend (none; a virtual clock). Both
// take the frame the render system drew (a DrawList) and can write it to a PNG file.

#include "engine/render/DrawList.h"

#include <memory>
#include <string>

namespace engine {

struct BackendOptions {
    int width = 540;
    int height = 960;
    std::string title = "vantor";
    int targetFrameRate = 60;
};

class Backend {
public:
    // The backend for the command line's choice; none (and `error` set) when it cannot start.
    static std::unique_ptr<Backend> Create(bool headless, const BackendOptions& options, std::string& error);

    virtual ~Backend() = default;
    virtual bool IsHeadless() const = 0;
    // Platform events since the last call: input to Input's queue, window events to the World.
    virtual void PollEvents() = 0;
    // Shows a finished frame.
    virtual void Present(const DrawList& frame) = 0;
    // Writes `frame` (normally the last one presented) to a PNG file.
    virtual bool SaveScreenshot(const DrawList& frame, const std::string& path, std::string& error) = 0;
    // Ends the frame: waits out the frame cap and returns the frame delta in seconds.
    virtual double EndFrame() = 0;

    void SetTargetFrameRate(int fps) { m_targetFrameRate = fps > 0 ? fps : 60; }
    int TargetFrameRate() const { return m_targetFrameRate; }

protected:
    int m_targetFrameRate = 60;
};

// Writes a surface to PNG, making the folder first.
bool SavePng(SDL_Surface& surface, const std::string& path, std::string& error);

} // namespace engine
