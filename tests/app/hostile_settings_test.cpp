/*
 * Runs the program on settings files full of extreme, malformed or unwritable values and checks
 * that it still puts a window on the screen, survives a round of searching and history commands,
 * and saves or reports as the rules below expect. Each test writes the ini through
 * QtSettingsStore, then starts and stops the program through the fixture, then reads the file
 * back. The later tests put links, folders, pipes, read-only files or held locks where the
 * settings or their lock go. They then check the boxes the scripted runner recorded, with their
 * text, their order and how long each took to appear.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "app_fixture.h"
#include "dialogs/search/search_sheet.h"
#include "dialogs/search/search_templates.h"
#include "document/command_ids.h"
#include "document/html_page.h"
#include "document/persistent_settings.h"
#include "document/settings_store.h"
#include "files/file_writer_lock.h"
#include "support/memory_settings_store.h"
#include "support/scripted_dialog_runner.h"
#include "support/special_files.h"
#include "support/unwritable_files.h"

namespace {

using Key = std::pair<std::string, std::string>;

// Every number the settings block stores, as the save names it.
std::vector<Key> NumericKeys()
{
    // Saving default-constructed settings into an in-memory store lists every key the save writes.
    // Rect and Name are left out, so only the numeric keys remain.
    MemorySettingsStore store;
    document::SaveSettings(store, PersistentSettings{});
    std::vector<Key> keys;
    for (const Key& key : store.Keys())
        if (key.second != "Rect" && key.second != "Name")
            keys.push_back(key);
    return keys;
}

// Numbers a use may change: the document checks and writes back the sound
// and display values, the search sheet's OK stores its two check boxes,
// exp is held in 16 bits, and the window reports its own state.
bool ChangedByUse(const Key& key)
{
    static const std::set<std::string> kUsed = {"instr",    "vel",   "dur", "sep",        "snotes",
                                                "notefret", "nocol", "exp", "kv_clrprev", "kv_clrprev_kvdgm"};
    // Every key of the window size section counts as changed, whatever its name, because the
    // window writes its own state back on close.
    return key.first == settings_section::kWindowSize || kUsed.contains(key.second);
}

class HostileSettings : public AppFixture {
protected:
    void WriteSettings(const std::vector<std::pair<Key, std::string>>& values)
    {
        // The file is removed first, so no key from an earlier row lingers: each row starts from
        // exactly the values it lists.
        QFile::remove(QString::fromStdString(IniPath()));
        platform::QtSettingsStore store(IniPath());
        for (const auto& [key, text] : values)
            store.WriteString(key.first, key.second, text);
    }

    // On at least one screen's available area, and no larger than the desktop.
    void ExpectWindowOnScreen(const char* label)
    {
        // normalGeometry is used, so a window that starts maximised or minimised is judged by the
        // rectangle it restores to.
        const QRect window = Frame().normalGeometry();
        QRect desktop;
        bool onScreen = false;
        for (const QScreen* screen : QGuiApplication::screens()) {
            // desktop grows to the bounding rectangle of all screens. The size limits are checked
            // against that rectangle, while being on the screen only needs to touch one screen's
            // available area.
            desktop |= screen->geometry();
            onScreen = onScreen || screen->availableGeometry().intersects(window);
        }
        EXPECT_TRUE(onScreen) << label;
        EXPECT_LE(window.width(), desktop.width()) << label;
        EXPECT_LE(window.height(), desktop.height()) << label;
    }

    // The first search through the sheet, more to fill the history, then
    // every history command and a page export.
    void Use(const char* label)
    {
        // The scripted runner answers the search sheet by ticking three note boxes and pressing
        // OK. The search must then find at least one voicing, however odd the stored search
        // settings were.
        runner.Expect([](platform::Dialog& d) {
            auto& notes = dynamic_cast<dialogs::SearchSheet&>(d).Notes();
            for (int box : {4, 10, 14})  // C, E, G
                platform::Control<QCheckBox>(notes, dialogs::kNoteBoxIds[static_cast<std::size_t>(box)])->click();
            platform::PressOk(d);
        });
        Frame().Commands().Execute(cmd::SearchTonalith);
        EXPECT_GT(Doc().m_nVoicingCount, 0) << label;
        // Twenty-four searches alternating two masks fill the history, so the history commands
        // that follow have entries to move over even when the stored history size is extreme.
        for (int i = 0; i < 24; ++i)
            Doc().SearchNewChord(i % 2 ? 0x488 : 0x091, false);
        for (int id : {cmd::ViewBack, cmd::ViewStartHistory, cmd::ViewForward, cmd::ViewEndHistory, cmd::ViewClear,
                       cmd::ViewBack, cmd::ViewClearAll})
            Frame().Commands().Execute(id);
        // Whatever the history commands did, the position must not run past the end of the history
        // list.
        EXPECT_LE(Doc().m_nHistoryPos, static_cast<int>(Doc().m_awHistory.size())) << label;
        // Building the HTML page reads the document together with the frame's settings, so a bad
        // stored display value would show up here.
        EXPECT_FALSE(document::buildHtmlPage(Doc(), Frame().m_settings).empty()) << label;
    }
};

TEST_F(HostileSettings, AnyStoredValueStartsAWindowOnTheScreenAndTheUnusedOnesAreSavedUnchanged)
{
    struct Row {
        const char* label;
        std::vector<std::pair<Key, std::string>> values;
        bool keptOnSave;  // the numbers come back as written
    };
    const std::vector<Key> keys = NumericKeys();
    auto everyNumber = [&keys](const std::string& text) {
        std::vector<std::pair<Key, std::string>> values;
        for (const Key& key : keys)
            values.emplace_back(key, text);
        return values;
    };
    auto history = [](const std::string& size) {
        return std::vector<std::pair<Key, std::string>>{{{"Settings", "inc_his"}, "1"},
                                                        {{"Settings", "his_buf_sz"}, size}};
    };
    auto rect = [](const std::string& text) {
        return std::vector<std::pair<Key, std::string>>{{{"Window size", "Rect"}, text}};
    };
    // keptOnSave is false only for values beyond 32 bits or not numbers at all; those rows still
    // must start and run, but their text is not expected to come back unchanged.
    const std::vector<Row> rows = {
        {"every number the smallest", everyNumber("-2147483648"), true},
        {"every number the largest", everyNumber("2147483647"), true},
        {"every number -1", everyNumber("-1"), true},
        {"every number 0", everyNumber("0"), true},
        {"every number beyond 32 bits", everyNumber("99999999999"), false},
        {"every number not a number", everyNumber("lots"), false},
        {"history of the smallest size", history("-2147483648"), true},
        {"history of size -2147483647", history("-2147483647"), true},
        {"history of size -1", history("-1"), true},
        {"history of the largest size", history("2147483647"), true},
        {"window of the largest numbers", rect("0 0 2147483647 2147483647"), true},
        {"window across the number range", rect("-2147483648 0 2147483647 400"), true},
        {"window off every screen", rect("-5000 -5000 -4000 -4000"), true},
        {"window with no area", rect("0100 0100 0100 0500"), true},
        {"window rectangle empty", rect(""), true},
        {"window rectangle not numbers", rect("left top right bottom"), true},
    };
    // Each row writes its own file, runs a full start, use and stop, and then reads what the stop
    // saved.
    for (const Row& row : rows) {
        WriteSettings(row.values);
        Start();
        ExpectWindowOnScreen(row.label);
        Use(row.label);
        Stop();

        if (!row.keptOnSave)
            continue;
        platform::QtSettingsStore store(IniPath());
        for (const auto& [key, text] : row.values) {
            // Rect and the keys ChangedByUse names are skipped. Every other key must read back
            // exactly as written; for example, a "-1" for every number stays "-1".
            if (key.second != "Rect" && !ChangedByUse(key)) {
                EXPECT_EQ(store.ReadString(key.first, key.second), text) << row.label << ": " << key.second;
            }
        }
    }
}

TEST_F(HostileSettings, AWindowPartlyOnTheScreenKeepsItsPlace)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window starts 100 pixels inside the bottom-right corner of the primary screen's
    // available area, so most of it lies off the screen. For an area of 0,0 1280x1024, right() is
    // 1279 and bottom() is 1023. That gives x 1179 and y 923, stored as 1179 923 1779 1323,
    // because the right and bottom passed in are x plus width and y plus height.
    const QRect partly(screen.right() - 100, screen.bottom() - 100, 600, 400);
    const std::string text =
        document::FormatWindowRect({partly.x(), partly.y(), partly.x() + partly.width(), partly.y() + partly.height()});
    WriteSettings({{{"Window size", "Rect"}, text}});
    Start();
    // The placement must be kept exactly as stored, not pulled further onto the screen.
    EXPECT_EQ(Frame().normalGeometry(), partly);
}

// A frame that was never created whole closes without its settings loaded:
// writing them would put the defaults over the user's.
TEST_F(HostileSettings, AFrameClosedBeforeItsSettingsLoadedWritesNothing)
{
    WriteSettings({{{"Misc", "instr"}, "3001"}, {{"Settings", "note_fnt"}, "Mine"}});
    platform::QtSettingsStore store(IniPath());
    {
        // The frame is built directly on the store instead of through Start, and is closed within
        // the same scope.
        CMainFrame frame(store);
        frame.close();
    }
    EXPECT_TRUE(store.Flush());
    // The values written before must survive the close untouched, and no window rectangle may
    // appear.
    EXPECT_EQ(store.ReadString("Misc", "instr"), "3001");
    EXPECT_EQ(store.ReadString("Settings", "note_fnt"), "Mine");
    EXPECT_FALSE(store.Contains("Window size", "Rect"));
    EXPECT_TRUE(runner.messages.empty());
}

TEST_F(HostileSettings, ASettingsFileThatCannotBeWrittenIsReportedOnceAtExit)
{
    Start();
    Stop();
    EXPECT_TRUE(runner.messages.empty()) << "written, so nothing to say";

    // The first start and stop wrote the file without a word. The file is now replaced by a folder
    // with a subfolder inside it, so the next save finds no regular file there.
    Start();
    // A folder where the file goes, as a read-only or full disk would refuse it.
    const QString ini = QString::fromStdString(IniPath());
    QFile::remove(ini);
    ASSERT_TRUE(QDir().mkpath(ini + QStringLiteral("/in the way")));
    // The frame is closed twice and then stopped, yet exactly one box is expected: the failure is
    // reported once, not once per close.
    Frame().close();
    Frame().close();
    Stop();

    ASSERT_EQ(runner.messages.size(), 1u);
    EXPECT_EQ(runner.messages[0].text, QStringLiteral("Your settings could not be saved to ") + ini
                                           + QStringLiteral(": it is not a regular file."));
    EXPECT_EQ(runner.messages[0].caption, QStringLiteral("Tonalith"));
    EXPECT_EQ(runner.messages[0].icon, platform::MessageIcon::Exclamation);
}

// The settings file a link to something that is no file: File > Exit leaves
// it alone and says so, as the User Directory does.
TEST_F(HostileSettings, ALinkToADeviceAPipeOrAFolderIsLeftAloneAndReported)
{
    namespace fs = std::filesystem;
    using testsupport::SpecialFile;
    const fs::path ini = IniPath();
    for (const SpecialFile kind : {SpecialFile::ZeroDevice, SpecialFile::Fifo, SpecialFile::Folder}) {
        SCOPED_TRACE(testsupport::Describe(kind));
        const fs::path target = TempPath("target");
        fs::remove_all(target);
        fs::remove(ini);
        // Kinds the system cannot make here are skipped rather than failed.
        if (!testsupport::MakeForRow(kind, target))
            continue;
        fs::create_symlink(target, ini);
        runner.messages.clear();

        Start();
        Frame().close();
        Stop();

        ASSERT_EQ(runner.messages.size(), 1u);
        EXPECT_EQ(runner.messages[0].text, QStringLiteral("Your settings could not be saved to ")
                                               + QString::fromStdString(IniPath())
                                               + QStringLiteral(": it is not a regular file."));
        // After the close, both the link target and the link itself must still be of their
        // original kinds.
        EXPECT_EQ(fs::symlink_status(target).type(), testsupport::TypeOf(kind));
        EXPECT_TRUE(fs::is_symlink(ini));
    }
}

// A lock beside the settings file that is no writer's lock, a folder or a
// pipe: File > Exit neither waits on it nor opens it, and saves the settings
// beside it as it saves the chord added meanwhile to the User Directory.
TEST_F(HostileSettings, ALockThatIsNoWritersLockNeitherHoldsUpTheCloseNorKeepsTheSettings)
{
    namespace fs = std::filesystem;
    using testsupport::SpecialFile;
    using Clock = std::chrono::steady_clock;
    const fs::path documents = UseDocumentsFolder();
    // The lock sits beside the settings file, at its path plus ".lock", and is made a folder or a
    // pipe instead of a lock file.
    const fs::path lock = IniPath() + ".lock";
    for (const SpecialFile kind : {SpecialFile::Folder, SpecialFile::Fifo}) {
        SCOPED_TRACE(testsupport::Describe(kind));
        fs::remove_all(lock);
        fs::remove(documents / "UserDir.kv");
        WriteSettings({{{"Misc", "instr"}, "3001"}});
        ASSERT_TRUE(testsupport::MakeSpecialFile(kind, lock));
        std::optional<testsupport::FifoOpenWatch> watch;
        // For the pipe, the watch records whether anything opened it.
        if (kind == SpecialFile::Fifo)
            watch.emplace(lock);
        runner.messages.clear();

        Start();
        Doc().m_listUserDir.push_back({"Mine", 0x091});
        g_bUserDirModified = true;
        const Clock::time_point start = Clock::now();
        Frame().close();
        // The close must take less than files::kLockWait, so the odd lock was not waited on.
        EXPECT_LT(Clock::now() - start, files::kLockWait) << "waited on the lock";
        Stop();

        EXPECT_TRUE(runner.messages.empty());
        std::ifstream in(documents / "UserDir.kv", std::ios::binary);
        const std::string chords(std::istreambuf_iterator<char>(in), {});
        // The chord pushed as 0x091 is saved in decimal as Mine~145, since 0x091 is 145.
        EXPECT_NE(chords.find("\nMine~145\r\r\n"), std::string::npos) << chords;
        platform::QtSettingsStore saved(IniPath());
        // The settings were saved in spite of the odd lock, as the window rectangle now present
        // shows.
        EXPECT_TRUE(saved.Contains("Window size", "Rect"));
        if (watch) {
            EXPECT_FALSE(watch->Opened()) << "the lock was opened";
        }
        EXPECT_EQ(fs::symlink_status(lock).type(), testsupport::TypeOf(kind));
    }
}

// At close the User Directory is saved before the settings: when neither
// can be written, its box comes first, and closing without it goes on to
// the settings.
TEST_F(HostileSettings, TheUserDirectoryIsSavedBeforeTheSettings)
{
    namespace fs = std::filesystem;
    const fs::path documents = UseDocumentsFolder();
    const fs::path chords = documents / "UserDir.kv";
    // Both files are seeded and then made read-only for everyone, so neither can be written at
    // close.
    std::ofstream(chords, std::ios::binary) << "// a\r\n// b\r\nKept~1160\r\r\n";
    WriteSettings({{{"Misc", "instr"}, "3001"}});
    constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(chords, kReadOnly);
    fs::permissions(IniPath(), kReadOnly);

    Start();
    Doc().m_listUserDir.push_back({"Mine", 0x091});
    g_bUserDirModified = true;
    // Choice 2 answers the User Directory box with closing without saving, which must let the
    // close go on to the settings.
    runner.choices = {2};  // close without saving
    Frame().close();
    Stop();

    std::vector<std::string> texts;
    for (const auto& message : runner.messages)
        texts.push_back(message.text.toStdString());
    // The order of the two texts is the point of this test: the User Directory box comes before
    // the settings box.
    EXPECT_EQ(texts, (std::vector<std::string>{"User directory file error\nYour User Directory could not be saved to "
                                                   + chords.string()
                                                   + ": it is read-only, or you have no permission to write there.",
                                               "Your settings could not be saved to " + IniPath()
                                                   + ": it is read-only, or you have no permission to write "
                                                     "there."}));
    // The failed save must leave the settings file's permissions as they were.
    EXPECT_EQ(fs::status(IniPath()).permissions(), kReadOnly);
}

// Both locks held by a running program: each file is tried once, its box
// comes as soon as its wait is over, and once the last box is answered the
// program ends without waiting again, the settings store's end included.
TEST_F(HostileSettings, TwoStuckLocksCostOneWaitEachAtClose)
{
    namespace fs = std::filesystem;
    using Clock = std::chrono::steady_clock;
    const fs::path documents = UseDocumentsFolder();
    const fs::path chords = documents / "UserDir.kv";
    std::ofstream(chords, std::ios::binary) << "// a\r\n// b\r\nKept~1160\r\r\n";
    WriteSettings({{{"Misc", "instr"}, "3001"}});
    // The settings file's bytes are read before the program starts, so the end of the test can
    // check that nothing was written over them.
    const std::string settings = [&] {
        std::ifstream in(IniPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    Start();
    Doc().m_listUserDir.push_back({"Mine", 0x091});
    g_bUserDirModified = true;
    // LiveLock holds each lock as another running program would, for the whole close.
    testsupport::LiveLock chordsLock(fs::path(chords) += ".lock");
    testsupport::LiveLock settingsLock(IniPath() + ".lock");
    std::vector<Clock::time_point> shown;
    // Each box is time-stamped when it is shown, which lets the waits before and between the boxes
    // be measured.
    runner.onMessage = [&shown](const platform::ScriptedDialogRunner::Message&) { shown.push_back(Clock::now()); };
    runner.choices = {2};  // close without saving

    const Clock::time_point start = Clock::now();
    Frame().close();
    Stop();
    const Clock::time_point ended = Clock::now();

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(runner.messages[0].text.startsWith("User directory file error\n"));
    EXPECT_EQ(runner.messages[1].text, QStringLiteral("Your settings could not be saved to ")
                                           + QString::fromStdString(IniPath())
                                           + QStringLiteral(": another running program holds it locked."));
    using std::chrono::milliseconds;
    // A 4000 ms bound allows for one lock wait before each box. The 1500 ms bound after the last
    // box leaves no room for another wait.
    EXPECT_LT(shown[0] - start, milliseconds(4000)) << "one wait for the User Directory";
    EXPECT_LT(shown[1] - shown[0], milliseconds(4000)) << "one wait for the settings";
    EXPECT_LT(ended - shown[1], milliseconds(1500)) << "no wait after the last box";
    // Both files must be byte for byte what they were before the program started.
    std::ifstream in(chords, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "// a\r\n// b\r\nKept~1160\r\r\n");
    std::ifstream now(IniPath(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(now), {}), settings);
}

}  // namespace
