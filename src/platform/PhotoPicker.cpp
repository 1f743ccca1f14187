#include "platform/PhotoPicker.h"

#include <QEvent>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPointer>
#include <QPromise>
#include <QStandardPaths>
#include <QThreadPool>

#include "platform/BusyCover.h"
#include "platform/LocalizedFileDetails.h"
#include "platform/PlatformText.h"
#include "platform/QtTranslations.h"

namespace {

const QString kReading = QStringLiteral("photoPickerReading");

std::unique_ptr<PhotoPicker>& current() {
  static std::unique_ptr<PhotoPicker> picker = std::make_unique<FileDialogPhotoPicker>();
  return picker;
}

// One picture at a time: a second large photo decoded beside the first would only double the memory.
QThreadPool& readers() {
  static QPointer<QThreadPool> pool;
  if (!pool) {
    pool = new QThreadPool(qApp);
    pool->setMaxThreadCount(1);
  }
  return *pool;
}

bool turned(QImageReader& reader) { return reader.transformation() & QImageIOHandler::TransformationRotate90; }

// The size to decode the file at, as seen; invalid to decode it as it is. Only the file's header is read.
QSize decodeSize(const QString& path, const PhotoPicker::NeededSize& needed) {
  if (!needed) return {};
  QImageReader reader(path);
  QSize seen = reader.size();
  if (!seen.isValid()) return {};
  if (turned(reader)) seen.transpose();
  const QSize size = needed(seen);
  const bool smaller = size.isValid() && !size.isEmpty() && size.width() <= seen.width() &&
                       size.height() <= seen.height() && size != seen;
  return smaller ? size : QSize();
}

QString pictureFilter() {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
  return QStringLiteral("%1 (%2)").arg(PlatformText::pictures(), patterns.join(QLatin1Char(' ')));
}

// Keeps a dialog laid over the whole of a window, as a sheet, wherever the window goes.
class SheetPlacement : public QObject {
 public:
  SheetPlacement(QWidget* dialog, QWidget* window) : QObject(dialog), dialog_(dialog), window_(window) {
    window->installEventFilter(this);
    place();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) place();
    return QObject::eventFilter(watched, event);
  }

 private:
  void place() {
    if (window_) dialog_->setGeometry(QRect(window_->mapToGlobal(QPoint(0, 0)), window_->size()));
  }

  QWidget* dialog_;
  QPointer<QWidget> window_;
};

}  // namespace

PhotoPicker& PhotoPicker::shared() { return *current(); }

void PhotoPicker::setShared(std::unique_ptr<PhotoPicker> picker) {
  current() = picker ? std::move(picker) : std::make_unique<FileDialogPhotoPicker>();
}

bool PhotoPicker::isReading(const QWidget* screen) {
  return screen && screen->findChild<BusyCover*>(kReading, Qt::FindDirectChildrenOnly);
}

QImage PhotoPicker::readPicture(const QString& path, const QSize& size) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  if (size.isValid()) reader.setScaledSize(turned(reader) ? size.transposed() : size);
  return reader.read();
}

void PhotoPicker::pickPhoto(QWidget* screen, NeededSize needed, Picked picked) {
  QPointer<QWidget> guard(screen);
  chooseFile(screen, [guard, picked = std::move(picked), needed = std::move(needed)](const QString& path) {
    if (!guard || !picked) return;
    const QSize size = decodeSize(path, needed);
    // The cover, and with it the wait for the picture, ends with the screen.
    auto* cover = new BusyCover(guard);
    cover->setObjectName(kReading);
    auto* watcher = new QFutureWatcher<QImage>(cover);
    QObject::connect(watcher, &QFutureWatcherBase::finished, cover, [cover, watcher, picked] {
      const QImage picture = watcher->future().resultCount() > 0 ? watcher->result() : QImage();
      // The reading is over from here on, though the cover goes only when the loop next turns.
      cover->setObjectName(QString());
      cover->hide();
      cover->deleteLater();
      picked(picture);
    });
    auto promise = std::make_shared<QPromise<QImage>>();
    watcher->setFuture(promise->future());
    readers().start([promise, path, size] {
      promise->start();
      promise->addResult(readPicture(path, size));
      promise->finish();
    });
  });
}

void FileDialogPhotoPicker::chooseFile(QWidget* screen, std::function<void(const QString& path)> chosen) {
  QtTranslations::useInterfaceLanguage();
  QWidget* window = screen ? screen->window() : nullptr;
  auto* dialog = new QFileDialog(window);
  // A system dialog would keep its own size, language and font.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  // The patterns, written left to right in a right-to-left line, come out scrambled; the name says enough.
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  // Names alone suit a window as narrow as a phone; the details are a tap away.
  dialog->setViewMode(QFileDialog::List);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setProxyModel(new LocalizedFileDetails(QtTranslations::interfaceLocale(), dialog));
  dialog->setNameFilter(pictureFilter());
  dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
  dialog->setWindowModality(Qt::WindowModal);
  if (window) {
    dialog->setWindowFlag(Qt::FramelessWindowHint);
    new SheetPlacement(dialog, window);
  }
  QPointer<QWidget> guard(screen);
  QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [guard, chosen](const QString& path) {
    if (guard && chosen) chosen(path);
  });
  dialog->open();
}
