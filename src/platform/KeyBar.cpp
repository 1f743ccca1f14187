/*
 * Draws a bar and its keys by hand. KeyBar fills a light grey background with a darker line along
 * its top edge. newKey creates flat buttons parented to the bar that paint only their text in
 * blue, sized to that text plus kKeyPadding on every side.
 */
#include "platform/KeyBar.h"

#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kKeyPadding = 6;

class Key : public QPushButton {
 public:
  Key(const QString& title, QWidget* parent) : QPushButton(title, parent) {
    setFlat(true);
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, QColor(0x00, 0x7a, 0xff));
    setPalette(colours);
  }

  QSize sizeHint() const override {
    // Polishing first makes the font final, so the measured size matches what paintEvent draws.
    ensurePolished();
    const QMargins padding(kKeyPadding, kKeyPadding, kKeyPadding, kKeyPadding);
    // Mnemonic handling measures "&Done" as "Done", the same text that is painted.
    return fontMetrics().size(Qt::TextShowMnemonic, text()).grownBy(padding);
  }
  // Minimum equals the hint, so a layout never squeezes the key below its text.
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect().adjusted(kKeyPadding, kKeyPadding, -kKeyPadding, -kKeyPadding),
                     Qt::AlignCenter | Qt::TextShowMnemonic, text());
  }
};

}  // namespace

KeyBar::KeyBar(QWidget* parent) : QWidget(parent) {}

QPushButton* KeyBar::newKey(const QString& title) { return new Key(title, this); }

void KeyBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0xf7, 0xf7, 0xf7));
  painter.setPen(QColor(0xc8, 0xc8, 0xc8));
  painter.drawLine(rect().topLeft(), rect().topRight());
}
