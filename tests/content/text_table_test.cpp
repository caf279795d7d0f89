// Loading the translation table: what a well-formed table gives, and that every malformed one is
// refused with a reason instead of being half read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/text_table.h"

using qv::content::kLanguages;
using qv::content::TextTable;

namespace {

// Builds small translation tables as JSON text and feeds them to TextTable, from memory with
// fromBytes and from disk with fromFile. languagesJson writes the language list from kLanguages,
// so it matches what the loader expects; tableJson wraps that list around a texts object, and
// fullEntry writes one key of it. Each load gives either a table or an error string, so the tests
// check which one they have before they read it. The refusal cases start from the same good pieces
// and spoil one thing at a time, then look for a telling fragment in the error.
std::string languagesJson() {
    std::string out = "[";
    for (const auto& language : kLanguages) {
        // The text starts as "[", so a size of 1 means no entry has been written yet and the first
        // one gets no comma before it.
        if (out.size() > 1) out += ",";
        out += "{\"label\":\"" + std::string(language.label) + "\",\"lang\":\"" + std::string(language.tag) + "\"}";
    }
    return out + "]";
}

// The texts go in verbatim, without escaping or checking, so a test can also pass broken JSON
// through here to reach the parser.
std::string tableJson(const std::string& texts) {
    return "{\"languages\":" + languagesJson() + ",\"texts\":" + texts + "}";
}

// A key with all 21 languages, each "<label>:<key>".
std::string fullEntry(const std::string& key) {
    // The note comes first so that each language after it can start with a comma without a special
    // case for the first.
    std::string out = "\"" + key + "\":{\"note\":\"button: test\"";
    for (const auto& language : kLanguages) {
        out += ",\"" + std::string(language.label) + "\":\"" + std::string(language.label) + ":" + key + "\"";
    }
    return out + "}";
}

}  // namespace

TEST(TextTable, GivesEachLanguageItsOwnTextAndTheNoteApart) {
    const auto table = TextTable::fromBytes(tableJson("{" + fullEntry("title.play") + "," + fullEntry("exit.no") + "}"));
    ASSERT_TRUE(table) << table.error();
    EXPECT_EQ(table->size(), 2u);
    // The keys come back sorted, not in file order: title.play was written first, yet exit.no
    // leads.
    EXPECT_EQ(table->keys(), (std::vector<std::string>{"exit.no", "title.play"}));
    for (const auto& language : kLanguages) {
        EXPECT_EQ(table->text("title.play", language.label), std::string(language.label) + ":title.play");
        EXPECT_TRUE(table->hasText("title.play", language.label));
    }
    EXPECT_EQ(table->note("title.play"), "button: test");
    // The note is not a language.
    EXPECT_EQ(table->text("title.play", "note"), "");
}

TEST(TextTable, MissingLanguageFallsBackToEnglishAndUnknownsGiveNothing) {
    const auto table = TextTable::fromBytes(
        tableJson(R"({"hud.level":{"english":"Level","german":"Level","czech":"Úroveň"}})"));
    ASSERT_TRUE(table) << table.error();
    EXPECT_EQ(table->text("hud.level", "czech"), "Úroveň");
    // The entry has no Japanese text, so text() answers with the English one; hasText() looks only
    // at the language itself and is how a caller tells the two apart.
    EXPECT_EQ(table->text("hud.level", "japanese"), "Level");
    EXPECT_FALSE(table->hasText("hud.level", "japanese"));
    EXPECT_TRUE(table->hasText("hud.level", "czech"));
    EXPECT_EQ(table->note("hud.level"), "");
    EXPECT_EQ(table->text("hud.nothing", "english"), "");
    // The fallback is for known languages only. A label outside the list gives an empty text even
    // though this key has an English one.
    EXPECT_EQ(table->text("hud.level", "hindi"), "");
    EXPECT_EQ(table->text("hud.level", ""), "");
    EXPECT_FALSE(table->contains("hud.nothing"));
    EXPECT_TRUE(table->contains("hud.level"));
}

TEST(TextTable, KeepsLineBreaksAndCharactersExactly) {
    // In the raw string \n is two characters, a JSON escape that the parser turns into one line
    // break; the expected value below holds the real line break.
    const auto table = TextTable::fromBytes(
        tableJson(R"({"story.text":{"english":"One\nTwo","arabic":"مرحبا","chineseT":"繼續","vietnamese":"Tiếp tục"}})"));
    ASSERT_TRUE(table) << table.error();
    EXPECT_EQ(table->text("story.text", "english"), "One\nTwo");
    EXPECT_EQ(table->text("story.text", "arabic"), "مرحبا");
    EXPECT_EQ(table->text("story.text", "chineseT"), "繼續");
    EXPECT_EQ(table->text("story.text", "vietnamese"), "Tiếp tục");
}

