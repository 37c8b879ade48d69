// The layer check of the build (see LayerCheck.cmake): reads which files the
// compiler opened for every unit of the build, finds the include line that
// reached each of them, and names every include of a higher layer with its
// file and line. Exits 1 when it names one.
//
//   plethic_layer_check --repository <top folder> --build <build folder>
//       --common-order <folder,folder,...> [--ninja <ninja program>]
//
// The units and their include paths come from <build>/compile_commands.json.
// What the compiler opened comes from Ninja's record (ninja -t deps) when the
// build folder has one, else from the dependency file beside each object.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string normalPath(const fs::path& path, const fs::path& base)
{
    fs::path full = path.is_absolute() ? path : base / path;
    return full.lexically_normal().generic_string();
}

// ---- compile_commands.json -------------------------------------------------

// Just enough JSON for the compilation database: an array of objects whose
// values are strings or arrays of strings.
class JsonReader
{
public:
    explicit JsonReader(const std::string& text) : m_text(text) {}

    bool readDatabase(std::vector<std::map<std::string, std::vector<std::string>>>& entries)
    {
        if (!expect('['))
            return false;
        if (peek() == ']')
            return true;
        for (;;) {
            std::map<std::string, std::vector<std::string>> entry;
            if (!expect('{'))
                return false;
            while (peek() != '}') {
                std::string key;
                if (!readString(key) || !expect(':'))
                    return false;
                std::vector<std::string>& values = entry[key];
                if (peek() == '[') {
                    expect('[');
                    while (peek() != ']') {
                        values.emplace_back();
                        if (!readString(values.back()))
                            return false;
                        if (peek() == ',')
                            expect(',');
                    }
                    expect(']');
                } else {
                    values.emplace_back();
                    if (!readString(values.back()))
                        return false;
                }
                if (peek() == ',')
                    expect(',');
            }
            expect('}');
            entries.push_back(std::move(entry));
            if (peek() != ',')
                break;
            expect(',');
        }
        return expect(']');
    }

private:
    char peek()
    {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
        return m_at < m_text.size() ? m_text[m_at] : '\0';
    }

    bool expect(char c)
    {
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }

    bool readString(std::string& out)
    {
        if (!expect('"'))
            return false;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (c == '"')
                return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_at >= m_text.size())
                return false;
            const char e = m_text[m_at++];
            switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                // Paths of this project are ASCII; keep the code point's low byte.
                if (m_at + 4 > m_text.size())
                    return false;
                out += static_cast<char>(std::stoi(m_text.substr(m_at, 4), nullptr, 16) & 0xff);
                m_at += 4;
                break;
            }
            default:
                out += e;
                break;
            }
        }
        return false;
    }

    const std::string& m_text;
    size_t m_at = 0;
};

