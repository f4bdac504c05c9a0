#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/alerts/Alerts.h"
#include "support/GameSceneFixture.h"

// How dialogs behave when presses and calls come early, late or twice: each decision is taken
// once, one dialog is on screen at a time, and nothing left over from one dialog reaches the next.

namespace {

using testing_support::GameSceneFixture;

class DialogFlow : public GameSceneFixture {
  protected:
    numbers::Alerts& alerts() { return *numbers::Alerts::AlertCall(); }
    numbers::DownloadPopUp& popUp() { return *numbers::DownloadPopUp::Instance(); }

    // A finger on the button, down in one frame and up in the next, as a person presses.
    void Press(const engine::Button* button) {
        ASSERT_NE(button, nullptr);
        TapButton(*button);
    }

    void TapAt(engine::Vec2 at) {
        host->input().Down(0, at);
        host->Step();
        host->input().Up(0);
        host->Step();
    }

    // Opens the panel of the case with an action that counts its runs.
    void Open(const std::string& panel, int& runs) {
        if (panel == "message") {
            alerts().CallWithText(
                "", [&runs] { ++runs; }, "text", "OK", false);
        } else {
            const std::function<void()> count = [&runs] { ++runs; };
            alerts().CallYesNoAlert(panel == "no" ? count : nullptr,
                                    panel == "yes" ? count : nullptr, "Main", "", "", "mini", "No",
                                    "Yes");
        }
    }

    engine::Animator& AnimatorOf(const std::string& panel) {
        return panel == "message" ? *alerts().DefaultAlert : *alerts().DownloadAlert;
    }

