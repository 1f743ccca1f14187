/*
 * Tests RoutedRequests, which gives each get or post its own reply handler and an optional error
 * handler. The first test runs a slow get, a fast post and a get to a closed site side by side. It
 * checks that each reply reaches its own handler in arrival order, and that running() and URL()
 * follow the started requests. The second test checks that after drop() or destruction of the
 * owner, pending requests still reach the site but no handler runs, while a new request is served
 * normally.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "FakeSite.h"
#include "Wait.h"
#include "net/RoutedRequests.h"

namespace {

using Replies = std::vector<std::pair<QString, QString>>;

// Tags each reply text with the request's name. replies is captured by reference, so it must
// outlive the requests.
RoutedRequests::OnData recordAs(Replies& replies, const QString& name) {
  return [&replies, name](const QByteArray&, const QString& str_data) { replies.push_back({name, str_data}); };
}

TEST(RoutedRequestsTest, EachReplyReachesTheHandlerOfItsRequest) {
  FakeSite site;
  site.reply("tarvex_slow", "slow", 300);
  site.reply("tarvex_fast", "fast");
  RoutedRequests requests;
  Replies replies;
  int error = 0;
  requests.get(site.url() + "/?tarvex_slow", recordAs(replies, "slow"));
  requests.post(site.url() + "/?tarvex_fast", "in={}", recordAs(replies, "fast"));
  const QString failing = closedSiteUrl() + "/?tarvex_fast";
  requests.get(failing, recordAs(replies, "failing"), [&error](int code) { error = code; });
  // All three are running before any reply arrives, and URL() names the last one started.
  EXPECT_EQ(requests.running(), 3);
  EXPECT_EQ(requests.URL(), failing);

  // The slow one answers last although it was started first.
  ASSERT_TRUE(waitUntil([&] { return replies.size() == 2 && error != 0; }));
  EXPECT_EQ(replies, (Replies{{"fast", "fast"}, {"slow", "slow"}}));
  EXPECT_EQ(error, -1);
  // Falls to zero once all three have ended, the failed one included.
  EXPECT_EQ(requests.running(), 0);
}

TEST(RoutedRequestsTest, DroppedOrOrphanedRequestsCallNobody) {
  FakeSite site;
  site.reply("tarvex_forgotten", "forgotten");
  site.reply("tarvex_later", "later", 200);
  // The same scenario runs twice: once dropping the requests and once destroying their owner.
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "owner destroyed" : "dropped");
    site.clearRequests();
    auto requests = std::make_unique<RoutedRequests>();
    Replies replies;
    requests->get(site.url() + "/?tarvex_forgotten", recordAs(replies, "get"), [&replies](int) {
      replies.push_back({"get", "error"});
    });
    requests->post(site.url() + "/?tarvex_forgotten", "in={}", recordAs(replies, "post"));
    RoutedRequests other;
    if (destroy) {
      requests.reset();
    } else {
      requests->drop();
      EXPECT_EQ(requests->running(), 0);
    }

    // The forgotten replies come back before this slower one; a dropping owner still serves new requests.
    RoutedRequests& next = destroy ? other : *requests;
    next.get(site.url() + "/?tarvex_later", recordAs(replies, "later"));
    // Waits for the first reply of any kind, so a forgotten reply, which would arrive before the
    // later one, would fail the equality check.
    ASSERT_TRUE(waitUntil([&] { return !replies.empty(); }));
    EXPECT_EQ(replies, (Replies{{"later", "later"}}));
    // Both forgotten requests were still sent; only their handlers stayed silent.
    EXPECT_EQ(site.count("tarvex_forgotten"), 2u);
  }
}

}  // namespace