TEST(TextTable, RefusesMalformedTables) {
    std::string wrongOrder = languagesJson();
    // Only the label changes: the 8 characters replaced are the six letters and their two quotes,
    // and the tag beside them stays as it was.
    wrongOrder.replace(wrongOrder.find("\"arabic\""), 8, "\"danish\"");
    std::string wrongTag = languagesJson();
    wrongTag.replace(wrongTag.find("\"zh-TW\""), 7, "\"zh-HK\"");
    std::string noCzech = languagesJson();
    // Cuts from the comma before the last entry, which takes the closing bracket along, so the
    // bracket is put back next. That leaves 20 of the 21 languages.
    noCzech.resize(noCzech.rfind(",{"));
    noCzech += "]";
    // `what` names the row in a failure message, and `mentions` is a fragment that the loader's
    // error must contain.
    struct Case {
        const char* what;
        std::string bytes;
        const char* mentions;
    };
    // The expected fragment shows which check has to answer. The 40 bytes of the cut-short row end
    // inside the language list, since the opening takes only 13 of them. In the last row 0xC3
    // announces a two-byte character but 0x28 cannot be its second byte, so the parser itself must
    // refuse it.
    const std::vector<Case> cases = {
        {"empty input", "", "not JSON"},
        {"cut short", tableJson("{").substr(0, 40), "not JSON"},
        {"trailing garbage", tableJson("{}") + "x", "not JSON"},
        {"a list at the root", "[]", "not a JSON object"},
        {"no languages", R"({"texts":{}})", "languages"},
        {"languages not a list", R"({"languages":{},"texts":{}})", "not a list"},
        {"a language missing", "{\"languages\":" + noCzech + ",\"texts\":{}}", "20 entries"},
        {"languages out of order", "{\"languages\":" + wrongOrder + ",\"texts\":{}}", "language 2"},
        {"a wrong tag", "{\"languages\":" + wrongTag + ",\"texts\":{}}", "zh-HK"},
        {"no texts", "{\"languages\":" + languagesJson() + "}", "texts"},
        {"texts a list", "{\"languages\":" + languagesJson() + ",\"texts\":[]}", "texts"},
        {"an entry that is a text", tableJson(R"({"title.play":"Play"})"), "title.play"},
        {"a number as text", tableJson(R"({"title.play":{"english":5}})"), "title.play"},
        {"a note that is not a text", tableJson(R"({"title.play":{"note":5}})"), "note"},
        {"a misspelt language", tableJson(R"({"title.play":{"chineset":"開始"}})"), "chineset"},
        {"an empty key", tableJson(R"({"":{"english":"Play"}})"), "empty key"},
        {"nesting deeper than a table", tableJson(R"({"title.play":{"english":{"x":"y"}}})"), "deeper"},
        {"invalid UTF-8", tableJson("{\"title.play\":{\"english\":\"\xC3\x28\"}}"), "not JSON"},
    };
    for (const Case& c : cases) {
        const auto table = TextTable::fromBytes(c.bytes);
        // Has to be fatal, because error() on the next line is only meaningful when no table was
        // loaded.
        ASSERT_FALSE(table) << c.what;
        EXPECT_NE(table.error().find(c.mentions), std::string::npos) << c.what << ": " << table.error();
    }
}

TEST(TextTable, RefusesOversizedInputUnparsed) {
    // One byte over the limit. Blanks alone are not valid JSON either, so the word "larger" in the
    // error proves that the size was checked before any parsing.
    const std::string huge(TextTable::kMaxBytes + 1, ' ');
    const auto table = TextTable::fromBytes(huge);
    ASSERT_FALSE(table);
    EXPECT_NE(table.error().find("larger"), std::string::npos) << table.error();
}

TEST(TextTable, ReadsFromAFileAndNamesTheFileInErrors) {
    // The process id in the name keeps test runs that go on side by side out of each other's
    // files.
    const auto dir = std::filesystem::temp_directory_path() / ("qv_text_table_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto good = dir / "texts.json";
    const auto bad = dir / "broken.json";
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // fromFile opens the file.
    std::ofstream(good) << tableJson("{" + fullEntry("title.play") + "}");
    std::ofstream(bad) << "{\"languages\":";

    const auto table = TextTable::fromFile(good);
    ASSERT_TRUE(table) << table.error();
    EXPECT_EQ(table->text("title.play", "czech"), "czech:title.play");

    const auto broken = TextTable::fromFile(bad);
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.error().find("broken.json"), std::string::npos) << broken.error();

    const auto missing = TextTable::fromFile(dir / "missing.json");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("missing.json"), std::string::npos) << missing.error();

    // A directory exists but cannot be read as a table; it has to come back as an error like the
    // others, with no particular wording required.
    const auto directory = TextTable::fromFile(dir);
    EXPECT_FALSE(directory);
    std::filesystem::remove_all(dir);
}
