#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWidget>

#include "AppFixture.h"
#include "Input.h"
#include "OrientedJpeg.h"
#include "PhotoPickerDouble.h"
#include "Wait.h"
#include "core/PrefSetting.h"
#include "platform/BusyIndicator.h"
#include "platform/ImageEncoder.h"
#include "platform/NavigationController.h"
#include "platform/UserDefaults.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

namespace {

// A tall picture, red on top and blue below.
QImage upright(QSize size = {60, 120}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::blue);
  for (int y = 0; y < size.height() / 2; ++y)
    for (int x = 0; x < size.width(); ++x) image.setPixelColor(x, y, Qt::red);
  return image;
}

// The same picture stored lying on its side: the file holds it turned a quarter back, and its EXIF orientation 6
// says to turn it a quarter clockwise to see it upright.
QByteArray lyingJpeg(QSize size = {60, 120}) {
  return jpegWithOrientation(upright(size).transformed(QTransform().rotate(-90)), 6);
}

bool near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
}

// A tap where the window system would deliver it: to the topmost widget at that point of the window.
void tapWindowAt(QWidget* window, QPoint at) {
  QWidget* target = window->childAt(at);
  tapAt(target ? target : window, target ? target->mapFrom(window, at) : at);
}

// A screen in a window, with a button under where the picker's busy indicator shows.
struct Screen {
  QWidget window;
  QWidget* screen = new QWidget(&window);
  QPushButton* button = new QPushButton(QStringLiteral("send"), screen);
  Screen() {
    window.resize(390, 400);
    screen->setGeometry(window.rect());
    button->setGeometry(screen->rect());
    window.show();
  }
};

TEST(PhotoPickerTest, PictureIsReadOffTheWindowsThreadWhileABusyIndicatorCoversTheScreen) {
  PhotoPickerDouble picker;
  picker->file = ImageEncoder::jpeg(upright({2000, 3000}), 0.9);
  Screen s;
  int taps = 0;
  QObject::connect(s.button, &QPushButton::clicked, [&] { ++taps; });
  QList<QImage> picked;
  bool readingWhenPicked = true;
  PhotoPicker::shared().pickPhoto(s.screen, [&](const QImage& picture) {
    picked.append(picture);
    readingWhenPicked = PhotoPicker::isReading(s.screen);
  });
  ASSERT_TRUE(picker->isOpen());
  picker->choose();

  // The call came back before the picture was read; until it is, the screen shows a busy indicator and takes no taps.
  EXPECT_TRUE(picked.isEmpty());
  EXPECT_TRUE(PhotoPicker::isReading(s.screen));
  const QList<BusyIndicator*> busy = s.screen->findChildren<BusyIndicator*>();
  ASSERT_EQ(busy.size(), 1);
  EXPECT_TRUE(busy[0]->isVisible());
  EXPECT_TRUE(busy[0]->isAnimating());
  tapWindowAt(&s.window, {20, 20});
  EXPECT_EQ(taps, 0);

  ASSERT_TRUE(waitUntil([&] { return !picked.isEmpty(); }, 30000));
  EXPECT_EQ(picked.size(), 1);
  EXPECT_EQ(picked[0].size(), QSize(2000, 3000));  // nothing asked of its size: read as it is
  // Reading is over once the picture is handed over, though its cover goes only with the next turn of the loop.
  EXPECT_FALSE(readingWhenPicked);
  EXPECT_FALSE(PhotoPicker::isReading(s.screen));
  EXPECT_TRUE(waitUntil([&] { return s.screen->findChildren<BusyIndicator*>().isEmpty(); }));
  tapWindowAt(&s.window, {20, 20});
  EXPECT_EQ(taps, 1);
}

