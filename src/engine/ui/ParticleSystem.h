#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A simple 2D particle effect (confetti, an explosion): Play emits a burst, and then, while it
// plays, `rateOverTime` particles a second for `duration` seconds (round again when looping).
// Each particle flies from a random point of the object's rectangle (its pivot when it has no
// size) in a random direction within the spread, falls with gravity, fades out, and dies after
// its lifetime. Particles live in the object's space, so they move with it. Drawn as small
// rounded squares in `color`; not a raycast target.
class ParticleSystem : public Graphic {
  public:
    enum class StopAction { None, Disable, Destroy };

    struct Particle {
        Vec2 position;  // from the object's pivot, in its own units
        Vec2 velocity;
        float age = 0.0F;
        float lifetime = 1.0F;
    };

    int burstCount = 30;
    float rateOverTime = 0.0F;
    float duration = 1.0F;
    bool looping = false;
    // Plays each time its object becomes active, from that frame's Update: by then whoever
    // built the object has set its fields, and an explicit Play or Stop in between wins.
    bool playOnAwake = true;
    float startLifetime = 1.0F;
    float startSpeed = 300.0F;
    float speedRandomness = 0.5F;  // each speed is startSpeed times 1 - up to this much
    float startSize = 10.0F;
    float directionDegrees = -90.0F;  // -90 is straight up (y grows downwards)
    float spreadDegrees = 360.0F;
    Vec2 gravity{0.0F, 600.0F};
    bool fadeOut = true;
    std::size_t maxParticles = 1000;
    StopAction stopAction = StopAction::None;  // what happens once a played effect is over

    ParticleSystem() { raycastTarget = false; }

    // "With children" reaches the particle systems of the objects below too; Play skips those
    // on inactive objects. Play starts the effect over (a new burst) even while it plays, so a
    // dialog opened twice in a row gets its confetti twice.
    void Play(bool withChildren = true);
    // Stops emitting; the particles in flight live out their lifetime.
    void Stop(bool withChildren = true);
    // Removes every particle in flight; whether it plays is unchanged.
    void Clear(bool withChildren = true);

    bool isPlaying() const { return playing_; }
    // Playing, or particles still in flight.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    // Alive, or about to play from its next Update: it needs frames.
    bool IsBusy() const { return IsAlive() || (autoPlayPending_ && playOnAwake); }
    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Moves the effect on by `seconds`; Update calls it with the frame's game time.
    void Simulate(float seconds);

    void OnEnable() override;
    void Update() override;
    void Draw(IRenderer& renderer, const Rect& rect) override;

  private:
    template <class F>
    void ForEachSystem(bool withChildren, F&& f);
    void PlaySelf();
    void Emit(std::size_t count);

    std::vector<Particle> particles_;
    float elapsed_ = 0.0F;
    float emitDebt_ = 0.0F;
    bool playing_ = false;
    bool emitting_ = false;
    bool played_ = false;
    bool autoPlayPending_ = false;
};

}  // namespace engine
