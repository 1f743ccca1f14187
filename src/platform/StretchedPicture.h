#pragma once

#include <QLabel>

// A picture label that, when it scales its contents, draws the picture stretched over its whole contents in one
// pass as it paints. A plain label first makes and keeps a smoothed copy of the picture at its size, which costs
// about half again as much: too much for a picture that is shown once, such as the splash.
class StretchedPicture : public QLabel {
  Q_OBJECT
 public:
  explicit StretchedPicture(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
