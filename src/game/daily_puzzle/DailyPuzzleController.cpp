/*
 * Runs the daily puzzle from opening to result. Load restores the day's saved board or deals one,
 * and Begin makes it the current play and hands its model to the tile view. Each tap goes to the
 * play first, and its outcome then decides what the view, the sounds and the store are told. The
 * view works on a model owned here, so it must be detached before that model is replaced or
 * destroyed.
 */
#include "game/daily_puzzle/DailyPuzzleController.h"

#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/KeyValueStore.h"
#include "engine/time/WallClock.h"
#include "game/daily_puzzle/DailyDate.h"
#include "game/daily_puzzle/DailyPuzzleStore.h"
#include "game/helpers/AudioSourcePlayer.h"
#include "game/localization/Languages.h"
#include "game/localization/Res.h"
#include "game/screens/ScreenController.h"
#include "game/scriptables/AudioFilesSO.h"
#include "game/scriptables/StaticData.h"
#include "game/views/BoardTiles.h"

namespace numbers {

namespace {

using daily_puzzle::DailyPuzzlePlay;
using daily_puzzle::DailyPuzzleStore;

// "{0}" and "{1}" in a language's text replaced by the values.
std::string Filled(std::string text, int first, int second = 0) {
    // Only the first occurrence of each mark is replaced, and a text without a mark stays as it
    // is. The 3 below is the length of a mark.
    for (const auto& [mark, value] : {std::pair{"{0}", first}, std::pair{"{1}", second}}) {
        if (const auto at = text.find(mark); at != std::string::npos) {
            text.replace(at, 3, std::to_string(value));
        }
    }
    return text;
}

std::string Phrase(std::size_t index) {
    return Languages::Entry(Res::lang().DailyPuzzle, index);
}

// Month and day are padded to two digits: 20260305 becomes 2026-03-05.
std::string ShownDate(int yyyymmdd) {
    const int year = yyyymmdd / 10000;
    const int month = yyyymmdd / 100 % 100;
    const int day = yyyymmdd % 100;
    std::string text = std::to_string(year) + "-";
    text += (month < 10 ? "0" : "") + std::to_string(month) + "-";
    text += (day < 10 ? "0" : "") + std::to_string(day);
    return text;
}

// The clip is named by a pointer to member, so the audio data is looked up only once a player is
// known to exist.
void PlaySound(const engine::Ref<AudioSourcePlayer>& player, AudioData AudioFilesSO::*clip) {
    AudioSourcePlayer* source = player.Get();
    if (source == nullptr) {
        return;
    }
    if (const auto audio = StaticData::GetAudio()) {
        source->PlayClip((*audio).*clip);
    }
}

ScreenController* Screens(const engine::World& world) {
    return world.FindObjectOfType<ScreenController>(true);
}

}  // namespace

int DailyPuzzleController::Today() {
    using namespace std::chrono;
    // Rounding down to whole days makes the date change at midnight of the wall clock.
    const year_month_day date{floor<days>(engine::WallClock::Get().Now())};
    return daily_puzzle::DailyDate::FromYearMonthDay(static_cast<int>(date.year()),
                                                     static_cast<unsigned>(date.month()),
                                                     static_cast<unsigned>(date.day()));
}

void DailyPuzzleController::Awake() {
    if (BoardTiles* view = tiles.Get()) {
        // The view keeps this callback, so it holds a Ref that is checked at each tap instead of a
        // bare pointer to the controller.
        const engine::Ref<DailyPuzzleController> self(this);
        view->onCellClicked = [self](int position) {
            if (DailyPuzzleController* controller = self.Get()) {
                controller->OnTap(position);
            }
        };
    }
    if (engine::Button* button = restart.Get()) {
        button->onClick.AddListener(*this, [this] { StartOver(); });
    }
    if (engine::Button* button = back.Get()) {
        button->onClick.AddListener(*this, [this] { Close(); });
    }
}

void DailyPuzzleController::OnDestroy() {
    if (BoardTiles* view = tiles.Get()) {
        // The view still points at the model inside play_, which goes away with this controller.
        view->Attach(nullptr);
    }
}

bool DailyPuzzleController::Shown() const {
    return gameObject().activeInHierarchy();
}

void DailyPuzzleController::Open() {
    if (ScreenController* screens = Screens(gameObject().world())) {
        screens->ChangeScreenTo(gameObject());
    } else {
        gameObject().SetActive(true);
    }
    // Each opening reads the store again, so a selection made earlier is not kept; only the board
    // and its moves are.
    Load(Today());
}

void DailyPuzzleController::Close() {
    engine::GameObject* target = returnTo.Get();
    // Both a screen controller and a target are needed to switch screens; otherwise this screen is
    // just turned off.
    if (ScreenController* screens = Screens(gameObject().world()); screens && target) {
        screens->ChangeScreenTo(*target);
    } else {
        gameObject().SetActive(false);
    }
}

// Dealing can take hundreds of generated boards, so the day's result is kept and a restart reuses
// it. The reference holds until another date is dealt.
const std::vector<int>& DailyPuzzleController::DealFor(int today) {
    if (dealtDate_ != today || dealt_.empty()) {
        const daily_puzzle::DailyDealer dealer(difficulty, clearable);
        daily_puzzle::DailyDeal deal = dealer.Deal(today);
        if (deal.fallback) {
            engine::Debug::LogWarning("Daily puzzle: no dealt board of " + std::to_string(today) +
                                      " cleared; the day's pairs are laid side by side");
        }
        dealt_ = std::move(deal.digits);
        dealtDate_ = today;
    }
    return dealt_;
}

void DailyPuzzleController::Load(int today) {
    // Set before Begin, because the labels it refreshes read the date from here.
    today_ = today;
    const DailyPuzzleStore store(engine::KeyValueStore::Get());
    if (const auto progress = store.Progress(today)) {
        Begin(DailyPuzzlePlay(progress->board, progress->moves));
    } else {
        Begin(DailyPuzzlePlay(DealFor(today)));
    }
}

void DailyPuzzleController::StartOver() {
    // No day has been loaded yet, so the date is taken from the clock.
    if (today_ == 0) {
        today_ = Today();
    }
    Begin(DailyPuzzlePlay(DealFor(today_)));
    // Saved at once, so that reopening the screen brings back the fresh board rather than the
    // earlier progress.
    SaveProgress();
}

void DailyPuzzleController::Begin(DailyPuzzlePlay play) {
    BoardTiles* view = tiles.Get();
    if (view != nullptr) {
        // Detached first: the assignment below replaces the model the view is using.
        view->Attach(nullptr);
    }
    play_ = std::move(play);
    // Drops a slide still waiting from the previous board, which would otherwise run on the new
    // one.
    slideAt_ = std::numeric_limits<double>::infinity();
    if (view != nullptr) {
        view->Attach(&play_->Model());
        view->Deal();
        view->Refresh();
    }
    ShowLabels();
}

void DailyPuzzleController::SaveProgress() {
    // A cleared board is recorded as a result in OnTap and is not stored as progress.
    if (!play_ || play_->Cleared()) {
        return;
    }
    DailyPuzzleStore store(engine::KeyValueStore::Get());
    store.SaveProgress({today_, play_->Moves(), play_->Board()});
}

void DailyPuzzleController::OnTap(int position) {
    if (!play_ || play_->Cleared()) {
        return;
    }
    // A day that ended with the screen open: the tap brings up the new day's board rather
    // than playing on yesterday's.
    if (const int today = Today(); today != today_) {
        Load(today);
        return;
    }
    BoardTiles* view = tiles.Get();
    // The model has already changed when this returns, so the view is brought up to date from the
    // outcome alone.
    const DailyPuzzlePlay::Outcome outcome = play_->Tap(position);
    using Result = DailyPuzzlePlay::TapResult;
    if (outcome.result != Result::Ignored) {
        PlaySound(tapSounds, &AudioFilesSO::TapNumber);
    }
    switch (outcome.result) {
        case Result::Ignored:
            return;
        case Result::Selected:
            if (view != nullptr) {
                view->Highlight(position);
            }
            break;
        case Result::Deselected:
            if (view != nullptr) {
                view->Unhighlight(position);
            }
            break;
        case Result::Mismatch:
            if (view != nullptr) {
                // The second tile takes over the selection, so the next tap is matched against it.
                view->Unhighlight(outcome.first);
                view->Highlight(outcome.second);
            }
            break;
        case Result::Cleared: {
            if (view != nullptr) {
                view->Unhighlight(outcome.first);
                view->Unhighlight(outcome.second);
                double fade = 0.0;
                for (const DailyPuzzlePlay::RemovedRow& row : outcome.rows) {
                    // The removed digits travel in the outcome because the model no longer holds
                    // them.
                    view->RowRemoved(row.first, row.digits);
                    fade = std::max(fade, static_cast<double>(GridModel::RowFadeSeconds(
                                              static_cast<int>(row.digits.size()))));
                }
                if (!outcome.rows.empty()) {
                    // The slide waits for the slowest row: with fades of 0.3 and 0.5 seconds it
                    // starts 0.5 seconds from now. A later pair that empties another row sets this
                    // time anew.
                    slideAt_ = gameObject().world().time().time() + fade;
                }
            }
            if (play_->Cleared()) {
                DailyPuzzleStore(engine::KeyValueStore::Get())
                    .RecordCleared(today_, play_->Moves());
                PlaySound(boardSounds, &AudioFilesSO::Win);
            } else {
                // Only a cleared pair changes the board, so selecting, deselecting and mismatching
                // save nothing.
                SaveProgress();
                PlaySound(boardSounds, outcome.rows.empty() ? &AudioFilesSO::CollectPair
                                                            : &AudioFilesSO::DeleteLine);
            }
            break;
        }
    }
    if (view != nullptr) {
        view->Refresh();
    }
    ShowLabels();
}

void DailyPuzzleController::Update() {
    if (gameObject().world().time().time() >= slideAt_) {
        // Back to infinity, which the clock never reaches, so each removal slides the cells once.
        slideAt_ = std::numeric_limits<double>::infinity();
        if (BoardTiles* view = tiles.Get()) {
            view->SlideHome();
        }
    }
    // Moves on to the new day even without a tap. Zero means no day has been loaded, so there is
    // nothing to replace.
    if (today_ != 0 && Today() != today_) {
        Load(Today());
    }
}

DailyPuzzleController::Status DailyPuzzleController::Current() const {
    const int today = today_ != 0 ? today_ : Today();
    const DailyPuzzleStore store(engine::KeyValueStore::Get());
    const daily_puzzle::DailyResult result = store.Result(today);
    const daily_puzzle::DailyStreak streak = store.Streak(today);
    Status status;
    status.date = today;
    status.cleared = result.cleared;
    // A recorded clear wins over a replay in progress. Next comes the puzzle in memory, and the
    // stored progress counts only when no puzzle is loaded.
    if (result.cleared) {
        status.moves = result.moves;
    } else if (play_ && today_ == today) {
        status.moves = play_->Moves();
    } else if (const auto progress = store.Progress(today)) {
        status.moves = progress->moves;
    }
    status.streak = streak.streak;
    status.best = streak.best;
    return status;
}

void DailyPuzzleController::ShowLabels() {
    const Status status = Current();
    // The counter follows the board on screen, not the record. After a clear in 40 moves and a
    // restart with 3 made, it shows 3 while the message below still gives 40.
    const int moves = play_ ? play_->Moves() : status.moves;
    if (engine::Text* text = dateText.Get()) {
        text->text = ShownDate(status.date);
    }
    if (engine::Text* text = movesText.Get()) {
        text->text = Filled(Phrase(1), moves);
    }
    if (engine::Text* text = streakText.Get()) {
        text->text = Filled(Phrase(2), status.streak, status.best);
    }
    if (engine::Text* text = messageText.Get()) {
        const bool done = play_ && play_->Cleared();
        text->text = done             ? Filled(Phrase(4), moves)
                     : status.cleared ? Filled(Phrase(4), status.moves)
                                      : Phrase(5);
    }
}

}  // namespace numbers
