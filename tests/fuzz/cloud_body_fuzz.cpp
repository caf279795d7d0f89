// Fuzz target for the adoption path of a cloud body: any bytes are either refused or give a
// record that holds a whole number of coins, a count of completed levels from 0 to 30 and a
// completion map, carries this device's own keys unchanged, merges into the shell's fields
// and writes back as a state file and as a body.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/record/cbor_codec.h"
#include "platform/record/json_codec.h"
#include "services/cloud/cloud_body.h"
#include "shell/state/state_fields.h"
#include "shell/state/state_merge.h"

namespace {

const qv::record::Map& deviceRecord() {
    static const qv::record::Map local{{"L2", qv::record::Value(4)},
                                       {"SessionNumber", qv::record::Value(12u)},
                                       {"consent_showed", qv::record::Value(true)},
                                       {"DeleteCheckArray", qv::record::Value(qv::record::Array{qv::record::Value(3)})},
                                       {"tcoin", qv::record::Value(50)}};
    return local;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    qv::services::readLevelCount(qv::record::Value(std::string(body)));
    auto taken = qv::services::adoptableCloudRecord(body, deviceRecord());
    if (!taken) return 0;
    qv::record::Map rec = *taken;
    if (!qv::services::cloudRecordFault(rec).empty()) std::abort();
    for (std::string_view key : qv::services::deviceLocalKeys()) {
        if (!(rec.get(key) == deviceRecord().get(key))) std::abort();
    }
    qv::shell::StateFields fields;
    qv::shell::mergeRecord(rec, fields);
    if (auto bytes = qv::record::encodeCbor(rec)) {
        if (!qv::record::decodeCbor(*bytes)) std::abort();
    }
    if (auto again = qv::record::toJsonText(rec)) {
        if (!qv::services::adoptableCloudRecord(*again, deviceRecord())) std::abort();
    }
    return 0;
}
