#include "state/prefs/preferences_file.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "platform/chosen_file.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/text_utilities.h"
#include "platform/whole_file.h"
#include "state/GlobalVariables.h"
#include "state/prefs/key_registry.h"
#include "state/prefs/number_form.h"
#include "state/prefs/random_source.h"
#include "state/version.h"

namespace fs = std::filesystem;

namespace Prefs {
namespace {

using GlobalVariables::Integer;

// A failure with the number that the message shows and its cause told
// without the file ("Permission denied").
struct FileError : std::runtime_error {
    FileError(const std::string& what, int number, std::string cause = {})
        : std::runtime_error(what), number(number), cause(std::move(cause)) {}
    int number;
    std::string cause;
};

FileError systemError(const std::string& action, const fs::path& p, int err) {
    return FileError(action + " \"" + p.string() + "\": " + std::strerror(err), err, std::strerror(err));
}

std::string failureText(const char* headline, const std::exception& e) {
    const auto* fe = dynamic_cast<const FileError*>(&e);
    const auto* we = dynamic_cast<const Files::WriteError*>(&e);
    const auto* fse = dynamic_cast<const fs::filesystem_error*>(&e);
    const int number = fe ? fe->number : we ? we->number : fse ? fse->code().value() : 0;
    return std::string(headline) + "\n" + e.what() + " Error No.: " + std::to_string(number) +
           "; Please contact Orvanel for help.";
}

// An XDG base folder: the variable when it holds an absolute path, else $HOME/fallback.
fs::path xdgHome(const char* variable, const char* fallback) {
    if (const char* v = std::getenv(variable); v && *v && fs::path(v).is_absolute()) return fs::path(v);
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / fallback;
    throw FileError(std::string("No home folder: neither ") + variable + " nor HOME is set.", ENOENT);
}

// A preferences file is a few kB; one far larger is no preferences file.
constexpr std::int64_t kMaxFileBytes = std::int64_t(16) << 20;

// Read as every file a person places is (platform/chosen_file.h): a named
// pipe, a device or a kernel file in the file's place never holds the start.
std::string readWhole(const fs::path& p) {
    try {
        return Files::ChosenFile(p, kMaxFileBytes).readAll();
    } catch (const Files::ReadRefused& refused) {
        if (refused.number != 0)
            throw systemError(refused.why == Files::ReadRefused::Why::CannotOpen ? "Cannot open" : "Cannot read", p,
                              refused.number);
        const std::string cause = "it " + std::string(refused.what());
        throw FileError("Cannot read \"" + p.string() + "\": " + cause, refused.number, cause);
    }
}

// The file as UTF-8 text: a file copied from another system (Windows-1252
// throughout, or one such line among UTF-8 ones, with or without a UTF-8
// byte-order mark) has each byte that is no part of a well-formed UTF-8
// sequence read as Windows-1252, so that its names stand as written, and the next save writes them whole.
std::string readText(const fs::path& p) {
    std::string bytes = readWhole(p);
    const std::size_t mark = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    const std::string_view body = std::string_view(bytes).substr(mark);
    return LegacyText::isUtf8(body) ? bytes : LegacyText::toUtf8(body);
}

// --- Reading ------------------------------------------------------------------

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lower(c);
    return out;
}

bool isKeyChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::size_t lineEnd(std::string_view t, std::size_t from) {
    const std::size_t e = t.find_first_of("\r\n", from);
    return e == std::string_view::npos ? t.size() : e;
}

std::size_t nextLineStart(std::string_view t, std::size_t eol) {
    if (eol >= t.size()) return t.size();
    return (t[eol] == '\r' && eol + 1 < t.size() && t[eol + 1] == '\n') ? eol + 2 : eol + 1;
}

std::string unescape(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        out.push_back(raw[i]);
        if (raw[i] == '"' && i + 1 < raw.size() && raw[i + 1] == '"') ++i;
    }
    return out;
}

