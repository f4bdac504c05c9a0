/*
 * Ties the boosters among its children to their names, restores their counts and carries out their
 * use. Start gives each booster a callback into Use, which checks the request, applies the effect,
 * takes one off the count, deselects, plays the sound, raises onBonusUsing and saves. A hint is
 * searched for before its cost is taken, and a search without a result ends in a message instead.
 * SetBonusActive keeps the selection to one booster, and a rewarded ad can add one to every count.
 */
#include "game/bonus/BonusController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/io/KeyValueStore.h"
#include "game/alerts/Alerts.h"
#include "game/controllers/GridController.h"
#include "game/data/PrefsController.h"
#include "game/helpers/AudioSourcePlayer.h"
#include "game/localization/Res.h"
#include "game/model/GridModel.h"
#include "game/scriptables/StaticData.h"
#include "game/stats/PlayStats.h"
#include "game/tutorial/TutorialController.h"
#include "game/views/CellView.h"
#include "libs/ads/AdUnitPlace.h"

namespace numbers {

namespace {
constexpr std::size_t kBoosterCount = 4;

// The tapped tile must still stand for a live cell at its place, so a clear aimed through a
// tile that is fading away is not spent on a digit the player did not tap.
bool TapStandsForLiveCell(const GridModel& model, int i, const CellView* sender) {
    // On a board of 30 cells, indexes 0 to 29 pass. This has to come before the cell is read
    // below.
    if (i < 0 || i >= model.CellCount()) {
        return false;
    }
    // With no sender there is no tile to compare, and the live cell alone decides.
    return model.GetCellByIndex(i).IsLive() && (sender == nullptr || sender->Index() == i);
}
}  // namespace

// The key contains the booster's name as text. If ToString gave another text for a name, the count
// stored under the old key would no longer be found and the booster would start at 0.
std::string BonusController::StoreKey(BonusName name) {
    return "Bonus" + std::string(ToString(name));
}

void BonusController::Constructor(
    std::shared_ptr<Morvane::Ads::CommandAdsFactory> commandAdsFactory,
    std::shared_ptr<Morvane::Ads::IAdsService> adsService) {
    commandAdsFactory_ = std::move(commandAdsFactory);
    adsService_ = std::move(adsService);
}

void BonusController::Construct(engine::DiContainer& container) {
    Constructor(container.Resolve<Morvane::Ads::CommandAdsFactory>(),
                container.Resolve<Morvane::Ads::IAdsService>());
}

void BonusController::Awake() {
    // The first controller awake becomes the instance; another one takes its place only if it
    // wakes after that one is gone.
    if (instance_.IsGone()) {
        instance_ = this;
    }
    eventBus = StaticData::GetEvents();
    if (eventBus) {
        eventBus->onBonusUsing.Subscribe([](BonusName name, CellView* /*sender*/) {
            engine::Debug::Log(std::string(ToString(name)) + " using");
        });
    }
}

void BonusController::Start() {
    const std::vector<Bonus*> found = gameObject().GetComponentsInChildren<Bonus>();
    ListBonus.assign(found.begin(), found.end());
    // A wrong number is logged but does not stop the setup: the loop below covers as many boosters
    // as there are, up to four.
    if (ListBonus.size() != kBoosterCount) {
        engine::Debug::LogError("BonusController expects four boosters, found " +
                                std::to_string(ListBonus.size()));
    }
    const engine::KeyValueStore& store = engine::KeyValueStore::Get();
    const engine::Ref<BonusController> self(this);
    for (std::size_t k = 0; k < ListBonus.size() && k < kBoosterCount; ++k) {
        // Position is identity here: the booster found at place k gets the name with value k, and
        // At relies on the same order. Reordering the boosters in the scene would hand them each
        // other's stored counts.
        const auto name = static_cast<BonusName>(k);
        ListBonus[k]->bonusName = name;
        ListBonus[k]->SetCount(store.GetInt(StoreKey(name), 0));
        // The callback keeps the name by value and the controller as a Ref, so a booster used
        // after the controller is gone does nothing.
        ListBonus[k]->SetDo([self, name](GridModel* model, int i, GridModel* /*newModel*/,
                                         GridController* gridController, CellView* sender) {
            if (BonusController* controller = self.Get()) {
                controller->Use(name, model, i, gridController, sender);
            }
        });
    }
}

// Spends one of the named booster on the board. The returns before the count is lowered cost the
// player nothing.
void BonusController::Use(BonusName name, GridModel* model, int i, GridController* gridController,
                          CellView* senderCellView) {
    Bonus* bonus = At(name);
    if (bonus == nullptr) {
        return;
    }
    // Clear is left out because its own test below covers a missing model as well as the tapped
    // cell.
    const bool needsModel = name != BonusName::Clear;
    const bool clearMissesItsCell =
        name == BonusName::Clear &&
        (model == nullptr || !TapStandsForLiveCell(*model, i, senderCellView));
    // A refused use also drops the selection, so the player has to pick the booster again before
    // another try.
    if (!bonus->GetActive() || (needsModel && model == nullptr) || clearMissesItsCell) {
        bonus->SetActive(false);
        return;
    }
    std::optional<TipData> hint;
    if (name == BonusName::Tip) {
        // An emptied board is a won level on its way to its dialog: "no pairs left, add the
        // remaining digits" would be wrong there, and the hint is not spent either.
        if (model->Grid.empty()) {
            bonus->SetActive(false);
            return;
        }
        // No hint means no cost. TipFindsPair has then already dealt with the selection, at once
        // or through its dialog, so nothing is left to do here.
        hint = TipFindsPair(*bonus, model, i, gridController);
        if (!hint) {
            return;
        }
    }
    if (name == BonusName::Bomb) {
        bonusRemoveNineCell.Activate(model, i, nullptr, gridController);
    }
    // The count and the board it bought are stored as one moment.
    const PrefsController::SaveBatch oneMoment;
    bonus->SetCount(bonus->Count() - 1);
    bonus->SetActive(false);
    PlayUseSound(name);
    if (name == BonusName::Clear) {
        bonusRemoveAllDigits.Activate(model, i, nullptr, gridController);
    } else if (name == BonusName::Undo) {
        bonusUndo.Activate(model, i, nullptr, gridController);
    } else if (hint) {
        TutorialController* tutorial = TutorialController::Instance();
        // The pair is handed over only while no tutorial stage is running, so a hint does not cut
        // into one.
        if (tutorial != nullptr && tutorial->stage == Stages::None && hint->IsActive) {
            tutorial->Tip(hint->View1, hint->View2);
        }
    }
    if (eventBus) {
        // Raised after the count and the board have changed, so listeners that read them see the
        // result of the use. The sender may be null.
        eventBus->onBonusUsing.Raise(name, senderCellView);
    }
    PlayStats::CountBoosterUse();
    PrefsController::Save();
}

// Returns the pair, or nullopt once the failed search is dealt with. When there are dialogs, the
// tip stays selected until the message's button is pressed; without them it is deselected at once.
std::optional<TipData> BonusController::TipFindsPair(Bonus& tip, GridModel* model, int i,
                                                     GridController* gridController) {
    const TipData found = bonusTips.Activate(*model, i, nullptr, gridController);
    if (found.IsActive) {
        return found;
    }
    if (Alerts* alerts = Alerts::AlertCall()) {
        const engine::Ref<Bonus> tipRef(&tip);
        const Languages& lang = Res::lang();
        // The look-ahead knows more than "no pairs": adding numbers is the way on while the
        // add button works, and a restart once the board is too long for it.
        const std::string& text = !bonusTips.NoClearingPair() ? lang.MovesOver
                                  : model->CellCount() < GridController::kAddNumbersOffAt
                                      ? lang.NoClearingPairAdd
                                      : lang.NoClearingPairRestart;
        alerts->CallWithText(
            "",
            [tipRef] {
                if (Bonus* t = tipRef.Get()) {
                    t->SetActive(false);
                }
            },
            text, Languages::Entry(lang.Confirmation, 5), false);
    } else {
        tip.SetActive(false);
    }
    return std::nullopt;
}

void BonusController::PlayUseSound(BonusName name) const {
    const auto audio = StaticData::GetAudio();
    // Sound is optional: with no player or no audio data the use goes on in silence.
    if (sourcePlayer == nullptr || !audio) {
        return;
    }
    switch (name) {
        case BonusName::Tip:
            sourcePlayer->PlayClip(audio->Tip);
            break;
        case BonusName::Bomb:
            sourcePlayer->PlayClip(audio->BombUsing);
            break;
        case BonusName::Clear:
            sourcePlayer->PlayClip(audio->Bonus);
            break;
        case BonusName::Undo:
            sourcePlayer->PlayClip(audio->UndoUsing);
            break;
    }
}

// Deselects the whole list before selecting, so two listed boosters are not active together. If
// the chosen one is empty, its SetActive refuses and none is left selected.
void BonusController::SetBonusActive(Bonus& bonus) {
    for (const engine::Ref<Bonus>& ref : ListBonus) {
        if (Bonus* b = ref.Get()) {
            b->SetActive(false);
        }
    }
    bonus.SetActive(true);
}

Bonus* BonusController::GetBonusActive() const {
    for (const engine::Ref<Bonus>& ref : ListBonus) {
        if (Bonus* b = ref.Get(); b != nullptr && b->Active) {
            return b;
        }
    }
    return nullptr;
}

Bonus* BonusController::GetBonusByName(BonusName name) const {
    for (const engine::Ref<Bonus>& ref : ListBonus) {
        if (Bonus* b = ref.Get(); b != nullptr && b->bonusName == name) {
            return b;
        }
    }
    return nullptr;
}

// Finds a booster by its place in the list, where GetBonusByName compares the name each one
// carries. A list of three gives null for the name with value 3.
Bonus* BonusController::At(BonusName name) const {
    const auto index = static_cast<std::size_t>(name);
    return index < ListBonus.size() ? ListBonus[index].Get() : nullptr;
}

// Does not look at counts, so the booster returned may have none left. An empty list gives null.
Bonus* BonusController::GetRandomBonus() const {
    if (ListBonus.empty()) {
        return nullptr;
    }
    return ListBonus[static_cast<std::size_t>(
                         engine::Random::Range(0, static_cast<int>(ListBonus.size())))]
        .Get();
}

void BonusController::ShowAdsAndGetAllBonuses() {
    if (!commandAdsFactory_) {
        return;
    }
    // The ad's result may arrive after this controller is gone, so the callback holds a Ref rather
    // than a plain pointer.
    const engine::Ref<BonusController> self(this);
    commandAdsFactory_->ShowReward(Morvane::Ads::AdUnits::AdUnitPlace("all bonuses"))
        .Execute([self](bool shown) {
            BonusController* controller = self.Get();
            // Nothing is granted unless the ad was shown and the controller is still there.
            if (!shown || controller == nullptr) {
                return;
            }
            // Opened before the first count changes and held until the callback ends, so that the
            // raised counts are stored together.
            const PrefsController::SaveBatch oneMoment;
            for (const engine::Ref<Bonus>& bonus : controller->ListBonus) {
                // A count already at the largest int stays there instead of overflowing.
                bonus->SetCount(engine::SaturatingAdd(bonus->Count(), 1));
            }
            PrefsController::Save();
        });
}

}  // namespace numbers