// Splits a command line as a POSIX shell does for the quoting CMake writes.
std::vector<std::string> splitCommand(const std::string& command)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else if (c == '\\' && i + 1 < command.size()) {
            word += command[++i];
            inWord = true;
        } else if (c == '\'') {
            for (++i; i < command.size() && command[i] != '\''; ++i)
                word += command[i];
            inWord = true;
        } else if (c == '"') {
            for (++i; i < command.size() && command[i] != '"'; ++i) {
                if (command[i] == '\\' && i + 1 < command.size() &&
                    std::string("\"\\$`").find(command[i + 1]) != std::string::npos)
                    ++i;
                word += command[i];
            }
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

// The folders a unit searches for includes, in the compiler's order.
struct SearchPath
{
    std::vector<std::string> quoteDirs; // -iquote: for "…" only
    std::vector<std::string> dirs;      // -I, -isystem, -idirafter: for both
    bool operator<(const SearchPath& other) const
    {
        return std::tie(quoteDirs, dirs) < std::tie(other.quoteDirs, other.dirs);
    }
};

struct Unit
{
    std::string directory;
    std::string source;
    std::string object;
    int search = 0; // index into the distinct search paths
};

// ---- Include directives ----------------------------------------------------

struct Include
{
    int line = 0;
    bool quoted = false;
    bool readable = true; // false: a macro names the header
    std::string name;
    std::string text; // the directive as written, comments left out
};

bool isIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The include directives of a file as the preprocessor sees them: lines
// joined at a backslash before the line break, comments read as a space, so
// that a comment before or inside the directive hides nothing.
std::vector<Include> readIncludes(const std::string& text)
{
    // Splice lines, keeping the line each character came from.
    std::string chars;
    std::vector<int> lines;
    chars.reserve(text.size());
    lines.reserve(text.size());
    int line = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r')) {
            size_t next = i + 1;
            if (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n')
                ++next;
            i = next;
            ++line;
            continue;
        }
        if (text[i] == '\r')
            continue;
        chars += text[i];
        lines.push_back(line);
        if (text[i] == '\n')
            ++line;
    }
    // Comments become a space; literals are kept so that nothing in them
    // reads as a comment.
    std::string clean;
    std::vector<int> cleanLines;
    clean.reserve(chars.size());
    cleanLines.reserve(chars.size());
    auto put = [&](char c, int l) {
        clean += c;
        cleanLines.push_back(l);
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        const char c = chars[i];
        const char next = i + 1 < chars.size() ? chars[i + 1] : '\0';
        if (c == '/' && next == '/') {
            put(' ', lines[i]);
            while (i + 1 < chars.size() && chars[i + 1] != '\n')
                ++i;
        } else if (c == '/' && next == '*') {
            put(' ', lines[i]);
            size_t end = chars.find("*/", i + 2);
            i = end == std::string::npos ? chars.size() : end + 1;
        } else if (c == '"' && i > 0 && chars[i - 1] == 'R' &&
                   (i < 2 || !isIdentifierChar(chars[i - 2]) ||
                    std::string("uUL8").find(chars[i - 2]) != std::string::npos)) {
            const size_t open = chars.find('(', i);
            const std::string close =
                ")" + chars.substr(i + 1, open == std::string::npos ? 0 : open - i - 1) + "\"";
            const size_t end = open == std::string::npos ? std::string::npos : chars.find(close, open);
            const size_t last = end == std::string::npos ? chars.size() - 1 : end + close.size() - 1;
            for (; i <= last; ++i)
                if (chars[i] == '\n')
                    put('\n', lines[i]);
            --i;
        } else if (c == '"' || (c == '\'' && (i == 0 || !isIdentifierChar(chars[i - 1])))) {
            put(c, lines[i]);
            for (++i; i < chars.size() && chars[i] != '\n'; ++i) {
                put(chars[i], lines[i]);
                if (chars[i] == '\\' && i + 1 < chars.size() && chars[i + 1] != '\n') {
                    ++i;
                    put(chars[i], lines[i]);
                } else if (chars[i] == c)
                    break;
            }
            if (i < chars.size() && chars[i] == '\n')
                put('\n', lines[i]);
        } else {
            put(c, lines[i]);
        }
    }

    std::vector<Include> includes;
    size_t start = 0;
    while (start < clean.size()) {
        size_t end = clean.find('\n', start);
        if (end == std::string::npos)
            end = clean.size();
        size_t at = start;
        auto skipSpace = [&] {
            while (at < end &&
                   (clean[at] == ' ' || clean[at] == '\t' || clean[at] == '\f' || clean[at] == '\v'))
                ++at;
        };
        skipSpace();
        if (at < end && clean[at] == '#') {
            const size_t hash = at;
            ++at;
            skipSpace();
            size_t word = at;
            while (at < end && isIdentifierChar(clean[at]))
                ++at;
            const std::string directive = clean.substr(word, at - word);
            if (directive == "include" || directive == "include_next" || directive == "import") {
                Include include;
                include.line = cleanLines[hash];
                skipSpace();
                const char open = at < end ? clean[at] : '\0';
                const char close = open == '"' ? '"' : '>';
                const size_t closing =
                    open == '"' || open == '<' ? clean.find(close, at + 1) : std::string::npos;
                if (directive == "include" && closing != std::string::npos && closing < end) {
                    include.quoted = open == '"';
                    include.name = clean.substr(at + 1, closing - at - 1);
                    include.text = "#include " + clean.substr(at, closing - at + 1);
                } else {
                    include.readable = false;
                    std::string rest = clean.substr(hash, end - hash);
                    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
                        rest.pop_back();
                    include.text = rest;
                }
                includes.push_back(include);
            }
        }
        start = end + 1;
    }
    return includes;
}

