// Closing the main window with the same thing standing where the locks of
// the User Directory and of the settings go: both files are saved, at once or
// after one wait each, or, behind a live holder's locks, both are kept and
// both boxes say why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "tests/support/lock_states.h"
#include "tests/support/lock_wait_scope.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kHeader =
    "// Tonalith generated user directory file.\r\n// Used by kvwin32.exe - do not edit!\r\n";

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class LockStatesAtClose : public AppFixture {};

TEST_F(LockStatesAtClose, TheSettingsAreSavedWheneverTheUserDirectoryIs)
{
    const fs::path documents = UseDocumentsFolder();
    const fs::path chords = documents / "UserDir.kv";
    const std::string theirs = std::string(kHeader) + "Theirs~1160\r\r\n";
    const fs::path chordsLock = fs::path(chords) += ".lock";
    const fs::path settingsLock = IniPath() + ".lock";
    for (const testsupport::LockStateRow& row : testsupport::LockStates()) {
        SCOPED_TRACE(row.label);
        std::ofstream(chords, std::ios::binary) << theirs;
        fs::remove(IniPath());
        {
            platform::QtSettingsStore settings(IniPath());
            settings.WriteInt("Misc", "instr", 3001);
        }
        const std::string settings = ReadFile(IniPath());
        testsupport::MadeLockState besideChords(row, chordsLock);
        testsupport::MadeLockState besideSettings(row, settingsLock);
        ASSERT_TRUE(besideChords.Made() && besideSettings.Made()) << "cannot be made here";
        testsupport::InstantLockWait wait;
        Start();
        Doc().m_listUserDir.push_back({"Mine", 0x091});
        g_bUserDirModified = true;
        runner.messages.clear();
        runner.choices = {2};  // close without saving, if asked

        Frame().close();
        std::vector<std::string> texts;
        for (const auto& message : runner.messages)
            texts.push_back(message.text.toStdString());
        if (row.outcome == testsupport::LockOutcome::NotWrittenOver) {
            EXPECT_EQ(texts,
                      (std::vector<std::string>{"User directory file error\nYour User Directory could not be saved to "
                                                    + chords.string() + ": another running program holds it locked.",
                                                "Your settings could not be saved to " + IniPath()
                                                    + ": another running program holds it locked."}));
            EXPECT_EQ(ReadFile(chords), theirs);
            EXPECT_EQ(ReadFile(IniPath()), settings);
        } else {
            EXPECT_EQ(texts, std::vector<std::string>{});
            EXPECT_EQ(ReadFile(chords), theirs + "Mine~145\r\r\n");
            EXPECT_NE(ReadFile(IniPath()), settings);
            EXPECT_TRUE(platform::QtSettingsStore(IniPath()).Contains("Window size", "Rect"));
        }
        EXPECT_EQ(testsupport::WaitedAsSaid(row, wait.Waited(chordsLock)), "") << "the User Directory";
        EXPECT_EQ(testsupport::WaitedAsSaid(row, wait.Waited(settingsLock)), "") << "the settings";
        Stop();
        for (testsupport::MadeLockState* made : {&besideChords, &besideSettings})
            EXPECT_TRUE(testsupport::LeftAsItWas(row) ? made->Unchanged() : made->Gone());
    }
}

}  // namespace
