// The stand-in packages; see stub_packages.h.
#include "shell/stub_packages.h"

#include <fstream>
#include <map>

#include "archive_writer.h"
#include "shell/ui_packages.h"

namespace qv::shell::test {
namespace {

using nlohmann::json;

// Builds JSON manifests in memory and writes each one out as a .qpk archive for the shell tests.
// Small helpers turn names, sizes and frame ranges into the JSON pieces, and the manifest
// functions join those into a package's classes, texts and sounds. The pieces refer to one another
// by string: a placement names a class, a class names a text key, so a rename has to be made in
// both places. writeStubPackages gathers the manifests, drops those the options exclude and hands
// the rest one by one to writePackage, ending at the first failure.
json languages() {
    return json::array({{{"label", "english"}, {"lang", "en"}},
                        {{"label", "arabic"}, {"lang", "ar"}},
                        {{"label", "japanese"}, {"lang", "ja"}}});
}

// The keys match the labels in languages(). The prefix keeps the three pages apart, so a test can
// tell which language is shown: "Yes" gives "Yes", "ar:Yes" and "ja:Yes".
json translated(const std::string& english) {
    return {{"english", english}, {"arabic", "ar:" + english}, {"japanese", "ja:" + english}};
}

// A shape is a list of drawing elements, so even a single rectangle goes inside an array. It
// starts at 0,0, which puts the placement's own x and y at the box's top left corner.
json box(double w, double h, const char* fill = "#808080") {
    return json::array({{{"type", "rect"}, {"x", 0}, {"y", 0}, {"width", w}, {"height", h}, {"fill", fill}}});
}

// A list holding a single key, so the placement has one position and no motion. The frame should
// be the one where the placement begins; placed and textPlacement pass their from for it.
json at(double x, double y, int frame = 1) { return json::array({{{"frame", frame}, {"x", x}, {"y", y}}}); }

// The defaults stand for "not given" and are left out of the JSON: from 1 and to 0 write neither
// field. With 9, 9 the part gets from 9, to 9 and a key on frame 9, so it exists on that frame
// alone. With 1, 1 only the to is written.
json placed(const std::string& name, const std::string& cls, double x, double y, int from = 1, int to = 0) {
    json p = {{"name", name}, {"class", cls}, {"keys", at(x, y, from)}};
    if (from != 1) p["from"] = from;
    if (to != 0) p["to"] = to;
    return p;
}

json shapeClass(double w, double h) {
    return {{"placements", json::array({{{"name", "face"}, {"shape", box(w, h)}}})}};
}

// Unlike placed, this writes from and to every time, so callers must give a real last frame; 0
// would be written as it stands. The value starts empty, and a test that reads text here sees what
// the code under test has put in.
json textPlacement(const std::string& name, int from, int to, double x, double y) {
    return {{"name", name}, {"from", from}, {"to", to}, {"keys", at(x, y, from)},
            {"text", {{"value", ""}, {"style", {{"size", 14}, {"width", 300}, {"height", 60}}}}}};
}

// Takes the parts by value and adds a 240 by 120 face after them, so the caller's list is not
// changed. A caller without parts passes {}, which arrives as a null json and becomes an array at
// the push_back.
json selfManaged(const char* behaviour, int frames, json placements) {
    placements.push_back({{"name", "face"}, {"shape", box(240, 120)}});
    return {{"frames", frames}, {"behaviour", behaviour}, {"placements", placements}};
}

// The key is looked up in the manifest's own "texts" table, so it has to be present there: "t77"
// here needs a "t77" entry made by translated().
json translatedClass(const std::string& key, const std::string& behaviour) {
    return {{"text", key}, {"behaviour", behaviour}, {"style", {{"size", 20}, {"width", 300}}}};
}

// A short silent WAV: the stand-in of every sound.
std::vector<std::uint8_t> silentWav() {
    std::vector<std::uint8_t> b;
    // Copies exactly four characters and no terminator, so a tag must be four long; that is why
    // "fmt " keeps its trailing space.
    auto text = [&](const char* s) { b.insert(b.end(), s, s + 4); };
    // WAV numbers are little-endian. Shifting the lowest byte out first gives that order whatever
    // the byte order of the machine running the tests.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) b.push_back(std::uint8_t(v >> (8 * i))); };
    // 800 samples at 8000 per second last a tenth of a second. At two bytes a sample that is 1600
    // bytes of sound data.
    const std::uint32_t samples = 800, rate = 8000;
    // The RIFF size counts what follows the size field itself: 36 bytes of remaining header plus
    // 1600 of data, so 1636 in a file of 1644 bytes.
    text("RIFF"); u32(36 + samples * 2); text("WAVE");
    // A 16-byte format block: PCM, one channel, 8000 samples a second, 16000 bytes a second, 2
    // bytes per sample frame, 16 bits per sample. The byte rate and the frame size follow from the
    // others, so changing the channels or the bit depth means changing them as well.
    text("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    text("data"); u32(samples * 2);
    // Signed 16-bit samples are silent at zero, so zero bytes are all the data needed. The count
    // must equal the size written just before.
    b.resize(b.size() + samples * 2, 0);
    return b;
}

// The manifest becomes package.json, every path in its sounds table gets the same silent WAV, and
// the archive is named after the manifest's name field. That field must therefore be a string that
// works as a file name.
Result<std::monostate> writePackage(const std::filesystem::path& dir, const json& manifest) {
    const std::string text = manifest.dump();
    packages::ArchiveEntries entries;
    entries["package.json"] = std::vector<std::uint8_t>(text.begin(), text.end());
    // The check has to come first: the manifest is const, and operator[] on a const json must not
    // be given a key that is absent. The kit and panel manifests have no sounds.
    if (manifest.contains("sounds"))
        for (const auto& [name, entry] : manifest["sounds"].items()) entries[entry.get<std::string>()] = silentWav();
    auto zip = package_builder::writeArchive(entries);
    if (!zip) return Result<std::monostate>::fail(zip.error());
    const auto file = dir / (manifest["name"].get<std::string>() + ".qpk");
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(zip->data()), static_cast<std::streamsize>(zip->size()));
    // A file that could not be opened leaves the stream in a failed state too, so a folder that
    // does not exist is also reported here, with the path.
    if (!out) return Result<std::monostate>::fail("cannot write " + file.string());
    return Result<std::monostate>::ok({});
}

}  // namespace

// Maps a package name to its class name. The table holds the names that do not follow a rule, in
// their exact spelling, since they are matched as strings.
std::string stubPanelClass(const std::string& package) {
    static const std::map<std::string, std::string> names = {
        {"BG_panel", "bgpanel_mc"},
        {"TITLE_panel", "title_panel_mc"},
        {"STORY_panel", "story_panel_mc"},
        {"EARNCOIN_panel", "earncoin_panel_mc"},
        {"LEVELS_panel", "levels_panel_mc"},
        {"TUTORIAL_panel", "playpanel_mc"},
        {"languge_panel", "langugepanel_mc1"},
        {"SKIP_panel", "mcSkipPuzzleContainer_mc"},
        {"WALK_panel", "mcWalkthrough_mc"},
        {"VIDEOHINT_panel", "mcVideoPuzzleContainer_mc"},
        {"HINT_panel", "mcHintPuzzleContainer_mc"},
        {"MOREGAME_panel", "morepanel_mc"},
        {"MOREGAME_ICON_panel", "moregame_icon_mc"},
    };
    auto it = names.find(package);
    // A package outside the table gets its own name with "_mc" added, so this returns a name for
    // any input and never reports an unknown package.
    return it != names.end() ? it->second : package + "_mc";
}

namespace {

// A button of a panel package: a box that takes touches as a whole.
json panelButton(double w, double h) {
    return {{"mouseChildren", false}, {"placements", json::array({{{"name", "face"}, {"shape", box(w, h)}}})}};
}

// The key title_panel_mc is written out here and must stay equal to what stubPanelClass gives for
// TITLE_panel. The controls are spaced so that their boxes do not overlap; the bottom row steps by
// 110 with boxes 64 wide, so a press at the centre of one cannot land on its neighbour. The badge
// exm sits at 52, -6 and sticks out over the top right corner of the news button.
json titlePanelClasses() {
    json p = json::array({textPlacement("txtCoins", 1, 1, 80, 28),
                          placed("earnbtn", "TitleStubButton", 226, 16),
                          placed("start_mc", "TitleStubButton", 636, 140),
                          placed("earnbtn1", "TitleStubButton", 636, 258),
                          placed("moreGames", "TitleStubButton", 636, 346),
                          placed("setting_mc", "TitleStubButton", 582, 452),
                          placed("share_btn", "TitleStubButton", 692, 452),
                          placed("news_btn", "TitleStubNews", 802, 452),
                          placed("support", "TitleStubButton", 912, 452)});
    return {{"title_panel_mc", {{"placements", p}}},
            {"TitleStubButton", panelButton(64, 64)},
            {"TitleStubNews", {{"placements", json::array({{{"name", "face"}, {"shape", box(64, 64)}},
                                                           placed("exm", "TitleStubBadge", 52, -6)})}}},
            {"TitleStubBadge", shapeClass(20, 20)}};
}

// The strip as the art lays it out: a cover, the tiles in columns of two, then the other games.
json levelsPanelClasses() {
    json p = json::array({{{"name", "strip"}, {"shape", box(3200, 375, "#202020")}},
                          textPlacement("txt2", 1, 1, 15, 40),
                          placed("story_btn", "LevelsStubButton", 18, 262)});
    // Four frames with autoPlay off, so a tile stays on its frame until code moves it. With
    // mouseChildren off, touches go to the tile and not to its face.
    json tile = {{"frames", 4}, {"autoPlay", false}, {"mouseChildren", false},
                 {"placements", json::array({{{"name", "face"}, {"shape", box(150, 160)}}})}};
    json classes = {{"LevelsStubTile", tile}, {"LevelsStubButton", panelButton(150, 160)}};
    for (int n = 1; n <= 30; ++n) {
        // Integer division picks the column and the remainder picks the row, so the division must
        // happen before the multiplication. Tile 1 lands at 250, 14, tile 2 below it at 250, 196,
        // tile 3 at 422, 14 and tile 30 at 2658, 196.
        p.push_back(placed("a" + std::to_string(n), "LevelsStubTile", 250 + (n - 1) / 2 * 172, 14 + (n - 1) % 2 * 182));
    }
    // Thirty tiles in twos fill 15 columns of 172, so the next group begins at 2850 after a gap of
    // 20. A different tile count needs a different 15.
    const double x0 = 250 + 15 * 172 + 20;
    for (int i = 0; i < 3; ++i) {
        // The same two-row grid: m1 at 2850, 14, m2 at 2850, 196 and m3 at 3022, 14.
        p.push_back(placed("m" + std::to_string(i + 1), "LevelsStubButton", x0 + i / 2 * 172, 14 + i % 2 * 182));
    }
    // Takes the fourth cell, under m3, at 3022, 196. Its right edge is at 3172, still inside the
    // strip's 3200.
    p.push_back(placed("play_now", "LevelsStubButton", x0 + 172, 196));
    classes["levels_panel_mc"] = {{"placements", p}};
    return classes;
}

// A story taller than its 450-unit window, so it scrolls.
json storyPanelClasses() {
    // The content sits two levels down: the panel places viewport, and viewport places mcContent.
    // Code that moves the text has to go through both names.
    json content = {{"placements", json::array({{{"name", "area"}, {"shape", box(780, 900, "#f0f0f0")}}})}};
    json viewport = {{"placements", json::array({placed("mcContent", "StoryStubContent", 0, 0)})}};
    json panel = {{"placements", json::array({{{"name", "card"}, {"shape", box(860, 520, "#f0f0f0")}},
                                              placed("viewport", "StoryStubViewport", 40, 64),
                                              placed("closebtn", "StoryStubButton", 812, -18)})}};
    return {{"story_panel_mc", panel}, {"StoryStubViewport", viewport}, {"StoryStubContent", content},
            {"StoryStubButton", panelButton(64, 64)}};
}

}  // namespace


// Puts the main timeline together first, then the small clips placed on it, and finally returns
// everything under "classes". The string in a placement's class field has to match a key there;
// the C++ compiler cannot catch a misspelt one.
json stubAppManifest() {
    // Each label names a frame of the GameShell timeline, so the numbers must agree with the
    // ranges of the placements below: title1 is 9 and the title's parts run from 9 to 9,
    // gameselection1 is 10, and game page is 11.
    json labels = {{"declaration", 2}, {"purchase", 3}, {"ganalytics", 4}, {"admob", 5},
                   {"promote", 6}, {"coremob", 7}, {"preloader", 8}, {"title1", 9},
                   {"gameselection1", 10}, {"game page", 11}, {"lang", 12}, {"hintPPage", 13},
                   {"gameselection", 14}, {"settingpanel", 18}, {"moreg", 20}};
    // The last two numbers of each entry are the first and last frame on which the part exists.
    // homebtn occurs twice, on frame 9 and on frame 11 at another position; the ranges do not
    // meet, so a lookup by name has one candidate at a time. The holders that run from 9 to 11
    // span the title, the gallery and the level page.
    json shellPlacements = json::array({
        placed("JRV", "StubLogo", 300, 200, 1, 1),
        textPlacement("inftxt", 1, 20, 0, 0),
        placed("btn", "StubButton", 0, 540, 1, 20),
        placed("clBtn", "StubButton", 964, 540, 1, 20),
        textPlacement("VerTxt", 2, 20, 800, 570),
        placed("title_pic", "StubBox", 300, 100, 2, 12),
        placed("askpanel", "StubBox", 0, 0, 3, 20),
        placed("OuterFrame", "StubBox", 900, 0, 2, 20),
        placed("NewDummy", "StubBox", 900, 40, 2, 20),
        placed("newReleaseButton", "StubCornerButton", 900, 80, 2, 20),
        placed("OutMc", "StubBox", 900, 120, 2, 20),
        placed("adspanel", "StubAdsPanel", 200, 150, 8, 20),
        placed("consentrtpopup", "StubWaitPopup", 300, 200, 8, 20),
        placed("exit_panel", "StubExitDialog", 100, 100, 8, 20),
        placed("popupMc", "StubPausePopup", 200, 100, 1, 20),
        // the title
        placed("titlemc", "StubHolder", 0, 0, 9, 9),
        placed("homebtn", "StubButton", 928, 18, 9, 9),
        placed("rewardPanel", "StubBox", 400, 300, 9, 9),
        placed("Hmc1", "StubHolder", 0, 0, 9, 11),
        placed("earnmc1", "StubHolder", 0, 0, 9, 11),
        placed("Vmc1", "StubHolder", 0, 0, 9, 11),
        placed("Smc1", "StubHolder", 0, 0, 9, 11),
        placed("Wmc1", "StubHolder", 0, 0, 9, 11),
        // the gallery
        placed("TGame1", "StubGallery", 0, 0, 10, 10),
        placed("news_btn", "StubNewsButton", 748, 18, 10, 10),
        placed("share_btn", "StubButton", 840, 18, 10, 10),
        placed("support", "StubButton", 932, 18, 10, 10),
        placed("Stmc1", "StubHolder", 0, 0, 10, 10),
        // the level page
        placed("bgmc", "StubBackgroundPanel", 0, 0, 11, 11),
        placed("LoaderBar", "StubLoaderBar", 262, 372, 11, 11),
        placed("LoaderBar1", "StubLoaderAnimation", 262, 372, 11, 11),
        placed("txtInfo2", "StubTextInfo2", 182, 160, 11, 11),
        placed("refresBtn", "StubButton", 392, 236, 11, 11),
        placed("homebtn", "StubButton", 24, 18, 11, 11),
        placed("tips_txt", "StubTips", 262, 420, 11, 11),
        placed("MC", "StubHolder", 0, 0, 11, 11),
        placed("levelBonus", "StubLevelBonus", 0, 0, 11, 11),
    });
    // The named parts are on frame 2 alone, so looking up levelmc while the gallery stands on
    // frame 1 or 3 finds nothing. level_panel begins above and to the left of levelmc and is 904
    // by 420.
    json gallery = {{"frames", 3}, {"autoPlay", false}, {"behaviour", "LevelGallery"},
                    {"placements", json::array({placed("levelmc", "StubHolder", 87, 150, 2, 2),
                                                placed("level_panel", "StubBlocker", 60, 128, 2, 2),
                                                placed("Homebtn", "StubButton", 24, 18, 2, 2),
                                                placed("coming", "StubBox", 412, 30, 2, 2)})}};
    json newsButton = {{"placements", json::array({{{"name", "face"}, {"shape", box(60, 60)}},
                                                   placed("exm", "StubBox", 52, -6)})}};
    // The three texts are reached through their classes: txt77 uses StubText77, whose key t77
    // leads to the translated message in the texts table.
    json adsPanel = {{"placements", json::array({
                         {{"name", "card"}, {"shape", box(600, 300, "#f0f0f0")}},
                         placed("txt77", "StubText77", 20, 20),
                         placed("txt78", "StubText78", 20, 80),
                         placed("txt79", "StubText79", 20, 140),
                         placed("test_btn", "StubButton", 20, 220),
                         placed("btnClose", "StubButton", 520, 0),
                     })}};
    json waitPopup = {{"placements", json::array({
                          {{"name", "card"}, {"shape", box(400, 200, "#f0f0f0")}},
                          placed("pros", "StubSpinner", 170, 70),
                          placed("btnClose", "StubButton", 330, 0),
                      })}};
    json spinner = {{"frames", 118}, {"autoPlay", false},
                    {"placements", json::array({{{"name", "dot"}, {"shape", box(60, 60)}}})}};
    json logo = {{"frames", 80}, {"autoPlay", false}, {"behaviour", "JRVLogo"},
                 {"placements", json::array({{{"name", "mark"}, {"shape", box(400, 200)}}})}};
    json corner = {{"placements", json::array({{{"name", "face"}, {"shape", box(120, 40)}},
                                               placed("txt1", "StubCornerText", 0, 0)})}};
    // The face carries no frame range and looks the same throughout, so pages differ only by their
    // number. Tests can check the current frame, not the picture.
    auto pages = [](int frames) {
        return json{{"frames", frames}, {"autoPlay", false},
                    {"placements", json::array({{{"name", "face"}, {"shape", box(500, 22)}}})}};
    };
    json backgroundPanel = {{"placements", json::array({placed("bg", "StubBackgroundPages", 0, 0)})}};
    // Two pages of the same dialog, each with its own message, exit and stay buttons.
    json exitDialog = {{"frames", 2}, {"autoPlay", false}, {"placements", json::array({
                           {{"name", "card"}, {"to", 2}, {"shape", box(600, 330, "#f0f0f0")}},
                           placed("mc", "StubExitMessage", 40, 60, 1, 1), placed("mc", "StubExitMessage", 40, 60, 2, 2),
                           placed("exit_btn", "StubExitButton", 60, 220, 1, 1),
                           placed("exit_btn", "StubExitButton", 60, 220, 2, 2),
                           placed("enter_inside", "StubButton", 400, 220, 1, 1),
                           placed("enter_inside", "StubButton", 400, 220, 2, 2),
                       })}};
    // The message has its own two pages, and both pages of the dialog place this same class. The
    // question is therefore chosen on this clip: frame 1 holds exit.outside, frame 2 exit.inside.
    // Moving the dialog alone does not choose it.
    json exitMessage = {{"frames", 2}, {"autoPlay", false}, {"placements", json::array({
                            placed("mc", "StubExitOutside", 0, 0, 1, 1), placed("mc", "StubExitInside", 0, 0, 2, 2)})}};
    json pausePopup = {{"placements", json::array({{{"name", "card"}, {"shape", box(600, 400)}},
                                                   placed("continu", "StubButton", 250, 300)})}};
    // The name field doubles as the archive's file name. The paths under sounds are entry names
    // inside the archive, and writePackage puts a WAV at each, so adding a sound takes only a new
    // line in that table.
    return {
        {"name", "Quorvane"},
        {"format", 1},
        {"languages", languages()},
        {"texts", {{"t77", translated("Video not available")},
                   {"t78", translated("No video could be loaded")},
                   {"t79", translated("Review your ad choices")},
                   {"corner", translated("New game")},
                   {"info2", translated("The level could not be loaded")},
                   {"exit.outside", translated("Quit the game?")},
                   {"exit.inside", translated("Leave this level?")},
                   {"exit.btn", translated("Yes")}}},
        {"sounds", {{"click", "sounds/click.wav"}, {"arrowsnd", "sounds/arrowsnd.wav"},
                    {"finish", "sounds/finish.wav"}, {"mainBgsound", "sounds/mainBgsound.wav"}}},
        {"classes",
         {{"GameShell", {{"frames", 20}, {"autoPlay", false}, {"behaviour", "GameShell"}, {"labels", labels},
                         {"placements", shellPlacements}}},
          {"StubLogo", logo},
          {"StubBox", shapeClass(40, 40)},
          {"StubButton", {{"mouseChildren", false}, {"placements", json::array({{{"name", "face"}, {"shape", box(60, 60)}}})}}},
          {"StubAdsPanel", adsPanel},
          {"StubWaitPopup", waitPopup},
          {"StubSpinner", spinner},
          {"StubCornerButton", corner},
          {"StubPausePopup", pausePopup},
          {"StubHolder", {{"placements", json::array()}}},
          {"StubBlocker", {{"mouseChildren", false}, {"placements", json::array({{{"name", "veil"}, {"shape", box(904, 420)}}})}}},
          {"StubGallery", gallery},
          {"StubNewsButton", newsButton},
          {"StubExitDialog", exitDialog},
          {"StubNotice", selfManaged("ShellNotice", 1, {placed("btnClose", "StubButton", 200, 0),
                                                         placed("txt", "StubText77", 0, 40)})},
          {"StubWait", selfManaged("ShellWaitPopup", 1, {placed("btnClose", "StubButton", 200, 0),
                                                         placed("pros", "StubSpinner", 60, 60)})},
          {"StubOneShot", selfManaged("ShellOneShot", 100, {})},
          {"StubStatic", selfManaged("ShellStatic", 2, {placed("part", "StubButton", 0, 0)})},
          {"StubStaticChildren", selfManaged("ShellStaticChildren", 2, {placed("part", "StubButton", 0, 0)})},
          {"StubHidden", selfManaged("ShellHiddenPiece", 1, {})},
          {"StubLevelBonus", selfManaged("ShellHiddenPiece", 1, {textPlacement("bhh", 1, 1, 400, 200),
                                                                 textPlacement("txtCoins", 1, 1, 400, 260),
                                                                 placed("claim", "StubButton", 480, 320),
                                                                 placed("watchAD", "StubBonusFace", 300, 140),
                                                                 placed("coinA", "StubStaticPages28", 300, 400)})},
          {"StubBonusFace", {{"placements", json::array({placed("mv", "StubPages2", 0, 0)})}}},
          {"StubStaticPages28", selfManaged("ShellStatic", 28, {})},
          {"StubPages2", pages(2)},
          {"StubExitMessage", exitMessage},
          {"StubExitOutside", translatedClass("exit.outside", "ShellLanguageText")},
          {"StubExitInside", translatedClass("exit.inside", "ShellLanguageText")},
          {"StubExitButton", translatedClass("exit.btn", "ShellLanguageText")},
          {"StubText77", translatedClass("t77", "ShellLanguageText")},
          {"StubText78", translatedClass("t78", "ShellLanguageText")},
          {"StubText79", translatedClass("t79", "ShellLanguageText")},
          {"StubCornerText", translatedClass("corner", "ShellLanguageTextNoTouch")},
          {"StubBackgroundPanel", backgroundPanel},
          {"StubBackgroundPages", pages(30)},
          {"StubLoaderBar", pages(100)},
          {"StubLoaderAnimation", pages(55)},
          {"StubTips", pages(5)},
          {"StubHolder", {{"placements", json::array()}}},
          {"StubTextInfo2", translatedClass("info2", "ShellLanguageText")}}},
    };
}

// The three text classes share the key "hello" and differ only in behaviour, so a test that
// compares them sees the effect of the behaviour and not of the text.
json stubKitManifest(bool withRoot) {
    json classes = {
        {"KitHello", translatedClass("hello", "KitLanguageText")},
        {"KitHelloNoTouch", translatedClass("hello", "KitLanguageTextNoTouch")},
        {"KitHelloNoTouchSelf", translatedClass("hello", "KitLanguageTextNoTouchSelf")},
    };
    // Without the root the kit is still a valid package with its texts and classes. This is a
    // different case from listing the kit in StubOptions::missing, where no file is written.
    if (withRoot) classes[kKitRootClass] = {{"behaviour", "CommonUi1Root"}};
    return {{"name", kKitPackage}, {"format", 1}, {"languages", languages()},
            {"texts", {{"hello", translated("Hello")}}}, {"classes", classes}};
}

json stubPanelManifest(const std::string& package) {
    // The plain 100 by 100 box is the fallback. The three packages below replace the whole object,
    // so their builders must define the panel's own class as well as its parts.
    json classes = {{stubPanelClass(package), shapeClass(100, 100)}};
    if (package == "TITLE_panel") classes = titlePanelClasses();
    if (package == "LEVELS_panel") classes = levelsPanelClasses();
    if (package == "STORY_panel") classes = storyPanelClasses();
    return {{"name", package}, {"format", 1}, {"classes", classes}};
}

Result<std::monostate> writeStubPackages(const std::filesystem::path& dir, const StubOptions& options) {
    std::error_code ec;
    // The error code keeps this call from throwing, and it is not read afterwards. If the folder
    // could not be made, the first package written fails to open its file and reports it.
    std::filesystem::create_directories(dir, ec);
    std::vector<json> manifests = {stubAppManifest(), stubKitManifest(options.kitRoot)};
    // The panels follow the app and the kit, so a failure in either of those ends the run before
    // any panel is written.
    for (const char* panel : kPanelPackages) manifests.push_back(stubPanelManifest(panel));
    for (const json& manifest : manifests) {
        // Compares with the manifest's name, without the .qpk ending, and ignores a listed name
        // that matches nothing. Skipping does not delete: a file left in the folder by an earlier
        // run stays, so a test for a missing package needs a fresh folder.
        if (options.missing.contains(manifest["name"].get<std::string>())) continue;
        // The first error goes back to the caller unchanged. Packages written before it remain on
        // disk.
        if (auto written = writePackage(dir, manifest); !written) return written;
    }
    return Result<std::monostate>::ok({});
}

}  // namespace qv::shell::test
