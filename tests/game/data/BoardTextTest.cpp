/*
 * Checks the text form of a board and the undo history made of such texts. BoardText writes a grid
 * as compact JSON and reads it back, accepting harmless differences in layout and refusing
 * anything that is not a board, with a reason. SavedGrids keeps these texts oldest first, drops
 * the oldest beyond its limit and restores the one before the newest on undo. It can also hand out
 * the newest text in place of writing the board again, which holds only while board and history
 * are unchanged since the recording.
 */
#include <gtest/gtest.h>

#include "game/data/BoardText.h"
#include "game/data/SavedGrids.h"
#include "support/Boards.h"

namespace {

using numbers::BoardText;
using numbers::GridModel;

// A 0 becomes a cleared cell with value -1 and weight 5, as the expected text of the first test
// shows, so a cleared cell keeps a valid digit.
GridModel Board(const std::vector<int>& values) {
    return testing_support::BoardOf(values);
}

TEST(BoardText, IsOneCompactObjectWithCellMembersInOrder) {
    EXPECT_EQ(BoardText::Write(Board({7, 0})),
              "{\"Grid\":[{\"_weight\":7,\"_value\":7,\"_currentIndex\":0,\"_cellView\":{"
              "\"instanceID\":0}},{\"_weight\":5,\"_value\":-1,\"_currentIndex\":1,"
              "\"_cellView\":{\"instanceID\":0}}]}");
    EXPECT_EQ(BoardText::Write(GridModel{}), "{\"Grid\":[]}");
}

TEST(BoardText, ReadsBackWhatItWroteWithCountsLeftForARecount) {
    const auto back = BoardText::Read(BoardText::Write(Board({7, 0, 3, 9})));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->CellCount(), 4);
    // Rows and columns are not part of the text, so they read as 0 until they are counted again.
    EXPECT_EQ(back->Rows, 0);
    EXPECT_EQ(back->Cols, 0);
    const int values[] = {7, -1, 3, 9};
    const int weights[] = {7, 5, 3, 9};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(back->Grid[static_cast<std::size_t>(i)].Value(), values[i]);
        EXPECT_EQ(back->Grid[static_cast<std::size_t>(i)].Weight(), weights[i]);
        EXPECT_EQ(back->Grid[static_cast<std::size_t>(i)].CurrentIndex(), i);
    }
}

TEST(BoardText, ToleratesWhatAnyJsonWriterMightDo) {
    // Spaces, members in another order, unknown members, a position that disagrees with the
    // array (the array wins), and a tile reference of another shape.
    const auto board = BoardText::Read(
        R"( { "Version": [1, {"a": null}], "Grid" : [ {"_value": -1, "_weight": 4,
              "_currentIndex": 9, "_cellView": "x", "extra": 1.5e3} ] } )");
    ASSERT_TRUE(board.has_value());
    ASSERT_EQ(board->CellCount(), 1);
    EXPECT_EQ(board->Grid[0].CurrentIndex(), 0);
    EXPECT_EQ(board->Grid[0].Weight(), 4);
    EXPECT_EQ(board->Grid[0].Value(), -1);
}

