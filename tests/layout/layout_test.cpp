// LAYOUT.md holds against the code: its build order is read from the file
// itself, then every include and every link of the program's folders is
// checked against it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A header a folder may include although its folder comes later.
struct Exception {
    std::string folder;
    std::string header;
    std::string reason;
};

const std::vector<Exception> kExceptions = {
    {"document", "kvmidi/results.h",
     "the MIDI library's result codes and device capabilities, plain constants and one struct: the library's "
     "codes and the document's texts for them are one set, and there is nothing of kvmidi/ to link"},
};

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One item of the numbered list under "## The libraries, in build order":
// the folder, the program's folders its "Links" sentence names, and the
// item's line.
struct Library {
    std::string folder;
    std::set<std::string> links;
    int line = 0;
};

std::vector<Library> ReadBuildOrder(const fs::path& layout)
{
    std::istringstream in(ReadText(layout));
    const std::regex item(R"(^\d+\. `([a-z_]+)/`)");
    const std::regex folder("`([a-z_]+)/`");
    std::vector<Library> order;
    bool inList = false;
    bool inLinks = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.rfind("## ", 0) == 0) {
            inList = line == "## The libraries, in build order";
            continue;
        }
        if (!inList)
            continue;
        std::smatch m;
        if (std::regex_search(line, m, item)) {
            order.push_back({m[1], {}, number});
            inLinks = false;
            line = m.suffix();
        }
        if (order.empty())
            continue;
        if (const auto at = line.find("Links"); at != std::string::npos) {
            inLinks = true;
            line = line.substr(at);
        }
        if (!inLinks)
            continue;
        for (auto f = std::sregex_iterator(line.begin(), line.end(), folder); f != std::sregex_iterator(); ++f)
            order.back().links.insert((*f)[1]);
    }
    return order;
}

class Layout {
public:
    Layout(fs::path root, std::vector<Exception> exceptions)
        : m_root(std::move(root)), m_libraries(ReadBuildOrder(m_root / "LAYOUT.md")),
          m_exceptions(std::move(exceptions))
    {
        for (const Library& library : m_libraries)
            m_order.push_back(library.folder);
        for (const std::string& folder : m_order)
            ReadLinks(folder);
        for (const Library& library : m_libraries)
            CheckLinksAsWritten(library);
    }

    const std::vector<std::string>& Order() const { return m_order; }

    // One line per fault, each naming the file and the line.
    std::vector<std::string> Faults() const
    {
        std::vector<std::string> faults = m_linkFaults;
        for (const std::string& folder : m_order)
            CheckIncludes(folder, faults);
        return faults;
    }

private:
    int Rank(const std::string& folder) const
    {
        const auto it = std::find(m_order.begin(), m_order.end(), folder);
        return it == m_order.end() ? -1 : static_cast<int>(it - m_order.begin());
    }

