/*
 * Shared helpers for the UI tests: readable printing of engine values, a renderer that records
 * instead of drawing, a quick way to place objects, and a log of pointer events. A test builds its
 * tree from boxes, then either draws it into the recorder and inspects the calls, or attaches logs
 * to objects, sends input and takes the collected lines.
 */
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/platform/IRenderer.h"
#include "engine/ui/PointerHandlers.h"

// Readable values in failure messages.
namespace engine {
// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the types they print.
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "[" << r.x << ", " << r.y << " " << r.width << "x" << r.height << "]";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace engine

namespace uitest {

// A renderer that keeps every call, in order.
class RecordingRenderer final : public engine::IRenderer {
  public:
    enum class Kind { Fill, Image, Text, PushClip, PopClip };
    // One shape for every kind of call, so a test can compare them in a single list; what a kind
    // does not use stays empty or 0.
    struct Call {
        Kind kind;
        engine::Rect rect;
        std::string name;  // sprite or text
        engine::Color color;
        float size = 0.0F;  // corner radius or font size
    };

    // Drops the previous frame's calls but keeps counting, so `calls` holds the latest frame and
    // `frames` tells how many were begun.
    void BeginFrame(engine::Color /*clear*/) override {
        calls.clear();
        ++frames;
    }
    void FillRoundedRect(const engine::Rect& rect, float radius, engine::Color color) override {
        calls.push_back({Kind::Fill, rect, {}, color, radius});
    }
    void DrawImage(std::string_view sprite, const engine::Rect& rect,
                   engine::Color color) override {
        // The name is copied because a string_view does not own its characters, and the record is
        // read after the draw has returned.
        calls.push_back({Kind::Image, rect, std::string(sprite), color, 0.0F});
    }
    void DrawText(std::string_view text, const engine::Rect& rect, float fontSize,
                  engine::Color color, engine::TextAlign /*align*/) override {
        calls.push_back({Kind::Text, rect, std::string(text), color, fontSize});
    }
    // Clips go into the same list as the drawing, so a test can see which calls fall between a
    // push and its pop.
    void PushClip(const engine::Rect& rect) override {
        calls.push_back({Kind::PushClip, rect, {}, {}, 0.0F});
    }
    void PopClip() override { calls.push_back({Kind::PopClip, {}, {}, {}, 0.0F}); }
    void EndFrame() override {}

    std::size_t Count(Kind kind) const {
        std::size_t n = 0;
        for (const Call& c : calls) {
            n += c.kind == kind ? 1U : 0U;
        }
        return n;
    }

    std::vector<Call> calls;
    int frames = 0;
};

// An object covering `rect` measured from its parent's top-left corner (the parents made here
// have their pivot there too).
inline engine::GameObject& Box(engine::World& world, std::string name, engine::GameObject* parent,
                               engine::Rect rect) {
    engine::GameObject& o = world.CreateObject(std::move(name), parent);
    engine::Transform& t = o.transform();
    t.pivot = {0.0F, 0.0F};
    t.localPosition = {rect.x, rect.y};
    t.size = {rect.width, rect.height};
    return o;
}

// Writes "object:event" for every pointer event its object receives.
class PointerLog final : public engine::Component,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler {
  public:
    // Keeps a reference, so the vector must outlive the component. Several logs may share one
    // vector, which then holds the events of all their objects in the order they came.
    explicit PointerLog(std::vector<std::string>& log) : log_(log) {}

    void OnPointerEnter(engine::PointerEventData& /*e*/) override { Write("enter"); }
    void OnPointerExit(engine::PointerEventData& /*e*/) override { Write("exit"); }
    void OnPointerDown(engine::PointerEventData& /*e*/) override { Write("down"); }
    void OnPointerUp(engine::PointerEventData& e) override {
        // The event may carry no pressed object, which is written as "none".
        const engine::GameObject* press = e.pointerPress.Get();
        Write("up(press=" + (press != nullptr ? press->name() : std::string("none")) + ")");
    }
    void OnPointerClick(engine::PointerEventData& /*e*/) override { Write("click"); }

  private:
    void Write(const std::string& event) { log_.push_back(gameObject().name() + ":" + event); }
    std::vector<std::string>& log_;
};

// Reads (and empties) what a log collected.
inline std::vector<std::string> Take(std::vector<std::string>& log) {
    std::vector<std::string> taken;
    // Swapping empties the caller's vector in place, so logs that refer to it go on writing to the
    // same one.
    taken.swap(log);
    return taken;
}

}  // namespace uitest
