/*
 * Checks how the ads configuration is loaded and which part of it answers a question. Whether a
 * kind of ad is on comes from the back end selected by a stored number, while the ad unit keys
 * come from the platform. One test reads the shipped asset; the others build settings in memory or
 * parse short JSON texts, so they don't depend on that file.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "libs/ads/configs/AdsConfig.h"

namespace {

using namespace Morvane::Ads::Configs;

TEST(AdsConfig, TheShippedAssetLoadsInTestModeWithNoRealKeys) {
    engine::Resources resources{NUMBERS_ASSETS_DIR};
    const auto config = AdsConfig::Load(resources);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Mode(), ExecutionMode::Debug);
    EXPECT_EQ(config->Settings(), SettingsEnum::MaxSDK);
    EXPECT_TRUE(config->IsInter() && config->IsRewarded() && config->IsBanner());
    const auto& keys = config->MaxSettings.PlatformSettings(engine::RuntimePlatform::Android);
    // Both keys must begin with this prefix, so putting any other kind of key into the shipped
    // asset fails the test.
    EXPECT_TRUE(keys.MaxInterAdUnitKey().starts_with("test-"));
    EXPECT_TRUE(config->MaxSettings.MaxSdkKey.starts_with("test-"));
    EXPECT_FALSE(config->UmpSettings.IsEnable());
}

TEST(AdsConfig, FreshSettingsOfEveryBackEndSwitchEveryKindOn) {
    const MaxSettings max;
    const MixSettings mix;
    const YandexSettings yandex;
    // The casts give three different classes one pointer type; without them the element type of
    // the braced list could not be deduced.
    for (const IMediationSetting* s :
         {static_cast<const IMediationSetting*>(&max), static_cast<const IMediationSetting*>(&mix),
          static_cast<const IMediationSetting*>(&yandex)}) {
        EXPECT_TRUE(s->IsInter() && s->IsRewarded() && s->IsBanner());
    }
}

TEST(AdsConfig, TheFlagsComeFromTheBackEndInUseAndAnUnknownOneSwitchesAllOff) {
    // One stored back end number and the flags expected from it.
    struct Case {
        int settings;
        bool inter, rewarded, banner;
    };
    // Max shows no banner, Mix no rewarded, Yandex no interstitial.
    const std::string body = R"(,"MaxSettings":{"IsBanner":false},)"
                             R"("MixSettings":{"IsRewarded":false},)"
                             R"("YandexSettings":{"IsInter":false}})";
    // Each back end has a different flag off, so reading the wrong one changes the result: 1
    // selects Mix and gives interstitial and banner but no rewarded. 7 selects none of them and
    // gives false for all three.
    for (const Case c : {Case{0, true, true, false}, Case{1, true, false, true},
                         Case{2, false, true, true}, Case{7, false, false, false}}) {
        // The number is put in front of the shared body, which therefore begins with a comma.
        const auto config = engine::JsonUtility::FromJson<AdsConfig>(
            R"({"_settings":)" + std::to_string(c.settings) + body);
        ASSERT_TRUE(config.has_value());
        EXPECT_EQ(config->IsInter(), c.inter) << c.settings;
        EXPECT_EQ(config->IsRewarded(), c.rewarded) << c.settings;
        EXPECT_EQ(config->IsBanner(), c.banner) << c.settings;
    }
}

TEST(AdsConfig, OnlyTheIPhoneTakesTheIOSKeys) {
    MaxSettings max;
    // The platforms get different texts, so the returned key tells which settings were picked.
    max.settingsAndroid.maxInterAdUnitKey = "android";
    max.settingsIOS.maxInterAdUnitKey = "ios";
    YandexSettings yandex;
    yandex.settingsAndroid.yandexBannerAdUnitKey = "android";
    yandex.settingsIOS.yandexBannerAdUnitKey = "ios";
    using engine::RuntimePlatform;
    EXPECT_EQ(max.PlatformSettings(RuntimePlatform::Android).MaxInterAdUnitKey(), "android");
    EXPECT_EQ(max.PlatformSettings(RuntimePlatform::IPhonePlayer).MaxInterAdUnitKey(), "ios");
    EXPECT_EQ(yandex.PlatformSettings(RuntimePlatform::IPhonePlayer).YandexBannerAdUnitKey(),
              "ios");
    // The desktop (and a run with no application at all) counts as "every other platform".
    EXPECT_EQ(max.PlatformSettings().MaxInterAdUnitKey(), "android");
    EXPECT_EQ(yandex.PlatformSettings().YandexBannerAdUnitKey(), "android");
}

}  // namespace
