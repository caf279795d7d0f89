// The game's own translation table, src/content/texts.json: complete, really translated, in
// the right script, short enough for its place on screen and drawable with the game's fonts.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/languages.h"
#include "content/text_table.h"
#include "text_checks.h"

using namespace qv::content;
using namespace qv::content::test;

namespace {

// Checks the texts the game ships by loading texts.json from the source tree once and running
// every test of the suite over that shared table. Most tests go through forEachText, which hands
// each key and language to a check as bytes and as decoded code points. The helpers below it set
// the rules for key names and notes; a note's first word also picks the length limit for its key's
// texts. One test compares the built-in table with the file, so what the others find in the file
// holds for the built-in texts too. The path depends on QV_SOURCE_DIR, which the build has to
// define.
std::filesystem::path textsFile() { return std::filesystem::path(QV_SOURCE_DIR) / "src" / "content" / "texts.json"; }

// The table is static because the tests only read it and one load serves them all; a test that
// changed it would change what the later ones see.
class TranslationTable : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The table is moved out of the load result
    // onto the heap so that it outlives this function.
    static void SetUpTestSuite() {
        auto loaded = TextTable::fromFile(textsFile());
        ASSERT_TRUE(loaded) << loaded.error();
        table_ = new TextTable(std::move(*loaded));
    }
    // Runs after the last test. The pointer is cleared so that it does not go on naming a deleted
    // table.
    static void TearDownTestSuite() {
        delete table_;
        table_ = nullptr;
    }
    // Valid only between the suite's set-up and tear-down, as it dereferences the shared pointer.
    static const TextTable& table() { return *table_; }

    // Every (key, language, text), decoded.
    template <class F>
    static void forEachText(F&& check) {
        // A language without its own text arrives here with the English fallback, so a check that
        // cares must ask hasText. A return or a failed ASSERT inside the check ends only that one
        // call and the walk goes on, while a text that cannot be decoded ends the whole walk.
        for (const std::string& key : table().keys()) {
            for (const Language& language : kLanguages) {
                const std::string_view text = table().text(key, language.label);
                const auto points = decodeUtf8(text);
                ASSERT_TRUE(points) << key << "/" << language.label;
                check(key, language, text, *points);
            }
        }
    }

private:
    // Owned by the suite: created in SetUpTestSuite, deleted in TearDownTestSuite, null outside
    // them.
    static inline TextTable* table_ = nullptr;
};

// The kind that opens each note ("button: ...") and the most screen columns a text of that
// kind may take; docs/translations.md explains the limits.
const std::map<std::string, int, std::less<>>& columnLimits() {
    // These are also the only kinds a note may open with, so a new kind starts with an entry here.
    // std::less<> lets the map be searched with a string_view without building a string first.
    static const std::map<std::string, int, std::less<>> limits = {
        {"name", 20}, {"button", 24}, {"title", 36}, {"line", 80}, {"message", 220}, {"page", 1000},
    };
    return limits;
}

// Lower-case words of letters, digits and '_', at least two, joined by single dots.
bool isDottedName(std::string_view key) {
    // Counts only the words that a dot has closed; the last word shows in wordLength alone.
    int words = 0;
    std::size_t wordLength = 0;
    for (char c : key) {
        if (c == '.') {
            // No letters since the last dot or the start: refuses ".play" and "title..play".
            if (wordLength == 0) return false;
            ++words;
            wordLength = 0;
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
            ++wordLength;
        } else {
            return false;
        }
    }
    // "title.play" ends with words 1 and wordLength 4 and passes. "title" has words 0, and
    // "title." ends with wordLength 0, so both are refused.
    return wordLength > 0 && words >= 1;
}

// Without a colon find() gives npos and the whole note counts as the kind.
std::string_view kindOf(std::string_view note) { return note.substr(0, note.find(':')); }

}  // namespace

