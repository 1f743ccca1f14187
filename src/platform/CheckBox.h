#pragma once

#include <QCheckBox>
#include <QColor>

// A check box with an on/off state and a text; its box is square unless set to a circle. A tap on the box
// or on its text turns it over.
class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  enum class BoxType { Square, Circle };

  explicit CheckBox(QWidget* parent = nullptr);
  explicit CheckBox(const QString& text, QWidget* parent = nullptr);

  bool isOn() const { return isChecked(); }
  // Sets the state as code does; valueChanged is not sent.
  void setOn(bool on);

  BoxType boxType() const { return boxType_; }
  void setBoxType(BoxType type);
  // Colour of the box's frame, and of its filling and mark while on.
  QColor tintColor() const { return tint_; }
  void setTintColor(const QColor& color);
  QColor onFillColor() const { return fill_; }
  void setOnFillColor(const QColor& color);
  QColor checkColor() const { return check_; }
  void setCheckColor(const QColor& color);

  QSize sizeHint() const override;

 signals:
  // The user turned the box on or off.
  void valueChanged(bool on);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

 private:
  QRect boxRect() const;

  BoxType boxType_ = BoxType::Square;
  QColor tint_{0x99, 0x99, 0x99};
  QColor fill_{0x33, 0x66, 0x99};
  QColor check_{Qt::white};
};