// ---- Layers ----------------------------------------------------------------

// Where a file of the repository stands: its layer (0 Common, 1 Topics,
// 2 Online, 3 App), whether it is a test, and inside Common its folder's
// place in the order (-1 before every folder: a file of Common's root or of
// the tests' root).
struct Place
{
    int layer = -1; // -1: not a file of the layers
    bool test = false;
    int folder = -1;
    bool knownFolder = true;
};

const char* const kLayerNames[] = {"Common", "Topics", "Online", "App"};

class Layers
{
public:
    Layers(const std::string& repository, std::vector<std::string> order)
        : m_source(repository + "/Source/"), m_tests(repository + "/tests/"), m_order(std::move(order))
    {
    }

    Place place(const std::string& path) const
    {
        Place place;
        std::string rest;
        if (path.compare(0, m_source.size(), m_source) == 0) {
            rest = path.substr(m_source.size());
        } else if (path.compare(0, m_tests.size(), m_tests) == 0) {
            rest = path.substr(m_tests.size());
            place.test = true;
            if (rest.find('/') == std::string::npos) {
                place.layer = 0; // the shared test entry point and its helpers
                return place;
            }
        } else {
            return place;
        }
        const size_t slash = rest.find('/');
        if (slash == std::string::npos)
            return place;
        const std::string layer = rest.substr(0, slash);
        for (int i = 0; i < 4; ++i)
            if (layer == kLayerNames[i])
                place.layer = i;
        if (place.layer != 0)
            return place;
        const std::string inside = rest.substr(slash + 1);
        const size_t next = inside.find('/');
        if (next == std::string::npos)
            return place;
        const auto found = std::find(m_order.begin(), m_order.end(), inside.substr(0, next));
        place.folder = found == m_order.end() ? -1 : int(found - m_order.begin());
        place.knownFolder = found != m_order.end();
        return place;
    }

    // Why <from> may not include <to>; empty when it may.
    std::string breakOf(const Place& from, const Place& to) const
    {
        if (from.layer < 0 || to.layer < 0)
            return {};
        if (!from.test && to.test)
            return "a source includes no test file";
        if (to.layer > from.layer)
            return std::string(kLayerNames[to.layer]) + " is above " + kLayerNames[from.layer];
        if (to.layer < from.layer || from.layer != 0 || !from.knownFolder || !to.knownFolder)
            return {};
        // Inside Common. A test program links the whole library, so a test
        // includes any of Common's sources; the tests' own helpers keep the order.
        if (from.test && !to.test)
            return {};
        if (to.folder > from.folder)
            return folderName(to.folder) + " comes after " + folderName(from.folder) + " in Common's order";
        return {};
    }

    const std::vector<std::string>& order() const { return m_order; }

private:
    std::string folderName(int folder) const { return folder < 0 ? "the root" : m_order[folder]; }

    std::string m_source;
    std::string m_tests;
    std::vector<std::string> m_order;
};

// ---- Dependency output -----------------------------------------------------

