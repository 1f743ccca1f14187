#include "browse/VCSearchPro.h"

#include <QVBoxLayout>

#include "browse/SearchFilter.h"
#include "browse/SearchLook.h"
#include "browse/VCFilterADS.h"
#include "core/AdForms.h"
#include "core/BarStyle.h"
#include "core/PrefSetting.h"
#include "fields/CVField.h"
#include "fields/FieldSeparator.h"
#include "fields/FieldViews.h"
#include "platform/StackScrollView.h"
#include "ui_VCSearchPro.h"

VCSearchPro::VCSearchPro(QWidget* parent) : ViewController(parent) {}

void VCSearchPro::loadView() {
  Ui::VCSearchPro ui;
  ui.setupUi(this);
  viewContainer = ui.viewContainer;
  btnSearch = ui.btnSearch;
  connect(btnSearch, &QPushButton::clicked, this, &VCSearchPro::clickSearch);
  // The stack fills the container, whatever its size.
  formStack = new StackScrollView(viewContainer);
  auto* fill = new QVBoxLayout(viewContainer);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(formStack);
}

void VCSearchPro::viewDidLoad() {
  setAppreance();
  preapreLiner();
}

void VCSearchPro::setAppreance() {
  // The form keeps the site's texts as they are: it is not translated.
  setTitle(QStringLiteral("فیلتر در %@").replace(QStringLiteral("%@"), selectedCatTitle_));
  BarStyle().setScreenBarStyle(this);
  SearchLook::styleButton(btnSearch);
  PrefSetting().setAllFonts(this, 14);
  BarStyle().setTabBarStyle(this);
  BarStyle().setNavigationStyle(this);
}

void VCSearchPro::preapreLiner() {
  for (QWidget* view : formStack->arrangedViews())
    if (view != btnSearch) formStack->removeArrangedView(view);
  buildForm();
  formStack->addArrangedView(btnSearch, QMargins(0, 35, 0, 200), Qt::AlignHCenter);
  // Nothing to search by: no button.
  btnSearch->setVisible(!arr_views.isEmpty());
}

void VCSearchPro::buildForm() {
  arr_fields = AdForms().getFieldsForSearch(selectedCatID_);
  // Every field ends with a line, also one that got no view.
  arr_views = FieldViews::build(
      arr_fields, FieldViews::Form::Search, this, [this](CVField* view) { placeRow(view); },
      [this] { addSeparator(); });
  PrefSetting().setAllFonts(this, 14);
}

void VCSearchPro::addSeparator() { placeRow(FieldSeparator::make()); }

void VCSearchPro::placeRow(QWidget* row) {
  // The width of the window less 15 on each side, as wide as a field view is made.
  formStack->addArrangedView(row, QMargins(kSideInset, 0, kSideInset, 0), Qt::AlignHCenter, true);
}

Json VCSearchPro::BuildRequest() const { return SearchFilter::build(arr_views, selectedCatID_); }

void VCSearchPro::clickSearch() {
  dicFilter = BuildRequest();
  performSegue(QStringLiteral("goFilterAD"));
}

void VCSearchPro::prepareForSegue(const Segue& segue, QObject* sender) {
  (void)sender;
  if (segue.identifier != QLatin1String("goFilterAD")) return;
  if (auto* results = segue.destinationAs<VCFilterADS>()) results->setDicFilter(dicFilter);
}
