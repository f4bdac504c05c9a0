#include "game/score/DynamicScore.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "game/score/FloatingPath.h"
#include "game/score/LabelStacking.h"
#include "game/score/Score.h"
#include "scenes/SceneKit.h"
#include "support/GameSceneFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

constexpr double kFrame = backends::HeadlessEngine::kFrameSeconds;

// Where the game puts things: the counter in the top bar, the board below it, and the first
// tile of a row on the left.
constexpr Rect kCounterArea{158, 14, 224, 52};
constexpr float kRowY = 150.0F;  // the centre of the board's top row
constexpr float kRowStep = 57.0F;
constexpr float kRowStartX = 42.0F;

// One label that a test follows from its birth, with what it was seen to do.
struct Followed {
    engine::Ref<numbers::DynamicScore> label;
    double bornAt = 0.0;
    double shownSeconds = 0.0;  // how long it was seen at its full strength
    bool endedOnCounter = false;
    double goneAt = -1.0;          // its age when it was first found gone
    std::string seenOnTheCounter;  // the first moment it could be seen touching the counter
};

// How much of the label can be seen: its most opaque graphic.
float Alpha(const numbers::DynamicScore& label) {
    float most = 0.0F;
    for (const engine::Graphic* g : label.gameObject().GetComponentsInChildren<engine::Graphic>()) {
        most = std::max(most, g->color.a);
    }
    return most;
}

Rect RectOf(const numbers::DynamicScore& label) {
    return label.transform().WorldRect();
}

std::string Describe(const Rect& r) {
    // Printed into a buffer: GCC 12 at -O3 reports a false overlap (-Wrestrict) for "(" + text.
    char text[128];
    std::snprintf(text, sizeof text, "(%g, %g, %g x %g)", static_cast<double>(r.x),
                  static_cast<double>(r.y), static_cast<double>(r.width),
                  static_cast<double>(r.height));
    return text;
}

// Checks, frame by frame, what a player must be able to rely on: two labels that can be seen
// never cover each other, a label touching the counter's digits cannot be seen, and each label
// lands on the counter after its flight and is gone at the end of its life.
class LabelWatch {
  public:
    LabelWatch(backends::HeadlessEngine& host, const numbers::Score& counter)
        : host_(host),
          counterRect_(counter.transform().WorldRect()),
          counterAt_(counter.transform().position()) {}

    void Follow(numbers::DynamicScore& label) {
        Followed f;
        f.label = &label;
        f.bornAt = host_.world().time().time();
        followed_.push_back(f);
    }

    void Frame() {
        host_.Step();
        Check();
    }

    void RunFor(double seconds) {
        const double until = host_.world().time().time() + seconds;
        while (host_.world().time().time() + kFrame / 2 < until) {
            Frame();
        }
    }

    // What every label must have done by the end of its life.
    void ExpectEveryLabelReadAndEndedInTime() const {
        EXPECT_EQ(firstOverlap_, "");
        for (const Followed& f : followed_) {
            const std::string who = "the label born at " + std::to_string(f.bornAt);
            EXPECT_EQ(f.seenOnTheCounter, "") << who;
            EXPECT_GE(f.shownSeconds, 0.1) << who << " was hardly seen";
            EXPECT_TRUE(f.endedOnCounter) << who << " missed the counter";
            EXPECT_NEAR(f.goneAt, numbers::DynamicScore::kLifetime, 1.5 * kFrame)
                << who << " did not live its 1.1 s";
        }
    }

