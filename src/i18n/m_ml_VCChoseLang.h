#pragma once

#include <QList>

#include "i18n/LangEntry.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"
#include "platform/ViewController.h"

class TableView;

// The language chooser: the languages the site shows. A choice stores the language and starts the interface again at a
// new main tab bar, so every screen is built in the new language and direction.
class m_ml_VCChoseLang : public ViewController, public TableViewDataSource, public TableViewDelegate {
  Q_OBJECT
 public:
  explicit m_ml_VCChoseLang(QWidget* parent = nullptr);

  void loadView() override;
  void viewDidLoad() override;

  int numberOfRows(TableView* tableView) override;
  TableViewCell* cellForRow(TableView* tableView, int row) override;
  void didSelectRow(TableView* tableView, int row) override;

  TableView* tablV = nullptr;

 private:
  QList<LangEntry> arr;
};
