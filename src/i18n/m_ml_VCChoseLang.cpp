#include "i18n/m_ml_VCChoseLang.h"

#include <QDebug>
#include <QLabel>

#include "i18n/m_ml_CellSelectLang.h"
#include "i18n/m_ml_Setting.h"
#include "platform/ImageLoader.h"
#include "platform/Storyboard.h"
#include "platform/TableView.h"
#include "platform/Window.h"
#include "ui_m_ml_VCChoseLang.h"

m_ml_VCChoseLang::m_ml_VCChoseLang(QWidget* parent) : ViewController(parent) {}

void m_ml_VCChoseLang::loadView() {
  Ui::m_ml_VCChoseLang ui;
  ui.setupUi(this);
  tablV = ui.tablV;
  tablV->setRowHeight(56);
}

void m_ml_VCChoseLang::viewDidLoad() {
  arr = m_ml_Setting().getLangList();
  tablV->setDataSource(this);
  tablV->setDelegate(this);
  tablV->reloadData();
}

int m_ml_VCChoseLang::numberOfRows(TableView* tableView) {
  (void)tableView;
  return arr.size();
}

TableViewCell* m_ml_VCChoseLang::cellForRow(TableView* tableView, int row) {
  auto* cell =
      qobject_cast<m_ml_CellSelectLang*>(tableView->dequeueReusableCell(m_ml_CellSelectLang::kReuseIdentifier));
  if (!cell) cell = new m_ml_CellSelectLang();
  const LangEntry& entry = arr.at(row);
  ImageLoader::shared().setImage(cell->img, entry.icon, QStringLiteral("placeholder.png"));
  cell->lbl->setText(entry.title);
  return cell;
}

void m_ml_VCChoseLang::didSelectRow(TableView* tableView, int row) {
  (void)tableView;
  if (row < 0 || row >= arr.size()) return;
  const LangEntry entry = arr.at(row);
  m_ml_Setting().setLang(entry.slug, entry.ID, entry.direction);
  Window::applyLayoutDirection();

  ViewController* tabs = Storyboard::main().instantiateViewControllerWithIdentifier(QStringLiteral("tabBarMain"));
  if (!tabs) return;
  // The interface built in the old language goes: the new tab bar becomes the window's root, which takes down the old
  // root with everything shown over it, this chooser included.
  if (auto* window = qobject_cast<Window*>(this->window())) {
    // Presented over the old root, the chooser is only destroyed after that root; it must not show over the new tab bar
    // meanwhile.
    hide();
    window->setRootViewController(tabs);
    return;
  }
  presentViewController(tabs, true);
}
