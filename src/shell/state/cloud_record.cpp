// JSON text of the state record for the cloud copy.
#include "shell/state/cloud_record.h"

#include "platform/record/json_codec.h"
#include "shell/state/field_conversion.h"

namespace qv::shell {

Result<std::string> cloudSaveBody(const record::Map& rec) { return record::toJsonText(rec); }

Result<record::Map> parseCloudSaveBody(std::string_view body) {
    auto value = record::fromJsonText(body);
    if (!value) return Result<record::Map>::fail(value.error());
    auto map = value->toMap();
    if (!map) return Result<record::Map>::fail("the saved game holds no record");
    normalizeKeyTypes(*map);
    return Result<record::Map>::ok(*map);
}

}  // namespace qv::shell
