#pragma once

#include <QLabel>
#include <QWidget>

#include "core/FieldDef.h"
#include "platform/Layouts.h"

// A field view of the search and ad forms. Its content is the layout of the direction selected when the view is
// made (a view made earlier keeps its layout), pinned edge to edge; it shows the field's icon, required mark and
// name. Hosts make views through FieldViews, call setup once the view is in their stack, and read each kind's value
// by its own member.
class CVField : public QWidget {
  Q_OBJECT
 public:
  // Binds the view to its field: the required mark (only for "field_req" exactly "1"), the name, the icon.
  virtual void setup(const FieldDef& field);
  // Shows the field's icon from the settings; a field without one gets a wider name label and no request.
  void setIcon();
  // Whether the field may be sent as it stands: yes when "field_req" is exactly "0", else only with a value. Kinds
  // that have no value check (range, map) always answer yes.
  virtual bool isValid() const { return true; }

  // Ends editing within the view, which closes the keyboard.
  void doneKeyboard();

  // The width of a field view: the phone screen's less 30.
  static int fieldWidth();

  // The field given to setup; null before it.
  FieldDef data_field;

  QWidget* containerView = nullptr;
  QLabel* icon = nullptr;
  QLabel* lbl_req = nullptr;
  QLabel* lbl_name = nullptr;

 protected:
  CVField(int height, QWidget* parent);

  // Builds the twin of the selected direction into the content and hands its Ui object to fill.
  template <class Rtl, class Ltr, class Fill>
  void loadTwins(Fill&& fill) {
    Layouts::setupTwins<Rtl, Ltr>(makeContainer(), [&](auto& ui) {
      takeCommonOutlets(ui);
      fill(ui);
    });
    finishLayout();
  }
  // Builds the one layout of a kind that reads the same in both directions.
  template <class Ui, class Fill>
  void loadLayout(Fill&& fill) {
    Ui ui;
    ui.setupUi(makeContainer());
    takeCommonOutlets(ui);
    fill(ui);
    finishLayout();
  }

  // The Done bar above the keyboard while the text control is edited; its Done key calls doneKeyboard.
  void setKeyboardDoneKey(QWidget* editor);

  // The name label's text; the multiple choice adds its count.
  virtual void showName();
  // No value is needed: "field_req" is exactly the text "0".
  bool mayStayEmpty() const;

 private:
  template <class Ui>
  void takeCommonOutlets(Ui& ui) {
    icon = ui.icon;
    lbl_req = ui.lbl_req;
    lbl_name = ui.lbl_name;
  }
  QWidget* makeContainer();
  // The layout's own texts (a choice not made yet) in the selected language, also in forms that are not translated;
  // the required mark keeps its place when hidden, so the controls of a form line up.
  void finishLayout();
};
