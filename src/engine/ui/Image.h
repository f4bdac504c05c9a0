#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite tinted by its colour, or, with no sprite, a filled rectangle (rounded when it has a
// corner radius): the tiles, panels and badges of the interface. Switched off, it is not drawn.
class Image : public Graphic {
  public:
    std::string sprite;          // a sprite name (a file under assets/sprites, no extension)
    std::string overrideSprite;  // shown instead of `sprite` while set
    float cornerRadius = 0.0F;   // for the filled rectangle, in the object's own units

    // The sprite that is drawn: the override when set, else the sprite; empty for a plain fill.
    const std::string& activeSprite() const {
        return overrideSprite.empty() ? sprite : overrideSprite;
    }

    void Draw(IRenderer& renderer, const Rect& rect) override;
};

}  // namespace engine
