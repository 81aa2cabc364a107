/*
 * Exercises QtSettingsStore, a store of keys in named sections kept in an INI file, through a
 * fixture that owns a temporary folder and can read and write the file's raw bytes. Most tests
 * write through a store in an inner scope and then open a second store, so every round trip passes
 * through the file and through whatever the first store does when it ends. The tests cover strings
 * and integers, what Flush reports and why, which kinds of file are read and written, and where
 * the default store lives. They also cover merging with another instance's writes, matching
 * QSettings byte for byte, and how a lock beside the file is judged.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt_settings_store.h"
#include "tests/support/lock_states.h"
#include "tests/support/lock_wait_scope.h"
#include "tests/support/special_files.h"
#include "tests/support/unwritable_files.h"

namespace {

struct QtSettingsStoreTest : ::testing::Test {
    // Every test uses this one path inside the fixture's own temporary folder, so no two tests
    // share a file.
    std::string Path() const { return dir.filePath(QStringLiteral("Tonalith.ini")).toStdString(); }

    std::string FileText() const
    {
        QFile file(QString::fromStdString(Path()));
        // A file that cannot be opened reads as empty text.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll().toStdString();
    }

    void WriteFile(const std::string& text) const { WriteAt(Path(), text); }

    static void WriteAt(const std::string& path, const std::string& text)
    {
        QFile file(QString::fromStdString(path));
        // An ASSERT_TRUE inside a helper returns only from the helper, so a failed open leaves the
        // calling test running with nothing written.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }

    QTemporaryDir dir;
};

TEST_F(QtSettingsStoreTest, EverySectionRoundTripsThroughTheFile)
{
    const std::vector<std::string> sections = {"Window size", "Misc", "Midi\\Output", "HTML", "ScratchPad", "Settings"};
    {
        // The inner scope ends this store before a second one opens the same path, so the values
        // must pass through the file.
        platform::QtSettingsStore store(Path());
        // n rises once per section, so each section holds its own number, from -1000 for the first
        // to -6000 for the sixth. A value read from the wrong section fails.
        int n = 0;
        for (const std::string& section : sections) {
            store.WriteString(section, "text", section + " value");
            store.WriteInt(section, "number", -1000 * ++n);
        }
    }
    platform::QtSettingsStore store(Path());
    int n = 0;
    for (const std::string& section : sections) {
        EXPECT_EQ(store.ReadString(section, "text"), section + " value");
        EXPECT_EQ(store.ReadInt(section, "number"), -1000 * ++n) << section;
    }
}

TEST_F(QtSettingsStoreTest, MidiOutputStaysOneGroup)
{
    {
        platform::QtSettingsStore store(Path());
        store.WriteString("Midi\\Output", "Name", "Built-in Synth (FluidSynth)");
    }
    const std::string text = FileText();
    // The backslash is percent-encoded in the section header and no [Midi] section appears, so the
    // name is never split into a group and a subgroup.
    EXPECT_NE(text.find("[Midi%5COutput]\nName=Built-in Synth (FluidSynth)\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("[Midi]"), std::string::npos) << text;

    platform::QtSettingsStore store(Path());
    EXPECT_TRUE(store.Contains("Midi\\Output", "Name"));
    // A slash is no way to reach the key: splitting the name differently fails, and so does
    // swapping in a slash.
    EXPECT_FALSE(store.Contains("Midi", "Output/Name"));
    EXPECT_FALSE(store.Contains("Midi/Output", "Name"));
    QSettings raw(QString::fromStdString(Path()), QSettings::IniFormat);
    // Read by QSettings itself, the file has exactly one top-level group, with the backslash kept.
    EXPECT_EQ(raw.childGroups(), QStringList{QStringLiteral("Midi\\Output")});
}

TEST_F(QtSettingsStoreTest, StringsComeBackUnchanged)
{
    // Each value carries something INI text or QSettings treats specially. They include an empty
    // value, commas, a leading @, = and ;, quotes, outer spaces, slashes, backslashes and
    // non-ASCII UTF-8.
    const std::vector<std::string> values = {
        "",
        "0010 0010 0500 0400",
        "Synth, port 2",
        "@Variant(x)",
        "a=b; c",
        "\"quoted\"",
        "  padded  ",
        "back\\slash/and/slash",
        "Gr\xC3\xBC\xC3\x9F Gott \xE2\x82\xAC",
    };
    {
        platform::QtSettingsStore store(Path());
        for (std::size_t i = 0; i < values.size(); ++i)
            store.WriteString("Misc", "v" + std::to_string(i), values[i]);
    }
    platform::QtSettingsStore store(Path());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Contains is checked as well, so the empty string must be stored as present and not
        // dropped.
        EXPECT_TRUE(store.Contains("Misc", "v" + std::to_string(i)));
        EXPECT_EQ(store.ReadString("Misc", "v" + std::to_string(i)), values[i]);
    }
}

TEST_F(QtSettingsStoreTest, IntegersFromAHandEditedFile)
{
    // Written by hand and not through a store, so ReadInt sees text a user might type.
    WriteFile(
        "[Misc]\n"
        "plain=42\n"
        "negative=-2147483648\n"
        "spaced= 12 \n"
        "plus=+7\n"
        "word=loud\n"
        "hex=0x10\n"
        "tail=12abc\n"
        "wide=4294967295\n"
        "empty=\n"
        "list=1, 2\n"
        "Name=Port A, Port B\n");
    platform::QtSettingsStore store(Path());
    struct Row {
        const char* key;
        std::optional<std::int32_t> value;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"plain", 42},
        {"negative", -2147483648LL},
        {"spaced", 12},
        {"plus", 7},
        {"word", {}},
        {"hex", {}},
        {"tail", {}},
        {"wide", {}},  // QVariant::toInt would give -1
        {"empty", {}},
        {"list", {}},
        {"missing", {}},
    };
    // clang-format on
    for (const Row& row : rows)
        EXPECT_EQ(store.ReadInt("Misc", row.key), row.value) << row.key;

    // A value that is not a number still counts as present. Only the missing key is absent to both
    // Contains and ReadString.
    EXPECT_TRUE(store.Contains("Misc", "word"));
    EXPECT_FALSE(store.Contains("Misc", "missing"));
    EXPECT_EQ(store.ReadString("Misc", "missing"), std::nullopt);
    // The unquoted comma value comes back as one string, not as a list.
    EXPECT_EQ(store.ReadString("Misc", "Name"), "Port A, Port B");
}

// And, when it was not, why, in the words of every failure box.
TEST_F(QtSettingsStoreTest, FlushSaysWhetherTheFileWasWrittenAndWhyNot)
{
    struct Row {
        const char* label;
        std::function<void()> make;
        const char* why;  // empty: written
    };
    const QString path = QString::fromStdString(Path());
    // 4000 arbitrary bytes ahead of a broken section: the store must still open the file and save
    // over it.
    std::string junk;
    for (int i = 0; i < 4000; ++i)
        junk += static_cast<char>(i * 7919 % 256);
    // Declared outside the rows so the full-disk row can start it in make and the loop can end it
    // after that row's Flush.
    std::optional<testsupport::DiskFullScope> fullDisk;
    const std::vector<Row> rows = {
        {"no file yet", [] {}, ""},
        {"malformed file", [&] { WriteFile(junk + "\n[Misc]\nvel=\"open\n[[[\n=5\n"); }, ""},
        {"a folder in its place", [&] { ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/in the way"))); },
         "it is not a regular file"},
        {"far larger than a settings file",
         [&] {
             WriteFile("[Misc]\nvel=1\n");
             std::filesystem::resize_file(Path(), platform::kMaxSettingsFileBytes + 1);
         },
         "it is larger than 1 MiB"},
        {"read-only",
         [&] {
             WriteFile("[Misc]\nvel=1\n");
             std::filesystem::permissions(Path(), std::filesystem::perms::owner_read);
         },
         "it is read-only, or you have no permission to write there"},
        {"a full disk", [&] { fullDisk.emplace(); }, "the disk is full"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Clears both a folder and a file left by the previous row, so each row starts with no
        // file.
        QDir(path).removeRecursively();
        QFile::remove(path);
        row.make();
        platform::QtSettingsStore store(Path());
        store.WriteInt("Misc", "vel", 3);
        store.WriteString("Midi\\Output", "Name", "Port A, Port B");
        files::FileFailure why;
        // Flush must succeed exactly when the row's expected reason is empty.
        EXPECT_EQ(store.Flush(&why), *row.why == '\0');
        // When no problem is reported the reason counts as empty, so a successful row matches its
        // empty why.
        EXPECT_EQ(why.problem == files::FileProblem::None ? "" : files::DescribeFailure(why), row.why);
        // Ended after every row, so the disk is full only during its own row.
        fullDisk.reset();
    }
}

// The settings file is saved as the program's other files are: through a
// link to a regular file, and never over a device, a pipe or a folder,
// whether it stands there or a link leads to it.
TEST_F(QtSettingsStoreTest, OnlyARegularFileIsReadAndWritten)
{
    struct Row {
        const char* label;
        std::function<bool(const std::string&)> make;  // false: the row cannot run
        bool linked;
        bool written;
    };
    using testsupport::SpecialFile;
    // Builds the make function for one special kind. MakeForRow returns false where that kind
    // cannot be made, and the row is then skipped.
    const auto special = [](SpecialFile kind) {
        return [kind](const std::string& p) { return testsupport::MakeForRow(kind, p); };
    };
    const auto device = special(SpecialFile::ZeroDevice);
    const auto pipe = special(SpecialFile::Fifo);
    const auto folder = special(SpecialFile::Folder);
    // A regular target holding vel=9, the only target whose value the store should read.
    const auto file = [](const std::string& p) {
        WriteAt(p, "[Misc]\nvel=9\n");
        return true;
    };
    const std::vector<Row> rows = {
        {"a link to a regular file", file, true, true},
        {"a link to a device", device, true, false},
        {"a link to a pipe", pipe, true, false},
        {"a link to a folder", folder, true, false},
        {"a device", device, false, false},
        {"a pipe", pipe, false, false},
    };
    namespace fs = std::filesystem;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Each row gets a fresh case folder, so the listing below sees only that row's entries.
        const fs::path where = fs::path(dir.path().toStdString()) / "case";
        fs::remove_all(where);
        fs::create_directories(where);
        const fs::path target = where / "target";
        if (!row.make(target.string()))
            continue;
        // Linked rows hand the store a relative link, resolved inside the case folder. The other
        // rows hand it the target itself.
        const fs::path ini = row.linked ? where / "Tonalith.conf" : target;
        if (row.linked)
            fs::create_symlink("target", ini);
        // symlink_status does not follow links, so this records what the target itself is before
        // the store touches it.
        const fs::file_type type = fs::symlink_status(target).type();
        {
            platform::QtSettingsStore store(ini.string());
            // Only a regular target is read. A device, a pipe or a folder gives no value, yet the
            // store still opens.
            EXPECT_EQ(store.ReadInt("Misc", "vel"), row.written ? std::optional<int>(9) : std::nullopt);
            store.WriteInt("Misc", "vel", 3);
            // The write shows in memory whether or not the file can take it.
            EXPECT_EQ(store.ReadInt("Misc", "vel"), 3);
            EXPECT_EQ(store.Flush(), row.written);
            // Location reports the path as given: the link, not where it leads.
            EXPECT_EQ(store.Location(), ini.string());
        }
        // Nor when the store goes.
        EXPECT_EQ(fs::symlink_status(target).type(), type);
        // The link is still a link, so the save wrote through it and did not replace it with a
        // file.
        EXPECT_EQ(fs::is_symlink(ini), row.linked);
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(where))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        // The listing holds only what the row made, so no temporary or lock file is left behind.
        EXPECT_EQ(names, row.linked ? (std::vector<std::string>{"Tonalith.conf", "target"})
                                    : std::vector<std::string>{"target"});
        if (row.written) {
            EXPECT_EQ(platform::QtSettingsStore(ini.string()).ReadInt("Misc", "vel"), 3);
        }
    }
}

// The desktop's configuration folder pointed elsewhere while a test runs.
class ScopedConfigHome {
public:
    // Records whether the variable was set as well as its value, so the destructor can tell an
    // unset variable from one that was set.
    explicit ScopedConfigHome(const QString& folder)
        : m_saved(qgetenv("XDG_CONFIG_HOME")), m_wasSet(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    }
    // Puts the earlier value back, or removes the variable if it was not set.
    ~ScopedConfigHome()
    {
        if (m_wasSet)
            qputenv("XDG_CONFIG_HOME", m_saved);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    // Not copyable, so the environment is restored exactly once.
    ScopedConfigHome(const ScopedConfigHome&) = delete;
    ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

private:
    QByteArray m_saved;
    bool m_wasSet;
};

TEST_F(QtSettingsStoreTest, DefaultStoreIsTheUsersConfFile)
{
    // With the configuration folder pointed at the fixture's folder, the default store must land
    // in a subfolder of it. A second default store must then find what the first one saved when it
    // ended.
    const ScopedConfigHome home(dir.path());
    {
        platform::QtSettingsStore store;
        EXPECT_EQ(store.Location(), dir.filePath(QStringLiteral("Varnoth/Tonalith.conf")).toStdString());
        store.WriteInt("Settings", "his_buf_sz", 80);
    }
    platform::QtSettingsStore store;
    EXPECT_EQ(store.ReadInt("Settings", "his_buf_sz"), 80);
}

// Finding the file opens no file: the company's file beside the folder
// (Varnoth.conf), whatever stands there, is never opened, and the
// settings are read and written as usual.
TEST_F(QtSettingsStoreTest, NothingBesideTheSettingsFolderIsOpened)
{
    using testsupport::SpecialFile;
    namespace fs = std::filesystem;
    // Each kind gets its own configuration folder with that kind of special file beside the
    // settings folder. Kinds that cannot be made here are skipped.
    for (const SpecialFile kind :
         {SpecialFile::Fifo, SpecialFile::ZeroDevice, SpecialFile::Folder, SpecialFile::LinkLoop}) {
        SCOPED_TRACE(testsupport::Describe(kind));
        const fs::path config = fs::path(dir.path().toStdString()) / testsupport::Describe(kind);
        fs::create_directories(config / "Varnoth");
        const fs::path company = config / "Varnoth.conf";
        if (!testsupport::MakeForRow(kind, company))
            continue;
        std::optional<testsupport::FifoOpenWatch> watch;
        // Opening a FIFO for reading blocks until a writer appears, so a watch records whether
        // anything opened it.
        if (kind == SpecialFile::Fifo)
            watch.emplace(company);
        const ScopedConfigHome home(QString::fromStdString(config.string()));
        {
            platform::QtSettingsStore store;
            EXPECT_EQ(store.Location(), (config / "Varnoth" / "Tonalith.conf").string());
            store.WriteInt("Misc", "vel", 7);
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_EQ(platform::QtSettingsStore().ReadInt("Misc", "vel"), 7);
        if (watch) {
            EXPECT_FALSE(watch->Opened()) << "the company's file was opened";
        }
        // The special file keeps its type, so the store neither replaced it nor removed it.
        EXPECT_EQ(fs::symlink_status(company).type(), testsupport::TypeOf(kind));
    }
}

// Another instance wrote the file after this one read it: a save keeps its
// keys, puts this one's changes over them, and reads back what is there.
TEST_F(QtSettingsStoreTest, AFlushKeepsWhatAnotherInstanceWroteSince)
{
    WriteFile("[Misc]\nvel=1\ninstr=2\n");
    platform::QtSettingsStore first(Path());
    platform::QtSettingsStore second(Path());
    first.WriteInt("Misc", "vel", 10);
    first.WriteString("HTML", "title", "first");
    second.WriteInt("Misc", "instr", 20);
    second.WriteString("HTML", "title", "second");
    // first saves vel=10 and title=first. second then keeps vel=10 from the file, adds instr=20
    // and puts its own title over first's.
    ASSERT_TRUE(first.Flush());
    ASSERT_TRUE(second.Flush());

    // After its Flush, second has read the merged file back, so it sees first's vel even though it
    // never wrote it.
    EXPECT_EQ(second.ReadInt("Misc", "vel"), 10);
    const platform::QtSettingsStore after(Path());
    EXPECT_EQ(after.ReadInt("Misc", "vel"), 10);
    EXPECT_EQ(after.ReadInt("Misc", "instr"), 20);
    EXPECT_EQ(after.ReadString("HTML", "title"), "second");
}

// The text QSettings itself writes for the same settings.
TEST_F(QtSettingsStoreTest, TheFileHoldsQSettingsOwnText)
{
    // The same start text and the same three changes go to two files, one through the store and
    // one through plain QSettings, and the bytes must match.
    const std::string start = "[Misc]\nvel=1\n\n[Settings]\nnote_fnt=Times New Roman\n";
    WriteFile(start);
    {
        platform::QtSettingsStore store(Path());
        store.WriteInt("Misc", "vel", 3);
        store.WriteString("Midi\\Output", "Name", "Port A, Port B");
        store.WriteString("Window size", "Rect", "0010 0010 0500 0400");
    }
    // A separate temporary folder keeps the reference file away from the store's folder.
    QTemporaryDir other;
    const QString reference = other.filePath(QStringLiteral("reference.ini"));
    WriteAt(reference.toStdString(), start);
    {
        QSettings settings(reference, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Misc/vel"), 3);
        settings.setValue(QStringLiteral("Midi\\Output/Name"), QStringLiteral("Port A, Port B"));
        settings.setValue(QStringLiteral("Window size/Rect"), QStringLiteral("0010 0010 0500 0400"));
    }
    QFile file(reference);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(FileText(), file.readAll().toStdString());
}

// As the superuser too: a file without its write bit keeps its bytes and
// its mode, and the save says it failed.
TEST_F(QtSettingsStoreTest, AFileWithoutItsWriteBitIsLeftAlone)
{
    namespace fs = std::filesystem;
    const std::string bytes = "[Misc]\nvel=9\n";
    // First read-only for everyone, then no permission bits at all.
    for (const fs::perms mode :
         {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, fs::perms::none}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Removing a file needs only the folder's permissions, so the file the last round left
        // without any bits can still go.
        fs::remove(Path());
        WriteFile(bytes);
        fs::permissions(Path(), mode);
        {
            platform::QtSettingsStore store(Path());
            store.WriteInt("Misc", "vel", 3);
            // The store must refuse even where the process could write anyway, as the superuser
            // can.
            EXPECT_FALSE(store.Flush());
        }
        EXPECT_EQ(fs::status(Path()).permissions(), mode);
        // With no permission bits the bytes could not be read back, so the owner's read bit is
        // added first.
        fs::permissions(Path(), fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(FileText(), bytes);
    }
}

// A lock beside the file that is no writer's lock, a folder or a pipe, is
// neither waited on nor opened, and is left as it is: the settings are
// written beside it, as the User Directory is.
TEST_F(QtSettingsStoreTest, ALockThatIsNoWritersLockIsPassedOver)
{
    using testsupport::SpecialFile;
    namespace fs = std::filesystem;
    const std::string bytes = "[Misc]\nvel=9\n";
    const fs::path lock = Path() + ".lock";
    for (const SpecialFile kind : {SpecialFile::Folder, SpecialFile::Fifo}) {
        SCOPED_TRACE(testsupport::Describe(kind));
        fs::remove_all(lock);
        WriteFile(bytes);
        ASSERT_TRUE(testsupport::MakeSpecialFile(kind, lock));
        std::optional<testsupport::FifoOpenWatch> watch;
        if (kind == SpecialFile::Fifo)
            watch.emplace(lock);
        // The timer spans the store's whole life, its end included. Staying under the lock wait
        // shows that no wait took place.
        const auto start = std::chrono::steady_clock::now();
        {
            platform::QtSettingsStore store(Path());
            EXPECT_EQ(store.ReadInt("Misc", "vel"), 9);
            store.WriteInt("Misc", "vel", 3);
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, files::kLockWait) << "waited on it";
        if (watch) {
            EXPECT_FALSE(watch->Opened()) << "the lock was opened";
        }
        // The settings were saved even with the lock path taken.
        EXPECT_EQ(platform::QtSettingsStore(Path()).ReadInt("Misc", "vel"), 3);
        EXPECT_EQ(fs::symlink_status(lock).type(), testsupport::TypeOf(kind));
    }
}

// The settings judge whatever stands where their lock goes as every save
// does, so they are saved whenever the User Directory would be: at once or
// after one wait, and only a live holder's lock keeps them from the file.
TEST_F(QtSettingsStoreTest, EveryLockStateSavesTheSettingsOrKeepsThemAsTheTableSays)
{
    namespace fs = std::filesystem;
    const std::string bytes = "[Misc]\nvel=9\n";
    const fs::path lock = Path() + ".lock";
    // Each row makes one kind of thing at the lock path. It also says whether the save goes ahead,
    // how the store waits and whether the thing is left or removed.
    for (const testsupport::LockStateRow& row : testsupport::LockStates()) {
        SCOPED_TRACE(row.label);
        WriteFile(bytes);
        testsupport::MadeLockState made(row, lock);
        ASSERT_TRUE(made.Made()) << "cannot be made here";
        testsupport::InstantLockWait wait;
        platform::QtSettingsStore store(Path());
        store.WriteInt("Misc", "vel", 3);

        files::FileFailure why;
        const bool saved = store.Flush(&why);
        // Only a live holder's lock keeps the old bytes, and the failure gives that reason.
        if (row.outcome == testsupport::LockOutcome::NotWrittenOver) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(files::DescribeFailure(why), "another running program holds it locked");
            EXPECT_EQ(FileText(), bytes);
        } else {
            EXPECT_TRUE(saved) << files::DescribeFailure(why);
            EXPECT_EQ(platform::QtSettingsStore(Path()).ReadInt("Misc", "vel"), 3);
        }
        // wait.Waited(lock) reports the waiting done on this lock, and WaitedAsSaid returns an
        // empty string when that matches the row.
        EXPECT_EQ(testsupport::WaitedAsSaid(row, wait.Waited(lock)), "");
        // A lock the row marks as left must be unchanged. Any other must be gone.
        EXPECT_TRUE(testsupport::LeftAsItWas(row) ? made.Unchanged() : made.Gone());
    }
}

// A Flush that failed is not tried again when the store ends: on a lock
// held by a running program that would only wait a second time. A change
// written after the failure is still saved at the end.
TEST_F(QtSettingsStoreTest, AFailedFlushIsNotTriedAgainAtTheEnd)
{
    namespace fs = std::filesystem;
    using Clock = std::chrono::steady_clock;
    const std::string bytes = "[Misc]\nvel=9\n";
    WriteFile(bytes);
    {
        // While this lock lives, Flush fails.
        testsupport::LiveLock lock(Path() + ".lock");
        auto store = std::make_unique<platform::QtSettingsStore>(Path());
        store->WriteInt("Misc", "vel", 3);
        EXPECT_FALSE(store->Flush());
        const Clock::time_point flushed = Clock::now();
        // Ending the store must not wait on the lock again: it ends within a second of the failed
        // Flush, and the file keeps its old bytes.
        store.reset();
        EXPECT_LT(Clock::now() - flushed, std::chrono::milliseconds(1000));
        EXPECT_EQ(FileText(), bytes);
    }

    // As the superuser too: the write bit is honoured.
    fs::permissions(Path(), fs::perms::owner_read);
    auto store = std::make_unique<platform::QtSettingsStore>(Path());
    store->WriteInt("Misc", "vel", 3);
    EXPECT_FALSE(store->Flush());
    // The write bit comes back, and then a new change is made after the failure.
    fs::permissions(Path(), fs::perms::owner_read | fs::perms::owner_write);
    store->WriteInt("Misc", "dur", 5);
    // Ending the store saves both the change that failed, vel=3, and the later dur=5, as the fresh
    // store below reads.
    store.reset();
    platform::QtSettingsStore after(Path());
    EXPECT_EQ(after.ReadInt("Misc", "vel"), 3);
    EXPECT_EQ(after.ReadInt("Misc", "dur"), 5);
}

}  // namespace
