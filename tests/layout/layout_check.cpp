/*
 * Checks a source tree against the rules in its LAYOUT.md. ReadRules parses the ordered library
 * list, each library's linked folders and its "No Qt." note, and the include exceptions.
 * ConfigureCommand builds a cmake configure command that writes a Graphviz dependency graph and a
 * JSON trace of the tree's own CMake files. ReadBuild joins the two into target-to-folder
 * assignments and link edges, each with the place that made it. Faults hands the rules, the build
 * and a Qt header folder to Judge, which reports breaches as "file:line: message" strings.
 */
#include "layout_check.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace fs = std::filesystem;

namespace layout {

namespace {

std::string ReadText(const fs::path& path)
{
    // Binary mode reads the bytes untranslated, and the whole file comes back as one string for
    // the line-by-line readers.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folders named in backquotes, as `engine/`.
std::set<std::string> FoldersNamed(const std::string& text)
{
    // Only lowercase letters and underscores count as a name, and the slash inside the backquotes
    // is required, so `engine` and `Engine/` do not match; the set drops repeats and sorts the
    // names.
    static const std::regex folder("`([a-z_]+)/`");
    std::set<std::string> folders;
    for (auto f = std::sregex_iterator(text.begin(), text.end(), folder); f != std::sregex_iterator(); ++f)
        folders.insert((*f)[1]);
    return folders;
}

// A library item's words, its lines joined: what its "Links" sentence names,
// and whether it says "No Qt.".
void ReadItem(std::string text, Library& library)
{
    // Whitespace runs, newlines included, become one space so a sentence wrapped over several
    // Markdown lines reads as one; e.g. "Links `util/`" then "and `net/`. No Qt." on the next line
    // gives links {net, util} and noQt true.
    text = std::regex_replace(text, std::regex(R"(\s+)"), " ");
    library.noQt = text.find("No Qt.") != std::string::npos;
    const auto at = text.find("Links ");
    if (at == std::string::npos)
        return;
    std::string sentence = text.substr(at);
    std::smatch end;
    // The sentence ends at the first period followed by whitespace or the end of the text, so a
    // dot inside a word does not cut it short.
    if (std::regex_search(sentence, end, std::regex(R"(\.(\s|$))")))
        sentence.resize(static_cast<std::size_t>(end.position()));
    library.links = FoldersNamed(sentence);
    // A library naming its own folder in its Links sentence does not count as linking itself.
    library.links.erase(library.folder);
}

}  // namespace

// A folder's index in this list is its rank: earlier folders come first in build order.
std::vector<std::string> Rules::Order() const
{
    std::vector<std::string> order;
    for (const Library& library : libraries)
        order.push_back(library.folder);
    return order;
}

// Reads LAYOUT.md line by line and tracks the current "## " section; only two sections are read.
// In the libraries section, a numbered line starting with a backquoted folder opens a new Library,
// and that line plus every line up to the next item or heading is gathered as its text. In the
// Exceptions section, each "- `folder/` includes `header`" line becomes an Exception. Lines are
// counted from 1 so faults can point back at them.
Rules ReadRules(const fs::path& layoutMd)
{
    std::istringstream in(ReadText(layoutMd));
    const std::regex item(R"(^\d+\. `([a-z_]+)/`)");
    const std::regex exception(R"(^- `?([a-z_]+)/`? includes `([^`]+)`)");
    Rules rules;
    std::string section;
    std::string itemText;
    // Hands the gathered text to the last opened library; it runs at each heading, at each new
    // item and at the end, so every item's text is read once.
    const auto endItem = [&] {
        if (!rules.libraries.empty() && !itemText.empty())
            ReadItem(itemText, rules.libraries.back());
        itemText.clear();
    };
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.rfind("## ", 0) == 0) {
            endItem();
            section = line.substr(3);
            continue;
        }
        std::smatch m;
        if (section == "The libraries, in build order") {
            if (std::regex_search(line, m, item)) {
                endItem();
                // Links and noQt start empty and false, and ReadItem fills them when the item
                // closes.
                rules.libraries.push_back({m[1], {}, false, number});
            }
            // Lines before the section's first numbered item belong to no library and are dropped.
            if (!rules.libraries.empty())
                itemText += " " + line;
        } else if (section == "Exceptions" && std::regex_search(line, m, exception)) {
            // Backquotes around the folder are optional; the header is kept as written, and
            // Excepted compares it with the root-relative path that ProjectHeader resolves.
            rules.exceptions.push_back({m[1], m[2], number});
        }
    }
    // Closes the last item when the file ends without another heading.
    endItem();
    return rules;
}

