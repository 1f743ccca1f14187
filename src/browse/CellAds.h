#pragma once

#include <QLabel>
#include <QString>

#include "browse/CellAdsOptions.h"
#include "platform/Json.h"
#include "platform/TableViewCell.h"

class TableView;

// The row of one ad in every ad list. Built from the layout twin of the selected direction ("CellAds", or "CellAdsL"
// for left-to-right languages), whose name is also its reuse identifier; every list fills it with fill(), so all lists
// show an ad alike.
class CellAds : public TableViewCell {
  Q_OBJECT
 public:
  explicit CellAds(QWidget* parent = nullptr);

  // The layout (and reuse identifier) for the selected direction.
  static QString layoutName();
  // A cell kept by the table for the selected direction, else a new one.
  static CellAds* dequeue(TableView* table);

  // Shows the ad of the given row. Values of an unexpected type read as missing.
  void fill(const Json& ad, int row, const CellAdsOptions& options);
  // A reused row starts without marks and stops the picture load of its previous ad.
  void prepareForReuse() override;

  QLabel* img = nullptr;
  QLabel* lbl_title = nullptr;
  QLabel* lbl_time = nullptr;
  QLabel* lbl_vip = nullptr;
  QLabel* lbl_sold = nullptr;
  QLabel* lbl_status = nullptr;
  QLabel* lblPrice = nullptr;

  static constexpr int kRowHeight = 104;

  // The time since the ad was posted, phrased in the interface's language.
  static QString timeText(const Json& ad);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Ends a title too long for its place with an ellipsis; the full title stays the row's.
  void showTitle();
  void awakeFromNib();
  void showPicture(const Json& ad);
  bool isSold(const Json& ad, CellAdsOptions::SoldSource source) const;
  QString priceText(const Json& ad) const;
  void showStatus(const Json& ad);

  QString title_;
};
