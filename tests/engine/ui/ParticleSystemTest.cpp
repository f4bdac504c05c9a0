/*
 * Checks the life of a particle effect: starting, stopping, clearing, ageing and drawing. Confetti
 * provides a parent effect with an active and an inactive child, since Play, Stop and Clear reach
 * down the hierarchy unless told otherwise. Time moves in two ways: Simulate ages a single effect
 * directly, while Advance runs whole frames of the host. An effect counts as playing until its
 * duration is over and its last particle has died, or until it is stopped.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::ParticleSystem;

// Confetti as a dialog holds it: a parent effect with two child effects, one of them on an
// inactive object.
struct Confetti {
    backends::HeadlessEngine host;
    ParticleSystem* parent = nullptr;
    ParticleSystem* child = nullptr;
    ParticleSystem* sleeping = nullptr;

    Confetti() {
        engine::World& world = host.world();
        engine::GameObject& root = world.CreateObject("Confetti");
        parent = &Make(root);
        child = &Make(world.CreateObject("Left", &root));
        engine::GameObject& off = world.CreateObject("Right", &root);
        off.SetActive(false);
        sleeping = &Make(off);
    }
    // Nothing plays by itself, so each test chooses what starts. The lifetime of 0.5 s outlasts
    // the duration of 0.2 s, which leaves a span where emission is over but particles still fly.
    static ParticleSystem& Make(engine::GameObject& o) {
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.playOnAwake = false;
        ps.burstCount = 5;
        ps.startLifetime = 0.5F;
        ps.duration = 0.2F;
        return ps;
    }
};

TEST(ParticleSystem, PlayStopAndClearReachChildrenWhenAsked) {
    Confetti fx;
    // Passing false keeps the call to this effect alone; without an argument it includes the
    // children.
    fx.parent->Play(false);
    EXPECT_TRUE(fx.parent->isPlaying());
    EXPECT_EQ(fx.parent->particleCount(), 5U);
    EXPECT_FALSE(fx.child->isPlaying());

    fx.parent->Play();
    EXPECT_TRUE(fx.child->isPlaying());
    EXPECT_EQ(fx.child->particleCount(), 5U);
    EXPECT_EQ(fx.parent->particleCount(), 10U);  // playing again starts over: a new burst
    EXPECT_FALSE(fx.sleeping->isPlaying());      // its object is inactive

    fx.parent->Stop(false);
    EXPECT_FALSE(fx.parent->isPlaying());
    EXPECT_EQ(fx.parent->particleCount(), 10U);  // in flight until they die
    EXPECT_TRUE(fx.child->isPlaying());

    // Clear empties parent and child but stops neither, so the child is still playing with no
    // particles.
    fx.parent->Clear();
    EXPECT_EQ(fx.parent->particleCount(), 0U);
    EXPECT_EQ(fx.child->particleCount(), 0U);
    EXPECT_TRUE(fx.child->isPlaying());
    fx.parent->Stop();
    EXPECT_FALSE(fx.child->isPlaying());
}

TEST(ParticleSystem, ParticlesFlyAgeAndDieThenTheEffectIsOver) {
    Confetti fx;
    ParticleSystem& ps = *fx.parent;
    ps.startSpeed = 100.0F;
    ps.speedRandomness = 0.0F;
    ps.directionDegrees = 0.0F;  // to the right
    ps.spreadDegrees = 0.0F;
    ps.gravity = {0.0F, 0.0F};
    ps.Play(false);
    // At speed 100 to the right, without gravity or spread, 0.1 s carries each particle 100 × 0.1
    // = 10.
    ps.Simulate(0.1F);
    for (const ParticleSystem::Particle& p : ps.particles()) {
        EXPECT_NEAR(p.position.x, 10.0F, 1e-4F);
        EXPECT_NEAR(p.position.y, 0.0F, 1e-4F);
        EXPECT_FLOAT_EQ(p.age, 0.1F);
    }
    // This brings the age to 0.4 s, beyond the duration but below the lifetime of 0.5 s. The next
    // 0.2 s passes that as well and ends the effect.
    fx.host.Advance(0.3);
    EXPECT_TRUE(ps.isPlaying());  // past its duration, but particles still fly
    fx.host.Advance(0.2);
    EXPECT_EQ(ps.particleCount(), 0U);
    EXPECT_FALSE(ps.isPlaying());
}

TEST(ParticleSystem, PlaysOnActivationAndCanDestroyItselfWhenDone) {
    backends::HeadlessEngine host;
    engine::GameObject& boom = host.world().CreateObject("Boom");
    // The object is switched off before the component is added, so that the activation below is
    // what starts the effect.
    boom.SetActive(false);
    auto& ps = boom.AddComponent<ParticleSystem>();
    ps.startLifetime = 0.1F;
    ps.duration = 0.05F;
    ps.stopAction = ParticleSystem::StopAction::Destroy;
    // The effect destroys its own object, so ps must not be used after the last Advance; this
    // reference can still be asked whether the object is gone.
    const engine::Ref<engine::GameObject> ref(&boom);
    EXPECT_FALSE(ps.isPlaying());
    boom.SetActive(true);  // an explosion copy placed in the scene goes off by itself
    host.Step();
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 30U);
    host.Advance(0.2);
    EXPECT_TRUE(ref.IsGone());
}

TEST(ParticleSystem, DrawsEachParticleFadingWithAge) {
    Confetti fx;
    ParticleSystem& ps = *fx.parent;
    ps.fadeOut = true;
    ps.Play(false);
    // 0.25 s of a 0.5 s lifetime leaves half the alpha. Drawing follows without a host step, which
    // would age the particles further.
    ps.Simulate(0.25F);  // half their life
    uitest::RecordingRenderer renderer;
    fx.host.engine().ui().Draw(fx.host.world(), renderer);
    // Asserting the count first keeps the loop below from passing on an empty list.
    ASSERT_EQ(renderer.Count(uitest::RecordingRenderer::Kind::Fill), 5U);
    for (const auto& call : renderer.calls) {
        EXPECT_NEAR(call.color.a, 0.5F, 1e-4F);
        EXPECT_EQ(call.rect.width, ps.startSize);
    }
}

}  // namespace
