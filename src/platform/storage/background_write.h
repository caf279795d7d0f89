// One atomic whole-file write (PrivateStorage::writeFileAtomic) run on a thread of its own, so
// that its flush and fsync never hold up a frame. Nothing of the game runs on that thread:
// the owner asks done() from its own scheduler events and takes the result there.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/private_storage.h"

namespace qv::storage {

class BackgroundWrite {
public:
    // Starts writing at once. The storage outlives the write.
    BackgroundWrite(const PrivateStorage& storage, std::string name, std::vector<std::uint8_t> bytes);
    ~BackgroundWrite();  // waits for the write to end: a file is never left to a dying writer
    BackgroundWrite(const BackgroundWrite&) = delete;
    BackgroundWrite& operator=(const BackgroundWrite&) = delete;

    // The write has ended; never blocks.
    bool done() const { return done_.load(std::memory_order_acquire); }
    // Waits for the end; the write's result.
    const IoResult& result();
    const std::string& name() const { return name_; }

private:
    std::string name_;
    IoResult result_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

}  // namespace qv::storage
