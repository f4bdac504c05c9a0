#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/controllers/GridController.h"
#include "game/data/BoardText.h"
#include "game/views/CellView.h"
#include "scenes/GameScene.h"
#include "support/Boards.h"

namespace testing_support {

// The real game scene on the headless engine, driven by taps and time.
class GameSceneFixture : public testing::Test {
  protected:
    using Prefs = std::map<std::string, std::variant<int, std::string>>;

    // Prefs are written before the scene loads, as a returning player's store would hold them.
    void Launch(const Prefs& prefs = {{"Tutorial", 1}, {"LevelsReload", 1}},
                std::uint64_t seed = 7) {
        engine::RandomSource::Global().Seed(seed);
        engine::EngineConfig config;
        config.assetsDir = NUMBERS_ASSETS_DIR;
        host = std::make_unique<backends::HeadlessEngine>(config);
        for (const auto& [key, value] : prefs) {
            if (const int* i = std::get_if<int>(&value)) {
                host->engine().store().SetInt(key, *i);
            } else {
                host->engine().store().SetString(key, std::get<std::string>(value));
            }
        }
        host->engine().scenes().Register(scenes::GameScene::kBuildIndex, "Game",
                                         scenes::GameScene::Build);
        host->engine().scenes().LoadScene(scenes::GameScene::kBuildIndex);
        host->Step();
        host->Step();  // layout has placed the first tiles
    }

    numbers::GridController& controller() { return *numbers::GridController::Instance(); }
    numbers::GridModel& board() { return controller().gridModel; }

    // The tile bound to the cell now (cells in view have one).
    numbers::CellView* Tile(int index) { return controller().TileAt(index); }

    // A finger on the tile: down in one frame, up in the next, as a person taps.
    void Tap(int index) {
        numbers::CellView* tile = Tile(index);
        ASSERT_NE(tile, nullptr) << index;
        const engine::Vec2 at = tile->transform().WorldRect().Center();
        host->input().Down(0, at);
        host->Step();
        host->input().Up(0);
        host->Step();
    }

    // A finger on the button, down in one frame and up in the next.
    void TapButton(const engine::Button& button) {
        const engine::Vec2 at = button.transform().WorldRect().Center();
        host->input().Down(0, at);
        host->Step();
        host->input().Up(0);
        host->Step();
    }

    // Puts a board of the given values (0 = cleared) on the screen, tiles and all.
    void Deal(const std::vector<int>& values) {
        const numbers::GridModel model = BoardOf(values);
        controller().DifferenceBetweenGrid(&model);
        host->Step();
        host->Step();
    }

    // The first pair on the board that clears, or (-1, -1).
    std::pair<int, int> FindPair() {
        for (int a = 0; a < board().CellCount(); ++a) {
            for (int b = a + 1; b < board().CellCount(); ++b) {
                if (board().GetCellByIndex(a).IsLive() && board().GetCellByIndex(b).IsLive() &&
                    board().CalculateWithoutDelete(a, b)) {
                    return {a, b};
                }
            }
        }
        return {-1, -1};
    }

    std::size_t Count(const std::string& clip) const {
        const auto& played = host->audio().played();
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), clip));
    }

    std::unique_ptr<backends::HeadlessEngine> host;
};

}  // namespace testing_support