TEST_F(TranslationTable, BuiltInCopyIsTheSourceFile) {
    const auto builtIn = TextTable::builtIn();
    ASSERT_TRUE(builtIn) << builtIn.error();
    // The key lists must match before the texts are compared; otherwise a key found only in the
    // built-in table would go unnoticed by the loop, which walks the file's keys.
    ASSERT_EQ(builtIn->keys(), table().keys());
    for (const std::string& key : table().keys()) {
        for (const Language& language : kLanguages) {
            EXPECT_EQ(builtIn->text(key, language.label), table().text(key, language.label)) << key;
        }
    }
}

TEST_F(TranslationTable, KeysAreDottedLowerCaseNamesWithANoteOfAKnownKind) {
    ASSERT_GT(table().size(), 0u);
    for (const std::string& key : table().keys()) {
        EXPECT_TRUE(isDottedName(key)) << key;
        const std::string_view note = table().note(key);
        EXPECT_TRUE(columnLimits().count(kindOf(note))) << key << ": note \"" << note << "\"";
        // More than ten characters must follow the kind, colon and space included. "button: test"
        // has 12 where at least 17 are needed, and a bare "button" fails as well.
        EXPECT_GT(note.size(), kindOf(note).size() + 10) << key << ": the note should say where the text is shown";
    }
}

TEST_F(TranslationTable, EveryKeyHasAllLanguagesCleanlyWritten) {
    forEachText([](const std::string& key, const Language& language, std::string_view text,
                   const std::u32string& points) {
        const std::string where = key + "/" + std::string(language.label);
        // Needed on its own because text() covers a gap with the English text, which would pass
        // all the checks below.
        EXPECT_TRUE(table().hasText(key, language.label)) << where << " is missing";
        // Fatal because front() and back() below need at least one character.
        ASSERT_FALSE(points.empty()) << where << " is empty";
        // 0xA0 is the no-break space, which looks like an ordinary one but compares differently.
        EXPECT_FALSE(points.front() == U' ' || points.front() == U'\n' || points.front() == 0xA0) << where;
        EXPECT_FALSE(points.back() == U' ' || points.back() == U'\n' || points.back() == 0xA0) << where;
        EXPECT_EQ(text.find("  "), std::string_view::npos) << where << " has a double space";
        EXPECT_EQ(text.find("..."), std::string_view::npos) << where << ": use the ellipsis character";
    });
}

// A text in another script must be written in it; a Latin-script text may equal the English
// one only when it is a word the languages share.
TEST_F(TranslationTable, TextsAreTranslatedIntoTheLanguagesOwnScript) {
    // Compared with the whole text, not word by word: "No" may stay as it is, while a longer text
    // that contains it may not.
    const std::set<std::string, std::less<>> sharedWords = {"OK", "No", "Level", "Quorvane", "JRV"};
    forEachText([&](const std::string& key, const Language& language, std::string_view text,
                    const std::u32string& points) {
        const std::string where = key + "/" + std::string(language.label);
        const Script script = scriptOfTag(language.tag);
        // Comes before the early return for English, so the English texts are held to their script
        // too.
        for (char32_t c : points) {
            EXPECT_TRUE(allowedIn(script, c)) << where << " has U+" << std::hex << static_cast<unsigned>(c);
        }
        // Leaves only this call of the check; the walk goes on with the next language. English has
        // nothing to be compared with but itself.
        if (language.label == "english") return;
        const std::string_view english = table().text(key, "english");
        if (script == Script::Latin) {
            if (text == english) {
                EXPECT_TRUE(sharedWords.count(text)) << where << " is the English text";
            }
            return;
        }
        // The shared words are no excuse outside the Latin script: even "OK" must be written
        // differently there.
        EXPECT_NE(text, english) << where << " is the English text";
        bool ownLetter = false;
        // One letter of the script is enough, so other allowed characters may stand beside it.
        for (char32_t c : points) ownLetter = ownLetter || isOwnLetter(script, c);
        EXPECT_TRUE(ownLetter) << where << " has no letter of its script";
    });
}

