#pragma once
// The window service: creates windows by type, keeps the list of open windows and tells listeners about
// new ones. It lives for the whole application.
//
// A created window has been shown exactly once before it is listed and before NewWindowOpened; callers use
// it directly and never show it again. The service keeps duplicates: callers that want one window of a
// type at a time test CheckIfAlreadyExists first.
//
// A window leaves the list when it starts closing, or when it is destroyed without closing (its scene was
// unloaded), so every look-up sees only live windows.

#include "engine/core/Object.h"
#include "game/framework/events/Event.h"
#include "game/framework/singletons/PersistentSingleton.h"
#include "game/framework/windows/UiWindowBuilder.h"
#include "game/framework/windows/Window.h"

#include <string>
#include <vector>

namespace Zanto {

class WindowCreator : public PersistentSingleton<WindowCreator> {
public:
    Event<Window&> NewWindowOpened;

    // The open windows, in the order they were listed.
    std::vector<Window*> CurrentWindows() const;
    bool IsAnyWindowsOpened() const;

    // The first template of type T, under the Local root.
    template <class T> T& CreateWindow() {
        return Listed(UiWindowBuilder::CreateWindow<T>(UiRootType::Local));
    }
    // The named template, under the Local root.
    template <class T> T& CreateWindow(const std::string& templateName) {
        return Listed(UiWindowBuilder::CreateWindow<T>(UiRootType::Local, templateName));
    }
    template <class T> T& CreateWindow(UiRootType rootType) {
        return Listed(UiWindowBuilder::CreateWindow<T>(rootType));
    }
    template <class T> T& CreateWindowWithOptions(UiRootType rootType) { return CreateWindow<T>(rootType); }

    // Lists the window until it starts closing (or is destroyed), then raises NewWindowOpened.
    void AddNewWindow(Window& window);
    // The same listing for a window that is part of a scene, without NewWindowOpened.
    void AddExistingWindow(Window& window);

    template <class T> T* GetWindow() const {
        for (Window* window : CurrentWindows())
            if (T* typed = dynamic_cast<T*>(window)) return typed;
        return nullptr;
    }
    template <class T> bool CheckIfAlreadyExists() const { return GetWindow<T>() != nullptr; }
    // Closes the first open window of type T; false when there is none.
    template <class T> bool TryClose() {
        T* window = GetWindow<T>();
        if (!window) return false;
        window->Close();
        return true;
    }
    // Closes every open window, in list order.
    void CloseAll();

    void OnDestroy() override;

private:
    struct Entry {
        engine::Ref<Window> window;
        int closingId = 0;
        int destroyedId = 0;
    };

    template <class T> T& Listed(T& window) {
        AddNewWindow(window);
        return window;
    }
    void List(Window& window);
    void Unlist(const Window& window);
    static bool Live(const engine::Ref<Window>& window);

    std::vector<Entry> currentWindows;
};

} // namespace Zanto