    // The program's folders named in the folder's library calls, with the
    // line each is named on; a later one is a fault.
    void ReadLinks(const std::string& folder)
    {
        const std::string path = folder + "/CMakeLists.txt";
        std::string text = ReadText(m_root / path);
        // Comments blanked in place, so offsets still give the lines.
        text = std::regex_replace(text, std::regex("#[^\n]*"), "");
        const std::regex call(R"((tonalith_folder_library|target_link_libraries)\s*\(([^)]*)\))");
        const std::regex word(R"([A-Za-z0-9_:]+)");
        for (auto c = std::sregex_iterator(text.begin(), text.end(), call); c != std::sregex_iterator(); ++c) {
            const std::string args = (*c)[2];
            const auto argsAt = static_cast<std::size_t>(c->position(2));
            bool first = true;
            for (auto w = std::sregex_iterator(args.begin(), args.end(), word); w != std::sregex_iterator(); ++w) {
                const std::string name = w->str();
                if (std::exchange(first, false) || Rank(name) < 0 || name == folder)
                    continue;
                m_links[folder].insert(name);
                if (Rank(name) > Rank(folder)) {
                    const auto at = argsAt + static_cast<std::size_t>(w->position());
                    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(at), '\n');
                    m_linkFaults.push_back(path + ":" + std::to_string(line) + ": links " + name
                                           + "/, which comes after " + folder + "/ in LAYOUT.md");
                }
            }
        }
    }

    // What LAYOUT.md says a folder links is what its CMakeLists links.
    void CheckLinksAsWritten(const Library& library)
    {
        const auto it = m_links.find(library.folder);
        const std::set<std::string> linked = it == m_links.end() ? std::set<std::string>{} : it->second;
        if (linked == library.links)
            return;
        const auto names = [](const std::set<std::string>& folders) {
            std::string all;
            for (const std::string& f : folders)
                all += (all.empty() ? "" : ", ") + f + "/";
            return all.empty() ? std::string("none of the program's folders") : all;
        };
        m_linkFaults.push_back("LAYOUT.md:" + std::to_string(library.line) + ": says " + library.folder + "/ links "
                               + names(library.links) + "; " + library.folder + "/CMakeLists.txt links "
                               + names(linked));
    }

    // The folders whose libraries the folder's library reaches.
    std::set<std::string> Reached(const std::string& folder) const
    {
        std::set<std::string> reached;
        std::vector<std::string> next{folder};
        while (!next.empty()) {
            const std::string f = next.back();
            next.pop_back();
            const auto it = m_links.find(f);
            if (it == m_links.end())
                continue;
            for (const std::string& l : it->second)
                if (reached.insert(l).second)
                    next.push_back(l);
        }
        return reached;
    }

    bool Excepted(const std::string& folder, const std::string& header) const
    {
        return std::any_of(m_exceptions.begin(), m_exceptions.end(),
                           [&](const Exception& e) { return e.folder == folder && e.header == header; });
    }

    void CheckIncludes(const std::string& folder, std::vector<std::string>& faults) const
    {
        const std::set<std::string> reached = Reached(folder);
        const std::regex include(R"re(^\s*#\s*include\s+"(([a-z_]+)/[^"]+)")re");
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(m_root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const std::string name = fs::relative(file, m_root).generic_string();
            std::istringstream in(ReadText(file));
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                std::smatch m;
                if (!std::regex_search(line, m, include))
                    continue;
                const std::string header = m[1];
                const std::string other = m[2];
                const std::string where = name + ":" + std::to_string(number) + ": includes " + header;
                if (Rank(other) < 0 || other == folder || Excepted(folder, header))
                    continue;
                if (Rank(other) > Rank(folder))
                    faults.push_back(where + ", of " + other + "/, which comes after " + folder + "/ in LAYOUT.md");
                else if (!reached.count(other) && Compiled(header))
                    faults.push_back(where + ", which is compiled in " + other + "/, a library " + folder
                                     + "/ does not link");
            }
        }
    }

    // A header with a source file beside it is only half the story without
    // that folder's library.
    bool Compiled(const std::string& header) const
    {
        fs::path source = m_root / header;
        source.replace_extension(".cpp");
        return fs::exists(source);
    }

    fs::path m_root;
    std::vector<Library> m_libraries;
    std::vector<std::string> m_order;
    std::vector<Exception> m_exceptions;
    std::map<std::string, std::set<std::string>> m_links;
    std::vector<std::string> m_linkFaults;
};

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

TEST(Layout, EveryIncludeAndLinkOfTheProgramKeepsToLayoutMd)
{
    const Layout layout(TONALITH_SOURCE_DIR, kExceptions);
    ASSERT_GE(layout.Order().size(), 2u) << "LAYOUT.md lists no build order";
    for (const std::string& folder : layout.Order())
        EXPECT_TRUE(fs::exists(fs::path(TONALITH_SOURCE_DIR) / folder / "CMakeLists.txt"))
            << "LAYOUT.md names " << folder << "/, which holds no library";
    EXPECT_EQ(Joined(layout.Faults()), "");
}

TEST(Layout, TheBuildAddsTheFoldersInLayoutMdsOrder)
{
    const Layout layout(TONALITH_SOURCE_DIR, kExceptions);
    const std::string root = ReadText(fs::path(TONALITH_SOURCE_DIR) / "CMakeLists.txt");
    std::string listed;
    for (const std::string& folder : layout.Order())
        listed += (listed.empty() ? "" : " ") + folder;
    EXPECT_NE(root.find("foreach(dir " + listed + ")"), std::string::npos)
        << "the root CMakeLists.txt does not add " << listed << " in this order";
}

