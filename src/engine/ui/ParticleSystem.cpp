/*
 * Simulates and draws a particle effect held in one vector of particles. PlaySelf resets the
 * timers and emits the burst; Update starts a pending automatic play and then calls Simulate,
 * which ages particles, emits new ones and detects the end of the effect. Emitting and playing are
 * separate states: emission stops first, and playing lasts until the last particle is gone. Draw
 * only reads the particles and maps them from object space to the screen.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/IRenderer.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        f(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        if (s.gameObject().activeInHierarchy()) {
            s.PlaySelf();
        }
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        // Cancels an automatic play still waiting for Update. played_ stays set, so the stop
        // action still runs once the last particle has died.
        s.autoPlayPending_ = false;
        s.playing_ = false;
        s.emitting_ = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

// Particles from an earlier play are kept, and they count towards maxParticles for the new burst.
void ParticleSystem::PlaySelf() {
    autoPlayPending_ = false;
    playing_ = true;
    emitting_ = true;
    played_ = true;
    elapsed_ = 0.0F;
    emitDebt_ = 0.0F;
    // A negative count becomes 0; cast directly to size_t it would turn into a huge number.
    Emit(static_cast<std::size_t>(std::max(0, burstCount)));
}

void ParticleSystem::Emit(std::size_t count) {
    const Vec2 size = transform().size;
    const Vec2 pivot = transform().pivot;
    constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0F;
    // The cap cuts a burst short: with 990 particles alive and a maximum of 1000, a burst of 30
    // adds 10.
    for (std::size_t i = 0; i < count && particles_.size() < maxParticles; ++i) {
        Particle p;
        // A point of the object's rectangle, measured from its pivot.
        p.position = {(Random::Value() - pivot.x) * size.x, (Random::Value() - pivot.y) * size.y};
        // The spread is centred on the direction: a random value of 0.5 gives the direction
        // itself, and 0 gives half the spread below it.
        const float angle =
            (directionDegrees + (Random::Value() - 0.5F) * spreadDegrees) * kRadiansPerDegree;
        // Randomness only slows particles down: with speed 300 and randomness 0.5, a random value
        // of 0 gives 300 and 0.5 gives 225.
        const float speed =
            startSpeed * (1.0F - std::clamp(speedRandomness, 0.0F, 1.0F) * Random::Value());
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.lifetime = std::max(startLifetime, 0.0F);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0F) {
        return;
    }
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    // Dead particles go before new ones are emitted, which frees room under maxParticles. New
    // particles are first moved and aged in the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        elapsed_ += seconds;
        if (looping && duration > 0.0F && elapsed_ >= duration) {
            // Keeps the remainder so that loops do not drift: with duration 1, an elapsed time of
            // 2.25 becomes 0.25. A long step still emits just one burst, however many rounds it
            // spans.
            elapsed_ = std::fmod(elapsed_, duration);
            Emit(static_cast<std::size_t>(std::max(0, burstCount)));
        } else if (!looping && elapsed_ >= duration) {
            emitting_ = false;
        }
        if (emitting_ && rateOverTime > 0.0F) {
            // Carries the fraction of a particle over to later steps: at 10 a second and steps of
            // 0.25 s, the debt reaches 2.5, 2 are emitted and 0.5 stays, so the next step emits 3.
            emitDebt_ += rateOverTime * seconds;
            const float whole = std::floor(emitDebt_);
            emitDebt_ -= whole;
            Emit(static_cast<std::size_t>(whole));
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) {
        playing_ = false;
    }
    if (played_ && !IsAlive()) {
        // Cleared before the stop action, so the action runs once per play. The action comes last
        // because it may disable or destroy this object.
        played_ = false;
        if (stopAction == StopAction::Disable) {
            gameObject().SetActive(false);
        } else if (stopAction == StopAction::Destroy) {
            gameObject().world().Destroy(gameObject());
        }
    }
}

void ParticleSystem::OnEnable() {
    autoPlayPending_ = true;
    if (UiRegistry* registry = UiRegistry::For(gameObject().world())) {
        registry->Add(*this);
    }
}

void ParticleSystem::Update() {
    if (autoPlayPending_ && playOnAwake) {
        PlaySelf();
    }
    // Cleared even when playOnAwake is off, so switching that on later has no effect until the
    // next enable.
    autoPlayPending_ = false;
    Simulate(gameObject().world().time().deltaTime());
}

void ParticleSystem::Draw(IRenderer& renderer, const Rect& rect) {
    if (particles_.empty()) {
        return;
    }
    const Color base = EffectiveColor();
    if (base.a <= 0.0F) {
        return;
    }
    const Vec2 scale = drawScale();
    const Vec2 pivot = transform().pivot;
    // The rectangle is on screen, so its pivot point is where particle positions start.
    const Vec2 origin{rect.x + rect.width * (scale.x < 0 ? 1.0F - pivot.x : pivot.x),
                      rect.y + rect.height * (scale.y < 0 ? 1.0F - pivot.y : pivot.y)};
    // The sign of the scale is dropped for the size, while positions below keep it, so a mirrored
    // object mirrors the flight of its particles.
    const Vec2 extent{startSize * std::abs(scale.x), startSize * std::abs(scale.y)};
    const float radius = std::min(extent.x, extent.y) * 0.3F;
    for (const Particle& p : particles_) {
        Color c = base;
        if (fadeOut && p.lifetime > 0.0F) {
            c.a *= std::clamp(1.0F - p.age / p.lifetime, 0.0F, 1.0F);
        }
        const Vec2 centre = origin + p.position * scale;
        renderer.FillRoundedRect(
            {centre.x - extent.x / 2, centre.y - extent.y / 2, extent.x, extent.y}, radius, c);
    }
}

}  // namespace engine
