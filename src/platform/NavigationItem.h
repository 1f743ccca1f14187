#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/BarButtonItem.h"

// What a screen shows in the navigation bar while it is on top: its title and its bar buttons.
class NavigationItem : public QObject {
  Q_OBJECT
 public:
  explicit NavigationItem(QObject* parent = nullptr) : QObject(parent) {}

  QString title() const { return title_; }
  void setTitle(const QString& title);

  // The items are kept, not owned; a screen usually parents them to itself.
  QList<BarButtonItem*> leftBarButtonItems() const;
  QList<BarButtonItem*> rightBarButtonItems() const;
  BarButtonItem* leftBarButtonItem() const;
  BarButtonItem* rightBarButtonItem() const;
  void setLeftBarButtonItems(const QList<BarButtonItem*>& items);
  void setRightBarButtonItems(const QList<BarButtonItem*>& items);
  void setLeftBarButtonItem(BarButtonItem* item);
  void setRightBarButtonItem(BarButtonItem* item);

  bool hidesBackButton() const { return hidesBackButton_; }
  void setHidesBackButton(bool hides);

 signals:
  void changed();

 private:
  void watch(const QList<QPointer<BarButtonItem>>& items);
  QString title_;
  QList<QPointer<BarButtonItem>> left_;
  QList<QPointer<BarButtonItem>> right_;
  bool hidesBackButton_ = false;
};