TEST(BoardText, RefusesWhatIsNotABoard) {
    const std::string cell = R"({"_weight":3,"_value":3,"_currentIndex":0,"_cellView":{}})";
    std::string tooMany = "{\"Grid\":[";
    // The bound is inclusive on purpose: it builds one cell more than the limit, the smallest
    // board that is too large.
    for (std::size_t i = 0; i <= BoardText::kMaxCells; ++i) {
        tooMany += (i == 0 ? "" : ",") + cell;
    }
    tooMany += "]}";
    // Nesting this deep must end as an ordinary refusal even inside an unknown member, whose value
    // is otherwise skipped.
    std::string deep(100000, '[');
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "not a JSON object"},
        {"hello", "not a JSON object"},
        {"[1,2]", "not a JSON object"},
        {"{\"Grid\":[", "not JSON"},
        {"{\"Grid\":[]} trailing", "not JSON"},
        {"{\"Grid\":[]}{}", "not JSON"},
        {"{\"Other\":" + deep + "}", "not JSON"},
        {"{}", "no Grid array"},
        {"{\"Grid\":{}}", "Grid is not an array"},
        {"{\"Grid\":[1]}", "cell 0: not an object"},
        {"{\"Grid\":[" + cell + ",{\"_weight\":\"3\",\"_value\":3}]}",
         "cell 1: \"_weight\" is not what a cell holds"},
        {"{\"Grid\":[{\"_weight\":3.5,\"_value\":3}]}",
         "cell 0: \"_weight\" is not what a cell holds"},
        {"{\"Grid\":[{\"_value\":3}]}", "cell 0: no digit or no value"},
        {"{\"Grid\":[{\"_weight\":0,\"_value\":3}]}", "cell 0: digit 0 outside 1..9"},
        {"{\"Grid\":[{\"_weight\":10,\"_value\":3}]}", "cell 0: digit 10 outside 1..9"},
        {"{\"Grid\":[{\"_weight\":3,\"_value\":0}]}", "cell 0: value 0 is neither -1 nor 1..9"},
        {"{\"Grid\":[{\"_weight\":3,\"_value\":-2}]}", "cell 0: value -2 is neither -1 nor 1..9"},
        {"{\"Grid\":[{\"_weight\":5,\"_value\":3}]}", "cell 0: value 3 differs from its digit 5"},
        {"{\"Grid\":[{\"_weight\":3,\"_value\":99999999999999999999}]}",
         "cell 0: \"_value\" is not what a cell holds"},
        // 2^64 + 7: a magnitude that wraps would read as the digit 7.
        {"{\"Grid\":[{\"_weight\":18446744073709551623,\"_value\":3}]}",
         "cell 0: \"_weight\" is not what a cell holds"},
        {tooMany, "more than 20000 cells"},
    };
    // The reason is compared word for word, so the order of the checks matters too: a cell with a
    // bad member is reported for that member first. Cutting the text to 60 characters keeps the
    // two huge inputs out of the failure output.
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(BoardText::Read(c.text, &why).has_value()) << c.text.substr(0, 60);
        EXPECT_EQ(why, c.reason) << c.text.substr(0, 60);
    }
}

TEST(BoardText, AFailingSkipStillNamesTheMemberItWasIn) {
    // Both keys are escaped, so both are decoded into the cursor's scratch buffer; the nested
    // one is longer and makes it grow while the outer key is still needed for the reason.
    const std::string outer = std::string(40, 'o') + "\\t";
    const std::string nested = std::string(400, 'n') + "\\t";
    // The second nested key has no value after its colon, so skipping the outer member fails
    // there. The reason must name the outer key in decoded form, with a real tab in place of the
    // escape.
    const std::string text = "{\"Grid\":[{\"_weight\":3,\"_value\":3,\"" + outer + "\":{\"" +
                             nested + "\":1,\"" + nested + "\":}}]}";
    std::string why;
    EXPECT_FALSE(BoardText::Read(text, &why).has_value());
    EXPECT_EQ(why, "cell 0: \"" + std::string(40, 'o') + "\t\" is not what a cell holds");
}

TEST(BoardText, ReadsBackTheLargestBoardTheGameMakes) {
    // 3,455 live cells doubled by one add; every fourth cleared, every digit used.
    constexpr int kLargest = 6910;
    std::vector<int> values;
    for (int i = 0; i < kLargest; ++i) {
        values.push_back(i % 4 == 0 ? 0 : 1 + (i * 7) % 9);
    }
    const GridModel board = Board(values);
    std::string why;
    const auto back = BoardText::Read(BoardText::Write(board), &why);
    ASSERT_TRUE(back.has_value()) << why;
    ASSERT_EQ(back->CellCount(), kLargest);
    // Compares with the built board and not with the input list, where a cleared cell is 0 instead
    // of -1. Stopping at the first difference avoids thousands of failure lines.
    for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_EQ(back->Grid[i].Value(), board.Grid[i].Value()) << "cell " << i;
        ASSERT_EQ(back->Grid[i].Weight(), board.Grid[i].Weight()) << "cell " << i;
    }
}

