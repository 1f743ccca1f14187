#pragma once

#include <QByteArray>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "Wait.h"
#include "platform/PhotoPicker.h"

// A photo picker that tests drive: it remembers each opening, and hands over a file holding the bytes it was given,
// which the picker reads as it reads any chosen file; or lets the user leave without one.
class FakePhotoPicker : public PhotoPicker {
 public:
  bool isOpen() const { return bool(chosen_); }
  // The user picks the file's picture; returns once the picture was read and handed to the screen.
  void pick() {
    QPointer<QWidget> screen = screen_;
    choose();
    waitUntil([&] { return !PhotoPicker::isReading(screen); }, 30000);
  }
  // The user picks the file's picture, or the file at the path; it is read while the caller goes on.
  void choose(QString path = {}) {
    if (!chosen_ || !screen_) return;
    if (path.isEmpty()) {
      path = folder_.filePath(QStringLiteral("picked-%1").arg(openings));
      QFile out(path);
      if (out.open(QIODevice::WriteOnly)) out.write(file);
    }
    auto chosen = std::move(chosen_);
    chosen_ = nullptr;
    chosen(path);
  }
  // The user leaves the picker without a picture.
  void cancel() { chosen_ = nullptr; }

  QByteArray file;  // the bytes of the picture file the user will pick
  int openings = 0;

 protected:
  void chooseFile(QWidget* screen, std::function<void(const QString& path)> chosen) override {
    ++openings;
    screen_ = screen;
    chosen_ = std::move(chosen);
  }

 private:
  QTemporaryDir folder_;
  QPointer<QWidget> screen_;
  std::function<void(const QString& path)> chosen_;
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
