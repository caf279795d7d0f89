// Fuzz target for the state file and the cloud body: any bytes either decode to a whole
// record or are refused; a record that decodes writes and reads back the same; the merge,
// its migrations and the type normalisation survive whatever record a file or body holds.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/record/cbor_codec.h"
#include "platform/record/json_codec.h"
#include "shell/state/cloud_record.h"
#include "shell/state/field_conversion.h"
#include "shell/state/state_fields.h"
#include "shell/state/state_merge.h"

namespace {

void mergeSurvives(qv::record::Map rec) {
    qv::shell::StateFields fields;
    qv::shell::mergeRecord(rec, fields);
    if (auto bytes = qv::record::encodeCbor(rec)) {
        if (!qv::record::decodeCbor(*bytes)) std::abort();
    }
    if (auto body = qv::record::toJsonText(rec)) {
        if (!qv::record::fromJsonText(*body)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    if (auto value = qv::record::decodeCbor(bytes)) {
        auto again = qv::record::encodeCbor(*value);
        if (!again) std::abort();
        auto back = qv::record::decodeCbor(*again);
        if (!back || !(*back == *value)) std::abort();
        if (auto rec = value->toMap()) {
            qv::shell::normalizeKeyTypes(*rec);
            mergeSurvives(*rec);
        }
    }
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto cloud = qv::shell::parseCloudSaveBody(text)) mergeSurvives(*cloud);
    return 0;
}
