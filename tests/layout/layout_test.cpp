// LAYOUT.md holds against the code: its build order, its exceptions and the
// folders it keeps free of Qt are read from the file itself, then every
// include of the program's folders and every link of their build, as CMake
// resolves it, is judged by them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "layout_check.h"

namespace fs = std::filesystem;

namespace {

// The command's result: status stays -1 when popen fails, otherwise it is pclose's wait status,
// which is 0 only when the shell exited with 0.
struct Ran {
    int status = -1;
    std::string output;
};

// A command and what it printed, its words passed as they are.
Ran RunCommand(const std::vector<std::string>& words)
{
    // Each word is put in single quotes, and a quote inside it becomes '\'' (close, escaped quote,
    // reopen), so the shell passes spaces and quotes through unchanged; for example it's becomes
    // 'it'\''s'.
    std::string command;
    for (const std::string& word : words) {
        command += '\'';
        for (char c : word)
            command += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += "' ";
    }
    // Standard error is sent into the same pipe, so CMake's errors end up in output, which the
    // callers print when the configure fails.
    command += "2>&1";
    Ran ran;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return ran;
    char buffer[4096];
    // Reads in blocks of up to 4096 bytes until fread returns 0, which happens at the end of the
    // pipe or on a read error.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        ran.output.append(buffer, n);
    // pclose waits for the command to end; its status is read only after all of the output has
    // been taken.
    ran.status = ::pclose(pipe);
    return ran;
}

// Each line gets a newline, so an empty list gives "" and the tests can compare a whole list of
// faults, one per line, in a single EXPECT_EQ.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

// Reads the whole file in binary mode; a file that cannot be opened gives an empty string rather
// than an error.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// This test needs a configured build: the source and binary folders, the CMake command and the Qt
// header folder all come in as compile definitions.
TEST(Layout, EveryIncludeAndLinkOfTheProgramKeepsToLayoutMd)
{
    const fs::path source = TONALITH_SOURCE_DIR;
    const fs::path build = TONALITH_BINARY_DIR;
    const layout::Rules rules = layout::ReadRules(source / "LAYOUT.md");
    // Fewer than two libraries means ReadRules found no build order, and without one there is
    // nothing to judge, so the test stops here.
    ASSERT_GE(rules.libraries.size(), 2u) << "LAYOUT.md lists no build order";
    for (const layout::Library& library : rules.libraries)
        EXPECT_TRUE(fs::exists(source / library.folder / "CMakeLists.txt"))
            << "LAYOUT.md names " << library.folder << "/, which holds no library";

    // The build folder configured once more, for CMake to say what it
    // resolved: its graph of links and its trace of the CMake files.
    const layout::BuildFiles files{build / "layout" / "links.dot", build / "layout" / "trace.json"};
    // CMake does not create the folder for its graph and trace files, so it is made first.
    fs::create_directories(files.graph.parent_path());
    // Reconfigures the program's own build folder from its source, this time writing the link
    // graph and the JSON trace that ReadBuild parses.
    const Ran ran = RunCommand(layout::ConfigureCommand(TONALITH_CMAKE_COMMAND, source, build, files));
    // An ASSERT, so a failed configure never lets Faults read missing or stale graph and trace
    // files.
    ASSERT_EQ(ran.status, 0) << ran.output;
    // Each fault becomes one line of a single string, so a failure lists every fault at once.
    EXPECT_EQ(Joined(layout::Faults(source, rules, layout::ReadBuild(source, files), TONALITH_QT_HEADERS)), "");
}

// A plain text search: the order {"a", "b"} must appear in the root CMakeLists.txt as the exact
// text "foreach(dir a b)". Different spacing or a line break inside that foreach also fails the
// test.
TEST(Layout, TheBuildAddsTheFoldersInLayoutMdsOrder)
{
    const std::vector<std::string> order = layout::ReadRules(fs::path(TONALITH_SOURCE_DIR) / "LAYOUT.md").Order();
    const std::string root = ReadText(fs::path(TONALITH_SOURCE_DIR) / "CMakeLists.txt");
    std::string listed;
    for (const std::string& folder : order)
        listed += (listed.empty() ? "" : " ") + folder;
    EXPECT_NE(root.find("foreach(dir " + listed + ")"), std::string::npos)
        << "the root CMakeLists.txt does not add " << listed << " in this order";
}

// LAYOUT.md of the small tree below: a/ (line 4) before b/ (line 5), and
// a/'s one exception (line 10).
const std::string kRules =
    "# Where\n\n## The libraries, in build order\n1. `a/` - first. No Qt. Links nothing.\n"
    "2. `b/` - second, beside `c/`.\n   Links `a/` and Qt.\n\n";
const std::string kExceptions = "## Exceptions\n\n- a/ includes `b/results.h`: a header of b/ alone.\n\n";
// A numbered list under a different heading that names c/; TheOrderIsReadFromItsOwnHeadingOnly
// checks that c/ does not end up in the order.
const std::string kElse = "## Else\n1. `c/` - not a library\n";

// The small tree's build, adding the folders named.
std::string RootCMakeLists(const std::string& folders)
{
    // Qt6::Widgets is faked as an imported interface target whose include folder is the tree's
    // qt/, so no installed Qt is needed. tonalith_folder_library globs every .cpp under the folder
    // into a static library and links the rest of its arguments publicly. The folders end up in
    // the same foreach(dir ...) text that TheBuildAddsTheFoldersInLayoutMdsOrder looks for.
    return "cmake_minimum_required(VERSION 3.25)\nproject(fixture CXX)\n"
           "add_library(Qt6::Widgets INTERFACE IMPORTED)\n"
           "target_include_directories(Qt6::Widgets INTERFACE ${CMAKE_SOURCE_DIR}/qt)\n"
           "function(tonalith_folder_library name)\n"
           "  file(GLOB_RECURSE sources ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)\n"
           "  add_library(${name} STATIC ${sources})\n"
           "  target_link_libraries(${name} PUBLIC ${ARGN})\n"
           "endfunction()\n"
           "foreach(dir "
           + folders + ")\n  add_subdirectory(${dir})\nendforeach()\n";
}

// A small tree of two folders, each a library, built by CMake; Qt is a
// folder of headers beside them.
class LayoutFixture : public ::testing::Test {
protected:
    // The tree is removed first because the table tests call SetUp again before each row, and
    // every row must start from this base tree. In it, b/ links a/ and includes a/one.h, which
    // a/one.cpp compiles; a/uses.cpp takes the listed exception; and b/, which may use Qt,
    // includes <QString>.
    void SetUp() override
    {
        fs::remove_all(m_root);
        Write("LAYOUT.md", kRules + kExceptions + kElse);
        Write("CMakeLists.txt", RootCMakeLists("a b"));
        // A forwarding header that lets <QString> resolve to a header inside qt/QtCore, the way an
        // installed Qt's headers do.
        Write("qt/QtCore/QString", "#include \"qstring.h\"\n");
        Write("qt/QtCore/qstring.h", "#pragma once\n");
        Write("a/CMakeLists.txt", "tonalith_folder_library(a)\n");
        Write("b/CMakeLists.txt", "# links a\ntonalith_folder_library(b a Qt6::Widgets)\n");
        Write("a/one.h", "#pragma once\n");
        Write("a/one.cpp", "#include \"a/one.h\"\n");
        Write("a/plain.h", "#pragma once\n");
        Write("a/uses.cpp", "#include \"b/results.h\"\n");
        Write("b/results.h", "#pragma once\n");
        Write("b/two.h", "#pragma once\n");
        Write("b/two.cpp", "#include <vector>\n#include \"a/one.h\"\n");
        Write("b/window.cpp", "#include <QString>\n");
    }
    void TearDown() override
    {
        fs::remove_all(m_root);
        fs::remove_all(m_build);
    }

