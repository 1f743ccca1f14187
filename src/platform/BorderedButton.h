#pragma once

#include <QPushButton>

// A tappable white box with a thin grey border, holding whatever is laid out in it. It paints itself: the screens
// that hold these are made at every start, and a style sheet would be parsed for each box each time.
class BorderedButton : public QPushButton {
  Q_OBJECT
 public:
  explicit BorderedButton(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