// A small tree of two folders, a/ before b/, each with a library.
class LayoutFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("layout_test_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        Write("LAYOUT.md",
              "# Where\n\n## The libraries, in build order\n1. `a/` - first. Links nothing.\n"
              "2. `b/` - second, beside `c/`.\n   Links `a/` and Qt.\n\n"
              "## Else\n1. `c/` - not a library\n");
        Write("a/CMakeLists.txt", "tonalith_folder_library(a)\n");
        Write("b/CMakeLists.txt", "# links a\ntonalith_folder_library(b a Qt6::Widgets)\n");
        Write("a/one.h", "#pragma once\n");
        Write("a/one.cpp", "#include \"a/one.h\"\n");
        Write("a/plain.h", "#pragma once\n");
        Write("b/two.cpp", "#include <vector>\n#include \"a/one.h\"\n");
    }
    void TearDown() override { fs::remove_all(m_root); }

    void Write(const std::string& name, const std::string& text)
    {
        fs::create_directories((m_root / name).parent_path());
        std::ofstream(m_root / name, std::ios::binary) << text;
    }

    fs::path m_root;
};

TEST_F(LayoutFixture, AFaultIsNamedByItsFileAndLine)
{
    struct Row {
        const char* what;
        const char* file;
        const char* text;
        std::string faults;
    };
    const Row rows[] = {
        {"an include of a later folder", "a/three.cpp", "// note\n#include \"b/two.h\"\n",
         "a/three.cpp:2: includes b/two.h, of b/, which comes after a/ in LAYOUT.md\n"},
        {"an include in a subfolder", "a/sub/four.h", "#pragma once\n  #  include \"b/x.h\"\n",
         "a/sub/four.h:2: includes b/x.h, of b/, which comes after a/ in LAYOUT.md\n"},
        {"a link to a later folder", "a/CMakeLists.txt", "# b is later\ntonalith_folder_library(a\n  b)\n",
         "a/CMakeLists.txt:3: links b/, which comes after a/ in LAYOUT.md\n"
         "LAYOUT.md:4: says a/ links none of the program's folders; a/CMakeLists.txt links b/\n"},
        {"a link through target_link_libraries", "a/CMakeLists.txt",
         "tonalith_folder_library(a)\ntarget_link_libraries(a PRIVATE b)\n",
         "a/CMakeLists.txt:2: links b/, which comes after a/ in LAYOUT.md\n"
         "LAYOUT.md:4: says a/ links none of the program's folders; a/CMakeLists.txt links b/\n"},
        {"a compiled header of a folder not linked", "b/CMakeLists.txt", "tonalith_folder_library(b Qt6::Widgets)\n",
         "LAYOUT.md:5: says b/ links a/; b/CMakeLists.txt links none of the program's folders\n"
         "b/two.cpp:2: includes a/one.h, which is compiled in a/, a library b/ does not link\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        Write(row.file, row.text);
        EXPECT_EQ(Joined(Layout(m_root, {}).Faults()), row.faults);
    }
}

TEST_F(LayoutFixture, WhatTheRulesAllowIsNoFault)
{
    struct Row {
        const char* what;
        std::vector<std::pair<const char*, const char*>> files;
        std::vector<Exception> exceptions;
    };
    const Row rows[] = {
        {"the tree as it is", {}, {}},
        {"a header-only header of a folder not linked",
         {{"LAYOUT.md", "## The libraries, in build order\n1. `a/` - Links nothing.\n2. `b/` - Links Qt.\n"},
          {"b/CMakeLists.txt", "tonalith_folder_library(b)\n"},
          {"b/two.cpp", "#include \"a/plain.h\"\n"}},
         {}},
        {"a system header that looks like a folder", {{"a/five.cpp", "#include <b/x.h>\n"}}, {}},
        {"a folder LAYOUT.md does not list", {{"a/five.cpp", "#include \"c/x.h\"\n#include \"tests/x.h\"\n"}}, {}},
        {"a listed exception", {{"a/five.cpp", "#include \"b/x.h\"\n"}}, {{"a", "b/x.h", "a reason"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        for (const auto& [file, text] : row.files)
            Write(file, text);
        EXPECT_EQ(Joined(Layout(m_root, row.exceptions).Faults()), "");
    }
}

TEST_F(LayoutFixture, TheOrderIsReadFromItsOwnHeadingOnly)
{
    EXPECT_EQ(Layout(m_root, {}).Order(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
