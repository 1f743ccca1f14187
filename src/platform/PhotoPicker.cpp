#include "platform/PhotoPicker.h"

#include <QFileDialog>
#include <QImageReader>
#include <QPointer>
#include <QStandardPaths>

namespace {
std::unique_ptr<PhotoPicker>& current() {
  static std::unique_ptr<PhotoPicker> picker = std::make_unique<FileDialogPhotoPicker>();
  return picker;
}

QString pictureFilter() {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
  return QStringLiteral("Pictures (%1)").arg(patterns.join(QLatin1Char(' ')));
}
}  // namespace

PhotoPicker& PhotoPicker::shared() { return *current(); }

void PhotoPicker::setShared(std::unique_ptr<PhotoPicker> picker) {
  current() = picker ? std::move(picker) : std::make_unique<FileDialogPhotoPicker>();
}

QImage PhotoPicker::readPicture(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  return reader.read();
}

QImage PhotoPicker::readPicture(QIODevice* device) {
  QImageReader reader(device);
  reader.setAutoTransform(true);
  return reader.read();
}

void FileDialogPhotoPicker::pickPhoto(QWidget* screen, Picked picked) {
  auto* dialog = new QFileDialog(screen ? screen->window() : nullptr);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setNameFilter(pictureFilter());
  dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
  dialog->setWindowModality(Qt::WindowModal);
  QPointer<QWidget> guard(screen);
  QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [guard, picked](const QString& path) {
    if (!guard || !picked) return;
    picked(readPicture(path));
  });
  dialog->open();
}
