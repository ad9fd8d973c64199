#pragma once
// A material: a main colour and named colour and number properties. Renderers share materials until one
// asks for its own copy (Renderer::GetMaterial), so colouring one tile does not colour every tile.

#include "engine/render/Color.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Material {
public:
    explicit Material(std::string name = "Default", const Color& color = Color::White())
        : m_name(std::move(name)), m_color(color) {}
    static std::shared_ptr<Material> Create(std::string name, const Color& color = Color::White()) {
        return std::make_shared<Material>(std::move(name), color);
    }
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // The main colour (also readable as the colour property "_Color").
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& c) { m_color = c; }

    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& c);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    bool HasProperty(std::string_view property) const;

private:
    std::string m_name;
    Color m_color;
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, float, std::less<>> m_floats;
};

} // namespace engine
