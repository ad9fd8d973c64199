/*
 * Hands out increasing instance ids and keeps the life record in step with the object: destruction
 * clears its pointer and flags, which a Ref then reads.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>
#include <cstdlib>

namespace engine {
namespace {
int g_nextInstanceId = 1;
}

Object::Object() : m_instanceId(g_nextInstanceId++), m_life(std::make_shared<ObjectLife>()) {
    m_life->object = this;
}

Object::~Object() {
    m_life->alive = false;
    m_life->destroying = true;
    m_life->object = nullptr;
}

std::string DemangledName(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : mangled;
    // The demangler allocates its result with malloc; on failure the pointer is null and free
    // ignores it.
    std::free(out);
    return name;
}

std::string TypeNameOf(const Object& object) { return DemangledName(typeid(object).name()); }

} // namespace engine
