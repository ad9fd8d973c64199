/*
 * Checks which log lines DebugsController writes for each severity, for a missing reference and in
 * a release build. Each test sets the process-wide build flag through a guard object before it
 * opens a LogCapture, and then reads the captured lines by index.
 */
#include "game/framework/debug/DebugsController.h"
#include "engine/core/Application.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

using engine::LogLevel;
using Zanto::DebugsController;
using Zanto::DebugType;

namespace {

// Sets the debug flag for one scope. The flag is static, so the destructor puts back the value
// read at construction; otherwise a test that switches to release would change what later tests
// log.
class DebugBuildFlag {
public:
    explicit DebugBuildFlag(bool debug) : m_before(engine::Application::IsDebugBuild()) {
        engine::Application::SetDebugBuild(debug);
    }
    ~DebugBuildFlag() { engine::Application::SetDebugBuild(m_before); }

private:
    bool m_before;
};

} // namespace

TEST(DebugsController, SendMapsEachSeverityToItsLevelAndOtherValuesToNothing) {
    DebugBuildFlag debug(true);
    engine::LogCapture logs;
    DebugsController::Send("plain", DebugType::Normal);
    DebugsController::Send("careful", DebugType::Warning);
    DebugsController::Send("broken", DebugType::Error);
    // Neither 3 nor -1 matches a named severity. The count of 3 lines from five calls shows that
    // such values are dropped, not logged at a default level.
    DebugsController::Send("unknown", static_cast<DebugType>(3));
    DebugsController::Send("negative", static_cast<DebugType>(-1));
    ASSERT_EQ(logs.Lines().size(), 3u);
    EXPECT_EQ(logs.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(logs.Lines()[0].text, "plain");
    EXPECT_EQ(logs.Lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(logs.Lines()[2].level, LogLevel::Error);
}

TEST(DebugsController, MissingReferenceNamesTheField) {
    DebugBuildFlag debug(true);
    engine::LogCapture logs;
    DebugsController::MissingReference("TargetSceneData");
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(logs.Lines()[0].text, "Missing reference of: TargetSceneData.");
}

TEST(DebugsController, AReleaseBuildWritesNothing) {
    DebugBuildFlag release(false);
    engine::LogCapture logs;
    DebugsController::Send("plain", DebugType::Normal);
    DebugsController::Send("broken", DebugType::Error);
    DebugsController::MissingReference("TargetSceneData");
    EXPECT_TRUE(logs.Lines().empty());
}