TEST(PhotoPickerTest, PictureComesUprightAtTheSizeTheScreenNeedsButNeverLarger) {
  struct Case {
    QByteArray file;
    QSize needed;  // asked for a picture of 60 x 120 as seen
    QSize comes;
  };
  const QByteArray plain = ImageEncoder::jpeg(upright(), 0.95);
  for (const Case& c :
       {Case{lyingJpeg(), {30, 60}, {30, 60}}, Case{plain, {30, 60}, {30, 60}},
        Case{lyingJpeg(), {120, 240}, {60, 120}}, Case{lyingJpeg(), {}, {60, 120}}, Case{plain, {90, 60}, {60, 120}}}) {
    SCOPED_TRACE(testing::Message() << c.needed.width() << "x" << c.needed.height());
    PhotoPickerDouble picker;
    picker->file = c.file;
    Screen s;
    QImage picked;
    QList<QSize> asked;
    const auto needed = [&](QSize seen) {
      asked.append(seen);
      return c.needed;
    };
    PhotoPicker::shared().pickPhoto(s.screen, needed, [&](const QImage& picture) { picked = picture; });
    picker->pick();
    EXPECT_EQ(asked, QList<QSize>({QSize(60, 120)}));  // the size as a person sees it
    ASSERT_EQ(picked.size(), c.comes);
    EXPECT_TRUE(near(picked.pixelColor(picked.width() / 2, picked.height() / 5), Qt::red));
    EXPECT_TRUE(near(picked.pixelColor(picked.width() / 2, picked.height() * 4 / 5), Qt::blue));
  }
}

TEST(PhotoPickerTest, LeavingWithoutAPictureOrPickingAnUnreadableFileIsToldApart) {
  PhotoPickerDouble picker;
  Screen s;
  QList<bool> told;
  const auto open = [&] {
    const auto half = [](QSize size) { return size / 2; };
    PhotoPicker::shared().pickPhoto(s.screen, half, [&](const QImage& picture) { told.append(picture.isNull()); });
  };
  open();
  picker->cancel();
  EXPECT_TRUE(told.isEmpty());
  picker->file = "not a picture";
  open();
  picker->pick();
  EXPECT_EQ(told, QList<bool>({true}));
  EXPECT_EQ(picker->openings, 2);
}

TEST(PhotoPickerTest, AScreenClosedWhileItsPictureIsReadHearsNothing) {
  PhotoPickerDouble picker;
  picker->file = ImageEncoder::jpeg(upright({2000, 3000}), 0.9);
  auto* gone = new Screen();
  bool heard = false;
  PhotoPicker::shared().pickPhoto(gone->screen, [&](const QImage&) { heard = true; });
  picker->choose();
  delete gone;

  // Pictures are read one after another: once a later one has come, the first was read too.
  Screen s;
  bool later = false;
  PhotoPicker::shared().pickPhoto(s.screen, [&](const QImage&) { later = true; });
  picker->pick();
  EXPECT_TRUE(later);
  spin(0);
  EXPECT_FALSE(heard);
}

