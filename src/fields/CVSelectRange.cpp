/*
 * Builds the range slider in the action colour, sets its bounds from the field's "setting" and
 * reads both handles back as whole numbers through truncated.
 */
#include "fields/CVSelectRange.h"

#include <cmath>
#include <limits>

#include "core/AppSetting.h"
#include "core/PrefSetting.h"
#include "ui_CVSelectRange.h"

namespace {

// Toward zero, held within the integers: a float bound near the 32-bit limit rounds past it.
int truncated(float value) {
  // NaN has no integer value and converting it is undefined, so it reads as 0.
  if (std::isnan(value)) return 0;
  // 2147483647 is not exact as a float and rounds up to 2^31, so any float at or past it saturates
  // to the int maximum instead of overflowing the conversion.
  if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return int(value);
}

}  // namespace

CVSelectRange::CVSelectRange(QWidget* parent) : CVField(kHeight, parent) {
  loadLayout<Ui::CVSelectRange>([this](auto& ui) { rangePicker = ui.rangePicker; });
  rangePicker->setLabelFont(PrefSetting::getFont(12));
  const QColor action = AppSetting().getColor(QStringLiteral("clr_act_bg"));
  rangePicker->setUpperLabelColor(action);
  rangePicker->setLowerLabelColor(action);
  rangePicker->setHandleColor(action);
  rangePicker->setTintColor(action);
  rangePicker->setRangeColor(action);
}

void CVSelectRange::setup(const FieldDef& field) {
  CVField::setup(field);
  const Json* setting = json::object(data_field, "setting");
  const int a = setting ? json::number(*setting, "min") : 0;
  const int b = setting ? json::number(*setting, "max") : 0;
  // Example: min 100 and max 10 give lo 10 and hi 100.
  const float lo = float(std::min(a, b));
  const float hi = float(std::max(a, b));
  rangePicker->setMinValue(lo);
  rangePicker->setMaxValue(hi);
  // Both handles start at the ends, so the whole span stays selected until the user moves one.
  rangePicker->setSelectedMinimum(lo);
  rangePicker->setSelectedMaximum(hi);
}

int CVSelectRange::getSelectedMin() const { return truncated(rangePicker->selectedMinimum()); }

int CVSelectRange::getSelectedMax() const { return truncated(rangePicker->selectedMaximum()); }
