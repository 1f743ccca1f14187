#pragma once

#include <QIdentityProxyModel>
#include <QLocale>

// The file dialog's details in the interface's locale: the size and the date of a file written as that language
// writes them, so they read in the interface's direction (the system's locale written into a right-to-left view
// comes out in scrambled order).
class LocalizedFileDetails : public QIdentityProxyModel {
 public:
  LocalizedFileDetails(const QLocale& locale, QObject* parent);

  QVariant data(const QModelIndex& index, int role) const override;

  static constexpr int kSizeColumn = 1;
  static constexpr int kDateColumn = 3;

 private:
  QLocale locale_;
};
