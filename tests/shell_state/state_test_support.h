// A private storage directory of its own for each test, and the state file read and written
// behind the store's back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/record/cbor_codec.h"
#include "platform/storage/private_storage.h"
#include "shell/state/state_keys.h"
#include "shell/state/state_store.h"

namespace qv::shell::testing {

class StateFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-state-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        storage_.emplace(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    const storage::PrivateStorage& storage() const { return *storage_; }
    std::filesystem::path statePath() const { return dir_ / std::string(kStateFileName); }

    void writeBytes(const std::vector<std::uint8_t>& bytes) const {
        ASSERT_TRUE(storage_->writeFileAtomic(kStateFileName, std::span(bytes)));
    }
    void writeRecord(const record::Map& rec) const {
        auto bytes = record::encodeCbor(rec);
        ASSERT_TRUE(bytes) << bytes.error();
        writeBytes(*bytes);
    }
    std::vector<std::uint8_t> fileBytes() const {
        auto bytes = storage_->readFile(kStateFileName, 1 << 24);
        EXPECT_TRUE(bytes.has_value()) << "no state file";
        return bytes ? *bytes : std::vector<std::uint8_t>{};
    }
    // The record in the file; an absent value when the file holds none.
    record::Value fileRecord() const {
        auto value = record::decodeCbor(fileBytes());
        return value ? *value : record::Value();
    }

    std::filesystem::path dir_;
    std::optional<storage::PrivateStorage> storage_;
};

}  // namespace qv::shell::testing
