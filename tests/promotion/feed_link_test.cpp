// Links of a feed: which leave the game, and how a parameter is added to them.
#include <gtest/gtest.h>

#include "services/promotion/feed_link.h"

namespace qv::promotion {
namespace {

TEST(FeedLink, OnlyHttpsAndTheStoreSchemeLeaveTheGame) {
    struct Case {
        const char* link;
        bool allowed;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=a.b", true},
        {"HTTPS://example.com/x", true},
        {"market://details?id=a.b", true},
        {"MARKET://details?id=a.b", true},
        {"http://example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"intent://x#Intent;end", false},
        {"https:///no-host", false},
        {"https://exa mple.com/", false},
        {"https://example.com/\n", false},
        {"market:", false},
        {"marketing://x", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isAllowedFeedLink(c.link, "market"), c.allowed) << c.link;
    EXPECT_FALSE(isAllowedFeedLink("market://details?id=a.b", "")) << "no store scheme configured";
}

// The separator depends on how the query ends: "?" when there is none, "&" after an existing
// parameter, nothing after a trailing "?" or "&". The parameter goes before a fragment, since text
// behind "#" is not part of the query.
TEST(FeedLink, AParameterIsAddedAsTheLinkNeeds) {
    struct Case {
        const char* link;
        const char* result;
    } cases[] = {
        {"https://h/p", "https://h/p?Quorvane_news"},
        {"https://h/p?id=a", "https://h/p?id=a&Quorvane_news"},
        {"https://h/p?", "https://h/p?Quorvane_news"},
        {"https://h/p?id=a&", "https://h/p?id=a&Quorvane_news"},
        {"https://h/p#top", "https://h/p?Quorvane_news#top"},
        {"https://h/p?id=a#top", "https://h/p?id=a&Quorvane_news#top"},
    };
    for (const Case& c : cases) EXPECT_EQ(withParameter(c.link, "Quorvane_news"), c.result) << c.link;
}

}  // namespace
}  // namespace qv::promotion
