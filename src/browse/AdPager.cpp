#include "browse/AdPager.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "browse/BrowseLog.h"
#include "platform/BusyIndicator.h"
#include "platform/TableView.h"

namespace {

bool scrollsTheList(const QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return !key->isAutoRepeat();
    default:
      return false;
  }
}

// One act of the user's hand: a wheel notch or the start of a touchpad scroll, a press (a drag starts with one).
bool handActs(const QEvent* event) {
  switch (event->type()) {
    case QEvent::Wheel: {
      const Qt::ScrollPhase phase = static_cast<const QWheelEvent*>(event)->phase();
      return phase == Qt::NoScrollPhase || phase == Qt::ScrollBegin;
    }
    case QEvent::MouseButtonPress:
      return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
    default:
      return false;
  }
}

}  // namespace

AdPager::AdPager(int pageSize, PageRequest request) : request_(std::move(request)) {
  rows_.options.pageSize = pageSize;
  rows_.options.nextPage = [this] { nextPage(); };
  fetch_.onAds = [this](std::vector<Json> ads) { received(ads); };
  fetch_.onFailed = [this] { failed(); };
}

void AdPager::attach(TableView* table, BusyIndicator* busy) {
  if (table_) {
    table_->removeEventFilter(this);
    table_->viewport()->removeEventFilter(this);
  }
  rows_.setTable(table);
  table_ = table;
  busy_ = busy;
  if (!table_) return;
  table_->installEventFilter(this);
  table_->viewport()->installEventFilter(this);
}

void AdPager::restart() {
  fetch_.drop();
  firstPageDue_ = false;
  rows_.options.pagesAsked = 0;
  rows_.clear();
  nextPage();
}

void AdPager::nextPage() {
  // One page at a time: the row that asks again only comes once this one arrived.
  if (fetch_.waiting()) return;
  firstPageDue_ = false;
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
  // Without a row there is no last row to reach: the user's next act on the list asks.
  firstPageDue_ = rows_.options.pagesAsked == 0;
  if (onFailed) onFailed();
}

bool AdPager::eventFilter(QObject* watched, QEvent* event) {
  if (firstPageDue_ && table_ && isAct(watched, event)) userActed();
  return QObject::eventFilter(watched, event);
}

bool AdPager::isAct(const QObject* watched, const QEvent* event) const {
  if (watched == table_->viewport()) return handActs(event);
  if (watched != table_) return false;
  if (event->type() == QEvent::Show) return true;
  if (event->type() == QEvent::KeyPress) return scrollsTheList(static_cast<const QKeyEvent*>(event));
  return handActs(event);
}

void AdPager::userActed() {
  // An event the viewport leaves to the table is seen twice: still one act.
  if (askQueued_) return;
  askQueued_ = true;
  QMetaObject::invokeMethod(this, &AdPager::askFirstPageAgain, Qt::QueuedConnection);
}

void AdPager::askFirstPageAgain() {
  askQueued_ = false;
  if (!firstPageDue_ || rows_.count() > 0) return;
  qCInfo(lcBrowse) << "first page asked again";
  nextPage();
}

void AdPager::busy(bool on) {
  if (!busy_) return;
  if (on)
    busy_->startAnimating();
  else
    busy_->stopAnimating();
}
