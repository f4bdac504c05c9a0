#include "game/views/ContrastTheme.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/views/CellView.h"

namespace numbers {

namespace {

bool SameRgb(engine::Color p, engine::Color q) {
    return p.r == q.r && p.g == q.g && p.b == q.b;
}

engine::Color WithAlpha(engine::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

}  // namespace

void ContrastTheme::Awake() {
    instance_ = this;
    on_ = PlayerSettings::HighContrast();
    settings_ = std::make_unique<PlayerSettings::Listener>([this] { Follow(); });
}

void ContrastTheme::Start() {
    if (on_) {
        Paint(true);
    }
}

void ContrastTheme::OnDestroy() {
    settings_.reset();
}

void ContrastTheme::Follow() {
    const bool on = PlayerSettings::HighContrast();
    if (on != on_) {
        on_ = on;
        Paint(on);
    }
}

void ContrastTheme::Paint(bool on) {
    engine::World& world = gameObject().world();
    for (CellView* tile : world.FindObjectsOfType<CellView>(true)) {
        tile->SetHighContrast(on);
    }
    if (!on) {
        for (const Swapped& s : swapped_) {
            engine::Graphic* graphic = s.graphic.Get();
            if (graphic == nullptr || !SameRgb(graphic->color, s.shown)) {
                continue;  // repainted since: its owner's colour stands
            }
            graphic->color =
                graphic->color == s.shown ? s.usual : WithAlpha(s.usual, graphic->color.a);
        }
        swapped_.clear();
        return;
    }
    for (engine::Graphic* graphic : world.FindObjectsOfType<engine::Graphic>(true)) {
        if (graphic->gameObject().GetComponentInParent<CellView>() != nullptr) {
            continue;  // a tile paints itself
        }
        // The shade and the ink share their red, green and blue: the exact colour decides
        // first, and a colour only faded from a usual one (a fade in progress) takes that
        // one's counterpart at its own share of see-through.
        const auto exact = std::find_if(swaps.begin(), swaps.end(), [graphic](const auto& swap) {
            return graphic->color == swap.first;
        });
        const auto faded = std::find_if(swaps.begin(), swaps.end(), [graphic](const auto& swap) {
            return SameRgb(graphic->color, swap.first) && swap.first.a == 1.0F;
        });
        if (exact != swaps.end()) {
            swapped_.push_back({graphic, graphic->color, exact->second});
        } else if (faded != swaps.end()) {
            swapped_.push_back(
                {graphic, graphic->color, WithAlpha(faded->second, graphic->color.a)});
        } else {
            continue;
        }
        graphic->color = swapped_.back().shown;
    }
}

}  // namespace numbers