    // Creates the parent folders as needed and overwrites any file already there, which is how a
    // row replaces one file of the base tree.
    void Write(const std::string& name, const std::string& text)
    {
        fs::create_directories((m_root / name).parent_path());
        std::ofstream(m_root / name, std::ios::binary) << text;
    }

    // The tree configured by CMake, then judged.
    std::string Faults()
    {
        // SetUp clears only m_root, so every row reconfigures the same build folder.
        const layout::BuildFiles files{m_build / "links.dot", m_build / "trace.json"};
        fs::create_directories(m_build);
        const Ran ran = RunCommand(layout::ConfigureCommand(TONALITH_CMAKE_COMMAND, m_root, m_build, files));
        // A failed configure comes back as text, so it shows up in the caller's EXPECT_EQ diff
        // instead of being compared as if it were faults.
        if (ran.status != 0)
            return "cmake failed: " + ran.output;
        return Joined(layout::Faults(m_root, layout::ReadRules(m_root / "LAYOUT.md"), layout::ReadBuild(m_root, files),
                                     m_root / "qt"));
    }

    // The process id in the folder names keeps test processes that run at the same time from
    // sharing a tree.
    const fs::path m_root = fs::temp_directory_path() / ("layout_test_" + std::to_string(::getpid()));
    const fs::path m_build = fs::temp_directory_path() / ("layout_test_build_" + std::to_string(::getpid()));
};

TEST_F(LayoutFixture, AFaultIsNamedByItsFileAndLine)
{
    struct Row {
        const char* what;
        const char* file;
        std::string text;
        std::string faults;
    };
    const Row rows[] = {
        {"an include of a later folder", "a/three.cpp", "// note\n#include \"b/two.h\"\n",
         "a/three.cpp:2: includes b/two.h, of b/, which comes after a/ in LAYOUT.md\n"},
        {"an include in a subfolder", "a/sub/four.h", "#pragma once\n  #  include \"b/x.h\"\n",
         "a/sub/four.h:2: includes b/x.h, of b/, which comes after a/ in LAYOUT.md\n"},
        {"an angle-bracketed include of a later folder", "a/five.cpp", "#include <b/two.h>\n",
         "a/five.cpp:1: includes <b/two.h>, of b/, which comes after a/ in LAYOUT.md\n"},
        {"a relative include of a later folder", "a/sub/six.cpp", "#include <vector>\n#include \"../../b/two.h\"\n",
         "a/sub/six.cpp:2: includes ../../b/two.h (b/two.h), of b/, which comes after a/ in LAYOUT.md\n"},
        {"a relative include of a header not there", "a/five.cpp", "#include \"../b/gone.h\"\n",
         "a/five.cpp:1: includes ../b/gone.h (b/gone.h), of b/, which comes after a/ in LAYOUT.md\n"},
        {"a link to a later folder", "a/CMakeLists.txt", "# b is later\ntonalith_folder_library(a\n  b)\n",
         "a/CMakeLists.txt:2: links b/, which comes after a/ in LAYOUT.md\n"
         "LAYOUT.md:4: says a/ links none of the program's folders; the build links b/ (b/ by a/CMakeLists.txt:2)\n"},
        {"a link through target_link_libraries", "a/CMakeLists.txt",
         "tonalith_folder_library(a)\ntarget_link_libraries(a PRIVATE b)\n",
         "a/CMakeLists.txt:2: links b/, which comes after a/ in LAYOUT.md\n"
         "LAYOUT.md:4: says a/ links none of the program's folders; the build links b/ (b/ by a/CMakeLists.txt:2)\n"},
        {"a link through a CMake variable", "a/CMakeLists.txt",
         "tonalith_folder_library(a)\nset(extra b)\ntarget_link_libraries(a PUBLIC ${extra})\n",
         "a/CMakeLists.txt:3: links b/, which comes after a/ in LAYOUT.md\n"
         "LAYOUT.md:4: says a/ links none of the program's folders; the build links b/ (b/ by a/CMakeLists.txt:3)\n"},
        {"a compiled header of a folder not linked", "b/CMakeLists.txt", "tonalith_folder_library(b Qt6::Widgets)\n",
         "LAYOUT.md:5: says b/ links a/; the build links none of the program's folders\n"
         "b/two.cpp:2: includes a/one.h, which is compiled in a/, a library b/ does not link\n"},
        {"a folder the build makes no library of", "CMakeLists.txt", RootCMakeLists("a"),
         "LAYOUT.md:5: lists b/, yet the build makes no target of it\n"
         "LAYOUT.md:5: says b/ links a/; the build links none of the program's folders\n"
         "b/two.cpp:2: includes a/one.h, which is compiled in a/, a library b/ does not link\n"},
        {"LAYOUT.md's exceptions deleted", "LAYOUT.md", kRules + kElse,
         "a/uses.cpp:1: includes b/results.h, of b/, which comes after a/ in LAYOUT.md\n"},
        {"an exception no file takes", "a/uses.cpp", "// b/ no more\n",
         "LAYOUT.md:10: lists a/'s include of b/results.h as an exception, yet no file of a/ includes it\n"},
        {"a Qt include in a folder without Qt", "a/five.cpp", "#include <cstdint>\n#include <QString>\n",
         "a/five.cpp:2: includes <QString>, a Qt header, but LAYOUT.md says a/ uses no Qt\n"},
        {"a Qt include by its module, quoted", "a/five.h", "#include \"QtCore/qstring.h\"\n",
         "a/five.h:1: includes QtCore/qstring.h, a Qt header, but LAYOUT.md says a/ uses no Qt\n"},
        {"Qt linked into a folder without Qt", "a/CMakeLists.txt", "tonalith_folder_library(a Qt6::Widgets)\n",
         "a/CMakeLists.txt:1: links Qt6::Widgets, but LAYOUT.md says a/ uses no Qt\n"},
    };
    // Each row starts again from the base tree, then adds or replaces its file.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        Write(row.file, row.text);
        EXPECT_EQ(Faults(), row.faults);
    }
}