// Simplified and traditional Chinese are two written forms: a character of one form in the
// other's text is a copy that was not converted.
TEST_F(TranslationTable, SimplifiedAndTraditionalChineseKeepTheirOwnCharacters) {
    // Each pair is the simplified form, then the traditional one. Only characters whose two forms
    // differ belong here, since each form is forbidden in the other's text; one written alike in
    // both would fail correct texts.
    const std::vector<std::pair<std::u32string, std::u32string>> forms = {
        {U"们", U"們"}, {U"这", U"這"}, {U"个", U"個"}, {U"关", U"關"}, {U"开", U"開"}, {U"门", U"門"},
        {U"为", U"為"}, {U"说", U"說"}, {U"时", U"時"}, {U"会", U"會"}, {U"视", U"視"}, {U"频", U"頻"},
        {U"币", U"幣"}, {U"戏", U"戲"}, {U"继", U"繼"}, {U"续", U"續"}, {U"设", U"設"}, {U"语", U"語"},
        {U"钥", U"鑰"}, {U"击", U"擊"}, {U"点", U"點"}, {U"线", U"線"}, {U"锁", U"鎖"}, {U"书", U"書"},
        {U"灯", U"燈"}, {U"头", U"頭"}, {U"过", U"過"}, {U"进", U"進"}, {U"还", U"還"}, {U"从", U"從"},
        {U"请", U"請"}, {U"载", U"載"}, {U"页", U"頁"}, {U"选", U"選"}, {U"择", U"擇"}, {U"发", U"發"},
        {U"现", U"現"}, {U"邮", U"郵"}, {U"帐", U"帳"}, {U"号", U"號"}, {U"级", U"級"}, {U"谢", U"謝"},
        {U"难", U"難"}, {U"题", U"題"}, {U"动", U"動"}, {U"边", U"邊"}, {U"转", U"轉"}, {U"环", U"環"},
    };
    for (const std::string& key : table().keys()) {
        // Labels are matched exactly, and these two differ in the case of their last letter: small
        // s, capital T.
        const auto simplified = decodeUtf8(table().text(key, "chineses"));
        const auto traditional = decodeUtf8(table().text(key, "chineseT"));
        ASSERT_TRUE(simplified && traditional) << key;
        for (const auto& [s, t] : forms) {
            EXPECT_EQ(simplified->find(t), std::u32string::npos) << key << "/chineses has a traditional character";
            EXPECT_EQ(traditional->find(s), std::u32string::npos) << key << "/chineseT has a simplified character";
        }
    }
}

TEST_F(TranslationTable, TextsFitTheRoomOfTheirKind) {
    forEachText([](const std::string& key, const Language& language, std::string_view, const std::u32string& points) {
        // The limit hangs on the key, through its note, so all languages of a key share the same
        // room.
        const auto limit = columnLimits().find(kindOf(table().note(key)));
        ASSERT_NE(limit, columnLimits().end()) << key;
        // Measured in screen columns, not in bytes or characters, so the decoded text is what
        // counts.
        EXPECT_LE(columnsOf(points), limit->second)
            << key << "/" << language.label << " is too long for a " << limit->first;
        // Names, buttons and titles sit on one line.
        if (limit->second <= columnLimits().at("title")) {
            // Reached for limits up to the title's 36, which today means name, button and title. A
            // new kind with a limit that small becomes single-line as well; line, message and page
            // may hold line breaks.
            EXPECT_EQ(points.find(U'\n'), std::u32string::npos) << key << "/" << language.label;
        }
    });
}