TEST(PhotoPickerTest, PickedPictureSentAsJpegBase64OfTheAskedSize) {
  PhotoPickerDouble picker;
  picker->file = lyingJpeg();
  Screen s;
  QImage picked;
  PhotoPicker::shared().pickPhoto(s.screen, [&](const QImage& picture) { picked = picture; });
  picker->pick();
  ASSERT_EQ(picked.size(), QSize(60, 120));

  // As the forms ask: 250 points high, the width in proportion, at a scale of 2.
  const QString text = ImageEncoder::jpegBase64(ImageEncoder::drawn(picked, {125, 250}, 2.0), 1.0);
  EXPECT_FALSE(text.contains('\n'));
  const QByteArray bytes = QByteArray::fromBase64(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  ASSERT_TRUE(bytes.startsWith("\xff\xd8"));  // a JPEG
  QImage back;
  ASSERT_TRUE(back.loadFromData(bytes, "JPEG"));
  EXPECT_EQ(back.size(), QSize(250, 500));
  EXPECT_TRUE(near(back.pixelColor(125, 60), Qt::red));
  EXPECT_TRUE(near(back.pixelColor(125, 440), Qt::blue));
  // Transparent parts come out white, as JPEG keeps no transparency.
  QImage clear(4, 4, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  EXPECT_TRUE(near(ImageEncoder::drawn(clear, {4, 4}, 1.0).pixelColor(1, 1), Qt::white));
}

class FileDialogTest : public AppFixture {
 protected:
  // Opens the desktop picker on a screen of the application's window, in the language given.
  QFileDialog* open(const char* slug, const char* dir) {
    UserDefaults::standard().set("selected_lang_slug", Json(slug));
    UserDefaults::standard().set("selected_lang_dir", Json(dir));
    Window::applyLayoutDirection();
    auto* screen = new ViewController();
    showInNavigation(screen);
    picker.pickPhoto(screen, [](const QImage&) {});
    auto* dialog = window->findChild<QFileDialog*>();
    if (dialog) {
      EXPECT_TRUE(waitUntil([&] { return dialog->isVisible(); }));
    }
    return dialog;
  }
  void TearDown() override {
    for (QFileDialog* dialog : window ? window->findChildren<QFileDialog*>() : QList<QFileDialog*>()) dialog->reject();
    AppFixture::TearDown();
  }

  FileDialogPhotoPicker picker;
};

TEST_F(FileDialogTest, DialogLiesWithinTheWindowInTheInterfaceLanguageAndTheAppFont) {
  // A picture whose date the details show.
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  ASSERT_TRUE(QDir().mkpath(pictures));
  QFile photo(pictures + QStringLiteral("/photo.jpg"));
  ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
  photo.write(ImageEncoder::jpeg(upright(), 0.9));
  photo.close();
  const QDateTime taken(QDate(2024, 3, 7), QTime(16, 45));
  ASSERT_TRUE(photo.open(QIODevice::ReadWrite));
  ASSERT_TRUE(photo.setFileTime(taken, QFileDevice::FileModificationTime));
  photo.close();

  struct Case {
    const char* slug;
    const char* dir;
    const char* lookIn;  // nullptr: not Qt's English
    const char* filter;
    Qt::LayoutDirection direction;
  };
  for (const Case& c : {Case{"fa", "rtl", nullptr, "تصاویر", Qt::RightToLeft},
                        Case{"en", "ltr", "Look in:", "Pictures", Qt::LeftToRight}}) {
    SCOPED_TRACE(c.slug);
    QFileDialog* dialog = open(c.slug, c.dir);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));

    // Over the window and within it, with room for all it holds.
    const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
    EXPECT_TRUE(inside.contains(dialog->frameGeometry()))
        << dialog->frameGeometry().x() << "," << dialog->frameGeometry().width();
    EXPECT_LE(dialog->minimumSizeHint().width(), window->width());

    // Qt's own words in the interface language, ours too, laid out in its direction.
    const QString lookIn = dialog->findChild<QLabel*>("lookInLabel")->text();
    if (c.lookIn) {
      EXPECT_EQ(lookIn, c.lookIn);
    } else {
      EXPECT_NE(lookIn, "Look in:");
      EXPECT_TRUE(lookIn.front().script() == QChar::Script_Arabic) << lookIn.toStdString();
    }
    EXPECT_EQ(dialog->findChild<QComboBox*>("fileTypeCombo")->currentText(), c.filter);
    EXPECT_EQ(dialog->layoutDirection(), c.direction);

    // The application's font, down to the file name field.
    EXPECT_EQ(QFontInfo(dialog->findChild<QLineEdit*>("fileNameEdit")->font()).family(),
              QFontInfo(PrefSetting::getFont(12)).family());

    // The details write the picture's date as the interface language does.
    auto* details = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(details, nullptr);
    QModelIndex row;
    ASSERT_TRUE(waitUntil([&] {
      QAbstractItemModel* model = details->model();
      const QModelIndex root = details->rootIndex();
      for (int r = 0; r < model->rowCount(root); ++r)
        if (model->index(r, 0, root).data().toString() == QLatin1String("photo.jpg")) row = model->index(r, 3, root);
      return row.isValid();
    }));
    EXPECT_EQ(row.data().toString(), QLocale(QString::fromLatin1(c.slug)).toString(taken, QLocale::ShortFormat));
    dialog->reject();
  }
}

TEST_F(FileDialogTest, EscapeClosesTheDialogWhereverItsFocusIs) {
  QFileDialog* first = open("fa", "rtl");
  ASSERT_NE(first, nullptr);
  QPointer<QFileDialog> dialog(first);
  dialog->activateWindow();
  // It opens typing in its file name field, which a single Escape leaves with the dialog.
  ASSERT_TRUE(waitUntil([&] { return dialog->findChild<QLineEdit*>("fileNameEdit")->hasFocus(); }));
  pressKey(Qt::Key_Escape);
  EXPECT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
}

}  // namespace