  private:
    // Notes the first fault of each kind: a fault repeats every frame, and one line says it.
    void Check() {
        const double now = host_.world().time().time();
        std::vector<const numbers::DynamicScore*> seen;
        for (Followed& f : followed_) {
            const double age = now - f.bornAt;
            const numbers::DynamicScore* label = f.label.Get();
            if (label == nullptr) {
                if (f.goneAt < 0.0) {
                    f.goneAt = age;
                }
                continue;
            }
            const float alpha = Alpha(*label);
            if (alpha > 0.0F && RectOf(*label).Overlaps(counterRect_) &&
                f.seenOnTheCounter.empty()) {
                f.seenOnTheCounter = "at " + std::to_string(age) + " s, alpha " +
                                     std::to_string(alpha) + ", " + Describe(RectOf(*label));
            }
            if (alpha > 0.0F) {
                seen.push_back(label);
            }
            if (alpha >= 1.0F) {
                f.shownSeconds += kFrame;
            }
            if (age >= numbers::DynamicScore::kFlight - kFrame / 2 && !f.endedOnCounter) {
                const Vec2 at = label->transform().position();
                f.endedOnCounter =
                    std::abs(at.x - counterAt_.x) < 0.01F && std::abs(at.y - counterAt_.y) < 0.01F;
            }
        }
        for (std::size_t i = 0; i < seen.size() && firstOverlap_.empty(); ++i) {
            for (std::size_t j = i + 1; j < seen.size() && firstOverlap_.empty(); ++j) {
                if (RectOf(*seen[i]).Overlaps(RectOf(*seen[j]))) {
                    firstOverlap_ = "at " + std::to_string(now) +
                                    " s: " + Describe(RectOf(*seen[i])) + " and " +
                                    Describe(RectOf(*seen[j]));
                }
            }
        }
    }

    backends::HeadlessEngine& host_;
    Rect counterRect_;
    Vec2 counterAt_;
    std::vector<Followed> followed_;
    std::string firstOverlap_;  // the first moment two labels that could be seen overlapped
};

// A small world shaped like the game's: a canvas, the counter in its top bar, and the board
// that the labels are made under.
class FloatingLabels : public testing::Test {
  protected:
    FloatingLabels() {
        canvas = &scenes::MakeRect(nullptr, "Canvas", {0, 0, 540, 960});
        GameObject& counterObject = scenes::MakeRect(canvas, "Score", kCounterArea);
        scenes::AddText(counterObject, "0", 40.0F, engine::Color::Black());
        counter = &counterObject.AddComponent<numbers::Score>();
        board = &scenes::MakeRect(canvas, "Board", {9, 120, 522, 660});
        host.Step();
    }

    // As the board controller makes a label: from the template, then put where the points were
    // won and given its number.
    numbers::DynamicScore& MakeLabel(Vec2 at, int points) {
        GameObject& object = host.world().Instantiate(LabelTemplate(), board);
        object.transform().SetPosition(at);
        auto* label = object.GetComponent<numbers::DynamicScore>();
        label->SetScoreInt(points);
        return *label;
    }

    static engine::Template LabelTemplate() {
        return {"DynamicScore", [](GameObject& label) {
                    label.transform().size = {120, 40};
                    // A soft card behind the number, which must fade with it.
                    scenes::AddImage(label, engine::Color::Rgb(0xFFFFFF, 0.8F), 20.0F);
                    scenes::AddText(label, "", 28.0F, engine::Color::Black());
                    label.AddComponent<numbers::DynamicScore>();
                }};
    }

    backends::HeadlessEngine host;
    GameObject* canvas = nullptr;
    GameObject* board = nullptr;
    numbers::Score* counter = nullptr;
};

struct Award {
    Vec2 at;
    int points;
    double after;  // seconds after the first award
};

struct AwardCase {
    const char* name;
    std::vector<Award> awards;
};

// Awards as the game makes them: a pair and the row it empties come in one frame, a booster
// can empty several rows at once, and the next pair can come while labels still fly.
const std::vector<AwardCase> kAwardCases = {
    {"PairAndItsRowOnTop", {{{270, kRowY}, 30, 0}, {{kRowStartX, kRowY}, 50, 0}}},
    {"PairSideBySideWithItsRow", {{{99, kRowY}, 30, 0}, {{kRowStartX, kRowY}, 50, 0}}},
    {"PairAndItsRowLowDown", {{{498, 720}, 30, 0}, {{kRowStartX, 720}, 50, 0}}},
    {"ColumnPairEmptyingTwoRows",
     {{{213, kRowY + kRowStep}, 30, 0},
      {{kRowStartX, kRowY}, 50, 0},
      {{kRowStartX, kRowY + kRowStep}, 50, 0}}},
    {"FiveRowsAtOnce",
     {{{384, 400}, 30, 0},
      {{kRowStartX, 400 - 2 * kRowStep}, 50, 0},
      {{kRowStartX, 400 - kRowStep}, 50, 0},
      {{kRowStartX, 400}, 50, 0},
      {{kRowStartX, 400 + kRowStep}, 50, 0},
      {{kRowStartX, 400 + 2 * kRowStep}, 50, 0}}},
    {"ANewPairWhileTheFirstStillFlies",
     {{{270, 500}, 30, 0},
      {{kRowStartX, 500}, 50, 0},
      {{327, 443}, 30, 0.25},
      {{270, 500}, 30, 0.5}}},
    {"TheSameSpotTwice", {{{270, 480}, 500, 0}, {{270, 480}, 500, 0}}},
};