TEST_F(LayoutFixture, WhatTheRulesAllowIsNoFault)
{
    struct Row {
        const char* what;
        std::vector<std::pair<const char*, std::string>> files;
    };
    // The header-only row rewrites LAYOUT.md so that b/ links nothing of the program; b/ may then
    // include a/plain.h, which no source of a/ compiles. Compare the row above with a/one.h, which
    // a/one.cpp does compile. c/ and tests/ are not libraries in LAYOUT.md, so includes of them
    // are never judged.
    const Row rows[] = {
        {"the tree as it is", {}},
        {"a header-only header of a folder not linked",
         {{"LAYOUT.md",
           "## The libraries, in build order\n1. `a/` - Links nothing.\n2. `b/` - Links Qt.\n\n" + kExceptions},
          {"b/CMakeLists.txt", "tonalith_folder_library(b)\n"},
          {"b/two.cpp", "#include \"a/plain.h\"\n"}}},
        {"a system header that looks like a folder", {{"a/five.cpp", "#include <b/x.h>\n"}}},
        {"a folder LAYOUT.md does not list", {{"a/five.cpp", "#include \"c/x.h\"\n#include \"tests/x.h\"\n"}}},
        {"a listed exception",
         {{"LAYOUT.md", kRules + kExceptions + "- a/ includes `b/x.h`: a reason.\n"},
          {"a/five.cpp", "#include \"b/x.h\"\n"}}},
        {"includes of its own folder, beside the file and relative",
         {{"a/sub/seven.cpp", "#include \"eight.h\"\n#include \"../one.h\"\n#include <a/plain.h>\n"},
          {"a/sub/eight.h", "#pragma once\n"}}},
        {"an angle-bracketed include of a folder it links", {{"b/three.cpp", "#include <a/one.h>\n"}}},
        {"a Qt include where LAYOUT.md allows Qt", {{"b/three.h", "#include \"QtCore/qstring.h\"\n"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        for (const auto& [file, text] : row.files)
            Write(file, text);
        EXPECT_EQ(Faults(), "");
    }
}

TEST_F(LayoutFixture, TheOrderIsReadFromItsOwnHeadingOnly)
{
    const layout::Rules rules = layout::ReadRules(m_root / "LAYOUT.md");
    // The order holds only a and b, even though kElse's numbered list also names c/.
    EXPECT_EQ(rules.Order(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
