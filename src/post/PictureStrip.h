#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;

// The ad form's pictures: an add button and a row of slots that scrolls when there are more pictures than the three
// slots always shown. Each picture the user picked can be removed until the site has confirmed it; the others move
// up to fill its place.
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
  int count() const { return int(pictures_.size()); }
  // The encoded pictures the site has not confirmed yet, in the order picked.
  QStringList unsent() const;
  // The site confirmed every picture sent but those still missing: the confirmed ones stay shown, no longer sent or
  // removable.
  void confirmAllBut(const QStringList& missing);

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
  struct Picture {
    QString encoded;  // empty once stored
    QPixmap thumbnail;
    QString url;  // a picture from the site
  };
  struct Slot {
    QWidget* frame = nullptr;
    QLabel* image = nullptr;
    QPushButton* remove = nullptr;
  };

  void addSlot();
  // Shows the pictures from index from on; the slots before it are as they were.
  void refresh(int from = 0);

  QList<Picture> pictures_;
  QList<Slot> slots_;
  QHBoxLayout* slotRow_ = nullptr;
};
