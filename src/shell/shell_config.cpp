// The shell's configured values; see shell_config.h.
#include "shell/shell_config.h"

namespace qv::shell {
namespace {

// Turns the game's JSON configuration into a ShellConfig, starting from the struct's defaults and
// overwriting a field only when its key holds the right type. Each section is checked for being an
// object before it is read, so a malformed one leaves its defaults standing. The base addresses
// are mended after reading, and the probe address is derived from them last.
void text(const nlohmann::json& object, const char* key, std::string& out) {
    if (object.is_object() && object.contains(key) && object[key].is_string()) out = object[key].get<std::string>();
}

// A base address without its final "/" would glue the file name to the last folder.
void mendBase(std::string& base) {
    // The empty test comes first because back() on an empty string is undefined; "a/b" becomes
    // "a/b/".
    if (!base.empty() && base.back() != '/') base += '/';
}

}  // namespace

ShellConfig shellConfig(const nlohmann::json& config) {
    ShellConfig c;
    text(config, "assetServer", c.srcUrl);
    text(config, "assetServerFallback", c.newSrcUrl);
    if (config.is_object() && config.contains("shell")) {
        const nlohmann::json& shell = config["shell"];
        text(shell, "networkProbe", c.networkProbe);
        text(shell, "storePage", c.storePage);
        text(shell, "walkthroughSite", c.walkthroughSite);
        text(shell, "supportMail", c.supportMail);
        text(shell, "supportCc1", c.supportCc1);
        text(shell, "supportCc2", c.supportCc2);
        // The pairs hold pointers into c, so writing through value fills the result itself.
        for (auto [key, value] : {std::pair{"socialPage", &c.socialPage}, std::pair{"photoPage", &c.photoPage},
                                  std::pair{"microblogPage", &c.microblogPage},
                                  std::pair{"messagingLink", &c.messagingLink}}) {
            text(shell, key, *value);
        }
        text(shell, "developerPage", c.developerPage);
        text(shell, "playNowPage", c.playNowPage);
        if (shell.is_object() && shell.contains("otherGamePages") && shell["otherGamePages"].is_array()) {
            const nlohmann::json& pages = shell["otherGamePages"];
            // Bounded by both lengths: with two entries given, the third page keeps its default; a
            // fourth is ignored. An entry that is not a string leaves its own slot unchanged.
            for (std::size_t i = 0; i < c.otherGamePages.size() && i < pages.size(); ++i) {
                if (pages[i].is_string()) c.otherGamePages[i] = pages[i].get<std::string>();
            }
        }
        if (shell.is_object() && shell.contains("developerControls") && shell["developerControls"].is_boolean())
            c.developerControls = shell["developerControls"].get<bool>();
    }
    if (config.is_object() && config.contains("ads")) text(config["ads"], "rewardedUnitId", c.rewardedUnitId);
    mendBase(c.srcUrl);
    mendBase(c.newSrcUrl);
    // Runs after mending, so the probe inherits the final "/" too.
    if (c.networkProbe.empty()) c.networkProbe = c.srcUrl;
    return c;
}

}  // namespace qv::shell