void PrintTo(const AwardCase& c, std::ostream* os) {
    *os << c.name;
}

class FloatingLabelsTable : public FloatingLabels, public testing::WithParamInterface<AwardCase> {};

TEST_P(FloatingLabelsTable, StayApartFadeBeforeTheCounterAndKeepTheirTimes) {
    LabelWatch watch(host, *counter);
    double clock = 0.0;
    for (const Award& award : GetParam().awards) {
        if (award.after > clock) {
            watch.RunFor(award.after - clock);
            clock = award.after;
        }
        watch.Follow(MakeLabel(award.at, award.points));
    }
    watch.RunFor(numbers::DynamicScore::kLifetime + 0.1);
    watch.ExpectEveryLabelReadAndEndedInTime();
}

INSTANTIATE_TEST_SUITE_P(Awards, FloatingLabelsTable, testing::ValuesIn(kAwardCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(FloatingLabels, ALabelLivesItsOwnTimeWhenTheCounterIsGone) {
    host.world().Destroy(counter->gameObject());
    host.Step();
    ASSERT_EQ(numbers::Score::Instance(), nullptr);

    const Vec2 at{270, 400};
    numbers::DynamicScore& label = MakeLabel(at, 30);
    const engine::Ref<numbers::DynamicScore> ref(&label);
    host.Advance(0.5);
    ASSERT_NE(ref.Get(), nullptr);
    EXPECT_NEAR(ref->transform().position().x, at.x, 0.01F) << "with nowhere to fly it stays";
    EXPECT_NEAR(ref->transform().position().y, at.y, 0.01F);
    EXPECT_EQ(Alpha(*ref), 1.0F);
    host.Advance(0.55);
    ASSERT_NE(ref.Get(), nullptr);
    EXPECT_EQ(Alpha(*ref), 0.0F) << "it has faded before it goes";
    host.Advance(0.1);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(FloatingLabels, ALabelWhoseCounterGoesMidFlightStillFliesAndEnds) {
    const Vec2 counterAt = counter->transform().position();
    const engine::Ref<numbers::DynamicScore> label(&MakeLabel({270, 600}, 30));
    host.Advance(0.3);
    host.world().Destroy(counter->gameObject());
    host.Advance(0.7);
    ASSERT_NE(label.Get(), nullptr);
    EXPECT_NEAR(label->transform().position().x, counterAt.x, 0.01F);
    EXPECT_NEAR(label->transform().position().y, counterAt.y, 0.01F);
    host.Advance(0.1);
    EXPECT_EQ(label.Get(), nullptr);
}

TEST_F(FloatingLabels, ALabelDestroyedEarlyLeavesItsPlaceFree) {
    const Vec2 at{270, 500};
    numbers::DynamicScore& first = MakeLabel(at, 30);
    host.Step();
    host.world().Destroy(first.gameObject());
    // Made in the very frame the first goes: the first still exists but is on its way out.
    const engine::Ref<numbers::DynamicScore> second(&MakeLabel(at, 50));
    host.Step();
    ASSERT_NE(second.Get(), nullptr);
    ASSERT_NE(second->Path(), nullptr);
    EXPECT_EQ(second->Path()->offset(), Vec2{}) << "it stacks against a label that is gone";
    host.Advance(0.02);
    const engine::Ref<numbers::DynamicScore> third(&MakeLabel(at, 30));
    host.Step();
    ASSERT_NE(third->Path(), nullptr);
    EXPECT_NE(third->Path()->offset(), Vec2{}) << "but against a live one it does";
    host.Advance(1.2);
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_EQ(third.Get(), nullptr);
}

TEST_F(FloatingLabels, ShowingALabelAgainStartsNoSecondFlight) {
    const engine::Ref<numbers::DynamicScore> label(&MakeLabel({270, 600}, 30));
    host.Advance(0.5);
    label->gameObject().SetActive(false);
    label->gameObject().SetActive(true);
    host.Advance(0.52);
    ASSERT_NE(label.Get(), nullptr);
    EXPECT_NEAR(label->transform().position().x, counter->transform().position().x, 0.01F);
    EXPECT_NEAR(label->transform().position().y, counter->transform().position().y, 0.01F);
    host.Advance(0.1);
    EXPECT_EQ(label.Get(), nullptr);
}

// Anywhere on the screen, stacked any way: the fade is over before the rectangle reaches the
// counter's box, and the label is still seen a while when it starts low enough to be read.
TEST(FloatingPath, IsInvisibleWheneverItTouchesTheCounter) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(-60.0F, 600.0F);
    std::uniform_real_distribution<float> y(-40.0F, 1000.0F);
    std::uniform_int_distribution<int> slot(-6, 6);
    for (int round = 0; round < 2000; ++round) {
        numbers::FlightStart start;
        start.from = {x(random), y(random)};
        start.rect = {start.from.x - 60, start.from.y - 20, 120, 40};
        start.hasCounter = true;
        start.to = {270, 40};
        start.counterRect = kCounterArea;
        const Vec2 offset{124.0F * static_cast<float>(slot(random) / 3),
                          44.0F * static_cast<float>(slot(random))};
        const numbers::FloatingPath path(start, offset, numbers::LabelStacking::kGap);
        for (int i = 0; i <= 1000; ++i) {
            const float share = static_cast<float>(i) / 1000.0F;
            if (path.RectAt(share).Overlaps(kCounterArea)) {
                ASSERT_EQ(path.AlphaAt(share), 0.0F)
                    << "from " << Describe(start.rect) << " by (" << offset.x << ", " << offset.y
                    << ") at " << share;
            }
        }
        EXPECT_EQ(path.PositionAt(1.0F), start.to);
        const numbers::FloatingPath unmoved(start, {}, numbers::LabelStacking::kGap);
        if (start.rect.y > 200.0F) {
            EXPECT_GT(unmoved.VisibleSeconds(), 0.3F) << "from " << Describe(start.rect);
        }
    }
}

// The real game: a pair that empties the top row sends "+ 30" and "+ 50" off together.
class FloatingLabelsInTheGame : public testing_support::GameSceneFixture {};

TEST_F(FloatingLabelsInTheGame, APairAndTheRowItEmptiesReadApart) {
    Launch();
    Deal({0, 0, 0, 3, 7, 0, 0, 0, 0, 1, 2, 4});
    LabelWatch watch(*host, *numbers::Score::Instance());
    Tap(3);
    Tap(4);
    const auto labels = host->world().FindObjectsOfType<numbers::DynamicScore>();
    ASSERT_EQ(labels.size(), 2U) << "the pair's and the row's";
    for (numbers::DynamicScore* label : labels) {
        watch.Follow(*label);
    }
    watch.RunFor(numbers::DynamicScore::kLifetime + 0.1);
    watch.ExpectEveryLabelReadAndEndedInTime();
}

TEST_F(FloatingLabelsInTheGame, ASceneLoadWhileLabelsFlyLeavesNoneBehind) {
    Launch();
    Deal({0, 0, 0, 3, 7, 0, 0, 0, 0, 1, 2, 4});
    Tap(3);
    Tap(4);
    ASSERT_EQ(host->world().FindObjectsOfType<numbers::DynamicScore>().size(), 2U);
    host->Advance(0.3);
    host->engine().scenes().LoadScene(scenes::GameScene::kBuildIndex);
    host->Advance(1.0);
    EXPECT_TRUE(host->world().FindObjectsOfType<numbers::DynamicScore>().empty());
    ASSERT_NE(numbers::Score::Instance(), nullptr) << "the new scene has its counter";
}

}  // namespace
