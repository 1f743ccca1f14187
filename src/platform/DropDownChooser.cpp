/*
 * Binds a read-only line edit to a list of texts and lets the user pick one on a wheel. A mouse
 * release on the field, or Space, Return, Enter or Down, calls open. open lays a shaded veil over
 * the whole window, with a KeyBar panel at its foot: Cancel and Done keys above a PickerView that
 * asks this object for its rows. Done, or Return reaching the veil, goes through choose, which
 * reads the wheel's row, closes, writes the text and sends valueChanged. Cancel, Escape or a press
 * on the veil beside the panel only closes. panel_ holds the veil and is what isOpen tests.
 */
#include "platform/DropDownChooser.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/KeyBar.h"
#include "platform/PickerView.h"
#include "platform/PlatformText.h"
#include "platform/TextWheel.h"

namespace {
// The wheel's fixed height in pixels; together with the key bar it sets the panel's size hint, and
// so how far the panel reaches up from the window's foot.
constexpr int kWheelHeight = 180;
}  // namespace

// Parented to the field, so the chooser is destroyed with it.
DropDownChooser::DropDownChooser(QLineEdit* field, const QStringList& items)
    : QObject(field),
      field_(field),
      items_(items),
      doneTitle_(PlatformText::done()),
      cancelTitle_(PlatformText::cancel()) {
  // With no field the chooser stays inert: open finds no window and returns.
  if (!field) return;
  field->setReadOnly(true);  // the text comes from the list only
  field->setContextMenuPolicy(Qt::NoContextMenu);
  // Routes the field's taps and keys to eventFilter, which opens the wheel.
  field->installEventFilter(this);
}

DropDownChooser::~DropDownChooser() {
  // The veil is a child of the window, not of this object, so it would otherwise outlive the
  // chooser.
  if (panel_) panel_->deleteLater();
}

void DropDownChooser::setItems(const QStringList& items) {
  items_ = items;
  // While open, the wheel asks for its rows again so it shows the new list.
  if (picker_) picker_->reloadAllComponents();
}

void DropDownChooser::setPlaceholder(const QString& text) {
  placeholder_ = text;
  // While the wheel is open the selecting placeholder is on show; close puts placeholder_ back.
  if (field_ && !isOpen()) field_->setPlaceholderText(text);
}

void DropDownChooser::setPlaceholderWhileSelecting(const QString& text) {
  selectingPlaceholder_ = text;
  if (field_ && isOpen()) field_->setPlaceholderText(text);
}

void DropDownChooser::setDoneTitle(const QString& title) {
  doneTitle_ = title;
  if (doneButton_) doneButton_->setText(title);
}

void DropDownChooser::setCancelTitle(const QString& title) {
  cancelTitle_ = title;
  if (cancelButton_) cancelButton_->setText(title);
}

int DropDownChooser::selectedIndex() const {
  if (!field_) return -1;
  // Entries may share a text: the row chosen last wins while the field still shows it.
  if (chosen_ >= 0 && chosen_ < items_.size() && items_[chosen_] == field_->text()) return chosen_;
  // indexOf gives -1 when nothing matches. Example: items {"A","B","A"}, chosen_ 2 and field "A"
  // give 2; after the field shows "B" they give 1.
  return int(items_.indexOf(field_->text()));
}

void DropDownChooser::setSelectedIndex(int index) {
  // An out-of-range index is kept but clears the field, so selectedIndex then falls back to
  // indexOf of the empty text.
  chosen_ = index;
  if (field_) field_->setText(index >= 0 && index < items_.size() ? items_[index] : QString());
}