namespace {

std::string FirstPart(const fs::path& path)
{
    // For engine/render/x.h this gives engine; an empty path gives an empty string.
    return path.empty() ? std::string() : path.begin()->string();
}

// The tree's own CMake files, build folders left out.
std::vector<fs::path> CMakeFiles(const fs::path& root)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const fs::path& path = it->path();
        // Hidden folders such as .git, and any folder holding CMakeCache.txt, which marks a build
        // tree, are not descended into, so generated CMake files stay out.
        if (it->is_directory()
            && (path.filename().string().rfind('.', 0) == 0 || fs::exists(path / "CMakeCache.txt"))) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && (path.filename() == "CMakeLists.txt" || path.extension() == ".cmake"))
            files.push_back(path);
    }
    // Sorting keeps the command line the same whatever order the file system lists entries in.
    std::sort(files.begin(), files.end());
    return files;
}

// One command of the configure, its arguments expanded as CMake expanded
// them.
struct Call {
    std::string command;
    std::vector<std::string> args;
    fs::path file;  // relative to the root
    int line = 0;
    int frame = 0;    // 1 at the top of a CMake file, more within functions
    int caller = -1;  // the traced call this one ran within
};

// Parses CMake's json-v1 trace, one JSON object per line; records without "cmd", such as the
// version record, are skipped.
std::vector<Call> ReadTrace(const fs::path& root, const fs::path& trace)
{
    std::vector<Call> calls;
    std::vector<std::pair<int, int>> stack;  // global frame, call
    std::ifstream in(trace, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        const QJsonObject record = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        if (!record.contains("cmd"))
            continue;
        Call call;
        // CMake command names are case-insensitive, so they are lowercased before ReadBuild
        // compares them.
        call.command = record["cmd"].toString().toLower().toStdString();
        for (const QJsonValue arg : record["args"].toArray())
            call.args.push_back(arg.toString().toStdString());
        // A file outside the root comes out starting with "..", which FolderOf treats as belonging
        // to no folder.
        call.file = fs::path(record["file"].toString().toStdString()).lexically_relative(root);
        call.line = record["line"].toInt();
        call.frame = record["frame"].toInt();
        const int depth = record["global_frame"].toInt();
        // The stack holds open calls by global frame depth, and popping every entry at least as
        // deep leaves the nearest shallower call as the caller. E.g. depths 1, 2, 2, 1 at indices
        // 0 to 3 give callers -1, 0, 0, -1.
        while (!stack.empty() && stack.back().first >= depth)
            stack.pop_back();
        call.caller = stack.empty() ? -1 : stack.back().second;
        stack.emplace_back(depth, static_cast<int>(calls.size()));
        calls.push_back(std::move(call));
    }
    return calls;
}

// The folder whose CMake file a call ran for: that of the file at the top of
// its calls.
std::string FolderOf(const std::vector<Call>& calls, int at)
{
    // Climbs through callers to a call at frame 1, the top level of some CMake file. E.g. an
    // add_library at frame 2 inside a helper function that engine/CMakeLists.txt calls at frame 1
    // is credited to engine.
    while (at >= 0 && calls[static_cast<std::size_t>(at)].frame > 1)
        at = calls[static_cast<std::size_t>(at)].caller;
    if (at < 0)
        return {};
    const fs::path folder = calls[static_cast<std::size_t>(at)].file.parent_path();
    // A file at the root has an empty parent path and so gives an empty folder, as does a file
    // outside the root.
    return FirstPart(folder) == ".." ? std::string() : FirstPart(folder);
}

// Where a call was made, taken in the folder's own files where it passes
// through them (rather than in a function it called).
std::string WhereIn(const std::vector<Call>& calls, int at, const std::string& folder)
{
    const Call& innermost = calls[static_cast<std::size_t>(at)];
    // Walks outward through callers and reports the first call made in a file of the folder, so a
    // link made inside a shared helper is placed where the folder's own file invoked it; with no
    // such caller, or an empty folder, the call's own place is used.
    for (; at >= 0; at = calls[static_cast<std::size_t>(at)].caller) {
        const Call& call = calls[static_cast<std::size_t>(at)];
        if (!folder.empty() && FirstPart(call.file) == folder)
            return call.file.generic_string() + ":" + std::to_string(call.line);
    }
    return innermost.file.generic_string() + ":" + std::to_string(innermost.line);
}