// Reads a make-style dependency file: "target: prerequisite ...".
std::vector<std::string> readDepfile(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    bool seenTarget = false;
    auto finish = [&] {
        if (!word.empty()) {
            if (seenTarget)
                words.push_back(word);
            else if (word.back() == ':')
                seenTarget = true;
            word.clear();
        }
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r')) {
            finish();
            ++i;
        } else if (c == '\\' && i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '#')) {
            word += text[++i];
        } else if (c == '$' && i + 1 < text.size() && text[i + 1] == '$') {
            word += '$';
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            finish();
            if (c == '\n' && seenTarget && !words.empty())
                break; // the phony targets of -MP follow
        } else if (c == ':' && !seenTarget &&
                   (i + 1 >= text.size() || text[i + 1] == ' ' || text[i + 1] == '\n' ||
                    text[i + 1] == '\\')) {
            word.clear();
            seenTarget = true;
        } else {
            word += c;
        }
    }
    finish();
    return words;
}

// Runs ninja -t deps in <build> and returns each output's inputs.
bool readNinjaDeps(const std::string& ninja, const std::string& build,
                   std::unordered_map<std::string, std::vector<std::string>>& deps)
{
    const std::string command = "'" + ninja + "' -C '" + build + "' -t deps";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return false;
    std::vector<std::string>* current = nullptr;
    std::string line;
    char buffer[65536];
    while (fgets(buffer, sizeof buffer, pipe.get())) {
        line += buffer;
        if (line.empty() || line.back() != '\n')
            continue;
        line.pop_back();
        if (line.empty()) {
            current = nullptr;
        } else if (line[0] == ' ' || line[0] == '\t') {
            if (current)
                current->push_back(line.substr(line.find_first_not_of(" \t")));
        } else {
            const size_t colon = line.find(": #deps ");
            current = colon == std::string::npos ? nullptr : &deps[normalPath(line.substr(0, colon), build)];
        }
        line.clear();
    }
    return pclose(pipe.release()) == 0;
}

struct Report
{
    std::string file;
    int line = 0;
    std::string text;
    bool operator<(const Report& other) const
    {
        return std::tie(file, line, text) < std::tie(other.file, other.line, other.text);
    }
};

// ---- The check ---------------------------------------------------------------

struct Options
{
    std::string repository, build, ninja;
    std::vector<std::string> order;
    // The first folder of Common that may include the widget headers; the
    // folders before it draw and compute, and show no window.
    std::string widgetsFrom;
};

bool readOptions(int argc, char** argv, Options& options)
{
    std::string orderText;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--repository")
            options.repository = argv[i + 1];
        else if (option == "--build")
            options.build = argv[i + 1];
        else if (option == "--ninja")
            options.ninja = argv[i + 1];
        else if (option == "--common-order")
            orderText = argv[i + 1];
        else if (option == "--widgets-from")
            options.widgetsFrom = argv[i + 1];
    }
    if (options.repository.empty() || options.build.empty() || orderText.empty())
        return false;
    for (std::string* path : {&options.repository, &options.build}) {
        *path = normalPath(fs::absolute(*path), "");
        while (path->size() > 1 && path->back() == '/')
            path->pop_back();
    }
    std::stringstream orderStream(orderText);
    for (std::string folder; std::getline(orderStream, folder, ',');)
        options.order.push_back(folder);
    return true;
}

// A folder of Common that the order leaves out has no place in it.
void reportMissingFolders(const Options& options, std::set<Report>& reports)
{
    for (const char* root : {"Source", "tests"}) {
        const fs::path common = fs::path(options.repository) / root / "Common";
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(common, error)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_directory() &&
                std::find(options.order.begin(), options.order.end(), name) == options.order.end())
                reports.insert(
                    {std::string(root) + "/Common/" + name, 0, "a folder missing from Common's layer order"});
        }
    }
}

// The search path of a unit's command line, and its object file.
SearchPath readSearchPath(const std::vector<std::string>& words, Unit& unit)
{
    SearchPath search;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        for (const char* flag : {"-iquote", "-I", "-isystem", "-idirafter", "-o"}) {
            const std::string prefix = flag;
            if (word.compare(0, prefix.size(), prefix) != 0)
                continue;
            std::string value = word.substr(prefix.size());
            if (value.empty() && i + 1 < words.size())
                value = words[++i];
            value = normalPath(value, unit.directory);
            if (prefix == "-o")
                unit.object = value;
            else if (prefix == "-iquote")
                search.quoteDirs.push_back(value);
            else
                search.dirs.push_back(value);
            break;
        }
    }
    return search;
}

