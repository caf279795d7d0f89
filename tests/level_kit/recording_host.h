// A shell for tests of the bridge and the kit: it writes down what it was asked, and plays
// the given level.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level/contract/level_host.h"

namespace qv::level::test {

// Appends one string to calls for each request, the method's name followed by its arguments after
// spaces, so that a test checks content and order with one comparison. ssst() is the exception: it
// records nothing and returns the level field.
class RecordingHost : public LevelHost {
public:
    // Grows until a test clears it, so a test that looks at one step alone calls clear() just
    // before that step.
    std::vector<std::string> calls;
    int level = 1;

    int ssst() const override { return level; }
    std::shared_ptr<display::DisplayObject> getClass(const std::string& n) override {
        calls.push_back("getClass " + n);
        // The request is noted but yields no object, whatever the name.
        return nullptr;
    }
    void setLanguge(const std::string& l, const std::string& s) override { calls.push_back("setLanguge " + l + " " + s); }
    void common_langsave() override { calls.push_back("common_langsave"); }
    void reset_btnFun() override { calls.push_back("reset_btnFun"); }
    void ContactFun2() override { calls.push_back("ContactFun2"); }
    void share_btnFun() override { calls.push_back("share_btnFun"); }
    void MainMenu() override { calls.push_back("MainMenu"); }
    void gameearn_reset() override { calls.push_back("gameearn_reset"); }
    void rateusFun() override { calls.push_back("rateusFun"); }
    void GotoWalkthrough() override { calls.push_back("GotoWalkthrough"); }
    void skippuzzlefun(int l, int p) override {
        calls.push_back("skippuzzlefun " + std::to_string(l) + " " + std::to_string(p));
    }
    void btnSoundFun() override { calls.push_back("btnSoundFun"); }
};

}  // namespace qv::level::test
