#pragma once

#include "fields/CVField.h"
#include "platform/RangeSlider.h"

// A numeric range of the advanced search: a two-handle slider between the bounds of the field's settings, all of it
// selected until the user moves a handle. It has no value check: a range always counts as filled in.
class CVSelectRange : public CVField {
  Q_OBJECT
 public:
  explicit CVSelectRange(QWidget* parent = nullptr);

  // Bounds from "setting" / "min" and "max" by their whole-number reading (0 when missing). Bounds the wrong way
  // round are taken the right way round, so the slider always spans a stretch the user can move in.
  void setup(const FieldDef& field) override;

  // The selected values, the fraction dropped.
  int getSelectedMin() const;
  int getSelectedMax() const;

  RangeSlider* rangePicker = nullptr;

  static constexpr int kHeight = 85;
};
