#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/data/PlayerSettings.h"

namespace engine {
class GameObject;
class ScreenAnchors;
}  // namespace engine

namespace scenes {

// Places the game screen's bars, the board's view and the banner's room for the screen's shape
// and the player's UI scale, and grows the dialogs' cards with that scale. On a phone's shape
// the bars keep the ends and the board's view takes the height between; a bar whose buttons
// no longer fit one row wraps them. On a screen wider than it is tall the board stays a
// portrait column in the middle with the whole height, and the top bar and the bottom bar
// become panels on its left and right with their contents stacked. The scene is never rebuilt:
// a resize or a new scale moves the same objects, so the game in progress stays as it is.
class ScreenLayout final : public engine::Component {
  public:
    // One thing of a bar that moves as a whole: a button, or the score with its level and
    // achievement bar. Its members are placed as they were laid out in the design's bar.
    using Item = std::vector<engine::GameObject*>;
    struct Bar {
        engine::GameObject* bar = nullptr;
        std::vector<Item> items;  // in the design's order across the bar
        // The order once they wrap or stack, the most important first (indices into items).
        std::vector<std::size_t> stackOrder;
    };
    // Call once the scene is built in its design place and size; the first Apply follows.
    void SetUp(engine::ScreenAnchors& anchors, const Bar& top, const Bar& bottom,
               engine::GameObject& board, engine::GameObject& bannerRoom);
    // A dialog's dimming panel and the card on it; the panel is scaled, so the card keeps its
    // place in the middle and the shade still covers the screen.
    void AddDialog(engine::GameObject& panel, engine::GameObject& card);

    // Lays everything out for the screen and the scale now.
    void Apply();

    void Awake() override;
    void Update() override;
    // After the anchors' own fitting in the frame, so both see the same screen.
    int ExecutionOrder() const override { return 1000; }

    static constexpr float kDesignWidth = 540.0F;
    static constexpr float kDesignHeight = 960.0F;
    static constexpr float kTopBarHeight = 104.0F;
    static constexpr float kBottomBarHeight = 110.0F;
    static constexpr float kBannerHeight = 60.0F;

    // True when a screen of this size gets the side panels.
    static bool IsWide(engine::Vec2 screen);

  private:
    struct Member {
        engine::Ref<engine::GameObject> object;
        engine::Rect design;  // in the bar's design frame, from its top-left corner
    };
    struct PlacedItem {
        std::vector<Member> members;
        engine::Rect bounds;  // of its members, in the same frame
    };
    struct PlacedBar {
        engine::Ref<engine::GameObject> bar;
        std::vector<PlacedItem> items;
        std::vector<std::size_t> stackOrder;
    };
    struct Dialog {
        engine::Ref<engine::GameObject> panel;
        engine::Rect card;  // the card's design rect about the panel's middle
    };

    static PlacedBar Record(const Bar& bar);
    static bool Shown(const PlacedItem& item);
    std::uint64_t Visibility() const;

    void ApplyColumn(engine::Vec2 screen, float scale);
    void ApplyWide(engine::Vec2 screen, float scale);
    // The bar's items across in rows at `scale`, within `area`'s width from its top; returns
    // the bar's height. `design`: the design's own places; `place` false only measures.
    static float LayOutRows(const PlacedBar& bar, engine::Rect area, float scale, bool design,
                            bool place);
    // Stacked in columns within `area`, at `scale` or smaller if they would not fit.
    static void LayOutColumns(const PlacedBar& bar, engine::Rect area, float scale,
                              bool centreDown);
    void ScaleDialogs(engine::Vec2 screen, float scale);

    static void PlaceBar(engine::GameObject& bar, engine::Rect area);
    static void PlaceItem(const PlacedItem& item, engine::Vec2 topLeft, float scale);

    engine::Ref<engine::ScreenAnchors> anchors_;
    PlacedBar top_;
    PlacedBar bottom_;
    engine::Ref<engine::GameObject> board_;
    engine::Ref<engine::GameObject> bannerRoom_;
    std::vector<Dialog> dialogs_;

    // What the last Apply laid out for.
    engine::Vec2 appliedScreen_{0.0F, 0.0F};
    std::uint64_t appliedVisibility_ = 0;
    bool dirty_ = true;
    std::unique_ptr<numbers::PlayerSettings::Listener> settings_;
};

}  // namespace scenes
