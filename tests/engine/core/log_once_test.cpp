/*
 * Checks that LogOnce reports a thing a single time, told apart by its line, by a separate key or
 * by a site object, and that ResetLogOnce makes all three report afresh. The return value says
 * whether the line was logged, and a LogCapture made first in each test confirms what came out.
 * The tests use different texts, so that a line remembered from one cannot silence another.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

using engine::LogCapture;
using engine::LogOnce;
using spdlog::level::warn;

TEST(LogOnce, LogsEachDistinctLineOnce) {
    LogCapture log;
    EXPECT_TRUE(LogOnce(warn, "log once: the first line"));
    EXPECT_FALSE(LogOnce(warn, "log once: the first line"));
    EXPECT_TRUE(LogOnce(warn, "log once: another line"));
    EXPECT_FALSE(LogOnce(warn, "log once: another line"));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"log once: the first line", "log once: another line"}));
}

TEST(LogOnce, AKeyLogsItsFirstLineOnlyWhateverTheLaterLinesSay) {
    LogCapture log;
    EXPECT_TRUE(LogOnce(warn, "log once: clock", "log once: bad time 1"));
    EXPECT_FALSE(LogOnce(warn, "log once: clock", "log once: bad time 2"));
    // The line is the one held back just above, so it is the key alone that decides.
    EXPECT_TRUE(LogOnce(warn, "log once: store", "log once: bad time 2"));  // another key logs again
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"log once: bad time 1", "log once: bad time 2"}));
}

TEST(LogOnce, ResetLogsEveryLineOnceMore) {
    LogCapture log;
    LogOnce(warn, "log once: before the reset");
    engine::ResetLogOnce();
    EXPECT_TRUE(LogOnce(warn, "log once: before the reset"));
    EXPECT_EQ(log.Count("log once: before the reset"), 2u);
}

// A site logs its line the first time it is met, again only after a reset; two sites with the same line
// are two places in the code, each reported once.
TEST(LogOnce, ASiteLogsOncePerReset) {
    LogCapture log;
    engine::LogOnceSite site, other;
    EXPECT_TRUE(LogOnce(warn, site, "log once: a site"));
    EXPECT_FALSE(LogOnce(warn, site, "log once: a site"));
    EXPECT_TRUE(LogOnce(warn, other, "log once: a site"));
    EXPECT_FALSE(LogOnce(warn, other, "log once: a site"));
    // The reset is not handed the site, yet the site logs again after it.
    engine::ResetLogOnce();
    EXPECT_TRUE(LogOnce(warn, site, "log once: a site"));
    EXPECT_FALSE(LogOnce(warn, site, "log once: a site"));
    // Once for each site before the reset, and once more for the first site after it.
    EXPECT_EQ(log.Count("log once: a site"), 3u);
}

TEST(LogCapture, LinesAreCountedByTheirLevelToo) {
    LogCapture log;
    engine::Log().warn("capture: the same words");
    engine::Log().error("capture: the same words");
    engine::Log().error("capture: other words");
    EXPECT_EQ(log.Count("capture: the same words"), 2u);
    EXPECT_EQ(log.Count(spdlog::level::warn, "capture: the same words"), 1u);
    // The text need only be part of a line: "capture:" finds both errors, and the level leaves out
    // the warning.
    EXPECT_EQ(log.Count(spdlog::level::err, "capture:"), 2u);
    EXPECT_EQ(log.Count(spdlog::level::info, "capture:"), 0u);
    log.Clear();
    EXPECT_EQ(log.Count(spdlog::level::err, "capture:"), 0u);
}

}  // namespace
