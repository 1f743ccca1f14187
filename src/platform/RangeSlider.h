#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

// A slider with two handles that select a stretch between a minimum and a maximum. Values are 32-bit
// floats, as the forms hand them over; a user's drag moves by whole steps (1 unless set), values set in
// code are kept exactly. The minimum sits at the reading start, as with the platform's own sliders.
class RangeSlider : public QWidget {
  Q_OBJECT
 public:
  enum class Handle { Lower, Upper };

  explicit RangeSlider(QWidget* parent = nullptr);

  float minValue() const { return min_; }
  void setMinValue(float value);
  float maxValue() const { return max_; }
  void setMaxValue(float value);
  float selectedMinimum() const { return lower_; }
  void setSelectedMinimum(float value);
  float selectedMaximum() const { return upper_; }
  void setSelectedMaximum(float value);
  // Size of one move of a drag; 0 moves freely.
  float step() const { return step_; }
  void setStep(float step);

  // Look: the track, the stretch between the handles, the handles and the two value labels.
  void setTintColor(const QColor& color);
  void setRangeColor(const QColor& color);
  void setHandleColor(const QColor& color);
  void setLowerLabelColor(const QColor& color);
  void setUpperLabelColor(const QColor& color);
  void setLabelFont(const QFont& font);
  QColor tintColor() const { return tint_; }
  QColor rangeColor() const { return range_; }
  QColor handleColor() const { return handle_; }
  QColor lowerLabelColor() const { return lowerLabel_; }
  QColor upperLabelColor() const { return upperLabel_; }
  QFont labelFont() const { return labelFont_; }

  // The text a value label shows for a value.
  static QString labelText(float value);
  // Where a handle's centre stands now, in the slider's coordinates.
  QPoint handleCenter(Handle handle) const;

  QSize sizeHint() const override { return {240, 56}; }

 signals:
  // The user moved a handle (never sent for values set in code).
  void selectedValuesChanged(float lower, float upper);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  double trackStart() const;
  double trackLength() const;
  int trackY() const;
  double xFor(float value) const;
  float valueAt(double x) const;
  float snapped(float value) const;
  void moveHandle(Handle handle, float value);

  float min_ = 0;
  float max_ = 1;
  float lower_ = 0;
  float upper_ = 1;
  float step_ = 1;
  QColor tint_{0x33, 0x66, 0x99};
  QColor range_{0x33, 0x66, 0x99};
  QColor handle_{Qt::white};
  QColor lowerLabel_{Qt::black};
  QColor upperLabel_{Qt::black};
  QFont labelFont_;
  Handle active_ = Handle::Lower;
  bool dragging_ = false;
};
