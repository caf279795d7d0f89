// Checks of a cloud record and the device's own keys; see cloud_body.h.
#include "services/cloud/cloud_body.h"

#include <array>
#include <charconv>
#include <cmath>

#include "shell/state/cloud_record.h"
#include "shell/state/state_keys.h"

namespace qv::services {

namespace {

// Decides whether a parsed cloud record may replace the local one, and builds the record that
// does. The text form of adoptableCloudRecord parses the body and hands the map to the other form,
// which runs cloudRecordFault, clones the cloud record and lays the local values of kDeviceKeys
// over the clone. A fault travels as text that ends up in the failed Result.
constexpr int kLevels = 30;

// The size must follow the list: one too small does not compile, one too large leaves empty keys
// at the end that would be matched and copied too.
constexpr std::array<std::string_view, 38> kDeviceKeys = {
    "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11", "L12", "L13", "L14", "L15",
    "L16", "L17", "L18", "L19", "L20", "L21", "L22", "L23", "L24", "L25", "L26", "L27", "L28", "L29",
    "L30", "SessionNumber", "consent_showed", "PromotionDownloaded", "FullPromotion", "lastVer",
    "DeleteCheckArray", "CloudCheck1", kCloudAccountKey,
};

}  // namespace

std::span<const std::string_view> deviceLocalKeys() { return kDeviceKeys; }

bool isDeviceLocalKey(std::string_view key) {
    for (std::string_view k : kDeviceKeys)
        if (k == key) return true;
    return false;
}

std::optional<double> readLevelCount(const record::Value& v) {
    if (auto d = v.toReal()) return std::isfinite(*d) ? d : std::nullopt;
    const std::string* text = v.textIf();
    if (!text || text->empty()) return std::nullopt;
    double d = 0;
    const char* end = text->data() + text->size();
    // The whole text has to be consumed: "12" gives 12, while "12abc" stops early and gives
    // nothing. from_chars also accepts "inf" and "nan", hence the finite check.
    auto [ptr, ec] = std::from_chars(text->data(), end, d);
    if (ec != std::errc() || ptr != end || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::string cloudRecordFault(const record::Map& rec) {
    if (!rec.get("tcoin").isInt()) return "no whole number of coins (tcoin)";
    const auto count = readLevelCount(rec.get("LearderValue"));
    // The empty case is tested first because the rest dereferences count. 30 passes, 12.5 differs
    // from its floor 12, and 31 exceeds kLevels.
    if (!count || *count != std::floor(*count) || *count < 0 || *count > kLevels)
        return "no count of completed levels from 0 to 30 (LearderValue)";
    if (!rec.get("completed").isMap()) return "no completion map (completed)";
    for (int level = 1; level <= kLevels; ++level) {
        const record::Value& game = rec.get(shell::levelRecordKey(level));
        if (game.isPresent() && !game.isMap()) return "the record of level " + std::to_string(level) + " is no map";
    }
    return {};
}

Result<record::Map> adoptableCloudRecord(const record::Map& cloud, const record::Map& local) {
    if (std::string fault = cloudRecordFault(cloud); !fault.empty())
        return Result<record::Map>::fail("the cloud save was not taken: " + fault);
    record::Map adopted = cloud.clone();
    for (std::string_view key : kDeviceKeys) {
        const record::Value& mine = local.get(key);
        // Arrays and maps are cloned so that the adopted record holds its own copies of the local
        // containers.
        if (mine.isArray()) adopted.set(key, mine.asArray().clone());
        else if (mine.isMap()) adopted.set(key, mine.asMap().clone());
        else adopted.set(key, mine);
    }
    return Result<record::Map>::ok(std::move(adopted));
}

Result<record::Map> adoptableCloudRecord(std::string_view body, const record::Map& local) {
    auto cloud = shell::parseCloudSaveBody(body);
    if (!cloud) return Result<record::Map>::fail("the cloud save was not read: " + cloud.error());
    return adoptableCloudRecord(*cloud, local);
}

}  // namespace qv::services