struct Value {
    std::string text;
    std::size_t resume;  // where the scan goes on (the rest of that line is skipped)
    bool closed = true;  // false: no closing quote (a file cut short), the value is not read
};

// The value from start to its closing quote; a doubled quote is one quote of
// the value. A value may run over several lines (report notes) when its
// closing quote ends a line; without such a quote it ends with its first line.
Value readValue(std::string_view t, std::size_t start, std::size_t firstEol) {
    std::size_t i = start;
    for (;;) {
        const std::size_t q = t.find('"', i);
        if (q == std::string_view::npos) break;
        if (q + 1 < t.size() && t[q + 1] == '"') {
            i = q + 2;
            continue;
        }
        bool closes = q < firstEol;
        if (!closes) {
            const std::size_t le = lineEnd(t, q + 1);
            closes = t.substr(q + 1, le - q - 1).find_first_not_of(" \t") == std::string_view::npos;
        }
        if (closes) return {unescape(t.substr(start, q - start)), q + 1};
        break;
    }
    return {unescape(t.substr(start, firstEol - start)), firstEol, false};
}

const std::unordered_map<std::string, std::size_t>& keyIndex() {
    static const auto index = [] {
        std::unordered_map<std::string, std::size_t> m;
        const auto& keys = keyRegistry();
        for (std::size_t i = 0; i < keys.size(); ++i) m.emplace(lowered(keys[i].key), i);
        return m;
    }();
    return index;
}

// The value of every key that begins a line (letter case ignored); the
// first such line of a key counts. Text inside a value is never taken as a key.
std::vector<std::optional<Value>> scanKeyLines(std::string_view t) {
    std::vector<std::optional<Value>> values(keyRegistry().size());
    const auto& index = keyIndex();
    std::size_t pos = t.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (pos < t.size()) {
        const std::size_t eol = lineEnd(t, pos);
        std::size_t next = nextLineStart(t, eol);
        std::size_t p = pos;
        while (p < eol && (t[p] == ' ' || t[p] == '\t')) ++p;
        std::size_t q = p;
        while (q < eol && isKeyChar(t[q])) ++q;
        if (q > p) {
            if (auto it = index.find(lowered(t.substr(p, q - p))); it != index.end()) {
                // The colon, the blank and the opening quote are skipped unseen.
                const std::size_t start = std::min(q + 3, eol);
                Value v = readValue(t, start, eol);
                next = nextLineStart(t, lineEnd(t, v.resume));
                if (!values[it->second]) values[it->second] = std::move(v);
            }
        }
        pos = next;
    }
    return values;
}

void drawRandom(std::array<double, 3>& a) {
    for (double& x : a) x = static_cast<double>(randomByte());
}
void drawRandom(std::array<Integer, 3>& a) {
    for (Integer& x : a) x = randomByte();
}

// A missing key: only the keys with a fallback change.
void applyMissing(const PrefKey& k) {
    if (k.fallback == Fallback::Keep) return;
    switch (k.kind) {
        case Kind::Integer:
            *std::get<Integer*>(k.property) = static_cast<Integer>(k.fixed[0]);
            break;
        case Kind::Triple: {
            auto& a = *std::get<std::array<double, 3>*>(k.property);
            if (k.fallback == Fallback::Random) drawRandom(a); else a = k.fixed;
            break;
        }
        case Kind::IntTriple:
            drawRandom(*std::get<std::array<Integer, 3>*>(k.property));
            break;
        default:
            break;
    }
}

bool allFinite(const double* values, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isfinite(values[i])) return false;
    return true;
}

// The fields of an array value read as numbers: none unless there are
// exactly count of them and each is a whole number text of a finite number.
std::optional<std::vector<double>> finiteFields(const std::string& v, std::size_t count) {
    const auto f = Text::split(v, '\t');
    if (f.size() != count) return std::nullopt;
    std::vector<double> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!isNumber(f[i])) return std::nullopt;
        out[i] = readNumber(f[i]);
    }
    if (!allFinite(out.data(), count)) return std::nullopt;
    return out;
}