// Whether a link argument names the target, alone or within a generator
// expression.
bool Mentions(const std::string& arg, const std::string& target)
{
    // Letters, digits and _ . + - : count as part of a name, so core is not found in core_tests,
    // libcore or ns::core.
    const auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("_.+-:", c); };
    for (auto at = arg.find(target); at != std::string::npos; at = arg.find(target, at + 1)) {
        const auto end = at + target.size();
        if ((at == 0 || !isName(arg[at - 1])) && (end == arg.size() || !isName(arg[end])))
            return true;
    }
    return false;
}

}  // namespace

// --trace-source limits the trace to the tree's own CMake files, so calls inside external
// packages' files are not recorded, and ReadTrace's caller chain links each traced call to the
// nearest traced call around it.
std::vector<std::string> ConfigureCommand(const std::string& cmake, const fs::path& sourceDir, const fs::path& buildDir,
                                          const BuildFiles& files)
{
    std::vector<std::string> words = {cmake,
                                      "-S",
                                      sourceDir.string(),
                                      "-B",
                                      buildDir.string(),
                                      "--graphviz=" + files.graph.string(),
                                      "--trace-format=json-v1",
                                      "--trace-expand",
                                      "--trace-redirect=" + files.trace.string()};
    for (const fs::path& file : CMakeFiles(sourceDir))
        words.push_back("--trace-source=" + file.string());
    return words;
}

Build ReadBuild(const fs::path& root, const BuildFiles& files)
{
    Build build;
    const std::vector<Call> calls = ReadTrace(root, files.trace);
    std::map<std::string, int> made;             // target, its add_library or add_executable
    std::multimap<std::string, int> linkedFrom;  // target, a target_link_libraries of it
    // First pass: each target's add_library or add_executable call and its target_link_libraries
    // calls are indexed by target name, the first argument; emplace keeps the first definition of
    // a name.
    for (int at = 0; at < static_cast<int>(calls.size()); ++at) {
        const Call& call = calls[static_cast<std::size_t>(at)];
        if (call.args.empty())
            continue;
        if (call.command == "add_library" || call.command == "add_executable") {
            made.emplace(call.args[0], at);
            build.folderOf.emplace(call.args[0], FolderOf(calls, at));
        } else if (call.command == "target_link_libraries") {
            linkedFrom.emplace(call.args[0], at);
        }
    }

    // The graph names its nodes, then links them: "node3" -> "node1".
    std::map<std::string, std::string> names;
    // Node lines map a node id to its label, the target name; edge lines run from a target to what
    // it links.
    const std::regex node(R"re(^\s*"(node\d+)" \[ label = "([^"]*)")re");
    const std::regex edge(R"re(^\s*"(node\d+)" -> "(node\d+)")re");
    std::ifstream in(files.graph, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, node)) {
            names[m[1]] = m[2];
        } else if (std::regex_search(line, m, edge)) {
            // operator[] gives an empty name for an id not yet declared, and such edges are
            // skipped.
            const std::string from = names[m[1]];
            const std::string to = names[m[2]];
            if (from.empty() || to.empty())
                continue;
            // Targets the tree does not make, such as imported libraries, have no folder.
            const std::string folder = build.folderOf.count(from) ? build.folderOf.at(from) : "";
            std::string where;
            const auto [first, last] = linkedFrom.equal_range(from);
            // Takes the first target_link_libraries call of from whose arguments after the target
            // name mention to.
            for (auto it = first; it != last && where.empty(); ++it) {
                const std::vector<std::string>& args = calls[static_cast<std::size_t>(it->second)].args;
                if (std::any_of(args.begin() + 1, args.end(), [&](const std::string& a) { return Mentions(a, to); }))
                    where = WhereIn(calls, it->second, folder);
            }
            // A link CMake made from no call of the tree's own: where the
            // target is made.
            if (where.empty() && made.count(from))
                where = WhereIn(calls, made.at(from), folder);
            // Used when from has neither a matching link call nor a traced call that made it.
            if (where.empty())
                where = folder + "/CMakeLists.txt";
            build.edges.push_back({from, to, where});
        }
    }
    return build;
}

