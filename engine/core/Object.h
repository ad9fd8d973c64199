#pragma once
// Scene objects and weak references to them.
//
// Every scene object (a GameObject or a Component) carries a shared life record. A Ref<T> holds that record,
// so it can tell, without touching the object, whether the object is still there. Memory of a destroyed
// object is released only at the end of the frame, so a raw pointer taken inside a call stays valid for
// the rest of that frame.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Object;

struct ObjectLife {
    Object* object = nullptr;
    bool alive = true;      // false once the destruction has been carried out
    bool destroying = false; // a destroy has been asked for (end of frame) or carried out
};

// Thrown when a dead Ref is dereferenced. The engine catches it at lifecycle and task boundaries.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int GetInstanceID() const { return m_instanceId; }

    // True once a destroy was asked for (also before the end of the frame carries it out).
    bool IsDestroying() const { return m_life->destroying; }
    // True while the object has not been destroyed.
    bool IsAlive() const { return m_life->alive; }

    const std::shared_ptr<ObjectLife>& Life() const { return m_life; }

protected:
    std::string m_name;

private:
    friend class World;
    int m_instanceId;
    std::shared_ptr<ObjectLife> m_life;
};

// Demangled name of a type, e.g. "Zanto::CurrencyManager".
std::string DemangledName(const char* mangled);
template <class T>
std::string TypeName() {
    return DemangledName(typeid(T).name());
}
std::string TypeNameOf(const Object& object);

// A weak handle to a scene object. Compares equal to nullptr once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    Ref(T& object) { Reset(&object); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : m_life(other.LifeRecord()), m_ptr(other.Unchecked()) {}

    // The object, or nullptr once it is gone.
    T* Get() const { return (m_life && m_life->alive) ? m_ptr : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset(T* object = nullptr) {
        m_ptr = object;
        if (!object) {
            m_life.reset();
            return;
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            m_life = static_cast<const Object*>(object)->Life();
        } else {
            auto* base = dynamic_cast<const Object*>(object);
            m_life = base ? base->Life() : nullptr;
            if (!base) m_ptr = nullptr;
        }
    }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // For conversions between Ref types; not for game code.
    const std::shared_ptr<ObjectLife>& LifeRecord() const { return m_life; }
    T* Unchecked() const { return m_ptr; }

private:
    T& Checked() const {
        T* p = Get();
        if (!p) throw MissingReference("The object of type " + TypeName<T>() +
                                       " has been destroyed but you are still trying to access it.");
        return *p;
    }

    std::shared_ptr<ObjectLife> m_life;
    T* m_ptr = nullptr;
};

template <class T>
bool operator==(std::nullptr_t, const Ref<T>& r) {
    return r == nullptr;
}

} // namespace engine
