// A least-recently-used cache of textures with a cap on their memory. Lookups of a hit move
// the entry to the front without allocating; inserting evicts from the back until the new
// texture fits (the newest entry always stays, even when it alone is over the cap). Entries
// tied to an owner go as soon as the owner dies and the cache is swept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/render/sdl_handles.h"

namespace qv::render {

template <class Key, class Hash>
class TextureCache {
public:
    explicit TextureCache(std::size_t capBytes) : cap_(capBytes) {}

    // The texture under `key`, or nullptr. An entry whose tracked owner has died since it was
    // stored is stale (a new object may live at the old address) and is dropped.
    const SizedTexture* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        auto entry = it->second;
        if (entry->tracked && entry->owner.expired()) {
            erase(it);
            return nullptr;
        }
        order_.splice(order_.begin(), order_, entry);
        return &entry->texture;
    }

    // Stores `texture` under `key`, replacing what was there. `keepAlive` is held as long as
    // the entry lives (an asset whose address is part of the key); `owner`, when not empty, is
    // watched and the entry goes stale when it dies.
    const SizedTexture* insert(const Key& key, SizedTexture texture,
                               std::shared_ptr<const void> keepAlive = {},
                               std::weak_ptr<const void> owner = {}) {
        if (auto it = index_.find(key); it != index_.end()) erase(it);
        const std::size_t size = texture.bytes();
        while (!order_.empty() && bytes_ + size > cap_) erase(index_.find(order_.back().key));
        const bool tracked = !owner.expired();
        order_.push_front(Entry{key, std::move(texture), std::move(keepAlive), std::move(owner), tracked});
        index_.emplace(key, order_.begin());
        bytes_ += size;
        return &order_.front().texture;
    }

    // Drops every entry whose tracked owner has died: the texture of a removed object or of an
    // unloaded package's art is never shown again, so it should not wait for the cap.
    void dropExpired() {
        for (auto it = order_.begin(); it != order_.end();) {
            auto next = std::next(it);
            if (it->tracked && it->owner.expired()) erase(index_.find(it->key));
            it = next;
        }
    }

    void clear() {
        index_.clear();
        order_.clear();
        bytes_ = 0;
    }
    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return order_.size(); }
    std::size_t capBytes() const { return cap_; }

private:
    struct Entry {
        Key key;
        SizedTexture texture;
        std::shared_ptr<const void> keepAlive;
        std::weak_ptr<const void> owner;
        bool tracked = false;
    };
    using Order = std::list<Entry>;

    void erase(typename std::unordered_map<Key, typename Order::iterator, Hash>::iterator it) {
        bytes_ -= it->second->texture.bytes();
        order_.erase(it->second);
        index_.erase(it);
    }

    std::size_t cap_;
    std::size_t bytes_ = 0;
    Order order_;
    std::unordered_map<Key, typename Order::iterator, Hash> index_;
};

// The key of every texture cache here: the object or asset the texture shows, the version of
// its content (a revision or a signature) and the size it was made for.
struct ObjectKey {
    const void* object = nullptr;
    std::uint64_t version = 0;
    std::uint64_t size = 0;
    bool operator==(const ObjectKey&) const = default;
};

struct ObjectKeyHash {
    std::size_t operator()(const ObjectKey& k) const {
        std::size_t h = std::hash<const void*>()(k.object);
        h ^= std::hash<std::uint64_t>()(k.version) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h ^= std::hash<std::uint64_t>()(k.size) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};

// Packs a pixel size into a key's size.
inline std::uint64_t packSize(int width, int height) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(width)) << 32) | static_cast<std::uint32_t>(height);
}

using ObjectTextureCache = TextureCache<ObjectKey, ObjectKeyHash>;

}  // namespace qv::render
