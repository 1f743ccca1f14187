/*
 * Tests the range field CVSelectRange. The tests check how the min and max in the field's setting
 * become the slider's bounds, and how getSelectedMin and getSelectedMax read the slider back as
 * ints. Another test checks that both layout directions build the same view. rangeWith builds the
 * field over a "text box" definition marked "0". It adds "setting" only when the given setting
 * isn't null, so the "no setting" case leaves the key out altogether.
 */
#include <QApplication>
#include <QKeyEvent>

#include "FieldsFixture.h"
#include "fields/CVSelectRange.h"
#include "fields/FieldViews.h"

using namespace fieldstest;

namespace {

class RangeTest : public FieldsTest {
 protected:
  CVSelectRange* rangeWith(const Json& setting) {
    Json def = field("cp_price", "text box", "", "0");
    if (!setting.is_null()) def["setting"] = setting;
    auto* view = place(new CVSelectRange());
    view->setup(def);
    return view;
  }
};

TEST_F(RangeTest, UntouchedTheWholeRangeIsSelectedWhateverTheBoundsAreWrittenAs) {
  showHost();
  struct Case {
    const char* what;
    Json setting;
    int min;
    int max;
  };
  // The expected bounds pass through a 32-bit float, which is spaced 2 apart above 2^24, so
  // 16777217 becomes 16777216 and 16777219 becomes 16777220. Out-of-range values clamp to int's
  // limits, written -2147483647 - 1 because 2147483648 is no int literal. Text or array bounds
  // read as 0, and min above max gives 100..900.
  const Case cases[] = {
      {"texts", {{"range", "1"}, {"min", "100"}, {"max", "900"}}, 100, 900},
      {"numbers", {{"range", "1"}, {"min", 100}, {"max", 900}}, 100, 900},
      {"fractions dropped", {{"min", "99.9"}, {"max", 250.7}}, 99, 250},
      {"exact up to 2^24", {{"min", 16777215}, {"max", 16777216}}, 16777215, 16777216},
      {"float rounding above", {{"min", 16777217}, {"max", "16777219"}}, 16777216, 16777220},
      {"beyond 32 bits", {{"min", "-5000000000"}, {"max", "5000000000"}}, -2147483647 - 1, 2147483647},
      {"no bounds", {{"range", "1"}}, 0, 0},
      {"one bound", {{"max", 10}}, 0, 10},
      {"not numbers", {{"min", "low"}, {"max", Json::array({1})}}, 0, 0},
      {"no setting", nullptr, 0, 0},
      {"min above max", {{"min", 900}, {"max", 100}}, 100, 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CVSelectRange* view = rangeWith(c.setting);
    EXPECT_EQ(view->getSelectedMin(), c.min);
    EXPECT_EQ(view->getSelectedMax(), c.max);
    // Untouched, the selection spans the slider's whole range in every case.
    EXPECT_EQ(view->rangePicker->minValue(), view->rangePicker->selectedMinimum());
    EXPECT_EQ(view->rangePicker->maxValue(), view->rangePicker->selectedMaximum());
    EXPECT_TRUE(view->isValid());
  }
}

TEST_F(RangeTest, TheUsersMovesAreReadBackWithoutTheirFraction) {
  showHost();
  CVSelectRange* view = rangeWith({{"range", "1"}, {"min", 100}, {"max", 900}});
  EXPECT_TRUE(view->lbl_req->isHidden());
  EXPECT_EQ(view->lbl_name->text(), "برچسب cp_price");

  // The fraction is dropped, not rounded: 250.7 reads back as 250.
  view->rangePicker->setSelectedMinimum(250.7f);
  EXPECT_EQ(view->getSelectedMin(), 250);

  // The keyboard moves a handle by a step as a drag does.
  view->rangePicker->setSelectedMinimum(500);
  bool moved = false;
  // The key press must emit selectedValuesChanged; the minimum then moves exactly 1 away from 500,
  // in either direction, while the maximum stays 900.
  QObject::connect(view->rangePicker, &RangeSlider::selectedValuesChanged, [&] { moved = true; });
  view->rangePicker->setFocus();
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(view->rangePicker, &right);
  ASSERT_TRUE(moved);
  EXPECT_EQ(std::abs(view->getSelectedMin() - 500), 1);
  EXPECT_EQ(view->getSelectedMax(), 900);
}

TEST_F(RangeTest, OneLayoutInEitherDirectionInTheActionColour) {
  showHost();
  // One view is made before useLeftToRight and one after; both must carry the same object name,
  // and the field is the window width less 30 by 85 high.
  std::unique_ptr<CVField> rtl(FieldViews::make(FieldViews::Kind::SelectRange, host));
  useLeftToRight();
  std::unique_ptr<CVField> ltr(FieldViews::make(FieldViews::Kind::SelectRange, host));
  EXPECT_EQ(rtl->containerView->objectName(), "CVSelectRange");
  EXPECT_EQ(ltr->containerView->objectName(), "CVSelectRange");
  EXPECT_EQ(rtl->size(), QSize(Window::kWidth - 30, 85));
  auto* range = static_cast<CVSelectRange*>(ltr.get());
  EXPECT_EQ(range->rangePicker->handleColor(), QColor("#1E88E5"));
  EXPECT_EQ(range->rangePicker->rangeColor(), QColor("#1E88E5"));
  EXPECT_EQ(range->rangePicker->lowerLabelColor(), QColor("#1E88E5"));
}

}  // namespace
