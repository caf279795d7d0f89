// The news panel `news_panel`, an overlay of the shell behind the title's and the gallery's
// news button: two bars that each walk once through a list of the maker's other games (one
// item per tap, across launches, kept in `fpromonews1` and `fpromonews2`), the new-release
// bar of a running campaign with its icon, the update row, and the contact row. Page 1 and
// page 2 are two layouts of the same parts; entering page 3 rebuilds the panel on page 1. The
// panel keeps no state of its own: it is built afresh at every opening and after every
// advance.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/display/clip.h"
#include "services/promotion/promotion_config.h"

namespace qv::shell {

class GameShell;

class NewsPanel {
public:
    static constexpr int kBar1Items = 20;
    static constexpr int kBar2Items = 14;

    explicit NewsPanel(GameShell& shell) : shell_(shell) {}

    // The news button: the panel shows and rebuilds (page 3, then 1). No sound.
    void news_btnFun();
    void btnCloseFun();
    void gamebar1Fun();
    void gamebar2Fun();
    void newgamenavigate();
    void updatenewversion();

private:
    std::shared_ptr<display::Clip> panel();
    // Page 1 or 2 has been entered: its parts are new.
    void build(int page);
    void rebuild();
    void setUpUpdateRow(display::Clip& page);
    // The counters within their tables, whatever a restored record carried.
    void keepCountersInRange();
    void advance(const char* key, std::int32_t& counter);
    // Opens the store page of the item `items` shows and logs it; false without the parts.
    bool openItem(const char* items, std::span<const promotion::StoreGame> games);

    GameShell& shell_;
    std::weak_ptr<display::Clip> scripted_;  // the panel instance that has the page scripts
};

}  // namespace qv::shell