    const engine::Button* ButtonOf(const std::string& panel) {
        if (panel == "message") {
            return alerts().buttonText.Get();
        }
        return panel == "yes" ? popUp().YesBut.Get() : popUp().NoBut.Get();
    }
};

class EachDialogButton : public DialogFlow, public testing::WithParamInterface<const char*> {};

// The second press lands 2 frames after the first, well inside the 0.12 s the panel takes to
// close, while it is still on screen.
TEST_P(EachDialogButton, ADoublePressRunsTheActionOnceAndClosesOnce) {
    Launch();
    const std::string panel = GetParam();
    int runs = 0;
    Open(panel, runs);
    host->Step();
    ASSERT_TRUE(AnimatorOf(panel).IsInState("Shown"));
    Press(ButtonOf(panel));
    ASSERT_TRUE(ButtonOf(panel)->gameObject().activeInHierarchy()) << "still closing";
    Press(ButtonOf(panel));
    host->Advance(0.5);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(AnimatorOf(panel).IsInState("Hidden"));
    EXPECT_FALSE(alerts().IsBusy());
}

// A stray press while the panel closed must not close the next dialog of that panel, nor leave
// that dialog's action waiting for a later one.
TEST_P(EachDialogButton, AStrayPressWhileClosingLeavesTheNextDialogOpen) {
    Launch();
    const std::string panel = GetParam();
    int first = 0;
    Open(panel, first);
    host->Step();
    Press(ButtonOf(panel));
    Press(ButtonOf(panel));
    host->Advance(0.5);
    ASSERT_TRUE(AnimatorOf(panel).IsInState("Hidden"));

    int second = 0;
    Open(panel, second);
    host->Advance(0.5);
    EXPECT_TRUE(AnimatorOf(panel).IsInState("Shown")) << "the next dialog stays until answered";
    Press(ButtonOf(panel));
    host->Advance(0.5);
    int third = 0;
    Open(panel, third);
    host->Step();
    Press(ButtonOf(panel));
    host->Advance(0.5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 1) << "each dialog's action ran once, on its own press";
}

TEST_F(DialogFlow, ADialogThatArrivesWhileAnotherIsOpenWaitsUntilThatOneHasClosed) {
    Launch();
    int yes = 0;
    int next = 0;
    alerts().CallYesNoAlert(
        nullptr, [&] { ++yes; }, "Restart?", "", "", "", "No", "Yes");
    host->Step();
    alerts().CallWithText(
        "", [&] { ++next; }, "won", "Next", true);
    const auto bothOnScreen = [&] {
        return !alerts().DefaultAlert->IsInState("Hidden") &&
               !alerts().DownloadAlert->IsInState("Hidden");
    };
    host->Advance(1.0);
    EXPECT_TRUE(alerts().DownloadAlert->IsInState("Shown"));
    EXPECT_TRUE(alerts().DefaultAlert->IsInState("Hidden")) << "the second waits its turn";
    EXPECT_EQ(Count("Win"), 0U) << "its confetti waits with it";

    Press(popUp().YesBut.Get());
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(next, 0);
    int frames = 0;
    while (!alerts().DefaultAlert->IsInState("Shown") && frames++ < 120) {
        EXPECT_FALSE(bothOnScreen()) << "frame " << frames;
        EXPECT_TRUE(alerts().IsBusy()) << "a waiting dialog holds the board, frame " << frames;
        host->Step();
    }
    ASSERT_TRUE(alerts().DefaultAlert->IsInState("Shown"));
    EXPECT_TRUE(alerts().DownloadAlert->IsInState("Hidden"));
    EXPECT_EQ(alerts().text->text, "won");
    host->Advance(0.35);
    EXPECT_EQ(Count("Win"), 1U);
    Press(alerts().buttonText.Get());
    host->Advance(0.5);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(alerts().IsBusy());
}

// A second message to the open panel joins it, replacing the first one's action; once
// answered, the panel stays closed.
TEST_F(DialogFlow, ASecondMessageJoinsTheOpenOneAndThePanelDoesNotReopenAfterwards) {
    Launch();
    int first = 0;
    int second = 0;
    Open("message", first);
    host->Step();
    Open("message", second);
    host->Step();
    Press(alerts().buttonText.Get());
    host->Advance(1.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(alerts().DefaultAlert->IsInState("Hidden"));
    EXPECT_FALSE(alerts().IsBusy());
}

// A yes/no question that arrives while another is on screen is a question of its own: it waits,
// leaves the one on screen as its caller set it, and each press answers one question only.
class EachYesNoButton : public DialogFlow, public testing::WithParamInterface<const char*> {};

TEST_P(EachYesNoButton, AYesNoQuestionWaitsBehindTheOneOnScreenAndAnswersOnlyItself) {
    const std::string button = GetParam();
    Launch();
    int restartYes = 0;
    int restartNo = 0;
    int offerYes = 0;
    int offerNo = 0;
    alerts().CallYesNoAlert([&] { ++restartNo; }, [&] { ++restartYes; }, "Restart?", "", "",
                            "new board", "No", "Yes");
    host->Advance(0.5);
    ASSERT_TRUE(alerts().DownloadAlert->IsInState("Shown"));
    auto offer = alerts().CallYesNoAlert([&] { ++offerNo; }, [&] { ++offerYes; }, "Achievement", "",
                                         "", "won", "Take one", "Watch");
    ASSERT_NE(offer.Yes(), nullptr);
    offer.Yes()->set_interactable(false);  // no ad ready for the offer
    host->Advance(1.0);
    EXPECT_EQ(popUp().MainText->text, "Restart?");
    EXPECT_EQ(popUp().MiniText->text, "new board");
    EXPECT_TRUE(popUp().YesBut->interactable()) << "the offer's setting is not the restart's";

    Press(ButtonOf(button));
    EXPECT_EQ(restartYes + restartNo, 1);
    EXPECT_EQ(offerYes + offerNo, 0) << "the press answered the restart question only";
    int frames = 0;
    while (
        !(alerts().DownloadAlert->IsInState("Shown") && popUp().MainText->text == "Achievement") &&
        frames++ < 120) {
        host->Step();
    }
    ASSERT_EQ(popUp().MainText->text, "Achievement") << "the offer opens once the restart closed";
    EXPECT_EQ(popUp().MiniText->text, "won");
    EXPECT_FALSE(popUp().YesBut->interactable()) << "as its caller left it";
    Press(popUp().NoBut.Get());
    host->Advance(0.5);
    EXPECT_EQ(offerNo, 1);
    EXPECT_EQ(offerYes, 0);
    EXPECT_EQ(restartYes + restartNo, 1) << "nothing answered the restart twice";
    EXPECT_TRUE(alerts().DownloadAlert->IsInState("Hidden"));
    EXPECT_TRUE(popUp().YesBut->interactable());
    EXPECT_FALSE(alerts().IsBusy());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EachDialogButton, testing::Values("message", "yes", "no"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             return std::string(param.param);
                         });

INSTANTIATE_TEST_SUITE_P(Dialogs, EachYesNoButton, testing::Values("yes", "no"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             return std::string(param.param);
                         });

// A caller adjusts its yes/no dialog's buttons right after the call, even when the dialog has to
// wait: those settings belong to that dialog, not to the one on screen or to the next.
TEST_F(DialogFlow, AWaitingYesNoDialogKeepsTheButtonsItsCallerSet) {
    Launch();
    alerts().CallWithText("", nullptr, "first", "OK", false);
    host->Step();
    auto offer = alerts().CallYesNoAlert(nullptr, nullptr, "Offer", "", "", "", "No", "Watch");
    ASSERT_NE(offer.Yes(), nullptr);
    offer.Yes()->set_interactable(false);  // no ad ready
    alerts().CallYesNoAlert(nullptr, nullptr, "Restart?", "", "", "", "No", "Yes");

    Press(alerts().buttonText.Get());
    host->Advance(0.5);
    ASSERT_TRUE(alerts().DownloadAlert->IsInState("Shown"));
    EXPECT_EQ(popUp().MainText->text, "Offer");
    EXPECT_FALSE(popUp().YesBut->interactable());
    Press(popUp().NoBut.Get());
    host->Advance(0.5);
    ASSERT_TRUE(alerts().DownloadAlert->IsInState("Shown"));
    EXPECT_EQ(popUp().MainText->text, "Restart?");
    EXPECT_TRUE(popUp().YesBut->interactable());
}

// The real case: restart pressed while the last row still fades; the won level comes after.
TEST_F(DialogFlow, RestartDuringTheLastFadeAsksNothingAndTheWinComesAlone) {
    Launch();
    Deal({1, 9});
    Tap(0);
    Tap(1);
    Press(controller().restart.Get());  // the board is empty: the level is won, nothing to restart
    EXPECT_TRUE(alerts().DownloadAlert->IsInState("Hidden"));
    host->Advance(1.5);
    EXPECT_TRUE(alerts().DefaultAlert->IsInState("Shown"));
    EXPECT_TRUE(alerts().DownloadAlert->IsInState("Hidden"));
}

TEST_F(DialogFlow, TheStatusPanelClosesByItselfOrOnATapAndThenLetsTapsThrough) {
    Launch();
    engine::Animator& status = *alerts().AlertError;
    alerts().CallSuccess("saved");
    host->Advance(1.5);
    EXPECT_TRUE(status.IsInState("Shown"));
    EXPECT_TRUE(alerts().IsBusy());
    host->Advance(1.0);
    EXPECT_TRUE(status.IsInState("Hidden")) << "about 2 s, then it closed by itself";
    EXPECT_FALSE(alerts().IsBusy());

    alerts().CallError("failed");
    host->Advance(0.3);
    ASSERT_TRUE(status.IsInState("Shown"));
    TapAt({20, 20});  // anywhere on its shade
    host->Advance(0.3);
    EXPECT_TRUE(status.IsInState("Hidden")) << "a tap closed it";

    Tap(0);
    EXPECT_TRUE(Tile(0)->IsHighlighted()) << "the board takes taps again";
}

}  // namespace
