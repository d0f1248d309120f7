#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/rendering/texture.h"

namespace engine {

// How a material's emission feeds global illumination.
enum class EmissionLighting { None, Realtime, Baked, EmissiveIsBlack };

// A material asset: a colour, named texture slots (each with offset and scale)
// and shader keywords. Materials are shared: every renderer holding one sees a
// change at once, as scrolling effects and brake lights rely on.
class Material {
  public:
    static constexpr const char* kMainTexture = "_MainTex";

    // The texture properties the material's shader declares; the main texture
    // slot is always among them.
    explicit Material(std::string name, std::vector<std::string> textureProperties = {});

    const std::string& name() const { return name_; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    bool hasProperty(std::string_view property) const;
    std::shared_ptr<const Texture> texture(std::string_view property) const;
    // Setting a slot the shader does not declare changes nothing; returns whether it was set.
    bool setTexture(std::string_view property, std::shared_ptr<const Texture> texture);
    Vector2 textureOffset(std::string_view property) const;
    bool setTextureOffset(std::string_view property, Vector2 offset);
    Vector2 textureScale(std::string_view property) const;
    bool setTextureScale(std::string_view property, Vector2 scale);

    // Calls visit(property, texture) for every slot, in property-name order.
    template <class Visit>
    void forEachTexture(Visit&& visit) const {
        for (const auto& [property, held] : slots_) visit(property, held.texture);
    }

    std::shared_ptr<const Texture> mainTexture() const { return texture(kMainTexture); }
    void setMainTexture(std::shared_ptr<const Texture> texture);
    Vector2 mainTextureOffset() const { return textureOffset(kMainTexture); }
    void setMainTextureOffset(Vector2 offset);

    void enableKeyword(std::string_view keyword);
    void disableKeyword(std::string_view keyword);
    bool isKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

    EmissionLighting emissionLighting() const { return emissionLighting_; }
    void setEmissionLighting(EmissionLighting lighting) { emissionLighting_ = lighting; }

  private:
    struct Slot {
        std::shared_ptr<const Texture> texture;
        Vector2 offset{};
        Vector2 scale{1.0f, 1.0f};
    };
    const Slot* slot(std::string_view property) const;
    Slot* slot(std::string_view property);

    std::string name_;
    Color color_ = Color::white();
    std::map<std::string, Slot, std::less<>> slots_;
    std::set<std::string, std::less<>> keywords_;
    EmissionLighting emissionLighting_ = EmissionLighting::None;
};

}  // namespace engine