// Assigns the value when it is of the key's kind: a number where the key
// holds one (the whole text, "sRGB" or "" is none), the right count of such
// numbers in an array. False leaves the property as it was.
bool applyValue(const PrefKey& k, const std::string& v) {
    switch (k.kind) {
        case Kind::Text:
            *std::get<std::string*>(k.property) = v;
            return true;
        case Kind::Integer: {
            if (!isNumber(v)) return false;
            Integer n = readInteger(v);  // infinities give the Integer range's ends
            if (k.range && (double(n) < k.range->low || double(n) > k.range->high)) n = Integer(k.range->low);
            *std::get<Integer*>(k.property) = n;
            return true;
        }
        case Kind::Double: {
            if (!isNumber(v)) return false;
            const double x = readNumber(v);
            if (std::isfinite(x)) *std::get<double*>(k.property) = x;
            else if (k.range) *std::get<double*>(k.property) = x > 0 ? k.range->high : k.range->low;
            else return false;
            return true;
        }
        case Kind::Triple: {
            const auto f = finiteFields(v, 3);
            if (!f) return false;
            auto& a = *std::get<std::array<double, 3>*>(k.property);
            for (std::size_t i = 0; i < 3; ++i) a[i] = (*f)[i];
            return true;
        }
        case Kind::IntTriple: {
            const auto f = Text::split(v, '\t');
            if (f.size() != 3) return false;
            for (const auto& field : f)
                if (!isNumber(field)) return false;
            auto& a = *std::get<std::array<Integer, 3>*>(k.property);
            for (std::size_t i = 0; i < 3; ++i) a[i] = readInteger(f[i]);
            return true;
        }
        case Kind::Primaries: {
            const auto f = finiteFields(v, 6);
            if (!f) return false;
            GlobalVariables::Mat3 m{};
            for (std::size_t r = 0; r < 3; ++r) {
                m[r][0] = (*f)[2 * r];
                m[r][1] = (*f)[2 * r + 1];
                m[r][2] = 1 - m[r][0] - m[r][1];
                if (!std::isfinite(m[r][2])) return false;
            }
            *std::get<GlobalVariables::Mat3*>(k.property) = m;
            return true;
        }
        case Kind::Gamma: {
            const auto f = finiteFields(v, 5);
            if (!f) return false;
            auto& a = *std::get<std::array<double, 5>*>(k.property);
            for (std::size_t i = 0; i < 5; ++i) a[i] = (*f)[i];
            return true;
        }
        case Kind::WhitePoint: {
            const auto f = finiteFields(v, 2);
            if (!f || !std::isfinite(1 - (*f)[0] - (*f)[1])) return false;
            auto& a = *std::get<std::array<double, 3>*>(k.property);
            a[0] = (*f)[0];
            a[1] = (*f)[1];
            a[2] = 1 - a[0] - a[1];
            return true;
        }
        case Kind::Spectrum: {
            if (v.empty()) return true;  // the written form of no filter (two zeros): left as it is
            auto f = finiteFields(v, 36);
            if (!f) return false;
            *std::get<std::vector<double>*>(k.property) = std::move(*f);
            return true;
        }
    }
    return false;
}

// --- Writing ------------------------------------------------------------------

template <class Range, class Format>
std::string joinTabs(const Range& values, Format format) {
    std::string out;
    for (const auto& x : values) {
        if (!out.empty()) out += '\t';
        out += format(x);
    }
    return out;
}

std::string escape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        out.push_back(c);
        if (c == '"') out.push_back('"');
    }
    return out;
}

// A non-finite number is never written. A Double is written as the value
// that reading it gives: an infinity as its range's nearer end, otherwise 0,
// the property's initial value. An array with a non-finite element is
// written empty, which its reader takes for a malformed value: the key gets
// its fallback.
std::string finiteDouble(const PrefKey& k, double x) {
    if (std::isfinite(x)) return formatDouble(x);
    if (k.range && std::isinf(x)) return formatDouble(x > 0 ? k.range->high : k.range->low);
    return formatDouble(0.0);
}