namespace {

// Joins folders in the set's sorted order, each with a trailing slash: {net, util} gives "net/,
// util/".
std::string Names(const std::set<std::string>& folders)
{
    std::string all;
    for (const std::string& f : folders)
        all += (all.empty() ? "" : ", ") + f + "/";
    return all.empty() ? std::string("none of the program's folders") : all;
}

// Qt's headers, found as the compiler finds them: by the folder of their
// module or by their own name within one.
class QtHeaders {
public:
    // Each immediate subfolder of the root counts as a module folder; an unreadable root leaves
    // none, and the error code keeps this from throwing.
    explicit QtHeaders(fs::path root) : m_root(std::move(root))
    {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(m_root, error))
            if (entry.is_directory())
                m_modules.push_back(entry.path());
    }

    // A header counts as Qt if it is directly below the root, as a module-qualified QtCore/QString
    // would be, or if a bare name such as QString is in any module folder; with no root, nothing
    // counts as Qt.
    bool Has(const std::string& header) const
    {
        if (m_root.empty())
            return false;
        std::error_code error;
        if (fs::is_regular_file(m_root / header, error))
            return true;
        return std::any_of(m_modules.begin(), m_modules.end(), [&](const fs::path& module) {
            std::error_code e;
            return fs::is_regular_file(module / header, e);
        });
    }

private:
    fs::path m_root;
    std::vector<fs::path> m_modules;
};

bool IsSource(const fs::path& path)
{
    // .h.in needs its own test because the extension of config.h.in is .in.
    static const std::set<std::string> extensions = {".h", ".hh", ".hpp", ".c", ".cc", ".cpp", ".cxx", ".inc", ".ipp"};
    const std::string name = path.filename().string();
    return extensions.count(path.extension().string()) != 0
           || (name.size() > 5 && name.compare(name.size() - 5, 5, ".h.in") == 0);
}

class Judge {
public:
    // All checks run here, and faults are appended in this order: listed folders with no target,
    // links to later folders, links that differ from LAYOUT.md, Qt links of No Qt folders, include
    // faults, then unused exceptions. ReadLinks must run first because the later checks read
    // m_made, m_links and m_qtLinks, and unused exceptions are known only after CheckIncludes has
    // marked the used ones.
    Judge(const fs::path& root, const Rules& rules, const Build& build, const fs::path& qtHeaders)
        : m_root(root), m_rules(rules), m_order(rules.Order()), m_qt(qtHeaders)
    {
        ReadLinks(build);
        for (const Library& library : rules.libraries)
            if (!m_made.count(library.folder))
                m_faults.push_back("LAYOUT.md:" + std::to_string(library.line) + ": lists " + library.folder
                                   + "/, yet the build makes no target of it");
        for (const std::string& folder : m_order)
            for (const auto& [to, where] : m_links[folder])
                if (Rank(to) > Rank(folder))
                    m_faults.push_back(where + ": links " + to + "/, which comes after " + folder + "/ in LAYOUT.md");
        for (const Library& library : rules.libraries)
            CheckLinksAsWritten(library);
        for (const std::string& folder : m_order)
            if (NoQt(folder))
                for (const auto& [qt, where] : m_qtLinks[folder])
                    m_faults.push_back(where + ": links " + qt + ", but LAYOUT.md says " + folder + "/ uses no Qt");
        for (const std::string& folder : m_order)
            CheckIncludes(folder);
        for (const Exception& e : rules.exceptions)
            if (!m_usedExceptions.count(&e))
                m_faults.push_back("LAYOUT.md:" + std::to_string(e.line) + ": lists " + e.folder + "/'s include of "
                                   + e.header + " as an exception, yet no file of " + e.folder + "/ includes it");
    }

    std::vector<std::string> Faults() const { return m_faults; }

private:
    // Returns -1 for a folder that is not listed, including the empty name.
    int Rank(const std::string& folder) const
    {
        const auto it = std::find(m_order.begin(), m_order.end(), folder);
        return it == m_order.end() ? -1 : static_cast<int>(it - m_order.begin());
    }

    // Returns nullptr for an unlisted folder, so NoQt is false for it.
    const Library* LibraryOf(const std::string& folder) const
    {
        for (const Library& library : m_rules.libraries)
            if (library.folder == folder)
                return &library;
        return nullptr;
    }

