#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "browse/AdListRequest.h"
#include "browse/AdRows.h"
#include "browse/LatestAdRequest.h"
#include "platform/TableView.h"

class BusyIndicator;

// An ad list that grows by pages of a fixed size while the user scrolls. The screen says how a page is asked for
// (URL and body for a page number and size) and keeps its own table delegate; the pager fills the table by the shared
// cell rule and asks for the next page when the last row of a full page shows. A short or empty page ends the list. A
// failed page ends nothing: it is asked for again the next time the user reaches the last row (once per reaching), and
// a failed first page, which leaves no row to reach, the next time the user acts on the empty list (a wheel turn, a
// press or a drag, a scrolling key, or the list shown again), once per act.
// restart() empties the list and drops the reply of any page still under way.
class AdPager : public QObject {
  Q_OBJECT
 public:
  using PageRequest = std::function<AdListRequest(int page, int count)>;

  AdPager(int pageSize, PageRequest request);

  // The table whose data source the pager becomes, and the busy indicator it shows while a page is under way.
  void attach(TableView* table, BusyIndicator* busy);
  // Wording of the rows (time, sold mark); the paging members are the pager's own.
  CellAdsOptions& cellOptions() { return rows_.options; }
  // Called after a page that failed or did not parse, for the screen's own message.
  std::function<void()> onFailed;

  void restart();
  void nextPage();

  const AdRows& rows() const { return rows_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void received(const std::vector<Json>& ads);
  void failed();
  void busy(bool on);
  bool isAct(const QObject* watched, const QEvent* event) const;
  // The user did something to the list; a first page that failed is asked for again once, after the screen has
  // handled the same event (an appearing screen may start the list again itself).
  void userActed();
  void askFirstPageAgain();

  PageRequest request_;
  // Its options hold the page size and the pages asked for, which its last row reads.
  AdRows rows_;
  LatestAdRequest fetch_;
  QPointer<TableView> table_;
  BusyIndicator* busy_ = nullptr;
  bool firstPageDue_ = false;
  bool askQueued_ = false;
};
