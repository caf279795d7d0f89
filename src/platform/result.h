// A value or the reason there is none: the return type of fallible operations, so that
// failures travel as data and never as exceptions across the main loop.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace qv {

template <class T>
class Result {
public:
    static Result ok(T value) { return Result(std::move(value), {}); }
    static Result fail(std::string error) { return Result(std::nullopt, std::move(error)); }

    bool has_value() const { return value_.has_value(); }
    explicit operator bool() const { return value_.has_value(); }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T& value() & { return *value_; }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    // Empty when the operation succeeded.
    const std::string& error() const { return error_; }

private:
    Result(std::optional<T> v, std::string e) : value_(std::move(v)), error_(std::move(e)) {}
    std::optional<T> value_;
    std::string error_;
};

}  // namespace qv
