#pragma once

#include <QLabel>

// One picture of a PhotoReel, drawn to the view's size by its content mode. The image loader sets its pixmap like
// any label's.
class PhotoReelImageView : public QLabel {
  Q_OBJECT
 public:
  enum class ContentMode { ScaleToFill = 0, AspectFit = 1, AspectFill = 2 };

  explicit PhotoReelImageView(QWidget* parent = nullptr);

  ContentMode contentMode() const { return mode_; }
  void setContentMode(ContentMode mode);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ContentMode mode_ = ContentMode::AspectFit;
};
