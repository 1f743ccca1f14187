/*
 * The base of the form's field views: a fixed size taken from the window width, a container that
 * subclasses fill, and a setup that stores the field definition and shows the required marker, the
 * name and the icon. setup, finishLayout and setIcon use lbl_name, lbl_req and icon, so a subclass
 * must set those widgets before calling them.
 */
#include "fields/CVField.h"

#include <QApplication>
#include <QVBoxLayout>

#include "core/AppSetting.h"
#include "i18n/m_ml_Dic.h"
#include "platform/DoneBar.h"
#include "platform/ImageLoader.h"
#include "platform/Window.h"

CVField::CVField(int height, QWidget* parent) : QWidget(parent) {
  // Fixed, so a host's stack never shrinks a view to its hint and hides the chosen value.
  setFixedSize(fieldWidth(), height);
}

int CVField::fieldWidth() {
  const Window* window = Window::key();
  // Example: a window 375 wide gives 345; with no key window the width is taken from
  // Window::kWidth.
  return (window ? window->width() : Window::kWidth) - 30;
}

QWidget* CVField::makeContainer() {
  containerView = new QWidget(this);
  // The layout goes on this view itself with zero margins and spacing, so the container fills the
  // whole field.
  auto* pin = new QVBoxLayout(this);
  pin->setContentsMargins(0, 0, 0, 0);
  pin->setSpacing(0);
  pin->addWidget(containerView);
  return containerView;
}

void CVField::finishLayout() {
  m_ml_Dic().viewTranslater(containerView);
  // Absolute, so a name in the other direction (an untranslated label) still stands on the icon's side.
  const Qt::Alignment side = containerView->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
  lbl_name->setAlignment(side | Qt::AlignAbsolute | Qt::AlignVCenter);
  QSizePolicy policy = lbl_req->sizePolicy();
  // A hidden required marker keeps its space, so the names of required and optional fields line
  // up.
  policy.setRetainSizeWhenHidden(true);
  lbl_req->setSizePolicy(policy);
}

void CVField::setup(const FieldDef& field) {
  data_field = field;
  // Only the text "1" shows the marker, while mayStayEmpty needs "0"; a missing field_req
  // therefore neither shows the marker nor lets the field stay empty.
  lbl_req->setVisible(json::string(data_field, "field_req") == QLatin1String("1"));
  showName();
  setIcon();
}

void CVField::showName() { lbl_name->setText(json::text(data_field, "field_label")); }

bool CVField::mayStayEmpty() const { return json::string(data_field, "field_req") == QLatin1String("0"); }

void CVField::setIcon() {
  const QString url = AppSetting().getFieldIcon(json::string(data_field, "field_name"));
  if (!url.isEmpty()) {
    ImageLoader::shared().setImage(icon, url, QString());
    return;
  }
  // An icon that is already hidden means the name was widened before; returning here keeps a
  // repeated setup from adding the width twice.
  if (icon->isHidden()) return;
  // The name takes the icon's place.
  const int iconWidth = icon->maximumWidth();
  icon->hide();
  // Only a name with a fixed width is widened by the icon's width; any other name's width is left
  // to the layout.
  if (lbl_name->minimumWidth() == lbl_name->maximumWidth())
    lbl_name->setFixedWidth(lbl_name->maximumWidth() + iconWidth);
}

void CVField::setKeyboardDoneKey(QWidget* editor) {
  // Each call adds a new bar, and its done signal clears the focus.
  auto* bar = new DoneBar(editor);
  connect(bar, &DoneBar::done, this, &CVField::doneKeyboard);
}

void CVField::doneKeyboard() {
  QWidget* editing = QApplication::focusWidget();
  // Only focus inside this field is cleared, so an editor in another field keeps its focus.
  if (editing && isAncestorOf(editing)) editing->clearFocus();
}
