// The caller's hold on one request in flight. Cancelling it, or destroying or overwriting
// the handle, ends the request and silences it: nothing is reported after that.
#pragma once

#include <cstdint>
#include <memory>

namespace qv::net {

// Whatever runs requests (the HTTP client, or a fake in tests) and can end them by id.
class RequestOwner {
public:
    virtual ~RequestOwner() = default;
    virtual void cancelRequest(std::uint64_t id) = 0;
    virtual bool requestActive(std::uint64_t id) const = 0;
};

class RequestHandle {
public:
    RequestHandle() = default;
    RequestHandle(std::weak_ptr<RequestOwner> owner, std::uint64_t id)
        : owner_(std::move(owner)), id_(id) {}
    ~RequestHandle() { cancel(); }
    RequestHandle(RequestHandle&& other) noexcept
        : owner_(std::move(other.owner_)), id_(other.id_) {
        other.id_ = 0;
    }
    RequestHandle& operator=(RequestHandle&& other) noexcept {
        if (this != &other) {
            cancel();
            owner_ = std::move(other.owner_);
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    RequestHandle(const RequestHandle&) = delete;
    RequestHandle& operator=(const RequestHandle&) = delete;

    void cancel() {
        if (auto owner = owner_.lock(); owner && id_ != 0) owner->cancelRequest(id_);
        owner_.reset();
        id_ = 0;
    }
    // Lets the request run to its end without a handle (fire and forget).
    void detach() {
        owner_.reset();
        id_ = 0;
    }
    // Neither finished, nor cancelled, nor detached.
    bool active() const {
        auto owner = owner_.lock();
        return owner && id_ != 0 && owner->requestActive(id_);
    }

private:
    std::weak_ptr<RequestOwner> owner_;
    std::uint64_t id_ = 0;
};

}  // namespace qv::net
