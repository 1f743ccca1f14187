/*
 * Checks that the order screen's gateway list paints the tapped row in the site's action
 * background and text colours, and leaves the other row plain. SetUp stores settings with two
 * enabled gateways and those two colours. row() grabs one cell as an image, dominant gives its
 * main colour and shows looks for a pixel of a given colour.
 */
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "Pictures.h"
#include "SiteDocs.h"
#include "account/AccountScreens.h"
#include "account/CellPaymentMethods.h"
#include "account/VCOrderDetail.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "platform/TableView.h"

namespace {

// Whether some pixel of the picture has the colour.
bool shows(const QImage& image, const QColor& color) {
  // The alpha is forced to opaque because QColor::rgb() carries full alpha, so a pixel with the
  // same RGB but some transparency still matches.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) | 0xff000000) == color.rgb()) return true;
  return false;
}

class GatewayRowTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerAccountScreens(Storyboard::main());
    Json doc = sitedocs::settings();
    doc["app_setting"]["clr_act_bg"] = "2E7D32";
    doc["app_setting"]["clr_act_text"] = "FFF59D";
    doc["cp_options"]["gateways"] = {{"enabled", {{"zarinpal", "1"}, {"paypal", "1"}}},
                                     {"zarinpal", {{"title", "zarinpal"}}},
                                     {"paypal", {{"title", "paypal"}}}};
    sitedocs::storeSettings(doc);
  }

  QImage row(int index) const { return detail->tableV->cellForRow(index)->grab().toImage(); }

  VCOrderDetail* detail = nullptr;
};

TEST_F(GatewayRowTest, TheChosenGatewayStandsOutInTheSitesColoursAndOnlyItDoes) {
  detail = qobject_cast<VCOrderDetail*>(Storyboard::main().instantiateViewControllerWithIdentifier("VCOrderDetail"));
  showInNavigation(detail);
  ASSERT_EQ(detail->tableV->numberOfRows(), 2);
  // Taken before any tap, as the look of an unchosen row.
  const QColor plain = dominant(row(0));
  EXPECT_NE(plain.rgb(), QColor("#2E7D32").rgb());

  // In the second round row 0 must turn plain again, so choosing another gateway also takes the
  // highlight away.
  for (int chosen : {0, 1}) {
    SCOPED_TRACE(chosen);
    detail->tableV->tapRow(chosen);
    const QImage picked = row(chosen);
    EXPECT_EQ(dominant(picked).rgb(), QColor("#2E7D32").rgb());
    EXPECT_TRUE(shows(picked, QColor("#FFF59D")));  // the gateway's name in the action text colour
    EXPECT_EQ(dominant(row(1 - chosen)).rgb(), plain.rgb());
  }
}

}  // namespace