// The units of the build, from its compilation database; false when it
// cannot be read.
bool readUnits(const std::string& build, std::vector<Unit>& units, std::vector<SearchPath>& searchPaths)
{
    std::vector<std::map<std::string, std::vector<std::string>>> entries;
    const std::string database = readFile(build + "/compile_commands.json");
    if (database.empty() || !JsonReader(database).readDatabase(entries))
        return false;
    std::map<SearchPath, int> searchIndex;
    for (auto& entry : entries) {
        if (entry["directory"].empty() || entry["file"].empty())
            continue;
        Unit unit;
        unit.directory = entry["directory"][0];
        unit.source = normalPath(entry["file"][0], unit.directory);
        std::vector<std::string> words = entry["arguments"];
        if (words.empty() && !entry["command"].empty())
            words = splitCommand(entry["command"][0]);
        const SearchPath search = readSearchPath(words, unit);
        const auto known = searchIndex.emplace(search, int(searchPaths.size()));
        if (known.second)
            searchPaths.push_back(search);
        unit.search = known.first->second;
        units.push_back(unit);
    }
    return true;
}

// The files of the repository, their places and include lines, and where
// each include line leads for a search path, each worked out once.
class Files
{
public:
    Files(const Layers& layers, const std::vector<SearchPath>& searchPaths)
        : m_layers(layers), m_searchPaths(searchPaths)
    {
    }

    const Place& placeOf(const std::string& path)
    {
        auto found = m_places.find(path);
        if (found == m_places.end())
            found = m_places.emplace(path, m_layers.place(path)).first;
        return found->second;
    }

    bool exists(const std::string& path)
    {
        auto found = m_existing.find(path);
        if (found == m_existing.end())
            found = m_existing.emplace(path, fs::is_regular_file(path)).first;
        return found->second;
    }

    const std::vector<Include>& includesOf(const std::string& file)
    {
        auto known = m_includes.find(file);
        if (known == m_includes.end())
            known = m_includes.emplace(file, readIncludes(readFile(file))).first;
        return known->second;
    }

    // The include lines of <file> read so far, or null.
    const std::vector<Include>* readIncludesOf(const std::string& file) const
    {
        const auto known = m_includes.find(file);
        return known == m_includes.end() ? nullptr : &known->second;
    }

    // Which file each include of <file> reaches (empty where none), for one
    // search path.
    const std::vector<std::string>& resolve(const std::string& file, int search)
    {
        const std::string key = std::to_string(search) + '\n' + file;
        auto found = m_resolved.find(key);
        if (found != m_resolved.end())
            return found->second;
        std::vector<std::string> targets;
        const std::string folder = fs::path(file).parent_path().generic_string();
        for (const Include& include : includesOf(file))
            targets.push_back(include.readable ? resolveOne(include, folder, m_searchPaths[search])
                                               : std::string());
        return m_resolved.emplace(key, std::move(targets)).first->second;
    }

    const std::string& normal(const std::string& path, const std::string& base)
    {
        auto found = m_normalized.find(base + '\n' + path);
        if (found == m_normalized.end())
            found = m_normalized.emplace(base + '\n' + path, normalPath(path, base)).first;
        return found->second;
    }

private:
    std::string resolveOne(const Include& include, const std::string& folder, const SearchPath& path)
    {
        if (fs::path(include.name).is_absolute())
            return normalPath(include.name, "");
        std::vector<const std::string*> bases;
        if (include.quoted) {
            bases.push_back(&folder);
            for (const std::string& dir : path.quoteDirs)
                bases.push_back(&dir);
        }
        for (const std::string& dir : path.dirs)
            bases.push_back(&dir);
        for (const std::string* base : bases) {
            const std::string candidate = normalPath(include.name, *base);
            if (exists(candidate))
                return candidate;
        }
        return {};
    }

