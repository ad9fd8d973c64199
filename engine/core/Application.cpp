/*
 * Holds two process-wide flags: the debug flag starts from the compile-time setting and can be
 * switched, while a quit request is only recorded and stays set until it is cleared.
 */
#include "engine/core/Application.h"

namespace engine {
namespace {
#ifdef VANTOR_DEBUG_BUILD
constexpr bool kCompiledDebug = true;
#else
constexpr bool kCompiledDebug = false;
#endif
bool g_debug = kCompiledDebug;
bool g_quit = false;
} // namespace

bool Application::IsDebugBuild() { return g_debug; }
void Application::SetDebugBuild(bool debug) { g_debug = debug; }
bool Application::CompiledAsDebugBuild() { return kCompiledDebug; }
void Application::Quit() { g_quit = true; }
bool Application::QuitRequested() { return g_quit; }
void Application::ClearQuitRequest() { g_quit = false; }

} // namespace engine