// Every character must be in one of the fonts the renderer chooses for the language; a
// character outside them (an emoji, a rare symbol) would show as a box.
TEST_F(TranslationTable, EveryCharacterIsInTheLanguagesFonts) {
    // Keyed by language tag. A language without an entry here is checked against the Latin, Greek
    // and Cyrillic list below.
    const std::map<std::string_view, std::vector<const char*>> families = {
        {"ar", {"Noto Sans Arabic", "Noto Naskh Arabic", "DejaVu Sans"}},
        {"ja", {"Noto Sans CJK JP"}},
        {"ko", {"Noto Sans CJK KR"}},
        {"zh-CN", {"Noto Sans CJK SC"}},
        {"zh-TW", {"Noto Sans CJK TC"}},
    };
    const std::vector<const char*> latinGreekCyrillic = {"Noto Sans", "DejaVu Sans"};
    ASSERT_TRUE(FcInit());
    std::map<std::string, FcCharSet*> charsets;  // owned by their patterns, kept for the test
    std::vector<FcPattern*> patterns;
    // Gives the characters a family covers, or null when the family is not installed. Answers are
    // cached, null included, so each family is looked up once.
    auto charsetOf = [&](const char* family) -> FcCharSet* {
        if (auto it = charsets.find(family); it != charsets.end()) return it->second;
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
        // Both substitutions have to be done on the pattern before FcFontMatch, which expects a
        // completed one.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // Fontconfig answers with the closest font it has, even when the family asked for is
        // absent, so a match alone does not prove that the family is installed.
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        FcCharSet* set = nullptr;
        bool installed = false;
        FcChar8* name = nullptr;
        // A font can carry several family names, for instance in different languages; the loop
        // reads them by index until there are no more and looks for the exact one.
        for (int i = 0; match && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            installed = installed || std::string(reinterpret_cast<const char*>(name)) == family;
        }
        // The character set belongs to the matched pattern, so the pattern is kept as long as the
        // set is in use. When the set is not wanted the pattern is released at once.
        if (match && installed && FcPatternGetCharSet(match, FC_CHARSET, 0, &set) == FcResultMatch) {
            patterns.push_back(match);
        } else {
            if (match) FcPatternDestroy(match);
            set = nullptr;
        }
        charsets[family] = set;
        return set;
    };

    int checked = 0;
    for (const Language& language : kLanguages) {
        const auto own = families.find(language.tag);
        const auto& wanted = own != families.end() ? own->second : latinGreekCyrillic;
        std::vector<FcCharSet*> sets;
        for (const char* family : wanted) {
            // Families that are not installed are left out, so a language is checked against those
            // of its fonts that this machine has.
            if (FcCharSet* set = charsetOf(family)) sets.push_back(set);
        }
        if (sets.empty()) continue;  // this machine lacks the language's fonts
        ++checked;
        for (const std::string& key : table().keys()) {
            const auto points = decodeUtf8(table().text(key, language.label));
            ASSERT_TRUE(points) << key;
            for (char32_t c : *points) {
                // A line break is layout and needs no glyph.
                if (c == U'\n') continue;
                bool covered = false;
                // The fonts count together: a character may be in any one of them.
                for (FcCharSet* set : sets) covered = covered || FcCharSetHasChar(set, c);
                EXPECT_TRUE(covered) << key << "/" << language.label << ": U+" << std::hex << static_cast<unsigned>(c)
                                     << " is in none of its fonts";
            }
        }
    }
    // Only now, after the last use of the character sets inside them, and before FcFini, which
    // expects everything taken from the library to be given back.
    for (FcPattern* p : patterns) FcPatternDestroy(p);
    FcFini();
    // GTEST_SKIP leaves the test, so it stands after the clean-up. Without it a machine that has
    // none of the fonts would report a pass with nothing checked.
    if (checked == 0) GTEST_SKIP() << "none of the game's fonts is installed here";
}

// Texts that game code writes itself, by key rather than through a translated clip.
TEST_F(TranslationTable, HoldsTheKeysTheGameReadsByName) {
    std::vector<std::string> keys = {"share.text"};
    // Gives level1.item.1 up to level1.item.10, numbered from 1 and without leading zeros.
    for (int item = 1; item <= 10; ++item) keys.push_back("level1.item." + std::to_string(item));
    for (const char* line : {"subject", "greeting", "game", "version", "issue", "level", "comment", "deviceos",
                             "manufacturer", "model"}) {
        keys.push_back(std::string("mail.") + line);
    }
    for (const std::string& key : keys) EXPECT_TRUE(table().contains(key)) << key;
}

// The language screens show each language's page of this clip as that language's own name.
TEST_F(TranslationTable, CurrentLanguageClipShowsEachLanguageInItself) {
    // Checked first so that a missing key gives one clear failure instead of one for each
    // language.
    ASSERT_TRUE(table().contains("lang.lang_btn"));
    for (const Language& language : kLanguages) {
        EXPECT_EQ(table().text("lang.lang_btn", language.label), language.nativeName) << language.label;
    }
}
