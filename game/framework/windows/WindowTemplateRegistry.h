#pragma once
// Window templates are ordinary object templates, registered by name, that also record the class of their
// window. WindowSettings lists template names and has to pick "the first template of a type" without
// building any of them, so the class is known from the registration alone.
//
//     WindowTemplateRegistry::Register<PauseWindow>("PauseWindow", [](engine::GameObject& root) {
//         root.AddComponent<PauseWindow>(); ...
//     });

#include "engine/core/Object.h"
#include "engine/core/Templates.h"

#include <string>
#include <string_view>
#include <typeindex>

namespace Zanto {

class Window;

// The class of a window template, and whether it is (or derives from) a given window class.
class WindowType {
public:
    template <class W> static WindowType Of() {
        static_assert(std::is_base_of_v<Window, W>, "window templates carry a Window");
        return WindowType(typeid(W), engine::TypeName<W>(), [] { throw static_cast<W*>(nullptr); });
    }

    const std::type_index& Concrete() const { return m_type; }
    // The class's full name, e.g. "Zanto::VantorPauseScreenWindow".
    const std::string& FullName() const { return m_name; }

    // Whether the template's window is a T. Derivation is not in the standard's run-time type information
    // for two classes alone, but a thrown W* is caught by a handler for any public base pointer T*, which
    // is exactly the test wanted, with no instance needed.
    template <class T> bool Is() const {
        try {
            m_throwNull();
        } catch (T*) {
            return true;
        } catch (...) {
        }
        return false;
    }

private:
    WindowType(const std::type_info& type, std::string name, void (*throwNull)())
        : m_type(type), m_name(std::move(name)), m_throwNull(throwNull) {}

    std::type_index m_type;
    std::string m_name;
    void (*m_throwNull)();
};

class WindowTemplateRegistry {
public:
    WindowTemplateRegistry() = delete;

    // Registers the object template and records its window class. The builder must add a W to the root.
    template <class W> static void Register(std::string name, engine::TemplateBuilder builder) {
        RecordType(name, WindowType::Of<W>());
        engine::Templates::Register(std::move(name), std::move(builder));
    }
    // The window class of a registered window template, or none.
    static const WindowType* Find(std::string_view name);
    // Forgets the window class (tests); the object template stays.
    static void Forget(std::string_view name);

private:
    static void RecordType(const std::string& name, WindowType type);
};

// For a registration at file scope.
template <class W> struct WindowTemplateRegistration {
    WindowTemplateRegistration(const char* name, engine::TemplateBuilder builder) {
        WindowTemplateRegistry::Register<W>(name, std::move(builder));
    }
};

} // namespace Zanto
