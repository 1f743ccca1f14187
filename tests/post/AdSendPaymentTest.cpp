// The gateway choice that an ad's send opens once its form was left, on whatever screen the user is on by then.
#include <QPointer>

#include "AdFormFixture.h"
#include "Doubles.h"
#include "ReplyGate.h"
#include "account/AccountScreens.h"
#include "account/VCOrderDetail.h"
#include "core/UserSetting.h"
#include "platform/TableView.h"

namespace {

class AdSendPaymentTest : public AdFormFixture {
 protected:
  void SetUp() override {
    AdFormFixture::SetUp();
    registerAccountScreens(Storyboard::main());
    priced();
    doc["cp_options"]["gateways"] = {{"enabled", {{"zarinpal", "yes"}}}, {"zarinpal", {{"title", "zarinpal"}}}};
    logIn();
    UserSetting().setUsername("sara");
    UserSetting().setPassword("sara-pass");
  }

  UrlOpenerRecorder opener;
};

TEST_F(AdSendPaymentTest, TheChoiceOfAnAdWhoseFormWasLeftReturnsToTheScreenItWasOpenedOver) {
  for (const bool pay : {false, true}) {
    SCOPED_TRACE(pay ? "paid" : "back");
    ReplyGate gate;
    site.handle("tarvex_send_ads_cf", [&gate](const FakeRequest&) {
      gate.wait();
      FakeReply reply;
      reply.body = R"({"post_id": 31, "order_id": 7})";
      return reply;
    });
    // A priced ad is sent and its form left; a second form is opened and typed in.
    open();
    fillRequired();
    choosePackage(1);
    send();
    leave();
    QPointer<VCNew_EditAD_Custom> second = push();
    view<CVTextBox>("post_title")->txt_value->setText("میز دوم");
    gate.open();

    ASSERT_TRUE(waitUntil([&] { return qobject_cast<VCOrderDetail*>(nav->topViewController()); }));
    auto* choice = qobject_cast<VCOrderDetail*>(nav->topViewController());
    EXPECT_EQ(choice->order_id(), 7);
    if (pay) {
      choice->tableV->tapRow(0);
      choice->btn_pay->click();
      ASSERT_TRUE(waitUntil([&] { return !opener.opened().isEmpty(); }));
    } else {
      choice->btn_back->click();
    }
    ASSERT_TRUE(waitUntil([&] { return nav->topViewController() == second; }));
    flushDeletes();
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(nav->viewControllers(), (QList<ViewController*>{root, second}));
    EXPECT_EQ(view<CVTextBox>("post_title")->text(), "میز دوم");
  }
}

}  // namespace
