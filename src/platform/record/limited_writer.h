// What the record writers share: the output so far, the limits it must stay within, and the
// first reason it could not.
#pragma once

#include <string>
#include <utility>

#include "platform/record/codec_limits.h"
#include "platform/result.h"

namespace qv::record::detail {

template <class Out>
class LimitedWriter {
public:
    explicit LimitedWriter(const CodecLimits& limits) : limits_(limits) {}

    // The output when every write succeeded within the limits, else the first failure.
    Result<Out> finish(bool ok) {
        if (ok) checkSize();
        if (!ok || !error_.empty()) return Result<Out>::fail(error_);
        return Result<Out>::ok(std::move(out_));
    }

protected:
    // Checked before each value: a record that holds itself many times over fails fast.
    bool checkSize() {
        return out_.size() <= limits_.maxBytes || fail("the record is larger than the limit");
    }
    bool checkDepth(std::size_t depth) {
        return depth < limits_.maxDepth ||
               fail("the record nests too deeply (does it hold itself?)");
    }
    bool fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }

    Out out_;

private:
    const CodecLimits& limits_;
    std::string error_;
};

}  // namespace qv::record::detail
