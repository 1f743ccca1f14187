#include "fields/VCCatLevel.h"

#include <utility>

#include "core/PrefSetting.h"
#include "fields/CellCat.h"
#include "fields/FieldsLog.h"
#include "net/GetData.h"
#include "net/LinkMaker.h"
#include "net/ParseData.h"
#include "platform/BusyIndicator.h"
#include "platform/TableView.h"

namespace {
const QString kFailed = QStringLiteral("خطایی رخ داده است");
}  // namespace

VCCatLevel::VCCatLevel(QWidget* parent) : ViewController(parent) {}

void VCCatLevel::setOutlets(TableView* table, BusyIndicator* busy) {
  table_ = table;
  loading = busy;
  table_->setRowHeight(CellCat::kRowHeight);
  table_->setDataSource(this);
  table_->setDelegate(this);
}

void VCCatLevel::viewDidLoad() {
  if (!all_.empty()) {
    loading->stopAnimating();
    showLevel();
    return;
  }
  parent_id = 0;
  ask();
}

void VCCatLevel::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  // A failed list is asked again each time the screen comes back, never in a loop.
  if (std::exchange(askAgain_, false)) ask();
}

void VCCatLevel::ask() {
  // The pending request keeps its client alive until the reply; the screen keeps none.
  auto gd = GetData::create();
  gd->setGdata_delegate(this);
  gd->get(LinkMaker().getAdsCat());
  loading->startAnimating();
}

std::vector<Json> VCCatLevel::perfromChilds(int parent, const std::vector<Json>& all) {
  std::vector<Json> children;
  for (const Json& entry : all) {
    if (!entry.is_object()) continue;
    const int id = json::number(entry, "cat_ID");
    const int parentOf = json::number(entry, "parent");
    if (parentOf == parent && id != parentOf) children.push_back(entry);
  }
  return children;
}

void VCCatLevel::onCompleteData(const QByteArray& data, const QString& str_data) {
  (void)data;
  qCDebug(lcFields).noquote() << "DATA=" + net::forLog(str_data);
  const Json list = ParseData().toDic(str_data);
  if (list.is_array()) {
    all_.assign(list.begin(), list.end());
    loading->stopAnimating();
  } else {
    // A failure, not a site without categories; the rows the screen adds of its own still show.
    all_.clear();
    failed();
  }
  completeList(all_);
  showLevel();
}

void VCCatLevel::onError(int code) {
  (void)code;
  failed();
}

void VCCatLevel::failed() {
  askAgain_ = true;
  loading->stopAnimating();
  PrefSetting::showToast(kFailed);
}

void VCCatLevel::showLevel() {
  arr_child = perfromChilds(parent_id, all_);
  table_->reloadData();
}

int VCCatLevel::numberOfRows(TableView* tableView) {
  (void)tableView;
  return int(arr_child.size());
}

void VCCatLevel::didSelectRow(TableView* tableView, int row) {
  if (row < 0 || size_t(row) >= arr_child.size()) return;
  tableView->deselectRow(row);
  const Json& entry = arr_child[size_t(row)];
  selected_id = json::number(entry, "cat_ID");
  selected_title = json::text(entry, "name");
  if (!perfromChilds(selected_id, all_).empty())
    performSegue(QStringLiteral("goItself"));
  else
    chooseLeaf();
}

void VCCatLevel::prepareForSegue(const Segue& segue, QObject* sender) {
  (void)sender;
  if (segue.identifier != QLatin1String("goItself")) return;
  auto* next = segue.destinationAs<VCCatLevel>();
  if (!next) return;
  next->setArr_all(all_);
  next->setParentID(selected_id);
  // Named after the tapped category, as the way back from the screens above it reads.
  next->setTitle(selected_title);
  prepareLevel(next);
}
