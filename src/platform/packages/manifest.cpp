// package.json's top level: name, format, place, languages, texts, sounds and classes, with
// translated text classes expanded into one page per language. See docs/content-format.md.
#include "platform/packages/manifest.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <set>

#include "platform/packages/entry_name.h"
#include "platform/packages/json_reader.h"
#include "platform/packages/placement_reader.h"

namespace qv::packages {
namespace {

using namespace json_reader;

// Builds a Manifest from a parsed package.json in one pass, with faults thrown as exceptions and
// turned into an error result by parseManifest(). readManifest() drives the work in an order that
// matters: languages come before texts, and both come before classes, because translated text
// classes are expanded from them. Sounds are read before classes and classes before imports so
// that name clashes can be found. Each class becomes a Symbol, either with one generated frame per
// language or with a timeline of its own, and the classes share one image map through
// ClassContext.
constexpr std::size_t kMaxNameLength = 128;
// The instance name of the text field on each page of a translated text clip.
constexpr const char* kDefaultTextField = "txt";

using Texts = std::map<std::string, std::map<std::string, std::string>>;  // key -> label -> text

// The length is tested in bytes, and the empty name is refused explicitly because all_of() would
// accept it.
bool isPackageName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

// Refuses control characters only, so spaces and the bytes of UTF-8 letters pass. The unsigned
// char parameter matters: as a signed char, a byte from 0x80 up would be negative and count as
// below 0x20.
bool isLabel(const std::string& label) {
    if (label.empty() || label.size() > kMaxNameLength) return false;
    return std::none_of(label.begin(), label.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// The order of the array is kept, and it later decides which frame each language gets in a
// translated text class. Labels and tags must each be unique, since texts and frames are looked up
// by label.
std::vector<Language> readLanguages(const json& value, const std::string& path) {
    std::vector<Language> languages;
    std::set<std::string> labels;
    std::set<std::string> tags;
    // asArray() runs in the loop condition, so a value of the wrong kind is refused before
    // value[i] is first used.
    for (std::size_t i = 0; i < asArray(value, path).size(); ++i) {
        ObjectReader r(value[i], path + "[" + std::to_string(i) + "]");
        Language l{r.requireString("label"), r.requireString("lang")};
        if (!isLabel(l.label)) fail(r.pathOf("label"), "\"" + l.label + "\" is not a valid frame label");
        if (!isLanguageTag(l.lang)) fail(r.pathOf("lang"), "\"" + l.lang + "\" is not a BCP 47 language tag");
        if (!labels.insert(l.label).second) fail(r.pathOf("label"), "the language \"" + l.label + "\" is listed twice");
        if (!tags.insert(l.lang).second) fail(r.pathOf("lang"), "the tag \"" + l.lang + "\" is listed twice");
        r.finish();
        languages.push_back(std::move(l));
    }
    return languages;
}

Texts readTexts(const json& value, const std::string& path, const std::vector<Language>& languages) {
    ObjectReader all(value, path);
    Texts texts;
    for (const auto& [key, byLabel] : value.items()) {
        // An empty key is skipped here without being marked as read, so all.finish() refuses it; a
        // '_' key is a comment and passes.
        if (key.empty() || key.front() == '_') continue;
        // Constructing the reader proves that byLabel is an object before its items are walked,
        // and find() marks the key as read for all.finish().
        ObjectReader r(*all.find(key), all.pathOf(key));
        auto& pages = texts[key];
        for (const auto& item : byLabel.items()) {
            const std::string& label = item.key();
            if (!label.empty() && label.front() == '_') continue;
            const bool known = std::any_of(languages.begin(), languages.end(),
                                           [&](const Language& l) { return l.label == label; });
            // Without a "languages" list no label is known, so a text with any translation fails
            // here. A missing translation is not noticed until a class uses the text.
            if (!known) fail(r.pathOf(label), "\"" + label + "\" is not one of the package's languages");
            pages[label] = r.requireString(label);
        }
        r.finish();
    }
    all.finish();
    return texts;
}

// Reads an object of label to frame number. Frames count from 1, and totalFrames must already be
// known because it is the upper bound.
std::vector<display::FrameLabel> readLabels(const json& value, const std::string& path, int totalFrames) {
    ObjectReader r(value, path);
    std::vector<display::FrameLabel> labels;
    std::map<int, std::string> byFrame;
    for (const auto& [label, unused] : value.items()) {
        if (!label.empty() && label.front() == '_') continue;
        if (!isLabel(label)) fail(r.pathOf(label), "\"" + label + "\" is not a valid frame label");
        const int frame = static_cast<int>(r.requireInteger(label, 1, totalFrames));
        // emplace() leaves the existing entry alone when the frame is taken, so it->second is the
        // earlier label for the message.
        if (const auto [it, added] = byFrame.emplace(frame, label); !added) {
            fail(r.pathOf(label), "frame " + std::to_string(frame) + " already has the label \"" + it->second + "\"");
        }
        labels.push_back({label, frame});
    }
    r.finish();
    // The items come in the JSON object's own order, not by frame: "a" at 5 may precede "b" at 1.
    // Frames are unique by now, so sorting by frame leaves no ties.
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
    return labels;
}

// Holds references only, so the limits, languages, texts and image map must outlive it. The image
// map is the one member that reading a class may change.
struct ClassContext {
    const Limits& limits;
    const std::vector<Language>& languages;
    const Texts& texts;
    std::map<std::string, std::shared_ptr<display::ImageAsset>>& images;
};

// A translated text: one frame per language, labelled with the language's label, holding one
// text field in that language. It never plays by itself: code shows a language with
// gotoAndStop(label).
void readTranslatedText(ObjectReader& r, display::Symbol& s, const ClassContext& ctx) {
    // These keys would be refused by finish() as unknown anyway; testing them first gives a
    // message that says why they do not belong here.
    for (const char* own : {"frames", "labels", "placements", "autoPlay"}) {
        if (r.has(own)) fail(r.pathOf(own), "a translated text class has no frames, labels, placements or autoPlay of its own");
    }
    const std::string key = r.requireString("text");
    display::TextStyle style;
    if (const json* st = r.find("style")) style = placement_reader::readTextStyle(*st, r.pathOf("style"));
    const std::string field = r.string("field", kDefaultTextField);
    // isInstanceName() accepts an empty name, so emptiness is tested separately: the generated
    // field must have a name.
    if (field.empty() || !isInstanceName(field)) fail(r.pathOf("field"), "\"" + field + "\" is not a valid instance name");
    if (ctx.languages.empty()) fail(r.pathOf("text"), "a translated text needs the package's \"languages\"");
    const auto pages = ctx.texts.find(key);
    if (pages == ctx.texts.end()) fail(r.pathOf("text"), "the text key \"" + key + "\" is not in \"texts\"");

    // With the languages "English" and "Deutsch" in that order, the symbol gets 2 frames: frame 1
    // labelled "English" and frame 2 labelled "Deutsch", each with its own placement.
    s.totalFrames = static_cast<int>(ctx.languages.size());
    s.autoPlay = false;
    for (std::size_t i = 0; i < ctx.languages.size(); ++i) {
        const Language& language = ctx.languages[i];
        const auto text = pages->second.find(language.label);
        // Every listed language needs a translation, otherwise its frame would have no text to
        // show.
        if (text == pages->second.end()) {
            fail(r.pathOf("text"), "the text \"" + key + "\" has no " + language.label + " translation");
        }
        // The index counts from 0 and frames from 1.
        const int frame = static_cast<int>(i) + 1;
        s.labels.push_back({language.label, frame});
        display::Placement p;
        p.name = field;
        // The placement starts and ends on the same frame, so the pages do not overlap although
        // their fields share one instance name. Its single keyframe sits on that frame too.
        p.firstFrame = p.lastFrame = frame;
        p.content = display::TextSpec{text->second, language.lang, style};
        display::Keyframe k;
        k.frame = frame;
        p.keys.push_back(k);
        s.placements.push_back(std::move(p));
    }
}

void readTimeline(ObjectReader& r, display::Symbol& s, const ClassContext& ctx) {
    // The frame count is read first because labels and placements are checked against it. A class
    // without "frames" has one frame, and the limit bounds what the cast to int receives.
    s.totalFrames = static_cast<int>(r.integer("frames", 1, ctx.limits.maxFrames, 1));
    if (const json* labels = r.find("labels")) s.labels = readLabels(*labels, r.pathOf("labels"), s.totalFrames);
    s.autoPlay = r.boolean("autoPlay", true);
    if (const json* placements = r.find("placements")) {
        const std::string path = r.pathOf("placements");
        // Called for its check alone: indexing by number below needs an array.
        asArray(*placements, path);
        const placement_reader::Context pc{s.totalFrames, &ctx.limits, &ctx.images};
        for (std::size_t i = 0; i < placements->size(); ++i) {
            s.placements.push_back(
                placement_reader::readPlacement((*placements)[i], path + "[" + std::to_string(i) + "]", pc));
        }
    }
}

std::shared_ptr<display::Symbol> readClass(const std::string& name, const json& value, const std::string& path,
                                           const ClassContext& ctx) {
    // The name is an object key, not a field, so it is checked before the class body is opened.
    if (!isClassName(name)) fail(path, "\"" + name + "\" is not a valid class name");
    ObjectReader r(value, path);
    auto s = std::make_shared<display::Symbol>();
    s->className = name;
    s->behaviour = r.string("behaviour", "");
    // An absent or empty behaviour is accepted and leaves the field empty. Whether a named one
    // exists is not checked here.
    if (!s->behaviour.empty() && !isClassName(s->behaviour)) {
        fail(r.pathOf("behaviour"), "\"" + s->behaviour + "\" is not a valid behaviour name");
    }
    s->mouseEnabled = r.boolean("mouseEnabled", true);
    s->mouseChildren = r.boolean("mouseChildren", true);
    // The presence of "text" chooses the kind of class. has() leaves the key unread, and
    // readTranslatedText() reads it.
    if (r.has("text")) {
        readTranslatedText(r, *s, ctx);
    } else {
        readTimeline(r, *s, ctx);
    }
    // Runs after either branch, so a field of the other kind is refused: "style" on a class
    // without "text" is an unknown field.
    r.finish();
    return s;
}

// Takes the top-level fields in dependency order and finishes with the check for unread keys. The
// empty path makes messages start at the field name itself.
Manifest readManifest(const json& doc, const Limits& limits) {
    ObjectReader r(doc, "");
    Manifest m;
    m.name = r.requireString("name");
    if (!isPackageName(m.name)) fail("name", "\"" + m.name + "\" is not a valid package name (letters, digits, '_', '-')");
    const auto format = r.requireInteger("format", 0, INT_MAX);
    // The version must match exactly and is tested before the format-dependent parts, so another
    // format gives this message and not a puzzling field error.
    if (format != kFormatVersion) {
        fail("format", "this game reads format " + std::to_string(kFormatVersion) + ", not " + std::to_string(format));
    }
    m.format = static_cast<int>(format);
    const std::string place = r.string("place", "bundle");
    if (place == "bundle") {
        m.place = Place::Bundle;
    } else if (place == "server") {
        m.place = Place::Server;
    } else {
        fail("place", "unknown place \"" + place + "\" (bundle, server)");
    }
    // Must precede the texts, whose labels are checked against this list.
    if (const json* languages = r.find("languages")) m.languages = readLanguages(*languages, "languages");
    Texts texts;
    if (const json* t = r.find("texts")) texts = readTexts(*t, "texts", m.languages);

    if (const json* sounds = r.find("sounds")) {
        ObjectReader sr(*sounds, "sounds");
        for (const auto& [name, unused] : sounds->items()) {
            if (!name.empty() && name.front() == '_') continue;
            if (!isClassName(name)) fail(sr.pathOf(name), "\"" + name + "\" is not a valid class name");
            const std::string entry = sr.requireString(name);
            // The function returns a message when the name is bad and nothing when it is
            // acceptable.
            if (auto fault = entryNameFault(entry, limits.maxEntryNameLength)) {
                fail(sr.pathOf(name), "the entry name \"" + entry + "\" " + *fault);
            }
            if (!hasExtension(entry, ".ogg") && !hasExtension(entry, ".wav")) fail(sr.pathOf(name), "\"" + entry + "\" is neither an .ogg nor a .wav sound");
            // Two sound names may point at the same entry; nothing here refuses that, and the
            // loader handles it.
            m.sounds[name] = entry;
        }
        sr.finish();
    }

    // The context refers to m.languages and m.images directly, so the languages must be complete
    // by now, and images met while reading classes end up in the manifest.
    const ClassContext ctx{limits, m.languages, texts, m.images};
    ObjectReader cr(r.require("classes"), "classes");
    for (const auto& [name, value] : doc.at("classes").items()) {
        if (!name.empty() && name.front() == '_') continue;
        // Sounds and classes share one set of names, which is why the sounds were read first.
        if (m.sounds.contains(name)) fail(cr.pathOf(name), "\"" + name + "\" is both a class and a sound");
        // find() returns the same element as value, but it also marks the key as read, without
        // which cr.finish() would refuse the class.
        m.classes[name] = readClass(name, *cr.find(name), cr.pathOf(name), ctx);
    }
    cr.finish();

    if (const json* imports = r.find("imports")) {
        for (std::size_t i = 0; i < asArray(*imports, "imports").size(); ++i) {
            const std::string path = "imports[" + std::to_string(i) + "]";
            const std::string& name = asString((*imports)[i], path);
            if (!isClassName(name)) fail(path, "\"" + name + "\" is not a valid class name");
            // An import names a class from another package, so the package's own classes must all
            // be known before this test.
            if (m.classes.contains(name)) fail(path, "\"" + name + "\" is a class of this package");
            if (!m.imports.insert(name).second) fail(path, "\"" + name + "\" is imported twice");
        }
    }
    r.finish();
    return m;
}

}  // namespace

// Accepts "ui.Door" and "_x1" but not "1x" or ".x". The characters go through unsigned char
// because the <cctype> functions are undefined for negative values.
bool isClassName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    const auto first = static_cast<unsigned char>(name.front());
    if (!(std::isalpha(first) || first == '_')) return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
}

// An empty name passes, since all_of() is true for an empty range; callers that need a name test
// for that themselves.
bool isInstanceName(const std::string& name) {
    if (name.size() > kMaxNameLength) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

bool isLanguageTag(const std::string& tag) {
    // Subtags of 1 to 8 letters or digits joined by '-', the first 2 or 3 letters.
    if (tag.empty() || tag.size() > 35) return false;
    std::size_t start = 0;
    bool first = true;
    // The <= lets a trailing '-' be seen: for "en-" the second round starts at 3, the size, finds
    // an empty part and refuses it. For "zh-CN" the parts are "zh" and "CN", then start becomes 6
    // and the loop ends.
    while (start <= tag.size()) {
        std::size_t end = tag.find('-', start);
        if (end == std::string::npos) end = tag.size();
        const std::string_view part(tag.data() + start, end - start);
        if (part.empty() || part.size() > 8) return false;
        if (first) {
            if (part.size() < 2 || part.size() > 3) return false;
            if (!std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isalpha(c); })) return false;
        } else if (!std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isalnum(c); })) {
            return false;
        }
        first = false;
        start = end + 1;
    }
    return true;
}

Result<Manifest> parseManifest(const nlohmann::json& doc, const Limits& limits) {
    // The exception boundary of the parser: the first fault thrown at any depth ends the read, and
    // the partly built manifest is dropped.
    try {
        return Result<Manifest>::ok(readManifest(doc, limits));
    } catch (const ManifestError& e) {
        return Result<Manifest>::fail(e.what());
    } catch (const std::exception& e) {
        // A type fault nlohmann found before our own checks did.
        return Result<Manifest>::fail(e.what());
    }
}

}  // namespace qv::packages
