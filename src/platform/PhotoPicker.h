#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

// Lets the user pick a picture. The picture comes with its orientation applied, as a person sees it. It is read off
// the main thread while a busy indicator covers the screen, so a large photo never freezes the window. Tests swap in
// a double through setShared().
class PhotoPicker {
 public:
  // Called once, on the main thread, with the picked picture, or with a null image when the chosen file is no
  // picture that can be read; not called when the user leaves without choosing, nor once the screen is gone.
  using Picked = std::function<void(const QImage& picture)>;
  // The size a picture is needed at, given its size as seen; called on the main thread. The picture is decoded at
  // that size where it is smaller than the picture (a JPEG is scaled while it is decoded), else as it is.
  using NeededSize = std::function<QSize(const QSize& picture)>;

  virtual ~PhotoPicker() = default;
  // Opens the picker over the screen; the call returns at once.
  void pickPhoto(QWidget* screen, NeededSize needed, Picked picked);
  void pickPhoto(QWidget* screen, Picked picked) { pickPhoto(screen, {}, std::move(picked)); }

  static PhotoPicker& shared();
  static void setShared(std::unique_ptr<PhotoPicker> picker);

  // Whether a picture picked on the screen is still being read (its busy indicator shows).
  static bool isReading(const QWidget* screen);
  // The picture of a file with its stored orientation (EXIF) applied; decoded at size (as seen) when one is given.
  static QImage readPicture(const QString& path, const QSize& size = {});

 protected:
  // Lets the user choose a picture file: chosen is called with its path, or never when the user leaves.
  virtual void chooseFile(QWidget* screen, std::function<void(const QString& path)> chosen) = 0;
};

// On this desktop: Qt's own file dialog, showing only pictures, laid over the application's window and within it, in
// the interface language and the font set for file dialogs.
class FileDialogPhotoPicker : public PhotoPicker {
 protected:
  void chooseFile(QWidget* screen, std::function<void(const QString& path)> chosen) override;
};
