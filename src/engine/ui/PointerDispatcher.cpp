/*
 * Keeps one Pointer record per finger id and drives it through Began, Moved and Lifted according
 * to the touch phase, sending events to handlers on the way. Handlers may change or destroy
 * objects, so targets are kept as Refs and looked up again after events where it matters. Each
 * frame the touches come first, then pointers that vanished, then the resting mouse, then the
 * wheel. Finger 0 is the mouse, and it shares its hovered objects with hover_ when its button goes
 * down.
 */
#include "engine/ui/PointerDispatcher.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/EventTargets.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiQueries.h"

namespace engine {

namespace {

// Used for hover and wheel events, which belong to no touch; it keeps them apart from the pressed
// mouse, pointer 0.
constexpr int kHoverPointerId = -1;

}  // namespace

// Handlers see only the data, so this must run after a change to the pointer's state and before
// the event that should show it.
void PointerDispatcher::Sync(Pointer& pointer) {
    PointerEventData& d = pointer.data;
    d.pointerPress = pointer.press;
    d.rawPointerPress = pointer.rawPress;
    d.pointerDrag = pointer.drag;
    d.dragging = pointer.dragging;
    d.eligibleForClick = pointer.eligibleForClick;
}

void PointerDispatcher::Dispatch(World& world, const Input& input) {
    bool mouseReported = false;
    for (const Touch& touch : input.touches()) {
        mouseReported = mouseReported || touch.fingerId == 0;
        auto it = pointers_.find(touch.fingerId);
        switch (touch.phase) {
            case TouchPhase::Began:
                if (it != pointers_.end()) {
                    // Passed as cancelled, so the old press gets its up but no click before Began
                    // starts the record afresh.
                    Lifted(world, it->second, touch, true);  // a lift we never heard of
                }
                Began(world, pointers_[touch.fingerId], touch);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (it == pointers_.end()) {
                    // A touch first seen in mid-movement is handled as a press at its current
                    // position.
                    Began(world, pointers_[touch.fingerId], touch);
                } else {
                    Moved(world, it->second, touch);
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (it != pointers_.end()) {
                    Lifted(world, it->second, touch, touch.phase == TouchPhase::Canceled);
                    pointers_.erase(it);
                }
                break;
        }
    }
    // A pointer the input stopped reporting without a lift lets go without a click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const int id = it->first;
        const bool reported = std::any_of(input.touches().begin(), input.touches().end(),
                                          [id](const Touch& t) { return t.fingerId == id; });
        if (reported) {
            ++it;
            continue;
        }
        Touch gone;
        gone.fingerId = id;
        gone.position = it->second.data.position;
        gone.phase = TouchPhase::Canceled;
        Lifted(world, it->second, gone, true);
        it = pointers_.erase(it);
    }
    Hover(world, input, mouseReported);
    Scroll(world, input);
}

void PointerDispatcher::Began(World& world, Pointer& pointer, const Touch& touch) {
    pointer = Pointer{};
    if (touch.fingerId == 0) {
        // The mouse was hovering before its button went down: what it hovers stays entered.
        pointer.hovered = std::move(hover_.hovered);
        // Emptied so that hover_ will not send exits for objects pointer 0 now owns. After the
        // lift has exited them, a resting mouse enters them anew.
        hover_ = Pointer{};
    }
    PointerEventData& d = pointer.data;
    d.pointerId = touch.fingerId;
    d.position = touch.position;
    d.pressPosition = touch.position;
    // Held as a Ref: the enter handlers run before the down, and anything may happen in them.
    const Ref<GameObject> target(RaycastUi(world, touch.position));
    d.hitObject = target;
    SetHovered(pointer, target.Get());

    GameObject* downHandler = FindEventHandler<IPointerDownHandler>(target.Get());
    // An object that handles clicks but not downs still becomes the press target, so it can be
    // clicked on release.
    GameObject* press =
        downHandler != nullptr ? downHandler : FindEventHandler<IPointerClickHandler>(target.Get());
    pointer.press = press;
    pointer.rawPress = target;
    pointer.eligibleForClick = true;
    Sync(pointer);
    ExecuteEvent(downHandler, d, &IPointerDownHandler::OnPointerDown);

    // Looked up after the down: a down (or enter) handler may switch a scroll view off.
    GameObject* drag = FindEventHandler<IDragHandler>(target.Get());
    pointer.drag = drag;
    Sync(pointer);
    ExecuteEvent(drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void PointerDispatcher::Moved(World& world, Pointer& pointer, const Touch& touch) {
    PointerEventData& d = pointer.data;
    d.position = touch.position;
    d.delta = touch.deltaPosition;
    GameObject* target = RaycastUi(world, touch.position);
    d.hitObject = target;
    SetHovered(pointer, target);
    ProcessDrag(pointer);
}

void PointerDispatcher::ProcessDrag(Pointer& pointer) {
    GameObject* drag = pointer.drag.Get();
    PointerEventData& d = pointer.data;
    // A finger that did not move this frame sends no drag events, even in the middle of a drag.
    if (drag == nullptr || d.delta == Vec2{}) {
        return;
    }
    // Measured in a straight line from the press, not summed over frames: with a threshold of 10,
    // an offset of (6, 8) starts the drag and (6, 7) does not. The frame that starts it also sends
    // the first OnDrag below.
    if (!pointer.dragging && (d.position - d.pressPosition).Length() >= dragThreshold) {
        pointer.dragging = true;
        Sync(pointer);
        ExecuteEvent(drag, d, &IBeginDragHandler::OnBeginDrag);
    }
    if (!pointer.dragging) {
        return;
    }
    // The drag has the pointer now: a button it started on lets go and will not click.
    if (pointer.press.Get() != drag) {
        GameObject* press = pointer.press.Get();
        // Cleared before the up event, so the handler sees no press left, and later frames of the
        // drag do not send the up again.
        pointer.press.Reset();
        pointer.rawPress.Reset();
        pointer.eligibleForClick = false;
        if (press != nullptr) {
            Sync(pointer);
            ExecuteEvent(press, d, &IPointerUpHandler::OnPointerUp);
        }
    }
    // Read again through the Ref, because the begin-drag or up handler may have destroyed the
    // object.
    if ((drag = pointer.drag.Get()) != nullptr) {
        Sync(pointer);
        ExecuteEvent(drag, d, &IDragHandler::OnDrag);
    }
}

void PointerDispatcher::Lifted(World& world, Pointer& pointer, const Touch& touch, bool cancelled) {
    PointerEventData& d = pointer.data;
    d.position = touch.position;
    d.delta = touch.deltaPosition;
    // A cancelled touch has no target, so its closing events carry an empty hitObject.
    const Ref<GameObject> target(cancelled ? nullptr : RaycastUi(world, touch.position));
    d.hitObject = target;

    GameObject* press = pointer.press.Get();
    Sync(pointer);
    ExecuteEvent(press, d, &IPointerUpHandler::OnPointerUp);
    // The press is read again after the up event, whose handler may have destroyed it. Comparing
    // handlers rather than hit objects lets a press on a button's label and a release on its icon
    // still click the button.
    if (!cancelled && press != nullptr && pointer.eligibleForClick &&
        pointer.press.Get() == press &&
        FindEventHandler<IPointerClickHandler>(target.Get()) == press) {
        ExecuteEvent(press, d, &IPointerClickHandler::OnPointerClick);
    }
    GameObject* drag = pointer.drag.Get();
    // Remembered because the state is cleared before end-drag is sent: that handler already sees
    // dragging as false and no press or drag object.
    const bool wasDragging = pointer.dragging;
    pointer.press.Reset();
    pointer.rawPress.Reset();
    pointer.drag.Reset();
    pointer.dragging = false;
    pointer.eligibleForClick = false;
    if (wasDragging && drag != nullptr) {
        Sync(pointer);
        ExecuteEvent(drag, d, &IEndDragHandler::OnEndDrag);
    }
    Sync(pointer);
    SetHovered(pointer, nullptr);
}

// Compares the old and new chains from target to root, so shared ancestors get no event: moving
// from one tile to another in the same panel exits the first and enters the second, while the
// panel stays entered. A null target exits everything.
void PointerDispatcher::SetHovered(Pointer& pointer, GameObject* target) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* o = target; o != nullptr; o = o->parent()) {
        chain.emplace_back(o);
    }
    std::vector<Ref<GameObject>> before = std::move(pointer.hovered);
    // Stored before any handler runs, with both lists holding Refs, so objects destroyed by a
    // handler are skipped in the loops below.
    pointer.hovered = chain;
    const auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    for (const Ref<GameObject>& old : before) {
        if (GameObject* o = old.Get(); o != nullptr && !contains(chain, old)) {
            ExecuteEvent(o, pointer.data, &IPointerExitHandler::OnPointerExit);
        }
    }
    // Set between the two loops: exit handlers still see the previous target, enter handlers the
    // new one.
    pointer.data.pointerEnter = target;
    for (const Ref<GameObject>& now : chain) {
        if (GameObject* o = now.Get(); o != nullptr && !contains(before, now)) {
            ExecuteEvent(o, pointer.data, &IPointerEnterHandler::OnPointerEnter);
        }
    }
}

void PointerDispatcher::Hover(World& world, const Input& input, bool mouseReported) {
    if (mouseReported) {
        return;  // the mouse button is held (or just let go): pointer 0 covers it this frame
    }
    if (!input.hasHover()) {
        // Exits are sent once; the hovered list is empty afterwards.
        if (!hover_.hovered.empty()) {
            SetHovered(hover_, nullptr);
        }
        return;
    }
    PointerEventData& d = hover_.data;
    const Vec2 position = input.hoverPosition();
    d.pointerId = kHoverPointerId;
    // With nothing hovered before, the stored position may be stale or unset, so the delta is zero
    // rather than a false jump.
    d.delta = hover_.hovered.empty() ? Vec2{} : position - d.position;
    d.position = position;
    GameObject* target = RaycastUi(world, position);
    d.hitObject = target;
    SetHovered(hover_, target);
}

void PointerDispatcher::Scroll(World& world, const Input& input) {
    const float wheel = input.scrollDelta();
    if (wheel == 0.0F) {
        return;
    }
    // The mouse position wins over the first touch. If a position is known but no scroll handler
    // lies there, the topmost scroll view is not used instead.
    std::optional<Vec2> at;
    if (input.hasHover()) {
        at = input.hoverPosition();
    } else if (!input.touches().empty()) {
        at = input.touches().front().position;
    }
    PointerEventData d;
    d.pointerId = kHoverPointerId;
    d.scrollDelta = {0.0F, wheel};
    GameObject* handler = nullptr;
    if (at) {
        d.position = *at;
        GameObject* target = RaycastUi(world, *at);
        d.hitObject = target;
        handler = FindEventHandler<IScrollHandler>(target);
    } else if (ScrollRect* scroll = TopmostScrollRect(world)) {
        // A wheel with no pointer position (a script, say) scrolls what is on top.
        handler = &scroll->gameObject();
    }
    ExecuteEvent(handler, d, &IScrollHandler::OnScroll);
}

}  // namespace engine
