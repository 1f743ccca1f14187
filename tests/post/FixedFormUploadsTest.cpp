/*
 * Tests PictureUploadBatch against the fake site's "tarvex_img" route: which replies count as a
 * stored picture, how a round ends on a time limit or a failed connection, the order and pacing of
 * uploads, and what is logged. The fixture records the failed count of each finished round, so the
 * size of rounds is the number of rounds that ended. The picture list is shared between the batch
 * and the test, which reads what is still unsent after each round.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>

#include "AppFixture.h"
#include "FakeSite.h"
#include "LogCapture.h"
#include "Wait.h"
#include "platform/Config.h"
#include "post/PictureList.h"
#include "post/PictureUploadBatch.h"

namespace {

class FixedFormUploadsTest : public AppFixture {
 protected:
  void TearDown() override {
    // setTimeLimitMs is static, and one test lowers it to 200 ms; without this reset every later
    // test would run with the short limit.
    PictureUploadBatch::setTimeLimitMs(PictureUploadBatch::kTimeLimitMs);
    AppFixture::TearDown();
  }

  // The failed counts of the rounds that finished so far.
  std::vector<int> rounds;
  // The same list is handed to each start call, so pictures that stay unsent after one round are
  // there for the next.
  std::shared_ptr<PictureList> pictures = std::make_shared<PictureList>();

  void watch(PictureUploadBatch& batch) {
    // Each finished signal appends its failed count, e.g. a round of two pictures that both fail
    // appends 2.
    QObject::connect(&batch, &PictureUploadBatch::finished, [this](int failed) { rounds.push_back(failed); });
  }
  int unsent() const { return int(pictures->unsent().size()); }
};

TEST_F(FixedFormUploadsTest, OnlyAnErrorOfOneConfirmsAPicture) {
  struct Case {
    const char* reply;
    bool stored;
  };
  // Only an "error" of 1 counts, whether spaced out or given as the string "1"; 0, 2, an empty
  // body, an array and a bare word are all refused.
  for (const Case& c : {Case{R"({"error":1})", true}, Case{"{ \"error\" : 1 }\n", true}, Case{R"({"error":"1"})", true},
                        Case{R"({"error":0})", false}, Case{R"({"error":2})", false}, Case{"", false},
                        Case{"[1]", false}, Case{"error", false}}) {
    EXPECT_EQ(PictureUploadBatch::isStored(c.reply), c.stored) << c.reply;
  }
  // A null string is refused as well as an empty one.
  EXPECT_FALSE(PictureUploadBatch::isStored(QString()));
}

TEST_F(FixedFormUploadsTest, AnUploadThatNeverAnswersFailsAtItsTimeLimitAndItsRoundCanBeSentAgain) {
  site.noReply("tarvex_img");
  PictureUploadBatch batch;
  watch(batch);
  PictureUploadBatch::setTimeLimitMs(200);
  pictures->add("AAAA");
  pictures->add("BBBB");
  // The first argument goes to the site as "post" inside the "in" JSON, beside the extra "img_id"
  // field.
  batch.start(70, pictures, {{"img_id", ""}});
  ASSERT_TRUE(site.waitForRequests(1));
  EXPECT_TRUE(batch.isRunning());
  // On its way or waiting its turn, neither can be taken back.
  EXPECT_FALSE(pictures->removeAt(1));
  EXPECT_FALSE(pictures->removeAt(0));
  // With nothing answered, the round ends when the 200 ms limit runs out, and both pictures count
  // as failed.
  ASSERT_TRUE(waitUntil([&] { return !rounds.empty(); }));
  EXPECT_EQ(rounds, std::vector<int>{2});
  EXPECT_EQ(unsent(), 2);
  // A site that left the first unanswered is not made to keep the second waiting as long.
  ASSERT_EQ(site.count("tarvex_img"), 1u);
  EXPECT_EQ(json::number(site.requests("tarvex_img")[0].in, "post"), 70);
  EXPECT_EQ(site.requests("tarvex_img")[0].in["img_id"], "");

  site.reply("tarvex_img", R"({"error":1})");
  batch.start(70, pictures, {{"img_id", ""}});
  ASSERT_TRUE(waitUntil([&] { return rounds.size() == 2; }));
  EXPECT_EQ(rounds.back(), 0);
  EXPECT_EQ(unsent(), 0);
  EXPECT_FALSE(pictures->removable(1));
  // Three in all: the one held request of the first round plus the two of the second.
  ASSERT_EQ(site.count("tarvex_img"), 3u);
  EXPECT_EQ(json::number(site.requests("tarvex_img")[2].in, "post"), 70);
}

TEST_F(FixedFormUploadsTest, PicturesReachTheSiteInSlotOrderEachAfterTheReplyToTheOneBefore) {
  std::mutex mutex;
  std::map<std::string, int> tries;
  site.handle("tarvex_img", [&](const FakeRequest& r) {
    const std::string image = r.in["image"];
    int n = 0;
    {
      // Handlers run on the server's threads, and several may run at once, so the try counts are
      // guarded.
      std::lock_guard lock(mutex);
      n = ++tries[image];
    }
    FakeReply reply;
    // The first picture takes its time; the first and the third are refused at their first try.
    reply.delayMs = image == "AAAA" && n == 1 ? 300 : 0;
    reply.body = (image == "AAAA" || image == "CCCC") && n == 1 ? R"({"error":0})" : R"({"error":1})";
    return reply;
  });
  PictureUploadBatch batch;
  watch(batch);
  for (const char* picture : {"AAAA", "BBBB", "CCCC"}) pictures->add(picture);
  batch.start(73, pictures);
  ASSERT_TRUE(waitUntil([&] { return !rounds.empty(); }));
  // The first round fails the first and the third picture, so it reports 2.
  EXPECT_EQ(rounds, std::vector<int>{2});
  // A picture picked after the round keeps its place after the two sent again.
  pictures->add("DDDD");
  batch.start(73, pictures);
  ASSERT_TRUE(waitUntil([&] { return rounds.size() == 2; }));
  EXPECT_EQ(rounds.back(), 0);
  std::vector<std::string> order;
  for (const FakeRequest& r : site.requests("tarvex_img")) order.push_back(r.in["image"]);
  // The second round sends only the two refused pictures, in their slots, then the one added after
  // the first round.
  EXPECT_EQ(order, (std::vector<std::string>{"AAAA", "BBBB", "CCCC", "AAAA", "CCCC", "DDDD"}));
  // Even the 300 ms delay of the first picture never let a second request start before its reply.
  EXPECT_EQ(site.peakInFlight(), 1u);
}

TEST_F(FixedFormUploadsTest, AFailedRequestCountsAsAnswered) {
  Config::setSiteUrl(closedSiteUrl());
  PictureUploadBatch batch;
  watch(batch);
  pictures->add("AAAA");
  batch.start(71, pictures);
  ASSERT_TRUE(waitUntil([&] { return !rounds.empty(); }));
  // The refused connection ends the round at once with one failure, and the picture stays unsent
  // for another round.
  EXPECT_EQ(rounds, std::vector<int>{1});
  EXPECT_FALSE(batch.isRunning());
  EXPECT_EQ(unsent(), 1);
}

TEST_F(FixedFormUploadsTest, EachStoredPictureIsLoggedWithHowManyRemain) {
  site.reply("tarvex_img", R"({"error":1})");
  LogCapture log;
  PictureUploadBatch batch;
  watch(batch);
  // The same picture twice is sent twice: three uploads, so the count of those remaining goes 2,
  // 1, 0.
  for (const char* picture : {"AAAA", "AAAA", "BBBB"}) pictures->add(picture);
  batch.start(72, pictures);
  ASSERT_TRUE(waitUntil([&] { return !rounds.empty(); }));
  EXPECT_EQ(log.lines("tarvex.post"), QStringList({"Pic sent 2 pic reamin", "Pic sent 1 pic reamin",
                                                   "Pic sent 0 pic reamin", "All pics sent !"}));
}

}  // namespace