TEST(SavedGrids, KeepsTheNewestTwentyOneSnapshots) {
    numbers::SavedGrids history;
    for (int change = 1; change <= 25; ++change) {
        // The n-th change leaves a board of n cells, so each snapshot tells which it was.
        history.UpdateListGrid(Board(std::vector<int>(static_cast<std::size_t>(change), 2)));
    }
    // 25 changes less 21 kept means that the four oldest are gone, so the front holds 5 cells and
    // the back 25.
    ASSERT_EQ(history.StringListGrid.size(), 21U);
    EXPECT_EQ(BoardText::Read(history.StringListGrid.front())->CellCount(), 5);
    EXPECT_EQ(BoardText::Read(history.StringListGrid.back())->CellCount(), 25);
}

// The newest entry is the board as it stands, so an undo drops it and returns the one before. With
// a single entry there is nothing to go back to, and that entry must survive the attempt.
TEST(SavedGrids, UndoStepsBackOneAndNeedsTwoEntries) {
    numbers::SavedGrids history;
    EXPECT_FALSE(history.UndoGridModel().has_value());
    history.UpdateListGrid(Board({4, 4}));
    EXPECT_FALSE(history.UndoGridModel().has_value());
    EXPECT_EQ(history.StringListGrid.size(), 1U);
    history.UpdateListGrid(Board({4, 0}));
    const auto back = history.UndoGridModel();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Grid[1].Value(), 4);
    EXPECT_EQ(history.StringListGrid.size(), 1U) << "the restored board stays as the newest";
}

// The answer is a pointer to the stored text, or null when that text may not stand for the board.
// A wrong match would pass off an outdated text as the present board.
TEST(SavedGrids, TheNewestTextStandsForTheBoardOnlyWhileItIsThatBoard) {
    numbers::SavedGrids history;
    GridModel board = Board({4, 4, 7});
    EXPECT_EQ(history.NewestIfItIs(board), nullptr) << "nothing recorded yet";
    history.UpdateListGrid(board);
    ASSERT_NE(history.NewestIfItIs(board), nullptr);
    EXPECT_EQ(*history.NewestIfItIs(board), BoardText::Write(board));

    struct Case {
        const char* name;
        void (*change)(GridModel&, numbers::SavedGrids&);
    };
    const Case cases[] = {
        {"a cleared cell", [](GridModel& g, numbers::SavedGrids&) { g.Grid[1].Remove(); }},
        {"another digit", [](GridModel& g, numbers::SavedGrids&) { g.Grid[2].SetWeight(3); }},
        {"an index", [](GridModel& g, numbers::SavedGrids&) { g.Grid[0].SetCurrentIndex(5); }},
        {"a cell more", [](GridModel& g, numbers::SavedGrids&) { g.AddCell(2); }},
        {"the entry replaced",
         [](GridModel&, numbers::SavedGrids& h) { h.StringListGrid.back() = "{\"Grid\":[]}"; }},
        {"an undo",
         [](GridModel& g, numbers::SavedGrids& h) {
             // The board is not changed here, and the entry left after the undo describes an equal
             // one. Null is still expected, so the undo by itself ends the match.
             h.UpdateListGrid(g);
             h.UndoGridModel();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        numbers::SavedGrids recorded;
        GridModel changed = board;
        recorded.UpdateListGrid(changed);
        // Confirms the match before the change, so that the null afterwards can be put down to the
        // change alone.
        ASSERT_NE(recorded.NewestIfItIs(changed), nullptr);
        c.change(changed, recorded);
        EXPECT_EQ(recorded.NewestIfItIs(changed), nullptr);
    }
}

}  // namespace
