/*
 * Checks which links may be opened, how store page addresses are built, and what the device
 * reports about itself. Headless mode lets the tests run without a browser or a vibrating device,
 * since links are recorded and vibrations counted. Recorded links, the vibration count, the
 * settings and the forced flags are static, so the fixture or the test itself must put them back
 * for the next test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/device.h"
#include "engine/services/links.h"

namespace engine {
namespace {

class LinksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Headless makes Open record a link, so no browser starts while the tests run.
        Device::SetHeadless(true);
        Links::ClearRecorded();
    }
    void TearDown() override {
        Device::SetHeadless(std::nullopt);
        Links::ClearRecorded();
    }
};

TEST_F(LinksTest, OnlyWebPagesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.com/page?id=1", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/", true},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"example.com", false},
        {"", false},
        {"https://", false},
        {"http:///path", false},
        {"https://user@/path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nInjected line", false},
        {" https://example.com", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Clearing for each case lets the size be compared with exactly 1 or 0.
        Links::ClearRecorded();
        LogCapture log;
        EXPECT_EQ(Links::Open(c.url), c.opened);
        EXPECT_EQ(Links::Recorded().size(), c.opened ? 1u : 0u);
        EXPECT_EQ(log.Contains("Refused to open the link"), !c.opened);
    }
}

TEST_F(LinksTest, HeadlessRunsRecordLinksInOrder) {
    EXPECT_TRUE(Links::Open("https://example.com/one"));
    EXPECT_TRUE(Links::Open("https://example.com/two"));
    EXPECT_EQ(Links::Recorded(),
              (std::vector<std::string>{"https://example.com/one", "https://example.com/two"}));
}

TEST_F(LinksTest, StorePageEncodesTheAppIdIntoTheQuery) {
    auto& settings = AppSettings::Override(std::make_unique<AppSettings>());
    // The address ends in "id=", so the encoded app id is appended as the query value.
    settings.storeAppDetailsAddress = "https://store.example/store/apps/details?id=";
    EXPECT_EQ(Links::StorePage("com.studio.game"),
              "https://store.example/store/apps/details?id=com.studio.game");
    // "&" becomes %26, "=" becomes %3D and the blank %20, so an id cannot add query parameters of
    // its own.
    EXPECT_EQ(Links::StorePage("a&b=c d"), "https://store.example/store/apps/details?id=a%26b%3Dc%20d");
    AppSettings::Unload();
}

TEST(Device, HeadlessFollowsTheWindowUnlessForced) {
    Device::SetHeadless(std::nullopt);
    {
        Engine engine;  // no window service
        EXPECT_TRUE(Device::IsHeadless());
        // A forced value wins over the missing window, and nullopt goes back to deciding by the
        // window.
        Device::SetHeadless(false);
        EXPECT_FALSE(Device::IsHeadless());
        Device::SetHeadless(std::nullopt);
    }
}

TEST(Device, VibrationsAreCountedHeadless) {
    Device::SetHeadless(true);
    Device::ResetVibrationCount();
    Device::Vibrate();
    // A call counts once, with or without an argument.
    Device::Vibrate(50);
    EXPECT_EQ(Device::VibrationCount(), 2);
    Device::ResetVibrationCount();
    EXPECT_EQ(Device::VibrationCount(), 0);
    Device::SetHeadless(std::nullopt);
}

TEST(Device, AppInformationComesFromTheSettings) {
    // There is no fixture here, so the test must unload its override itself at the end.
    auto& settings = AppSettings::Override(std::make_unique<AppSettings>());
    settings.appName = "Test Game";
    settings.version = "2.3.4";
    settings.packageId = "com.example.test";
    AppInfo info = Device::App();
    EXPECT_EQ(info.name, "Test Game");
    EXPECT_EQ(info.version, "2.3.4");
    EXPECT_EQ(info.packageId, "com.example.test");
    AppSettings::Unload();
}

TEST(Device, LocaleIsLanguageAndRegion) {
    // The hint holds a comma-separated list of locales. The first one is used, and its underscore
    // becomes a hyphen, so "de_DE,fr" gives "de-DE". A language without a region stays as it is.
    struct Case {
        const char* preferred;
        const char* expected;
    } cases[] = {{"de_DE,fr", "de-DE"}, {"fr", "fr"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preferred);
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, c.preferred);
        EXPECT_EQ(Device::Locale(), c.expected);
    }
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, nullptr);
    // Without the hint the answer depends on the machine, so the test can ask only that there is
    // one.
    EXPECT_FALSE(Device::Locale().empty());
}

TEST(Device, DevelopmentBuildCanBeOverridden) {
    Device::SetDevelopmentBuild(false);
    EXPECT_FALSE(Device::IsDevelopmentBuild());
    Device::SetDevelopmentBuild(true);
    EXPECT_TRUE(Device::IsDevelopmentBuild());
    // Without an override the build type decides, and a build with NDEBUG defined is not a
    // development build.
    Device::SetDevelopmentBuild(std::nullopt);
#ifdef NDEBUG
    EXPECT_FALSE(Device::IsDevelopmentBuild());
#else
    EXPECT_TRUE(Device::IsDevelopmentBuild());
#endif
}

}  // namespace
}  // namespace engine
