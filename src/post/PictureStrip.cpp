/*
 * Draws the form's pictures from a PictureList shared with the send: every change of the list
 * redraws the slots from the changed index on, picked pictures show a thumbnail kept here by
 * picture id, and site pictures load through the shared ImageLoader into the slot labels. The slot
 * count follows the pictures but never drops below three.
 */
#include "post/PictureStrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "core/PrefSetting.h"
#include "platform/ImageEncoder.h"
#include "platform/ImageLoader.h"

PictureStrip::PictureStrip(QWidget* parent) : QWidget(parent) {
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(0, 0, 0, 0);
  btn_add = new QPushButton(QStringLiteral("افزودن تصویر"), this);
  btn_add->setObjectName(QStringLiteral("btn_add_pic"));
  btn_add->setFixedHeight(kSlotSide);
  connect(btn_add, &QPushButton::clicked, this, &PictureStrip::addTapped);
  line->addWidget(btn_add);

  row = new QScrollArea(this);
  row->setFrameShape(QFrame::NoFrame);
  row->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  row->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  row->setWidgetResizable(true);
  auto* content = new QWidget(row);
  slotRow_ = new QHBoxLayout(content);
  slotRow_->setContentsMargins(0, 0, 0, 0);
  slotRow_->setSpacing(kSlotSpacing);
  slotRow_->addStretch();
  row->setWidget(content);
  // Leaves room for the horizontal scroll bar below the slots, plus a small margin.
  row->setFixedHeight(kSlotSide + row->horizontalScrollBar()->sizeHint().height() + 4);
  // The three slots always fit; the add button takes what is left.
  row->setMinimumWidth(kShownSlots * kSlotSide + (kShownSlots - 1) * kSlotSpacing + 2);
  line->addWidget(row);
  for (int i = 0; i < kShownSlots; ++i) addSlot();
  refresh();
  connect(pictures_.get(), &PictureList::changed, this, [this](int from) { refresh(from); });
  // The site's pictures arrive at their own size.
  connect(&ImageLoader::shared(), &ImageLoader::imageSet, this, [this](QLabel* view, const QString&) {
    // Only slot images in here are given pictures by the loader.
    if (isAncestorOf(view))
      view->setPixmap(view->pixmap().scaled(view->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  });
}

void PictureStrip::addSlot() {
  Slot slot;
  slot.frame = new QWidget();
  slot.frame->setFixedSize(kSlotSide, kSlotSide);
  slot.frame->setObjectName(QStringLiteral("picSlot"));
  slot.frame->setStyleSheet(QStringLiteral("#picSlot { border: 1px solid #d3d3d3; }"));
  slot.image = new QLabel(slot.frame);
  slot.image->setGeometry(1, 1, kSlotSide - 2, kSlotSide - 2);
  slot.image->setAlignment(Qt::AlignCenter);
  slot.remove = new QPushButton(slot.frame);
  slot.remove->setGeometry(0, 0, 24, 24);
  slot.remove->setStyleSheet(QStringLiteral("QPushButton { background: rgba(255,255,255,200); border: none; }"));
  PrefSetting().setAwesomeFont(QStringLiteral("close"), 14, slot.remove);
  const int index = int(slots_.size());
  // The button knows its slot position, not a picture, so it removes whatever the slot shows when
  // tapped.
  connect(slot.remove, &QPushButton::clicked, this, [this, index] { removeAt(index); });
  slotRow_->insertWidget(index, slot.frame);
  // A slot added to a strip on screen shows only when asked.
  slot.frame->show();
  slots_.append(slot);
}

void PictureStrip::append(const QImage& shown, const QString& encoded) {
  const qreal scale = ImageEncoder::screenScale();
  // Scaled in device pixels, then tagged with the screen scale: at a scale of 2 the thumbnail is
  // at most 140 by 140 pixels, drawn in the 70-point label.
  QPixmap thumbnail = QPixmap::fromImage(
      shown.scaled(QSize(kSlotSide - 2, kSlotSide - 2) * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  thumbnail.setDevicePixelRatio(scale);
  const int id = pictures_->add(encoded);
  thumbnails_.insert(id, thumbnail);
  const int index = pictures_->indexOf(id);
  // Drawn again: the list's changed signal from add came before the thumbnail was stored.
  refresh(index);
  // The newest picture comes into view.
  if (pictures_->count() > kShownSlots) row->ensureWidgetVisible(slots_.at(index).frame);
}

// Drawn through the list's changed signal; a site picture needs no thumbnail.
void PictureStrip::appendStored(const QString& url) { pictures_->addStored(url); }

void PictureStrip::removeAt(int index) {
  // The id is read before the removal moves the others up.
  const int id = index >= 0 && index < count() ? pictures_->at(index).id : 0;
  if (pictures_->removeAt(index)) thumbnails_.remove(id);
}

void PictureStrip::refresh(int from) {
  while (slots_.size() < count()) addSlot();
  // Five slots with two pictures lose two and keep three empty ones.
  while (slots_.size() > kShownSlots && slots_.size() > count()) {
    delete slots_.takeLast().frame;
  }
  for (int i = std::max(from, 0); i < slots_.size(); ++i) {
    const Slot& slot = slots_.at(i);
    const bool has = i < count();
    // A load still on its way into this label is cancelled, so a late site picture cannot land in
    // a slot now showing another.
    ImageLoader::shared().cancel(slot.image);
    slot.image->clear();
    if (has && !pictures_->at(i).url.isEmpty())
      ImageLoader::shared().setImage(slot.image, pictures_->at(i).url, QString());
    else if (has)
      slot.image->setPixmap(thumbnails_.value(pictures_->at(i).id));
    // Past the last picture removable is false, so empty slots hide the button.
    slot.remove->setVisible(pictures_->removable(i));
  }
}
