#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

// A button of a navigation bar: a title or an icon, with its own colour and font when set.
class BarButtonItem : public QObject {
  Q_OBJECT
 public:
  explicit BarButtonItem(const QString& title = {}, QObject* parent = nullptr);
  BarButtonItem(const QIcon& icon, QObject* parent = nullptr);

  QString title() const { return title_; }
  void setTitle(const QString& title);
  QIcon icon() const { return icon_; }
  void setIcon(const QIcon& icon);
  std::optional<QColor> tintColor() const { return tint_; }
  void setTintColor(const QColor& color);
  std::optional<QFont> font() const { return font_; }
  void setFont(const QFont& font);
  // Colour and font at once, as the screens style their items.
  void setTitleTextAttributes(const QColor& color, const QFont& font);
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);

  void setOnTriggered(std::function<void()> action) { action_ = std::move(action); }
  // What a tap does.
  void trigger();

 signals:
  void triggered();
  void changed();

 private:
  QString title_;
  QIcon icon_;
  std::optional<QColor> tint_;
  std::optional<QFont> font_;
  bool enabled_ = true;
  std::function<void()> action_;
};
