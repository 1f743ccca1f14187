#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/PhotoPicker.h"

// A photo picker that tests drive: it remembers each opening, and hands over the picture file it was given
// (read the way the real picker reads one, orientation applied) or lets the user leave without one.
class FakePhotoPicker : public PhotoPicker {
 public:
  void pickPhoto(QWidget* screen, Picked picked) override {
    ++openings;
    screen_ = screen;
    picked_ = std::move(picked);
  }
  bool isOpen() const { return bool(picked_); }
  // The user picks the file's picture.
  void pick() {
    if (!picked_ || !screen_) return;
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    auto picked = std::move(picked_);
    picked_ = nullptr;
    picked(readPicture(&buffer));
  }
  // The user leaves the picker without a picture.
  void cancel() { picked_ = nullptr; }

  QByteArray file;  // the bytes of the picture file the user will pick
  int openings = 0;

 private:
  QPointer<QWidget> screen_;
  Picked picked_;
};

// Installs a FakePhotoPicker for the life of the object.
class PhotoPickerDouble {
 public:
  PhotoPickerDouble() {
    auto picker = std::make_unique<FakePhotoPicker>();
    picker_ = picker.get();
    PhotoPicker::setShared(std::move(picker));
  }
  ~PhotoPickerDouble() { PhotoPicker::setShared(nullptr); }
  FakePhotoPicker* operator->() const { return picker_; }

 private:
  FakePhotoPicker* picker_;
};
