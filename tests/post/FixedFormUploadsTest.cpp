#include <gtest/gtest.h>

#include "AppFixture.h"
#include "FakeSite.h"
#include "Wait.h"
#include "platform/Config.h"
#include "post/PictureUploadBatch.h"

namespace {

class FixedFormUploadsTest : public AppFixture {
 protected:
  // The failed counts of the rounds that finished so far.
  std::vector<int> rounds;

  void watch(PictureUploadBatch& batch) {
    QObject::connect(&batch, &PictureUploadBatch::finished, [this](int failed) { rounds.push_back(failed); });
  }
};

TEST_F(FixedFormUploadsTest, OnlyAnErrorOfOneConfirmsAPicture) {
  struct Case {
    const char* reply;
    bool stored;
  };
  for (const Case& c : {Case{R"({"error":1})", true}, Case{"{ \"error\" : 1 }\n", true}, Case{R"({"error":"1"})", true},
                        Case{R"({"error":0})", false}, Case{R"({"error":2})", false}, Case{"", false},
                        Case{"[1]", false}, Case{"error", false}}) {
    EXPECT_EQ(PictureUploadBatch::isStored(c.reply), c.stored) << c.reply;
  }
  EXPECT_FALSE(PictureUploadBatch::isStored(QString()));
}

TEST_F(FixedFormUploadsTest, AnUploadThatNeverAnswersFailsAtItsTimeLimitAndCanBeSentAgain) {
  site.noReply("tarvex_img");
  PictureUploadBatch batch;
  watch(batch);
  batch.setTimeLimitMs(200);
  batch.start(70, {"AAAA", "BBBB"}, {{"img_id", ""}});
  ASSERT_TRUE(site.waitForRequests(2));
  EXPECT_TRUE(batch.isRunning());
  ASSERT_TRUE(waitUntil([&] { return !rounds.empty(); }));
  EXPECT_EQ(rounds, std::vector<int>{2});
  EXPECT_EQ(batch.failedPictures(), (QStringList{"AAAA", "BBBB"}));
  for (const FakeRequest& r : site.requests("tarvex_img")) {
    EXPECT_EQ(json::number(r.in, "post"), 70);
    EXPECT_EQ(r.in["img_id"], "");
  }

  site.reply("tarvex_img", R"({"error":1})");
  batch.resendFailed();
  ASSERT_TRUE(waitUntil([&] { return rounds.size() == 2; }));
  EXPECT_EQ(rounds.back(), 0);
  EXPECT_TRUE(batch.failedPictures().isEmpty());
  ASSERT_EQ(site.count("tarvex_img"), 4u);
  EXPECT_EQ(json::number(site.requests("tarvex_img")[3].in, "post"), 70);
}

TEST_F(FixedFormUploadsTest, AFailedRequestCountsAsAnswered) {
  Config::setSiteUrl(closedSiteUrl());
  PictureUploadBatch batch;
  watch(batch);
  batch.start(71, {"AAAA"});
  ASSERT_TRUE(waitUntil([&] { return !rounds.empty(); }));
  EXPECT_EQ(rounds, std::vector<int>{1});
  EXPECT_FALSE(batch.isRunning());
}

}  // namespace
