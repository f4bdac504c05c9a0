#include "scenes/ScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/ui/FlowLayout.h"
#include "engine/ui/ScreenAnchors.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// The design's gaps: the board's view starts this far under the top bar and ends this far
// over the bottom one.
constexpr float kGapUnderTop = 16.0F;
constexpr float kGapOverBottom = 10.0F;
// A side panel narrower than this leaves the screen to a phone's layout.
constexpr float kNarrowestPanel = 200.0F;
// A bar that wraps keeps this much room at its edges, and this much between its buttons,
// times the scale.
constexpr float kBarPadding = 12.0F;
constexpr float kBarGap = 10.0F;
// A side panel's margin and the room between what it stacks. Its buttons are a size larger
// than a phone's bar's: the panel has the room, and a mouse on a far-away screen needs it.
constexpr float kPanelMargin = 24.0F;
constexpr float kPanelGap = 16.0F;
constexpr float kPanelScale = 1.25F;
// However large the player asks for the bars, the board keeps a view of about four rows.
constexpr float kLeastBoardView = 240.0F;
// A scale that does not fit is tried again this much smaller, down to the last one.
constexpr float kScaleStep = 0.05F;
constexpr float kSmallestScale = 0.5F;
// A dialog's card keeps this far from the screen's edges as it grows.
constexpr float kDialogMargin = 12.0F;

Vec2 ScreenSize(const engine::World& world) {
    const engine::Screen* screen = world.services().screen;
    if (screen == nullptr) {
        return {ScreenLayout::kDesignWidth, ScreenLayout::kDesignHeight};
    }
    return {static_cast<float>(screen->width), static_cast<float>(screen->height)};
}

}  // namespace

bool ScreenLayout::IsWide(Vec2 screen) {
    return screen.x > screen.y && screen.x >= kDesignWidth + 2 * kNarrowestPanel;
}

ScreenLayout::PlacedBar ScreenLayout::Record(const Bar& bar) {
    PlacedBar placed;
    placed.bar = bar.bar;
    placed.stackOrder = bar.stackOrder;
    const Rect frame = bar.bar->transform().WorldRect();
    for (const Item& item : bar.items) {
        PlacedItem record;
        for (GameObject* member : item) {
            const Rect at = member->transform().WorldRect();
            const Rect design{at.x - frame.x, at.y - frame.y, at.width, at.height};
            if (record.members.empty()) {
                record.bounds = design;
            } else {
                const float right =
                    std::max(record.bounds.x + record.bounds.width, design.x + design.width);
                const float bottom =
                    std::max(record.bounds.y + record.bounds.height, design.y + design.height);
                record.bounds.x = std::min(record.bounds.x, design.x);
                record.bounds.y = std::min(record.bounds.y, design.y);
                record.bounds.width = right - record.bounds.x;
                record.bounds.height = bottom - record.bounds.y;
            }
            record.members.push_back({member, design});
        }
        placed.items.push_back(std::move(record));
    }
    return placed;
}

void ScreenLayout::SetUp(engine::ScreenAnchors& anchors, const Bar& top, const Bar& bottom,
                         GameObject& board, GameObject& bannerRoom) {
    anchors_ = &anchors;
    top_ = Record(top);
    bottom_ = Record(bottom);
    board_ = &board;
    bannerRoom_ = &bannerRoom;
    dirty_ = true;
}

void ScreenLayout::AddDialog(GameObject& panel, GameObject& card) {
    const engine::Transform& t = card.transform();
    dialogs_.push_back({&panel, {t.localPosition.x, t.localPosition.y, t.size.x, t.size.y}});
    dirty_ = true;
}

void ScreenLayout::Awake() {
    settings_ = std::make_unique<numbers::PlayerSettings::Listener>([this] { dirty_ = true; });
}

bool ScreenLayout::Shown(const PlacedItem& item) {
    const GameObject* first = item.members.empty() ? nullptr : item.members.front().object.Get();
    return first != nullptr && first->activeSelf();
}

std::uint64_t ScreenLayout::Visibility() const {
    // One bit an item: a bar holds a handful, and this runs every frame.
    std::uint64_t shown = 0;
    std::uint64_t bit = 1;
    for (const PlacedBar* bar : {&top_, &bottom_}) {
        for (const PlacedItem& item : bar->items) {
            if (Shown(item)) {
                shown |= bit;
            }
            bit <<= 1U;
        }
    }
    return shown;
}

void ScreenLayout::Update() {
    // A button shown or hidden by its own wiring makes room or takes it.
    if (dirty_ || ScreenSize(gameObject().world()) != appliedScreen_ ||
        Visibility() != appliedVisibility_) {
        Apply();
    }
}