    const Layers& m_layers;
    const std::vector<SearchPath>& m_searchPaths;
    std::unordered_map<std::string, Place> m_places;
    std::unordered_map<std::string, std::vector<Include>> m_includes;
    std::unordered_map<std::string, bool> m_existing;
    std::unordered_map<std::string, std::vector<std::string>> m_resolved;
    std::unordered_map<std::string, std::string> m_normalized;
};

bool isWidgetHeader(const std::string& path)
{
    return path.find("/QtWidgets/") != std::string::npos;
}

// Checks one unit whose compiler opened <deps>.
class UnitCheck
{
public:
    UnitCheck(const Options& options, const Layers& layers, Files& files, std::set<Report>& reports)
        : m_repository(options.repository), m_layers(layers), m_files(files), m_reports(reports)
    {
        const auto from = std::find(options.order.begin(), options.order.end(), options.widgetsFrom);
        m_widgetsFrom = options.widgetsFrom.empty() ? -1 : int(from - options.order.begin());
    }

    void run(const Unit& unit, const std::vector<std::string>& deps)
    {
        collectOpened(unit, deps);
        checkIncludeLines(unit);
        followIncludes(unit);
        reportUnreached(unit);
    }

private:
    std::string relative(const std::string& path) const { return path.substr(m_repository.size() + 1); }

    // The files of the repository that the compiler opened, and the widget
    // headers among the others.
    void collectOpened(const Unit& unit, const std::vector<std::string>& deps)
    {
        const std::string top = m_repository + "/";
        m_opened = {unit.source};
        m_widgetHeaders.clear();
        for (const std::string& dep : deps) {
            if (isWidgetHeader(dep)) {
                m_widgetHeaders.insert(m_files.normal(dep, unit.directory));
                continue;
            }
            if (dep[0] == '/' && dep.compare(0, top.size(), top) != 0)
                continue; // a system header
            const std::string& path = m_files.normal(dep, unit.directory);
            if (path.compare(0, top.size(), top) == 0 && m_files.placeOf(path).layer >= 0)
                m_opened.insert(path);
        }
    }

    // A source of a Common folder before the widget folders includes no
    // widget header.
    std::string widgetBreak(const Place& from, const std::string& target) const
    {
        if (m_widgetsFrom < 0 || from.layer != 0 || from.test || !from.knownFolder ||
            from.folder >= m_widgetsFrom || !m_widgetHeaders.count(target))
            return {};
        return "a widget header comes before " + m_layers.order()[m_widgetsFrom] + " in Common's order";
    }

    // Each include line of the opened files that reached another of them.
    void checkIncludeLines(const Unit& unit)
    {
        for (const std::string& file : m_opened) {
            const Place& from = m_files.placeOf(file);
            if (from.layer < 0 || !m_files.exists(file))
                continue;
            const std::vector<std::string>& targets = m_files.resolve(file, unit.search);
            const std::vector<Include>& includes = m_files.includesOf(file);
            for (size_t i = 0; i < includes.size(); ++i) {
                if (targets[i].empty())
                    continue;
                if (m_widgetHeaders.count(targets[i])) {
                    const std::string why = widgetBreak(from, targets[i]);
                    if (!why.empty())
                        m_reports.insert({relative(file), includes[i].line, includes[i].text + ": " + why});
                    continue;
                }
                if (m_opened.count(targets[i]) == 0)
                    continue;
                const std::string why = m_layers.breakOf(from, m_files.placeOf(targets[i]));
                if (!why.empty())
                    m_reports.insert({relative(file), includes[i].line,
                                      includes[i].text + " reaches " + relative(targets[i]) + ": " + why});
            }
        }
    }

    // The opened files that include lines lead to from the unit's source.
    void followIncludes(const Unit& unit)
    {
        m_reached = {unit.source};
        std::vector<std::string> pending{unit.source};
        while (!pending.empty()) {
            const std::string file = pending.back();
            pending.pop_back();
            if (!m_files.exists(file))
                continue;
            for (const std::string& target : m_files.resolve(file, unit.search))
                if (!target.empty() && m_opened.count(target) && m_reached.insert(target).second)
                    pending.push_back(target);
        }
    }

