#pragma once

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "post/PictureList.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;

// The ad form's pictures: an add button and a row of slots that scrolls when there are more pictures than the three
// slots always shown. Each picture the user picked can be removed until it leaves for the site; the others move up to
// fill its place.
class PictureStrip : public QWidget {
  Q_OBJECT
 public:
  explicit PictureStrip(QWidget* parent = nullptr);

  // A picked picture, shown as picked and sent as its encoded text.
  void append(const QImage& shown, const QString& encoded);
  // A picture the ad already has on the site: shown, never sent again, never removed here.
  void appendStored(const QString& url);
  void removeAt(int index);
  // Every picture shown.
  int count() const { return pictures_->count(); }
  // What the ad's send uploads from and marks.
  std::shared_ptr<PictureList> pictures() const { return pictures_; }

  int slotCount() const { return int(slots_.size()); }
  QLabel* slotImage(int index) const { return slots_.at(index).image; }
  QPushButton* removeButton(int index) const { return slots_.at(index).remove; }

  QPushButton* btn_add = nullptr;
  QScrollArea* row = nullptr;

  static constexpr int kShownSlots = 3;
  static constexpr int kSlotSide = 72;
  static constexpr int kSlotSpacing = 6;

 signals:
  void addTapped();

 private:
  struct Slot {
    QWidget* frame = nullptr;
    QLabel* image = nullptr;
    QPushButton* remove = nullptr;
  };

  void addSlot();
  // Shows the pictures from index from on; the slots before it are as they were.
  void refresh(int from = 0);

  std::shared_ptr<PictureList> pictures_ = std::make_shared<PictureList>();
  QHash<int, QPixmap> thumbnails_;  // by picture id
  QList<Slot> slots_;
  QHBoxLayout* slotRow_ = nullptr;
};
