#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine is waiting for.
struct WaitRequest {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> until;
};

// A timed routine: a C++20 coroutine that co_awaits the waits below. It does nothing by itself;
// Component::StartCoroutine hands it to the frame loop.
class Routine {
  public:
    struct promise_type {
        WaitRequest request;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    // Runs the body up to its next wait (or its end).
    void Resume() {
        if (!Done()) {
            handle_.resume();
        }
    }
    const WaitRequest& Request() const { return handle_.promise().request; }
    std::exception_ptr Error() const { return handle_ ? handle_.promise().error : nullptr; }

  private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().request = std::move(request); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// co_await WaitForNextFrame(): resumes in the next frame.
inline detail::WaitAwaiter WaitForNextFrame() {
    return {WaitRequest{WaitRequest::Kind::NextFrame, 0.0, {}}};
}
// co_await WaitForSeconds(s): resumes in the first later frame whose game time has reached now + s.
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {WaitRequest{WaitRequest::Kind::GameSeconds, seconds, {}}};
}
// The same on the unscaled clock.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {WaitRequest{WaitRequest::Kind::RealSeconds, seconds, {}}};
}
// Resumes in the first later frame in which the predicate holds (checked once a frame).
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {WaitRequest{WaitRequest::Kind::Until, 0.0, std::move(predicate)}};
}

// Identifies a started routine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
