#pragma once

#include <QFont>
#include <QIcon>
#include <QObject>
#include <QString>
#include <optional>

// What a screen shows in the tab bar: title, icon and the title's font.
class TabBarItem : public QObject {
  Q_OBJECT
 public:
  explicit TabBarItem(QObject* parent = nullptr) : QObject(parent) {}

  QString title() const { return title_; }
  void setTitle(const QString& title);
  QIcon icon() const { return icon_; }
  void setIcon(const QIcon& icon);
  std::optional<QFont> font() const { return font_; }
  void setFont(const QFont& font);

 signals:
  void changed();

 private:
  QString title_;
  QIcon icon_;
  std::optional<QFont> font_;
};
