#pragma once
// LAYOUT.md read as rules, and a source tree with its build judged by them.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layout {

// One item of the numbered list under "## The libraries, in build order".
struct Library {
    std::string folder;
    std::set<std::string> links;  // the program's folders its "Links" sentence names
    bool noQt = false;            // the item says "No Qt."
    int line = 0;
};

// One item under "## Exceptions": a header a folder includes although its
// folder comes later.
struct Exception {
    std::string folder;
    std::string header;
    int line = 0;
};

struct Rules {
    std::vector<Library> libraries;
    std::vector<Exception> exceptions;

    std::vector<std::string> Order() const;
};

Rules ReadRules(const std::filesystem::path& layoutMd);

// The build as CMake resolved it: which target links which, straight from
// CMake's dependency graph, and where in the CMake files each link and
// target was made, from CMake's trace of the same configure.
struct Build {
    struct Edge {
        std::string from;   // a target
        std::string to;     // a target or a library
        std::string where;  // file:line
    };
    std::map<std::string, std::string> folderOf;  // target, the folder whose CMake files make it
    std::vector<Edge> edges;
};

// What CMake needs to be told to write what ReadBuild reads.
struct BuildFiles {
    std::filesystem::path graph;  // --graphviz
    std::filesystem::path trace;  // --trace-redirect, in --trace-format=json-v1
};

// The words of a CMake configure of `buildDir` (from `sourceDir`, when
// given) that writes `files`, tracing the tree's own CMake files.
std::vector<std::string> ConfigureCommand(const std::string& cmake, const std::filesystem::path& sourceDir,
                                          const std::filesystem::path& buildDir, const BuildFiles& files);

Build ReadBuild(const std::filesystem::path& root, const BuildFiles& files);

// Every way in which the tree at `root` and its build break the rules, one
// line each, naming the file and the line. `qtHeaders` is where Qt's
// headers are installed.
std::vector<std::string> Faults(const std::filesystem::path& root, const Rules& rules, const Build& build,
                                const std::filesystem::path& qtHeaders);

}  // namespace layout
