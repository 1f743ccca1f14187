/*
 * Recolours icons and pixmaps to one colour while keeping their shape and transparency. tinted for
 * a pixmap fills it in SourceIn mode, so the colour lands only where pixels are opaque. tinted for
 * an icon wraps the source in TintedIconEngine, which asks the source for each picture at the size
 * needed and tints it, so the result follows whatever sizes the source offers.
 */
#include "platform/IconTint.h"

#include <QIconEngine>
#include <QPainter>

namespace {

// Asks the source icon for each picture and colours that.
class TintedIconEngine : public QIconEngine {
 public:
  TintedIconEngine(QIcon source, QColor color) : source_(std::move(source)), color_(color) {}

  // Answers the size the source would give, so a tinted icon lays out like the original.
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return source_.actualSize(size, mode, state);
  }

  // QIcon asks for device pixels here and sets the scale on what it gets.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return IconTint::tinted(source_.pixmap(size, 1.0, mode, state), color_);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // Asks for device pixels: a 16x16 rect at ratio 2 gives a 32x32 picture, which
    // setDevicePixelRatio then draws into 16x16 logical pixels.
    QPixmap picture = pixmap(rect.size() * scale, mode, state);
    if (picture.isNull()) return;
    picture.setDevicePixelRatio(scale);
    // Sized from the picture, which can be smaller than rect, and centred within it.
    QRect target(QPoint(), (QSizeF(picture.size()) / scale).toSize());
    target.moveCenter(rect.center());
    painter->drawPixmap(target, picture);
  }

  QIconEngine* clone() const override { return new TintedIconEngine(source_, color_); }

 private:
  QIcon source_;
  QColor color_;
};

}  // namespace

namespace IconTint {

QPixmap tinted(const QPixmap& picture, const QColor& color) {
  if (picture.isNull()) return picture;
  QPixmap out = picture;
  QPainter painter(&out);
  // SourceIn keeps each pixel's alpha: a half-transparent pixel becomes the colour at half alpha.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(out.rect(), color);
  painter.end();
  return out;
}

QIcon tinted(const QIcon& icon, const QColor& color) {
  // A null icon is handed back unchanged, so callers' isNull checks still hold.
  if (icon.isNull()) return icon;
  return QIcon(new TintedIconEngine(icon, color));
}

}  // namespace IconTint
