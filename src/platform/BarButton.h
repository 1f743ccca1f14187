#pragma once

#include <QColor>
#include <QMargins>
#include <QToolButton>
#include <optional>

// A flat button of the navigation and tab bars. Its title and icon keep one colour in every state; the pointer and
// a press only lay a veil under them, so the title stays readable whatever the bar's colour. It paints itself:
// bars rebuild and restyle their buttons often, and a style sheet per button costs a parse and a repolish each time.
class BarButton : public QToolButton {
  Q_OBJECT
 public:
  explicit BarButton(QWidget* parent = nullptr);

  // The colour of title and text; a disabled button shows it faded. None keeps the palette's button text.
  std::optional<QColor> textColor() const { return color_; }
  void setTextColor(std::optional<QColor> color);
  // The veils laid under the content while the pointer is over the button and while it is held down; an invalid
  // colour lays none.
  void setVeils(const QColor& hover, const QColor& pressed);
  void setCornerRadius(qreal radius);
  // Room between the edge and the content.
  void setPadding(const QMargins& padding);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QColor> color_;
  QColor hoverVeil_;
  QColor pressedVeil_;
  qreal radius_ = 0;
  QMargins padding_;
};
