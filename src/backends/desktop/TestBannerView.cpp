#include "backends/desktop/TestBannerView.h"

#include <utility>

#include "backends/desktop/TestAdImpression.h"
#include "engine/core/Log.h"

namespace backends {

TestBannerView::~TestBannerView() {
    if (TestBannerStrip* strip = strip_.Get()) {
        strip->Dismiss();
    }
    stage_.Cancel(loading_);
    stage_.Cancel(refresh_);
    stage_.Cancel(appeared_);
}

void TestBannerView::BeginLoading() {
    if (!loaded_) {
        Load();
    }
}

void TestBannerView::Load() {
    if (loading_) {
        return;
    }
    const TestAdUnitConfig& unit = config_.banner;
    const bool filled = unit.fill;
    const int code = unit.failureCode;
    loading_ = stage_.After(unit.loadLatency, [this, filled, code] {
        loading_ = {};
        Answer(filled, code);
    });
    if (!loading_) {
        engine::Debug::LogError("Test ads: no running world to load the banner in");
    }
}

void TestBannerView::Answer(bool filled, int code) {
    if (!filled) {
        failed.Raise(code);
        loading_ = stage_.After(config_.bannerRefresh, [this] {
            loading_ = {};
            Load();
        });
        return;
    }
    loaded_ = true;
    ++creatives_;
    loaded.Raise();
    if (active_) {
        Reveal();
    }
}

void TestBannerView::SetActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    if (active) {
        Reveal();
    } else {
        Conceal();
    }
}

void TestBannerView::Reveal() {
    if (visible_ || !loaded_ || !stage_.Ensure()) {
        return;
    }
    TestBannerStrip* strip = strip_.Get();
    if (strip == nullptr) {
        strip = &TestBannerStrip::Create(*stage_.root(), config_.banner.networkName);
        strip->onClicked = [this] { clicked.Raise(); };
        strip_ = strip;
    }
    strip->ShowCreative(creatives_);
    strip->gameObject().SetActive(true);
    visible_ = true;
    if (covered_) {
        unseen_ = true;  // counted when the full-screen ad goes
        return;
    }
    ScheduleRefresh();
    CountAppearance();
}

void TestBannerView::CountAppearance() {
    // Counted once the strip has been on the screen for a frame: a banner that is shown and
    // hidden again within one frame was never seen.
    stage_.Cancel(appeared_);
    appeared_ = stage_.After(0.0, [this] {
        appeared_ = {};
        impression.Raise(TestAdImpression(TestAdKind::Banner, config_.banner, creatives_));
    });
}

void TestBannerView::SetCovered(bool covered) {
    if (covered == covered_) {
        return;
    }
    covered_ = covered;
    if (covered) {
        // Nobody sees a banner under a full-screen ad: it earns nothing and does not refresh.
        if (appeared_) {
            unseen_ = true;
        }
        stage_.Cancel(appeared_);
        stage_.Cancel(refresh_);
        return;
    }
    if (!visible_) {
        return;
    }
    if (std::exchange(unseen_, false)) {
        CountAppearance();
    }
    ScheduleRefresh();
}

void TestBannerView::Conceal() {
    stage_.Cancel(refresh_);
    stage_.Cancel(appeared_);
    visible_ = false;
    unseen_ = false;
    if (TestBannerStrip* strip = strip_.Get()) {
        strip->gameObject().SetActive(false);
    }
}

void TestBannerView::ScheduleRefresh() {
    stage_.Cancel(refresh_);
    refresh_ = stage_.After(config_.bannerRefresh, [this] {
        refresh_ = {};
        Refresh();
    });
}

void TestBannerView::Refresh() {
    if (!visible_ || covered_) {
        return;
    }
    ScheduleRefresh();
    const TestAdUnitConfig& unit = config_.banner;
    if (!unit.fill) {
        // The last creative stays up, as a real banner keeps its ad when a refresh finds none.
        failed.Raise(unit.failureCode);
        return;
    }
    ++creatives_;
    if (TestBannerStrip* strip = strip_.Get()) {
        strip->ShowCreative(creatives_);
    }
    loaded.Raise();
    impression.Raise(TestAdImpression(TestAdKind::Banner, unit, creatives_));
}

bool TestBannerView::IsVisible() const {
    const TestBannerStrip* strip = strip_.Get();
    return visible_ && strip != nullptr && strip->gameObject().activeInHierarchy();
}

bool TestBannerView::Press() {
    TestBannerStrip* strip = strip_.Get();
    return IsVisible() && strip->Press();
}

void TestBannerView::OnStageGone() {
    strip_.Reset();
    loading_ = {};
    refresh_ = {};
    appeared_ = {};
    visible_ = false;
    // Whoever made it active went with that world, and so did any full-screen ad.
    active_ = false;
    covered_ = false;
    unseen_ = false;
}

}  // namespace backends