    // A file of a higher layer that no include line read here leads to came
    // in through an include named by a macro (or a spelling this check does
    // not follow): each such include of the files reached is named, or the
    // unit where there is none.
    void reportUnreached(const Unit& unit)
    {
        const Place& unitPlace = m_files.placeOf(unit.source);
        for (const std::string& file : m_opened) {
            const std::string why = m_layers.breakOf(unitPlace, m_files.placeOf(file));
            if (m_reached.count(file) || why.empty())
                continue;
            const std::string what = "reaches " + relative(file) + " (opened for " + relative(unit.source) +
                                     ", where no include line read leads): " + why;
            bool named = false;
            for (const std::string& candidate : m_reached) {
                const std::vector<Include>* read = m_files.readIncludesOf(candidate);
                if (!read || m_files.placeOf(candidate).layer < 0)
                    continue;
                for (const Include& include : *read) {
                    if (!include.readable) {
                        m_reports.insert(
                            {relative(candidate), include.line, include.text + " perhaps " + what});
                        named = true;
                    }
                }
            }
            if (!named)
                m_reports.insert({relative(unit.source), 0, what});
        }
    }

    const std::string& m_repository;
    const Layers& m_layers;
    Files& m_files;
    std::set<Report>& m_reports;
    int m_widgetsFrom = -1;
    std::unordered_set<std::string> m_opened;
    std::unordered_set<std::string> m_widgetHeaders;
    std::unordered_set<std::string> m_reached;
};

int printReports(const std::set<Report>& reports, int checked, int unbuilt, const std::string& build)
{
    if (checked == 0) {
        std::cerr << "Layer check: no unit of " << build << " has dependency output; build it first\n";
        return 2;
    }
    if (reports.empty()) {
        std::cout << "Layer check: " << checked << " units, no include of a higher layer";
        if (unbuilt > 0)
            std::cout << " (" << unbuilt << " not built)";
        std::cout << "\n";
        return 0;
    }
    std::cerr << "Includes of a higher layer:\n";
    for (const Report& report : reports) {
        std::cerr << "  " << report.file;
        if (report.line > 0)
            std::cerr << ":" << report.line;
        std::cerr << ": " << report.text << "\n";
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::cerr << "usage: " << argv[0]
                  << " --repository DIR --build DIR --common-order A,B,... [--widgets-from FOLDER]"
                     " [--ninja PROGRAM]\n";
        return 2;
    }
    const Layers layers(options.repository, options.order);
    std::set<Report> reports;
    reportMissingFolders(options, reports);

    std::vector<Unit> units;
    std::vector<SearchPath> searchPaths;
    if (!readUnits(options.build, units, searchPaths)) {
        std::cerr << "Layer check: cannot read " << options.build << "/compile_commands.json\n";
        return 2;
    }
    // What the compiler opened for each.
    std::unordered_map<std::string, std::vector<std::string>> ninjaDeps;
    if (!options.ninja.empty() && fs::exists(options.build + "/.ninja_deps") &&
        !readNinjaDeps(options.ninja, options.build, ninjaDeps)) {
        std::cerr << "Layer check: " << options.ninja << " -t deps failed in " << options.build << "\n";
        return 2;
    }

    Files files(layers, searchPaths);
    UnitCheck check(options, layers, files, reports);
    int checked = 0;
    int unbuilt = 0;
    for (const Unit& unit : units) {
        const auto fromNinja = ninjaDeps.find(unit.object);
        if (fromNinja != ninjaDeps.end()) {
            check.run(unit, fromNinja->second);
        } else {
            const std::string depfile = readFile(unit.object + ".d");
            if (depfile.empty()) {
                ++unbuilt;
                continue;
            }
            check.run(unit, readDepfile(depfile));
        }
        ++checked;
    }
    return printReports(reports, checked, unbuilt, options.build);
}