    bool NoQt(const std::string& folder) const
    {
        const Library* library = LibraryOf(folder);
        return library && library->noQt;
    }

    // The folders and the Qt libraries each folder's targets link, directly
    // or through libraries of no listed folder, with where the first link on
    // the way was made.
    void ReadLinks(const Build& build)
    {
        // The multimap holds pointers into build.edges, which outlives this walk.
        std::multimap<std::string, const Build::Edge*> edgesFrom;
        for (const Build::Edge& edge : build.edges)
            edgesFrom.emplace(edge.from, &edge);
        const auto folderOf = [&](const std::string& target) {
            const auto it = build.folderOf.find(target);
            // Targets of unlisted folders and external libraries map to an empty folder, so the
            // walk passes through them.
            return it == build.folderOf.end() || Rank(it->second) < 0 ? std::string() : it->second;
        };
        // Qt libraries are recognised by names such as Qt::Core or Qt6::Widgets.
        static const std::regex qt("^Qt[0-9]*::");
        for (const auto& [target, folder] : build.folderOf) {
            if (Rank(folder) < 0)
                continue;
            m_made.insert(folder);
            std::vector<std::pair<std::string, std::string>> next;  // a library, where the way to it starts
            const auto [first, last] = edgesFrom.equal_range(target);
            for (auto it = first; it != last; ++it)
                next.emplace_back(it->second->to, it->second->where);
            std::set<std::string> seen{target};
            // Depth-first walk from the target's direct links. A library of a listed folder is
            // recorded and not followed, a Qt library is recorded, and anything else is followed,
            // with the place of the first link kept. E.g. engine linking an unlisted helper target
            // that links core records core for engine at engine's link to the helper.
            while (!next.empty()) {
                const auto [library, where] = next.back();
                next.pop_back();
                // The seen set stops cycles and repeated visits.
                if (!seen.insert(library).second)
                    continue;
                if (const std::string other = folderOf(library); !other.empty()) {
                    if (other != folder)
                        m_links[folder].emplace(other, where);
                } else if (std::regex_search(library, qt)) {
                    m_qtLinks[folder].emplace(library, where);
                } else {
                    const auto [from, to] = edgesFrom.equal_range(library);
                    for (auto it = from; it != to; ++it)
                        next.emplace_back(it->second->to, where);
                }
            }
        }
    }

    // The folders whose libraries the folder's library reaches.
    std::set<std::string> Reached(const std::string& folder) const
    {
        // Transitive closure over m_links: a folder that reaches net only through engine still
        // counts net as reached.
        std::set<std::string> reached;
        std::vector<std::string> next{folder};
        while (!next.empty()) {
            const auto it = m_links.find(next.back());
            next.pop_back();
            if (it == m_links.end())
                continue;
            for (const auto& [to, where] : it->second)
                if (reached.insert(to).second)
                    next.push_back(to);
        }
        return reached;
    }

    // What LAYOUT.md says a folder links is what its build links.
    void CheckLinksAsWritten(const Library& library)
    {
        // Compares folder sets only; m_links already counts links made through unlisted libraries.
        // E.g. LAYOUT.md saying core links util while the build links net and util gives "says
        // core/ links util/; the build links net/, util/ (net/ by ...)".
        std::set<std::string> linked;
        for (const auto& [to, where] : m_links[library.folder])
            linked.insert(to);
        if (linked == library.links)
            return;
        std::string fault = "LAYOUT.md:" + std::to_string(library.line) + ": says " + library.folder + "/ links "
                            + Names(library.links) + "; the build links " + Names(linked);
        // Only undocumented links get a place; a documented link the build lacks shows only as
        // missing from the build's list.
        for (const auto& [to, where] : m_links[library.folder])
            if (!library.links.count(to))
                fault += " (" + to + "/ by " + where + ")";
        m_faults.push_back(fault);
    }

    bool Excepted(const std::string& folder, const std::string& header)
    {
        for (const Exception& e : m_rules.exceptions)
            if (e.folder == folder && e.header == header) {
                // Marks the exception as used so the constructor does not report it as unused.
                m_usedExceptions.insert(&e);
                return true;
            }
        return false;
    }

