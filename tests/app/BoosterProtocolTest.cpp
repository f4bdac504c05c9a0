/*
 * Plays the boosters through the headless program and checks the board, counts, dialogs and score
 * it reports. A Saved value describes the player's stored progress; Run turns it into preferences,
 * launches the program with the command list and returns one reply per command. The small helpers
 * read single facts out of a reply to a kState command, which is why a script has a kState
 * wherever a test looks. Presses are followed by an Advance so that dialogs and fades are done
 * before the state is read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProtocolScript.h"
#include "support/TempDir.h"

// The boosters played like a person through the headless program: a returning player with a
// saved board and some boosters presses the booster buttons, taps and drags over tiles, and
// answers the dialogs.

namespace {

using Json = nlohmann::json;

using testing_support::protocol::Advance;
using testing_support::protocol::Drag;
using testing_support::protocol::kState;
using testing_support::protocol::Press;
using testing_support::protocol::Tap;

class BoosterProtocol : public testing::Test {
  protected:
    // The tests fill this by position, so the order of the fields is part of its use:
    // {kOnePairBoard, 0, 1} means no hints and one bomb. A field added in the middle would
    // silently shift the numbers in those tests.
    struct Saved {
        std::vector<int> board;  // 0 stands for a cleared cell
        int tip = 0;
        int bomb = 0;
        int clear = 0;
        int undo = 0;
        std::string language = "enus";
    };

    std::vector<Json> Run(const Saved& saved, const std::vector<std::string>& commands) {
        const Json prefs = {{"Tutorial", 1},
                            {"LevelsReload", 2},
                            {"LastGrid", testing_support::protocol::SavedBoard(saved.board)},
                            {"BonusTip", saved.tip},
                            {"BonusBomb", saved.bomb},
                            {"BonusClear", saved.clear},
                            {"BonusUndo", saved.undo}};
        const auto run = testing_support::protocol::RunScript(dir.path(), commands, prefs,
                                                              "--lang " + saved.language);
        EXPECT_EQ(run.status, 0);
        for (const Json& reply : run.replies) {
            EXPECT_EQ(reply.value("ok", false), true) << reply.dump();
        }
        EXPECT_EQ(run.replies.size(), commands.size());
        // A run with failed checks still returns here, so each test asserts the number of replies
        // before it indexes them.
        return run.replies;
    }

    static int Count(const Json& reply, const std::string& booster) {
        return reply["state"]["boosters"][booster]["count"].get<int>();
    }
    static bool Active(const Json& reply, const std::string& booster) {
        return reply["state"]["boosters"][booster]["active"].get<bool>();
    }
    static const Json& YesNo(const Json& reply) { return reply["state"]["alerts"]["yesno"]; }
    static const Json& Message(const Json& reply) { return reply["state"]["alerts"]["message"]; }
    // Cleared cells come back as -1, although a saved board marks them with 0. Expected boards
    // that are compared with this must use -1.
    static std::vector<int> Values(const Json& reply) {
        std::vector<int> values;
        for (const Json& cell : reply["state"]["board"]) {
            values.push_back(cell["value"].get<int>());
        }
        return values;
    }
    // Collects positions on the board, not digits, in rising order, so the result compares
    // directly with a sorted list.
    static std::vector<int> Highlighted(const Json& reply) {
        std::vector<int> lit;
        const Json& board = reply["state"]["board"];
        for (std::size_t p = 0; p < board.size(); ++p) {
            if (board[p]["highlighted"] == true) {
                lit.push_back(static_cast<int>(p));
            }
        }
        return lit;
    }

    // googletest builds a new fixture for each test, so every test gets its own folder and no
    // saved progress passes between them.
    testing_support::TempDir dir;
};

// Three rows with no pair anywhere but the 7 and 3 at positions 2 and 3.
const std::vector<int> kOnePairBoard = {2, 5, 7, 3, 5, 4, 7, 6, 8,  //
                                        3, 2, 5, 8, 7, 5, 4, 2, 9,  //
                                        8, 4, 2, 9, 8, 4, 1, 4, 7};
// Nothing on it clears.
const std::vector<int> kStuckBoard = {3, 9, 7, 1, 7, 1, 4, 9, 8, 5, 2, 6, 3, 5, 3, 9, 3, 5};

// One hint is in stock. The first press spends it and lights the pair, and the count drops to 0
// with no dialog; the second press, with nothing left, brings the offer.
TEST_F(BoosterProtocol, TheLastHintShowsItsPairAndTheNextTapOffersAnAdThatIsNotReady) {
    const auto r = Run({kOnePairBoard, 1},
                       {Press("tip"), Advance(0.3), kState, Press("tip"), Advance(0.3), kState});
    ASSERT_EQ(r.size(), 6U);
    // Positions 2 and 3 hold 7 and 3, neighbours that add up to ten.
    EXPECT_EQ(Highlighted(r[2]), (std::vector<int>{2, 3})) << "the one pair on the board";
    EXPECT_EQ(Count(r[2], "Tip"), 0);
    EXPECT_FALSE(Active(r[2], "Tip"));
    EXPECT_EQ(Values(r[2]), kOnePairBoard) << "a hint changes nothing";
    EXPECT_FALSE(YesNo(r[2])["shown"]) << "the tap that used the last one offers nothing";
    const Json& offer = YesNo(r[5]);
    ASSERT_TRUE(offer["shown"]) << "the next one does";
    EXPECT_EQ(offer["main"], "You're out of this booster.");
    EXPECT_EQ(offer["mini"], "Watch a short video to get one more.");
    EXPECT_EQ(offer["yes"], "OK");
    EXPECT_EQ(offer["no"], "No, thanks");
    // The script advances 0.6 s in all, whereas the ads tests let 2 s pass before they take up an
    // offer.
    EXPECT_FALSE(offer["yesInteractable"]) << "no rewarded ad is ever ready here";
    EXPECT_EQ(Count(r[5], "Tip"), 0);
}

// A hint that finds nothing costs nothing: the count is 2 before and after the message. The
// booster stays selected while the message is open and is let go when its button is pressed.
TEST_F(BoosterProtocol, AHintOnABoardWithNoPairKeepsItsCountAndSaysSo) {
    const auto r = Run({kStuckBoard, 2}, {Press("tip"), Advance(0.3), kState, Press("message"),
                                          Advance(0.3), kState});
    ASSERT_EQ(r.size(), 6U);
    EXPECT_EQ(Count(r[2], "Tip"), 2);
    EXPECT_TRUE(Highlighted(r[2]).empty());
    const Json& message = Message(r[2]);
    ASSERT_TRUE(message["shown"]);
    EXPECT_EQ(message["text"], "No pairs left. Tap + to copy the remaining digits to the end.");
    EXPECT_EQ(message["button"], "OK");
    EXPECT_EQ(message["image"], "");
    EXPECT_TRUE(Active(r[2], "Tip")) << "selected until the player has read it";
    EXPECT_FALSE(Message(r[5])["shown"]);
    EXPECT_FALSE(Active(r[5], "Tip"));
    EXPECT_EQ(Count(r[5], "Tip"), 2);
}

// The three presses on the bomb button each mean something else: the first selects it for the
// drag, the second only lets go of it after the last bomb is used, and the third brings the offer.
TEST_F(BoosterProtocol, ABombDragClearsTheBlockWhereItLiftsAndTheLastBombOffersOnTheSecondTap) {
    const auto r = Run({kOnePairBoard, 0, 1},
                       {Press("bomb"), Drag({12, 13}), Advance(0.5), kState, Press("bomb"),
                        Advance(0.3), kState, Press("bomb"), Advance(0.3), kState});
    ASSERT_EQ(r.size(), 10U);
    std::vector<int> expected = kOnePairBoard;
    // Rows are nine wide, so position 13 is row 1, column 4, and its block covers columns 3 to 5
    // of rows 0 to 2. The drag starts on 12, whose block would cover columns 2 to 4, so the test
    // tells lifting from pressing. Every row keeps six digits, so none is removed and positions
    // stay comparable.
    for (const int p : {3, 4, 5, 12, 13, 14, 21, 22, 23}) {
        expected[static_cast<std::size_t>(p)] = -1;
    }
    EXPECT_EQ(Values(r[3]), expected) << "the block around 13, where the finger lifted";
    EXPECT_EQ(Count(r[3], "Bomb"), 0);
    EXPECT_EQ(r[3]["state"]["score"], 0) << "a booster earns no points";
    EXPECT_EQ(r[3]["state"]["haptics"].size(), 4U) << "the blast's four taps";
    EXPECT_FALSE(YesNo(r[6])["shown"]) << "the first tap after the last bomb only lets go";
    EXPECT_TRUE(YesNo(r[9])["shown"]);
    EXPECT_EQ(YesNo(r[9])["main"], "You're out of this booster.");
}

TEST_F(BoosterProtocol, ClearEmptiesEveryCellOfTheTappedDigitAndItsEmptiedRowGoes) {
    std::vector<int> board = {4, 4, 6, 4, 4, 4, 4, 4, 4,  //
                              1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The 4s fill eight cells of the first row and one of the second, at position 12. One use
    // clears all nine.
    const auto r = Run({board, 0, 0, 2}, {Press("clear"), Tap(0), Advance(1.0), kState});
    ASSERT_EQ(r.size(), 4U);
    // The 6 keeps the first row from being empty, so both rows stay and the board still has 18
    // cells.
    EXPECT_EQ(Values(r[3]), (std::vector<int>{-1, -1, 6, -1, -1, -1, -1, -1, -1,  //
                                              1, 2, 3, -1, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Count(r[3], "Clear"), 1);
    EXPECT_EQ(r[3]["state"]["score"], 0);
    EXPECT_EQ(r[3]["state"]["prefs"]["BonusClear"], 1) << "stored with the move";
}

// The first undo comes before any move: the board and the count of 2 are untouched and the booster
// is not left selected. The second follows a cleared pair, restores the whole board and takes the
// count to 1.
TEST_F(BoosterProtocol, UndoStepsBackAndWithNothingToUndoKeepsItsCount) {
    const auto r = Run({kOnePairBoard, 0, 0, 0, 2},
                       {Press("undo"), Advance(0.3), kState, Tap(2), Tap(3), Advance(1.0), kState,
                        Press("undo"), Advance(0.5), kState});
    ASSERT_EQ(r.size(), 10U);
    EXPECT_EQ(Count(r[2], "Undo"), 2) << "the level's start has nothing to undo";
    EXPECT_FALSE(Active(r[2], "Undo"));
    EXPECT_EQ(Values(r[2]), kOnePairBoard);
    EXPECT_EQ(Values(r[6])[2], -1) << "the pair cleared";
    EXPECT_EQ(Values(r[9]), kOnePairBoard) << "undo brought it back";
    EXPECT_EQ(Count(r[9], "Undo"), 1);
    // Undo restores the digits but not the score, so the 30 points earned by the pair are still
    // there.
    EXPECT_EQ(r[9]["state"]["score"], 30) << "the points stay";
}

// A hint asked for while the last row fades finds an empty board: it says nothing of pairs and
// is not spent, and the won level's dialog comes as usual.
TEST_F(BoosterProtocol, AWonLevelGivesOneMoreOfEveryBoosterWithTheNextBoard) {
    // The hint is pressed right after the winning tap, with no Advance between them, so that it
    // lands during the fade.
    const auto r = Run({{1, 9}, 3, 0, 1, 0}, {Tap(0), Tap(1), Press("tip"), Advance(1.5), kState,
                                              Press("message"), Advance(1.0), kState});
    ASSERT_EQ(r.size(), 8U);
    const Json& won = Message(r[4]);
    ASSERT_TRUE(won["shown"]);
    EXPECT_EQ(won["text"], "Level complete. Well done!");
    EXPECT_EQ(won["button"], "Next level");
    EXPECT_FALSE(Active(r[4], "Tip"));
    EXPECT_EQ(r[7]["state"]["cells"], 27);
    EXPECT_FALSE(Message(r[7])["shown"]) << "no dialog of the hint is left behind";
    // The start was 3 hints, 0 bombs, 1 clear and 0 undos, and each goes up by one. The 4 also
    // shows the hint was not spent: had it been, 3 - 1 + 1 would leave 3.
    EXPECT_EQ(Count(r[7], "Tip"), 4);
    EXPECT_EQ(Count(r[7], "Bomb"), 1);
    EXPECT_EQ(Count(r[7], "Clear"), 2);
    EXPECT_EQ(Count(r[7], "Undo"), 1);
}

// Turns the offer down and then wins the level, so one run covers both dialogs in the other
// language.
TEST_F(BoosterProtocol, TheOfferAndTheWonLevelReadInRussian) {
    // The inner braces are the board, a single pair of 1 and 9; the booster counts keep their
    // default of 0, so the first press on the bomb brings the offer.
    Saved saved{{1, 9}};
    saved.language = "ruru";
    const auto r = Run(saved, {Press("bomb"), Advance(0.3), kState, Press("no"), Advance(0.3),
                               Tap(0), Tap(1), Advance(1.5), kState});
    ASSERT_EQ(r.size(), 9U);
    EXPECT_EQ(r[2]["state"]["language"], "ruru");
    EXPECT_EQ(YesNo(r[2])["main"], "Этот бонус закончился.");
    EXPECT_EQ(YesNo(r[2])["no"], "Нет, спасибо");
    EXPECT_EQ(Message(r[8])["text"], "Уровень пройден. Отлично!");
    EXPECT_EQ(Message(r[8])["button"], "Новый уровень");
}

}  // namespace
