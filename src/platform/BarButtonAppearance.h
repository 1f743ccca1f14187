#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <optional>

// The application-wide look of bar button items inside navigation bars. An item's own colour and font
// win over it; the bar's tint colour is the last resort.
class BarButtonAppearance : public QObject {
  Q_OBJECT
 public:
  static BarButtonAppearance& shared();

  std::optional<QColor> color() const { return color_; }
  std::optional<QFont> font() const { return font_; }
  void setColor(const QColor& color);
  void setFont(const QFont& font);
  // Back to the platform's own look (tests).
  void reset();

 signals:
  void changed();

 private:
  std::optional<QColor> color_;
  std::optional<QFont> font_;
};