void ScreenLayout::Apply() {
    dirty_ = false;
    const Vec2 screen = ScreenSize(gameObject().world());
    const int percent = numbers::PlayerSettings::UiScale();
    const float scale = static_cast<float>(percent) / 100.0F;
    appliedScreen_ = screen;
    appliedVisibility_ = Visibility();
    // The bars live on layers the anchors stretch: those take the screen's size first.
    if (engine::ScreenAnchors* anchors = anchors_.Get()) {
        anchors->Fit();
    }
    if (IsWide(screen)) {
        ApplyWide(screen, scale);
    } else {
        ApplyColumn(screen, scale);
    }
    // The board's view and the scroll content in it follow the height given to the board.
    if (engine::ScreenAnchors* anchors = anchors_.Get()) {
        anchors->Fit();
    }
    ScaleDialogs(screen, scale);
}

void ScreenLayout::PlaceBar(GameObject& bar, Rect area) {
    engine::Transform& t = bar.transform();
    t.size = {area.width, area.height};
    t.localScale = {1.0F, 1.0F};
    t.SetPosition({area.x + area.width * t.pivot.x, area.y + area.height * t.pivot.y});
}

void ScreenLayout::PlaceItem(const PlacedItem& item, Vec2 topLeft, float scale) {
    for (const Member& member : item.members) {
        GameObject* object = member.object.Get();
        if (object == nullptr) {
            continue;
        }
        engine::Transform& t = object->transform();
        const engine::Transform* parent = t.parent();
        const Vec2 above = parent != nullptr ? parent->lossyScale() : Vec2{1.0F, 1.0F};
        t.localScale = {above.x != 0.0F ? scale / above.x : scale,
                        above.y != 0.0F ? scale / above.y : scale};
        const Vec2 corner{topLeft.x + (member.design.x - item.bounds.x) * scale,
                          topLeft.y + (member.design.y - item.bounds.y) * scale};
        t.SetPosition({corner.x + member.design.width * scale * t.pivot.x,
                       corner.y + member.design.height * scale * t.pivot.y});
    }
}

float ScreenLayout::LayOutRows(const PlacedBar& bar, Rect area, float scale, bool design,
                               bool place) {
    if (design) {
        for (const PlacedItem& item : bar.items) {
            if (!place) {
                break;
            }
            PlaceItem(item, {area.x + item.bounds.x, area.y + item.bounds.y}, 1.0F);
        }
        return area.height;
    }
    const float inner = area.width - 2 * kBarPadding * scale;
    const float gap = kBarGap * scale;
    std::vector<std::size_t> order;
    std::vector<Vec2> sizes;
    float across = 0.0F;
    for (std::size_t i = 0; i < bar.items.size(); ++i) {
        if (Shown(bar.items[i])) {
            across += bar.items[i].bounds.width * scale + (order.empty() ? 0.0F : gap);
            order.push_back(i);
        }
    }
    // The design's order while one row holds them all; the stacking order once they wrap.
    if (across > inner && !bar.stackOrder.empty()) {
        std::vector<std::size_t> stacked;
        for (const std::size_t i : bar.stackOrder) {
            if (i < bar.items.size() && Shown(bar.items[i])) {
                stacked.push_back(i);
            }
        }
        order = stacked;
    }
    for (const std::size_t i : order) {
        sizes.push_back({bar.items[i].bounds.width * scale, bar.items[i].bounds.height * scale});
    }
    const engine::Flow flow = engine::FlowRows(sizes, inner, gap);
    const float padding = kBarPadding * scale;
    const float left = area.x + (area.width - flow.size.x) / 2;
    for (std::size_t k = 0; place && k < order.size(); ++k) {
        PlaceItem(bar.items[order[k]], {left + flow.at[k].x, area.y + padding + flow.at[k].y},
                  scale);
    }
    return flow.size.y + 2 * padding;
}

void ScreenLayout::LayOutColumns(const PlacedBar& bar, Rect area, float scale, bool centreDown) {
    const Rect inner{area.x + kPanelMargin, area.y + kPanelMargin, area.width - 2 * kPanelMargin,
                     area.height - 2 * kPanelMargin};
    std::vector<std::size_t> order;
    const std::vector<std::size_t>& wanted = bar.stackOrder;
    for (std::size_t k = 0; k < (wanted.empty() ? bar.items.size() : wanted.size()); ++k) {
        const std::size_t i = wanted.empty() ? k : wanted[k];
        if (i < bar.items.size() && Shown(bar.items[i])) {
            order.push_back(i);
        }
    }
    engine::Flow flow;
    float fitted = scale;
    for (;; fitted -= kScaleStep) {
        std::vector<Vec2> sizes;
        for (const std::size_t i : order) {
            sizes.push_back(
                {bar.items[i].bounds.width * fitted, bar.items[i].bounds.height * fitted});
        }
        flow = engine::FlowColumns(sizes, inner.height, kPanelGap * fitted);
        if ((flow.fits && flow.size.x <= inner.width) || fitted - kScaleStep < kSmallestScale) {
            break;
        }
    }
    const float left = inner.x + (inner.width - flow.size.x) / 2;
    const float top = centreDown ? inner.y + (inner.height - flow.size.y) / 2 : inner.y;
    for (std::size_t k = 0; k < order.size(); ++k) {
        PlaceItem(bar.items[order[k]], {left + flow.at[k].x, top + flow.at[k].y}, fitted);
    }
}

