#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class QIODevice;
class QWidget;

// Lets the user pick a picture. The picture comes with its orientation applied, as a person sees it. Tests swap
// in a double through setShared().
class PhotoPicker {
 public:
  // Called once with the picked picture, or with a null image when the chosen file is no picture that can be
  // read; not called when the user leaves without choosing.
  using Picked = std::function<void(const QImage& picture)>;

  virtual ~PhotoPicker() = default;
  // Opens the picker over the screen; the call returns at once. The screen's end ends the wait.
  virtual void pickPhoto(QWidget* screen, Picked picked) = 0;

  static PhotoPicker& shared();
  static void setShared(std::unique_ptr<PhotoPicker> picker);

  // A picture read with its stored orientation (EXIF) applied.
  static QImage readPicture(const QString& path);
  static QImage readPicture(QIODevice* device);
};

// On this desktop: a file dialog that shows only pictures.
class FileDialogPhotoPicker : public PhotoPicker {
 public:
  void pickPhoto(QWidget* screen, Picked picked) override;
};
