// qv-record-set DIR KEY=JSON...: writes keys into the state file of the private storage DIR
// through the game's own record code (load, set, save), to prepare a launch in a scenario.
// tcoin is written from the balance by every save, so setting it sets the balance.
#include <cstdio>
#include <string>

#include "platform/record/json_codec.h"
#include "platform/storage/private_storage.h"
#include "shell/state/state_store.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: qv-record-set DIR KEY=JSON...\n");
        return 2;
    }
    qv::storage::PrivateStorage storage(argv[1]);
    if (auto made = storage.ensureDirectory(); !made) {
        std::fprintf(stderr, "qv-record-set: %s\n", made.error.c_str());
        return 1;
    }
    qv::shell::StateStore store(storage);
    store.loadStateFile();
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto eq = arg.find('=');
        if (eq == std::string::npos || eq == 0) {
            std::fprintf(stderr, "qv-record-set: %s is not KEY=JSON\n", arg.c_str());
            return 2;
        }
        auto value = qv::record::fromJsonText(arg.substr(eq + 1));
        if (!value) {
            std::fprintf(stderr, "qv-record-set: %s: %s\n", arg.c_str(), value.error().c_str());
            return 2;
        }
        if (arg.substr(0, eq) == "tcoin") {
            const auto coins = value->toInt();
            if (!coins || *coins < 0) {
                std::fprintf(stderr, "qv-record-set: tcoin takes a balance of 0 or more\n");
                return 2;
            }
            store.fields().totalCoins = *coins;  // the save writes it as tcoin
            continue;
        }
        store.stateRecord()[arg.substr(0, eq)] = *value;
    }
    if (!store.storeData1()) {
        std::fprintf(stderr, "qv-record-set: %s\n", store.lastError().c_str());
        return 1;
    }
    return 0;
}