    // The project's header an include names, relative to the root, as the
    // compiler finds it: a quoted name beside the including file first, then
    // below the root (every library puts the root on the include path);
    // nothing for a header that is not the project's.
    std::string ProjectHeader(const fs::path& including, bool angled, const std::string& written) const
    {
        std::error_code error;
        fs::path header;
        // An angled include counts as the project's only if it names a file below the root.
        if (angled) {
            if (!fs::is_regular_file(m_root / written, error))
                return {};
            header = fs::path(written).lexically_normal();
        } else if (written.rfind("./", 0) == 0 || written.rfind("../", 0) == 0
                   || fs::exists(including.parent_path() / written, error)) {
            // A quoted include resolves beside the including file when it starts with ./ or ../ or
            // the file exists there; otherwise it is read as root-relative without checking that
            // it exists. E.g. core/a/x.cpp including "y.h" with core/a/y.h present gives
            // core/a/y.h, and including "util/str.h" gives util/str.h.
            header = (including.parent_path() / written).lexically_normal().lexically_relative(m_root);
        } else {
            header = fs::path(written).lexically_normal();
        }
        // A path that resolves outside the root is not the project's.
        if (header.empty() || header.is_absolute() || FirstPart(header) == "..")
            return {};
        return header.generic_string();
    }

    // A header with a source file beside it is only half the story without
    // that folder's library.
    bool Compiled(const std::string& header) const
    {
        // Only a .cpp beside the header counts: util/str.h is compiled if util/str.cpp exists.
        fs::path source = m_root / header;
        source.replace_extension(".cpp");
        return fs::exists(source);
    }

    void CheckIncludes(const std::string& folder)
    {
        const std::set<std::string> reached = Reached(folder);
        // Matches #include lines with either bracket style; group 1 tells angled from quoted.
        const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(m_root / folder))
            if (entry.is_regular_file() && IsSource(entry.path()))
                files.push_back(entry.path());
        // Sorting gives a stable order of faults across runs.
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
                const bool angled = m[1] == "<";
                const std::string written = m[2];
                const std::string header = ProjectHeader(file, angled, written);
                // A header directly at the root has no folder, so other is empty and ranks -1.
                const std::string other = header.find('/') == std::string::npos ? "" : FirstPart(header);
                std::string where =
                    name + ":" + std::to_string(number) + ": includes " + (angled ? "<" + written + ">" : written);
                // An include outside the listed folders is only checked as a Qt header in a No Qt
                // folder; a file of the project never counts as Qt, even if a Qt header has the
                // same name.
                if (Rank(other) < 0) {
                    std::error_code error;
                    const bool ours = !header.empty() && fs::is_regular_file(m_root / header, error);
                    if (!ours && NoQt(folder) && m_qt.Has(written))
                        m_faults.push_back(where + ", a Qt header, but LAYOUT.md says " + folder + "/ uses no Qt");
                    continue;
                }
                if (header != written)
                    where += " (" + header + ")";
                if (other == folder || Excepted(folder, header))
                    continue;
                // An include of an earlier folder is allowed if this folder reaches it through
                // links, or if the header has no .cpp beside it.
                if (Rank(other) > Rank(folder))
                    m_faults.push_back(where + ", of " + other + "/, which comes after " + folder + "/ in LAYOUT.md");
                else if (!reached.count(other) && Compiled(header))
                    m_faults.push_back(where + ", which is compiled in " + other + "/, a library " + folder
                                       + "/ does not link");
            }
        }
    }

    fs::path m_root;
    // The rules are held by reference, and m_usedExceptions points into m_rules.exceptions; Faults
    // keeps Judge alive only while those rules are.
    const Rules& m_rules;
    std::vector<std::string> m_order;
    QtHeaders m_qt;
    std::set<std::string> m_made;                                         // folders with a target
    std::map<std::string, std::map<std::string, std::string>> m_links;    // folder, folder linked, where
    std::map<std::string, std::map<std::string, std::string>> m_qtLinks;  // folder, Qt library, where
    // Exceptions that some include matched.
    std::set<const Exception*> m_usedExceptions;
    std::vector<std::string> m_faults;
};

}  // namespace

std::vector<std::string> Faults(const fs::path& root, const Rules& rules, const Build& build, const fs::path& qtHeaders)
{
    // Runs every check on a temporary Judge and returns the messages in the order found.
    return Judge(root, rules, build, qtHeaders).Faults();
}

}  // namespace layout