template <std::size_t N>
std::string finiteArray(const std::array<double, N>& a) {
    return allFinite(a.data(), N) ? joinTabs(a, formatDouble) : std::string();
}

std::string valueText(const PrefKey& k) {
    switch (k.kind) {
        case Kind::Text:
            return escape(*std::get<std::string*>(k.property));
        case Kind::Integer:
            return formatInteger(*std::get<Integer*>(k.property));
        case Kind::Double:
            return finiteDouble(k, *std::get<double*>(k.property));
        case Kind::Triple:
        case Kind::WhitePoint: {
            const auto& a = *std::get<std::array<double, 3>*>(k.property);
            if (k.kind == Kind::WhitePoint) return finiteArray(std::array<double, 2>{a[0], a[1]});
            return finiteArray(a);
        }
        case Kind::IntTriple:
            return joinTabs(*std::get<std::array<Integer, 3>*>(k.property), formatInteger);
        case Kind::Primaries: {
            const auto& m = *std::get<GlobalVariables::Mat3*>(k.property);
            return finiteArray(std::array<double, 6>{m[0][0], m[0][1], m[1][0], m[1][1], m[2][0], m[2][1]});
        }
        case Kind::Gamma:
            return finiteArray(*std::get<std::array<double, 5>*>(k.property));
        case Kind::Spectrum: {
            const auto& s = *std::get<std::vector<double>*>(k.property);
            return s.size() == 36 && allFinite(s.data(), s.size()) ? joinTabs(s, formatDouble) : std::string();
        }
    }
    return {};
}

// Assigns every key read; a key that is missing, has no closing quote or
// holds a value not of its kind takes its own fallback where the registry
// names one, else keeps what its property holds. True for each key not read.
std::vector<bool> applyKeys(const std::vector<std::optional<Value>>& values) {
    const auto& keys = keyRegistry();
    std::vector<bool> notRead(keys.size(), false);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (values[i] && values[i]->closed && applyValue(keys[i], values[i]->text)) continue;
        applyMissing(keys[i]);
        notRead[i] = true;
    }
    return notRead;
}

bool holdsAnyKey(const std::vector<std::optional<Value>>& values) {
    for (const auto& v : values)
        if (v) return true;
    return false;
}

// Moves a damaged file to "<name>.damaged", replacing an earlier one.
fs::path setAside(const fs::path& file) {
    fs::path damaged = file;
    damaged += ".damaged";
    if (fs::is_directory(fs::symlink_status(damaged))) fs::remove_all(damaged);
    fs::rename(file, damaged);
    return damaged;
}

void makeFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        throw FileError("Cannot create the folder \"" + folder.string() + "\": " + ec.message(), ec.value(),
                        ec.message());
}

// The defaults that a first run sets whatever the settings hold.
void setEveryRunDefaults() {
    using namespace GlobalVariables;
    PrefDisplayType = "LCD";
    PrefMeasurements = "PRECISION";
    space1ID = kDefaultSpace1ID;
    space2ID = kDefaultSpace2ID;
    for (std::size_t i = 0; i < 3; ++i) {
        PrefRGBvsRGB_RGBsp1[i] = static_cast<double>(randomByte());
        PrefRGBvsRGB_RGBsp2[i] = static_cast<double>(randomByte());
    }
    DeltaPad = 0.2;
    DeltaExtent = 22.0;
    DIMmode = 0;
    gammaMode = 1;
    LChBorderMode = 1;
    ListBorderMode = 0;
    printMode = 1;
    RefSampleMode = 0;
    PrefMeasModeSp1 = "Reflectance";
    PrefMeasModeSp2 = "Reflectance";
}

