/*
 * Builds a headless engine world once, holding a level generator with the game's design applied,
 * then reuses it for each deal, reseeding the process-wide random source every time.
 */
#include "app/levels/LevelDealer.h"

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/level/LevelSettings.h"
#include "game/level/ViewSimpleLevel.h"
#include "scenes/LevelDesign.h"

namespace app {

struct LevelDealer::Parts {
    // Owns the world that the two pointers below point into, so they are borrowed and must not be
    // deleted.
    backends::HeadlessEngine host;
    numbers::ViewSimpleLevel* view = nullptr;
    numbers::LevelSettings* settings = nullptr;
};

LevelDealer::LevelDealer() : parts_(std::make_unique<Parts>()) {
    // Stays open until the constructor returns, so the design is applied inside it too.
    engine::World::BuildScope build(parts_->host.world());
    engine::GameObject& object = parts_->host.world().CreateObject("LevelDealer");
    parts_->view = &object.AddComponent<numbers::ViewSimpleLevel>();
    parts_->settings = &object.AddComponent<numbers::LevelSettings>();
    scenes::LevelDesign::Apply(*parts_->settings, *parts_->view);
}

LevelDealer::~LevelDealer() = default;

std::vector<int> LevelDealer::Deal(int level, std::uint64_t seed) {
    // The generator prints every board it deals; thousands of them are noise here.
    engine::Log& log = engine::Log::Global();
    const bool echo = log.EchoToStderr();
    log.SetEchoToStderr(false);
    parts_->settings->SetCurrentComplexityLevel(level);
    // Seeded right before the draw, so numbers drawn by earlier deals don't shift this one.
    engine::RandomSource::Global().Seed(seed);
    std::vector<int> digits = parts_->settings->GetGrid();
    // Puts back the caller's setting, which may have been off already.
    log.SetEchoToStderr(echo);
    return digits;
}

}  // namespace app
