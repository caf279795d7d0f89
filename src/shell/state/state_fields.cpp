// The defaults of the state fields that need more than an initializer.
#include "shell/state/state_fields.h"

#include <limits>

namespace qv::shell {

namespace {

// An empty first entry, then `zeros` zeros: the ledgers are indexed by level number.
record::Array ledger(int zeros) {
    record::Array a{""};
    for (int i = 0; i < zeros; ++i) a.push(0);
    return a;
}

}  // namespace

StateFields::StateFields()
    : isWaitingTimeArr{1},
      SpentCount(ledger(101)),
      LevelBonusClaimed(ledger(25)),
      entry(std::numeric_limits<double>::quiet_NaN()) {
    L.fill(1);
}

}  // namespace qv::shell
