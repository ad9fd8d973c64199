/*
 * Stores and looks up named properties, with "_Color" routed to the main colour so that both ways
 * of reaching it see the same value.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
constexpr std::string_view kMainColor = "_Color";
}

Color Material::GetColor(std::string_view property) const {
    if (property == kMainColor) return m_color;
    auto it = m_colors.find(property);
    // An unset colour reads as transparent black, as an unset number reads as 0; HasProperty tells
    // these from stored values.
    return it == m_colors.end() ? Color::Clear() : it->second;
}

void Material::SetColor(std::string_view property, const Color& c) {
    if (property == kMainColor) {
        m_color = c;
        return;
    }
    m_colors[std::string(property)] = c;
}

float Material::GetFloat(std::string_view property) const {
    auto it = m_floats.find(property);
    return it == m_floats.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    m_floats[std::string(property)] = value;
}

bool Material::HasProperty(std::string_view property) const {
    return property == kMainColor || m_colors.contains(property) || m_floats.contains(property);
}

} // namespace engine