void ScreenLayout::ApplyColumn(Vec2 screen, float scale) {
    GameObject* top = top_.bar.Get();
    GameObject* bottom = bottom_.bar.Get();
    GameObject* board = board_.Get();
    if (top == nullptr || bottom == nullptr || board == nullptr) {
        return;
    }
    const float left = (screen.x - kDesignWidth) / 2;
    const bool design = scale == 1.0F;
    float fitted = scale;
    // Measured at the scale asked for, then smaller until the board keeps its view.
    while (!design && fitted - kScaleStep >= 1.0F) {
        const float view = screen.y - kBannerHeight - kGapOverBottom - kGapUnderTop -
                           LayOutRows(top_, {left, 0, kDesignWidth, 0}, fitted, false, false) -
                           LayOutRows(bottom_, {left, 0, kDesignWidth, 0}, fitted, false, false);
        if (view >= kLeastBoardView) {
            break;
        }
        fitted -= kScaleStep;
    }
    const float topHeight =
        design ? kTopBarHeight : LayOutRows(top_, {left, 0, kDesignWidth, 0}, fitted, false, false);
    const float bottomHeight =
        design ? kBottomBarHeight
               : LayOutRows(bottom_, {left, 0, kDesignWidth, 0}, fitted, false, false);
    const float bottomTop = screen.y - kBannerHeight - bottomHeight;
    PlaceBar(*top, {left, 0, kDesignWidth, topHeight});
    PlaceBar(*bottom, {left, bottomTop, kDesignWidth, bottomHeight});
    LayOutRows(top_, {left, 0, kDesignWidth, topHeight}, fitted, design, true);
    LayOutRows(bottom_, {left, bottomTop, kDesignWidth, bottomHeight}, fitted, design, true);
    const float boardWidth = board->transform().size.x;
    const float boardTop = topHeight + kGapUnderTop;
    PlaceBar(*board, {(screen.x - boardWidth) / 2, boardTop, boardWidth,
                      bottomTop - kGapOverBottom - boardTop});
    if (GameObject* banner = bannerRoom_.Get()) {
        PlaceBar(*banner, {left, screen.y - kBannerHeight, kDesignWidth, kBannerHeight});
    }
}

void ScreenLayout::ApplyWide(Vec2 screen, float scale) {
    GameObject* top = top_.bar.Get();
    GameObject* bottom = bottom_.bar.Get();
    GameObject* board = board_.Get();
    if (top == nullptr || bottom == nullptr || board == nullptr) {
        return;
    }
    const float column = (screen.x - kDesignWidth) / 2;
    const Rect leftPanel{0, 0, column, screen.y};
    const Rect rightPanel{column + kDesignWidth, 0, screen.x - column - kDesignWidth, screen.y};
    PlaceBar(*top, leftPanel);
    PlaceBar(*bottom, rightPanel);
    // A banner may span the whole bottom edge: the panels stack their buttons above it.
    const float above = screen.y - kBannerHeight;
    LayOutColumns(top_, {leftPanel.x, 0, leftPanel.width, above}, scale * kPanelScale, false);
    LayOutColumns(bottom_, {rightPanel.x, 0, rightPanel.width, above}, scale * kPanelScale, true);
    const float boardWidth = board->transform().size.x;
    PlaceBar(*board, {(screen.x - boardWidth) / 2, kGapUnderTop, boardWidth,
                      screen.y - kBannerHeight - kGapOverBottom - kGapUnderTop});
    if (GameObject* banner = bannerRoom_.Get()) {
        PlaceBar(*banner, {column, screen.y - kBannerHeight, kDesignWidth, kBannerHeight});
    }
}

void ScreenLayout::ScaleDialogs(Vec2 screen, float scale) {
    for (const Dialog& dialog : dialogs_) {
        GameObject* panel = dialog.panel.Get();
        if (panel == nullptr) {
            continue;
        }
        // The card grows about the panel's middle, which is the screen's: its far edge must
        // stay on the screen.
        const float reachX = std::abs(dialog.card.x) + dialog.card.width / 2;
        const float reachY = std::abs(dialog.card.y) + dialog.card.height / 2;
        float fitted = scale;
        if (reachX > 0.0F) {
            fitted = std::min(fitted, (screen.x / 2 - kDialogMargin) / reachX);
        }
        if (reachY > 0.0F) {
            fitted = std::min(fitted, (screen.y / 2 - kDialogMargin) / reachY);
        }
        fitted = std::max(1.0F, fitted);
        panel->transform().localScale = {fitted, fitted};
    }
}

}  // namespace scenes