// The defaults of the stored texts that are too short for their use, with
// the settings that go with them.
void setShortTextDefaults() {
    using namespace GlobalVariables;
    // The custom space as a whole, only when no full code is stored.
    if (Custom_SpaceCode.size() < 8) {
        Custom_SpaceCode = "99020101";
        Custom_SpaceName = "Adobe D50 g18";
        Custom_IlluminantStr[0] = "D50";
        Custom_IlluminantStr[1] = "Daylight, used for Color Rendering, 5000 K *";
        Custom_Illuminant[0] = 0.345666841;
        Custom_Illuminant[1] = 0.35848671;
        Custom_Illuminant[2] = 1 - Custom_Illuminant[0] - Custom_Illuminant[1];
        const double xy[3][2] = {{0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}};
        for (std::size_t r = 0; r < 3; ++r) {
            Custom_primaries[r][0] = xy[r][0];
            Custom_primaries[r][1] = xy[r][1];
            Custom_primaries[r][2] = 1 - Custom_primaries[r][0] - Custom_primaries[r][1];
        }
        Custom_gamma = {0, 0, 0, 0, 0.555556};
    }

    // Packed control states, each only when shorter than its default.
    if (ST_GUI_D.size() < 14) {
        ST_GUI_D = "03001001000000";
        ST_nFactor = 1.7;
    }
    if (ST_GUI_MI.size() < 6) ST_GUI_MI = "110003";
    if (ST_GUI_Graph.size() < 6) ST_GUI_Graph = "203001";
    if (ST_GUI_ISO.size() < 18) ST_GUI_ISO = "312060120601206009";
    if (ST_GUI_Wh.empty()) ST_GUI_Wh = "0";
}

std::vector<std::string> keyTexts() {
    std::vector<std::string> out;
    for (const PrefKey& k : keyRegistry()) out.push_back(valueText(k));
    return out;
}

// Stored texts read too short for their use take their first-run values as
// on a first run; those keys count as not read.
void replaceShortTexts(std::vector<bool>& notRead) {
    const auto before = keyTexts();
    setShortTextDefaults();
    const auto after = keyTexts();
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i]) notRead[i] = true;
}

std::vector<std::string> keyNames(const std::vector<bool>& notRead) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < notRead.size(); ++i)
        if (notRead[i]) names.emplace_back(keyRegistry()[i].key);
    return names;
}

std::string notReadText(const fs::path& file, const std::vector<std::string>& keys) {
    std::string list;
    for (const auto& k : keys) list += (list.empty() ? "" : ", ") + k;
    return "WARNING: The preferences file \"" + file.string() +
           "\" lacks these settings or holds them in a form that cannot be read; they take their first-run "
           "values: " + list + ".";
}

// What a failure says of its cause, without the file.
std::string causeOf(const std::exception& e) {
    if (const auto* fe = dynamic_cast<const FileError*>(&e); fe && !fe->cause.empty()) return fe->cause;
    if (const auto* fse = dynamic_cast<const fs::filesystem_error*>(&e)) return fse->code().message();
    return e.what();
}

// A preferences file that is there but could not be read at start is never
// written over in that session: its saves are withheld, and the first one
// says so. Also without a home folder, where there is no file to write.
struct Withheld {
    std::optional<fs::path> file;  // the current file; none without a home folder
    fs::path unread;               // the file that could not be read (the current or the older one)
    std::string cause;
    bool told = false;
};

std::optional<Withheld>& withheld() {
    static std::optional<Withheld> w;
    return w;
}

