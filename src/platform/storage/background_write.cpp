// The write on its own thread; see background_write.h.
#include "platform/storage/background_write.h"

namespace qv::storage {

// The thread owns the bytes but reaches the name, result and flag through this object, so both
// ways out, result() and the destructor, join it first.
BackgroundWrite::BackgroundWrite(const PrivateStorage& storage, std::string name, std::vector<std::uint8_t> bytes)
    : name_(std::move(name)) {
    thread_ = std::thread([this, &storage, bytes = std::move(bytes)] {
        result_ = storage.writeFileAtomic(name_, bytes);
        // Stored after result_, so whoever sees done() true also sees the finished result.
        done_.store(true, std::memory_order_release);
    });
}

BackgroundWrite::~BackgroundWrite() {
    if (thread_.joinable()) thread_.join();
}

const IoResult& BackgroundWrite::result() {
    if (thread_.joinable()) thread_.join();
    return result_;
}

}  // namespace qv::storage
