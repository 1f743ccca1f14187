/*
 * A form field for several choices. Its button pushes VCMultiChoise, which calls add2Selected and
 * removefromSelected as the user picks, and each change rewrites the name label with the count.
 * label_ and shown_ remember the label text, so a translation the host applies after showName is
 * kept when the label is rewritten.
 */
#include "fields/CVCheckBox.h"

#include "fields/VCMultiChoise.h"
#include "ui_CVCheckBox.h"
#include "ui_CVCheckBoxL.h"

CVCheckBox::CVCheckBox(ViewController* parentVC, QWidget* parent) : CVChoiceField(parentVC, kHeight, parent) {
  // The generic lambda takes the same two widgets out of whichever of the two Ui layouts is
  // loaded.
  loadTwins<Ui::CVCheckBox, Ui::CVCheckBoxL>([this](auto& ui) {
    lblBorder = ui.lblBorder;
    btn_checkbox = ui.btn_checkbox;
  });
  connect(btn_checkbox, &QPushButton::clicked, this, &CVCheckBox::clickCheckBox);
}

void CVCheckBox::setup(const FieldDef& field) {
  // Cleared before CVField::setup, which calls showName, so the new label shows without a count.
  arr_selected.clear();
  CVField::setup(field);
}

// An optional field is valid with nothing chosen.
bool CVCheckBox::isValid() const { return mayStayEmpty() || !arr_selected.isEmpty(); }

void CVCheckBox::showName() {
  label_ = json::text(data_field, "field_label");
  // Recorded before setLabelTitle so that its change check does not take the text just set as a
  // translation.
  shown_ = lbl_name->text();
  setLabelTitle();
}

void CVCheckBox::setLabelTitle() {
  // A name label changed since this view set it was translated by the host.
  if (lbl_name->text() != shown_) label_ = lbl_name->text();
  // One pass: a label holding "%1" or "%2" stays as written.
  shown_ =
      arr_selected.isEmpty() ? label_ : QStringLiteral("%1 (%2)").arg(label_, QString::number(arr_selected.size()));
  lbl_name->setText(shown_);
}

void CVCheckBox::clickCheckBox() { openPicker<VCMultiChoise>(QStringLiteral("VCMultiChoise"), this); }

void CVCheckBox::add2Selected(const QString& text) {
  arr_selected.append(text);
  setLabelTitle();
}

void CVCheckBox::removefromSelected(const QString& text) {
  // removeAll drops every duplicate of the text, not only the first.
  arr_selected.removeAll(text);
  setLabelTitle();
}