std::optional<fs::path> locatedFile() {
    try {
        return currentFile();
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool withholds(const std::optional<fs::path>& file) { return withheld() && withheld()->file == file; }

std::string withheldText(const Withheld& w) {
    if (w.unread.empty())
        return "WARNING: This session's changes to the preferences are not kept: there is no place for the "
               "preferences file (" + w.cause + ").";
    return "WARNING: This session's changes to the preferences are not kept: the preferences file \"" +
           w.unread.string() + "\" could not be read at start (" + w.cause +
           "), and it is not written over, so that nothing in it is lost.";
}

}  // namespace

fs::path dataHome() { return xdgHome("XDG_DATA_HOME", ".local/share"); }
fs::path configHome() { return xdgHome("XDG_CONFIG_HOME", ".config"); }
fs::path currentFile() { return dataHome() / "Orvanel" / "data8.kzp"; }
fs::path olderFile() { return configHome() / "Orvanel" / "data8.kzp"; }

std::vector<std::string> parsePRF(std::string_view text) {
    return keyNames(applyKeys(scanKeyLines(text)));
}

std::string preferencesText() {
    std::string out = "Velquor version: \"" + std::string(Build::versionString) + "\"\n";
    for (const PrefKey& k : keyRegistry()) {
        out += k.key;
        out += ": \"";
        out += valueText(k);
        out += "\"\n";
    }
    out += " \n\n";
    return out;
}

bool savesWithheld() { return withholds(locatedFile()); }

namespace {

const char* const kSaveFailed = "(Exception error) There was a problem saving the preferences file.";

void writeTXT() {
    const fs::path file = currentFile();
    fs::create_directories(file.parent_path());
    Files::writeWhole(file, preferencesText());
}

}  // namespace

bool saveTXT(bool /*newFile*/) {
    if (withholds(locatedFile())) {
        if (!withheld()->told) {
            withheld()->told = true;
            Messages::show(withheldText(*withheld()));
        }
        return false;
    }
    try {
        writeTXT();
        return true;
    } catch (const std::exception& e) {
        Messages::show(failureText(kSaveFailed, e));
        return false;
    }
}

std::string saveTXTQuietly() {
    if (withholds(locatedFile())) return {};
    try {
        writeTXT();
        return {};
    } catch (const std::exception& e) {
        return failureText(kSaveFailed, e);
    }
}

bool loadTXT() {
    const char* const readFailed = "(Exception error) There was a problem reading the preferences file.";
    // A start: the settings from their initial values, nothing withheld yet.
    withheld().reset();
    restoreInitialValues();
    std::optional<fs::path> file;
    fs::path reading;  // the file being read
    fs::path damaged;  // where a damaged file was kept
    bool damagedFile = false;
    std::vector<std::string> olderNotRead;
    try {
        file = currentFile();
        reading = *file;
        if (fs::exists(*file)) {
            const auto values = scanKeyLines(readText(*file));
            if (holdsAnyKey(values)) {
                // What the file does not give, or gives in a form that
                // cannot be read, takes its first-run value.
                setDefaults();
                auto notRead = applyKeys(values);
                replaceShortTexts(notRead);
                if (const auto names = keyNames(notRead); !names.empty()) Messages::show(notReadText(*file, names));
                return true;
            }
            // Not one known key (random bytes, an empty file): reading it
            // would give zeros and empty texts. The file is kept aside and
            // the program starts as on a first run.
            damagedFile = true;
            damaged = setAside(*file);
        }
        // Without a config home there is no older file to move.
        std::optional<fs::path> older;
        try {
            older = olderFile();
        } catch (const FileError&) {
        }
        if (older && fs::exists(*older)) {
            reading = *older;
            olderNotRead = parsePRF(readText(*older));
        }
    } catch (const std::exception& e) {
        Messages::show(failureText(readFailed, e));
        // The session runs on the first-run values, and a file that may hold
        // the person's settings is never written over by them.
        restoreInitialValues();
        setDefaults();
        withheld() = Withheld{file, reading, causeOf(e)};
        return false;
    }
    // The first-run defaults hold in memory also when no file can be made.
    setDefaults();
    try {
        makeFolder(file->parent_path());
    } catch (const std::exception& e) {
        Messages::show(failureText(readFailed, e));
        return false;
    }
    // The file is created by its first save, whole, so a failed save leaves
    // no empty file behind that would skip the defaults at the next start.
    const bool saved = saveTXT(true);
    if (damagedFile)
        Messages::show("WARNING: The preferences file could not be read: it holds no known setting. "
                       "It was kept as \"" + damaged.string() + "\", and the default preferences are used.");
    if (!olderNotRead.empty()) Messages::show(notReadText(reading, olderNotRead));
    return saved;
}

void setDefaults() {
    setEveryRunDefaults();
    setShortTextDefaults();
}

}  // namespace Prefs
