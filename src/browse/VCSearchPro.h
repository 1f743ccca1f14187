#pragma once

#include <QList>
#include <QPushButton>

#include "core/FieldDef.h"
#include "platform/Json.h"
#include "platform/ViewController.h"

class CVField;
class StackScrollView;

// The advanced search of one category: a view for each of its searchable fields, one under another with a line
// after each field, and the search button, which opens the matching ads.
class VCSearchPro : public ViewController {
  Q_OBJECT
  // The opener sets these before the screen loads.
  Q_PROPERTY(int selectedCatID READ selectedCatID WRITE setSelectedCatID)
  Q_PROPERTY(QString selectedCatTitle READ selectedCatTitle WRITE setSelectedCatTitle)
 public:
  explicit VCSearchPro(QWidget* parent = nullptr);

  int selectedCatID() const { return selectedCatID_; }
  void setSelectedCatID(int id) { selectedCatID_ = id; }
  QString selectedCatTitle() const { return selectedCatTitle_; }
  void setSelectedCatTitle(const QString& title) { selectedCatTitle_ = title; }

  void loadView() override;
  void viewDidLoad() override;
  void prepareForSegue(const Segue& segue, QObject* sender) override;

  void setAppreance();
  void preapreLiner();
  void buildForm();
  void clickSearch();
  // The filter of the fields as they stand now; a new object on every call.
  Json BuildRequest() const;

  const FieldDefs& getArr_fields() const { return arr_fields; }
  const QList<CVField*>& views() const { return arr_views; }

  // Outlets.
  QWidget* viewContainer = nullptr;
  QPushButton* btnSearch = nullptr;
  StackScrollView* formStack = nullptr;

 private:
  void addSeparator();
  void placeRow(QWidget* row);

  static constexpr int kSideInset = 15;

  int selectedCatID_ = 0;
  QString selectedCatTitle_;
  FieldDefs arr_fields;
  QList<CVField*> arr_views;
  Json dicFilter;
};
