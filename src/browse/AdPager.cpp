#include "browse/AdPager.h"

#include "browse/BrowseLog.h"
#include "platform/BusyIndicator.h"

AdPager::AdPager(int pageSize, PageRequest request) : request_(std::move(request)) {
  rows_.options.pageSize = pageSize;
  rows_.options.nextPage = [this] { nextPage(); };
  fetch_.onAds = [this](std::vector<Json> ads) { received(ads); };
  fetch_.onFailed = [this] { failed(); };
}

void AdPager::attach(TableView* table, BusyIndicator* busy) {
  rows_.setTable(table);
  busy_ = busy;
}

void AdPager::restart() {
  fetch_.drop();
  rows_.options.pagesAsked = 0;
  rows_.clear();
  nextPage();
}

void AdPager::nextPage() {
  // One page at a time: the row that asks again only comes once this one arrived.
  if (fetch_.waiting()) return;
  CellAdsOptions& paging = rows_.options;
  ++paging.pagesAsked;
  busy(true);
  fetch_.send(request_(paging.pagesAsked, paging.pageSize));
}

void AdPager::received(const std::vector<Json>& ads) {
  busy(false);
  rows_.append(ads);
}

void AdPager::failed() {
  busy(false);
  // The page counts as not asked for, so the last row asks for it again the next time it comes into view. The table
  // is not reloaded here: a row already on screen stays, and asks only when the user scrolls to it again.
  --rows_.options.pagesAsked;
  qCInfo(lcBrowse) << "page" << rows_.options.pagesAsked + 1 << "failed";
  if (onFailed) onFailed();
}

void AdPager::busy(bool on) {
  if (!busy_) return;
  if (on)
    busy_->startAnimating();
  else
    busy_->stopAnimating();
}
