// Built-in configuration and its override file.
#include "app/config.h"

#include <fstream>
#include <sstream>

namespace qv::app {

nlohmann::json builtInConfig() {
    return nlohmann::json{
        {"bundleDir", QV_DEFAULT_BUNDLE_DIR},
        // The local asset server's tree (scripts/run): the primary's folder and the
        // fallback's path, both under one root.
        {"assetServer", "http://127.0.0.1:8642/assets_new/"},
        {"assetServerFallback", "http://127.0.0.1:8642/jorvenhale/quorvane/androidassets/"},
        {"gameServices", {{"base", "http://127.0.0.1:8643/"}}},
        // Immersive means full screen. On a phone that hides the system bars; on a desktop a
        // player expects a window, so there it is an option.
#ifdef __ANDROID__
        {"display", {{"immersive", true}}},
#else
        {"display", {{"immersive", false}}},
#endif
    };
}

void mergeConfig(nlohmann::json& base, const nlohmann::json& overrides) {
    if (!base.is_object() || !overrides.is_object()) {
        base = overrides;
        return;
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        if (base.contains(it.key()) && base[it.key()].is_object() && it.value().is_object())
            mergeConfig(base[it.key()], it.value());
        else
            base[it.key()] = it.value();
    }
}

Result<nlohmann::json> loadConfig(const std::string& file) {
    nlohmann::json config = builtInConfig();
    if (file.empty()) return Result<nlohmann::json>::ok(std::move(config));
    std::ifstream in(file, std::ios::binary);
    if (!in) return Result<nlohmann::json>::fail("cannot read configuration " + file);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json overrides = nlohmann::json::parse(text.str(), nullptr, false);
    if (overrides.is_discarded() || !overrides.is_object())
        return Result<nlohmann::json>::fail("configuration " + file + " is not a JSON object");
    mergeConfig(config, overrides);
    // The app reads these itself; a value of another type must be an error here, not an
    // exception out of the app's start.
    if (!config["bundleDir"].is_string())
        return Result<nlohmann::json>::fail("configuration " + file + ": \"bundleDir\" is not a text");
    const nlohmann::json& display = config["display"];
    if (!display.is_object() || (display.contains("immersive") && !display["immersive"].is_boolean()))
        return Result<nlohmann::json>::fail("configuration " + file +
                                            ": \"display\" is not an object with a boolean \"immersive\"");
    return Result<nlohmann::json>::ok(std::move(config));
}

}  // namespace qv::app