void DropDownChooser::open() {
  QWidget* window = field_ ? field_->window() : nullptr;
  // Does nothing when there is no window, the wheel is already open, or the list is empty, so a
  // second tap cannot stack veils.
  if (!window || isOpen() || items_.isEmpty()) return;
  // A veil over the window: a tap beside the wheel closes it without a choice.
  auto* veil = new QWidget(window);
  veil->setObjectName(QStringLiteral("dropDownVeil"));
  veil->setGeometry(window->rect());
  veil->installEventFilter(this);  // it paints its shade there too
  // The keys' bar and the wheel under it share one light panel.
  auto* panel = new KeyBar(veil);
  panel->setObjectName(QStringLiteral("dropDownPanel"));
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* bar = new QHBoxLayout();
  bar->setContentsMargins(12, 4, 12, 4);
  cancelButton_ = panel->newKey(cancelTitle_);
  doneButton_ = panel->newKey(doneTitle_);
  bar->addWidget(cancelButton_);
  bar->addStretch(1);
  bar->addWidget(doneButton_);
  column->addLayout(bar);
  picker_ = new PickerView(panel);
  picker_->setFixedHeight(kWheelHeight);
  // This object answers the wheel through its private data source and delegate bases, with
  // numberOfRows and viewForRow.
  picker_->setDataSource(this);
  picker_->setDelegate(this);
  column->addWidget(picker_);
  connect(cancelButton_, &QPushButton::clicked, this, &DropDownChooser::close);
  connect(doneButton_, &QPushButton::clicked, this, &DropDownChooser::choose);
  // From here isOpen answers true. The veil, not the panel, is stored: its events reach
  // eventFilter as panel_, and deleting it takes the panel with it.
  panel_ = veil;
  const int height = panel->sizeHint().height();
  panel->setGeometry(0, window->height() - height, window->width(), height);
  picker_->reloadAllComponents();
  // With no match (-1) the wheel starts on the first row.
  picker_->selectRow(std::max(0, selectedIndex()));
  // An empty selecting placeholder falls back to the normal one.
  field_->setPlaceholderText(selectingPlaceholder_.isEmpty() ? placeholder_ : selectingPlaceholder_);
  veil->show();
  veil->raise();
  // Keys the wheel leaves unaccepted travel up to the veil, where eventFilter turns Escape and
  // Return into close and choose.
  picker_->setFocus();
}

void DropDownChooser::close() {
  if (panel_) {
    panel_->hide();
    // deleteLater, because close can run from a click on a key inside the veil or from the veil's
    // own event filter.
    panel_->deleteLater();
  }
  // Only panel_ is guarded; the other pointers name the veil's children and must be cleared here
  // before they die with it.
  panel_ = nullptr;
  picker_ = nullptr;
  doneButton_ = nullptr;
  cancelButton_ = nullptr;
  if (field_) field_->setPlaceholderText(placeholder_);
}

void DropDownChooser::choose() {
  // Read before close, which drops picker_.
  const int row = picker_ ? picker_->selectedRow() : -1;
  close();
  if (row < 0 || row >= items_.size() || !field_) return;
  chosen_ = row;
  field_->setText(items_[row]);
  emit valueChanged();
}

int DropDownChooser::numberOfRows(PickerView*) { return int(items_.size()); }

// Rows are TextWheel labels in the field's font, so the wheel's text matches the field. value
// gives an empty text for a row out of range.
QWidget* DropDownChooser::viewForRow(PickerView*, int row, QWidget* reusingView) {
  QLabel* label = TextWheel::rowLabel(reusingView, field_ ? field_->font() : QFont());
  label->setText(items_.value(row));
  return label;
}

bool DropDownChooser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_) {
    if (event->type() == QEvent::MouseButtonRelease) {
      open();
      // Taken, so the read-only field does not also act on the release.
      return true;
    }
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
        open();
        return true;
      }
    }
  } else if (watched == panel_ && event->type() == QEvent::MouseButtonPress) {
    // Presses inside the wheel's panel that nothing took come up here too; only those beside it close it.
    const QWidget* sheet = panel_->findChild<QWidget*>(QStringLiteral("dropDownPanel"));
    // The position is in the veil's coordinates, as is the panel's geometry. A press inside the
    // panel is kept without closing.
    if (sheet && sheet->geometry().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) return true;
    close();
    return true;
  } else if (watched == panel_ && event->type() == QEvent::Paint) {
    // A faint black shade over the whole window; the event then goes on to the default handling.
    QPainter(panel_).fillRect(panel_->rect(), QColor(0, 0, 0, 40));
  } else if (watched == panel_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) close();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) choose();
  }
  return QObject::eventFilter(watched, event);
}
