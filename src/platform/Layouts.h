#pragma once

#include <QString>
#include <QWidget>
#include <functional>

// Layouts are Qt Designer files under resources/layouts/, compiled into Ui classes. A view with layout
// twins has one for right-to-left languages ("CellAds") and one for left-to-right ones ("CellAdsL"),
// with the same widget names, so the same code fills its outlets from either.
namespace Layouts {

// Whether the selected language reads left to right (the stored "selected_lang_dir" is "ltr").
bool isLeftToRight();
// The layout name for the selected direction: base for right to left, base + "L" for left to right.
QString nameFor(const QString& base);

// Layouts looked up by name: setup builds the layout's widgets on the owner.
using Setup = std::function<void(QWidget* owner)>;
void registerLayout(const QString& name, Setup setup);
bool hasLayout(const QString& name);
// Builds the named layout on the owner; an unknown name is logged and answers false.
bool load(const QString& name, QWidget* owner);
// Builds the twin for the selected direction (nameFor(base)).
bool loadTwin(const QString& base, QWidget* owner);

// A widget of a built layout by its name, or nullptr when there is none of that type.
template <class T>
T* outlet(const QWidget* owner, const QString& name) {
  return owner->findChild<T*>(name);
}

// Builds the twin for the selected direction from the compiled Ui classes and hands the Ui object to
// fill, which copies the outlets; a generic lambda serves both twins:
//   Layouts::setupTwins<Ui::CellAds, Ui::CellAdsL>(this, [this](auto& ui) { lbl_title = ui.lbl_title; });
template <class Rtl, class Ltr, class Fill>
void setupTwins(QWidget* owner, Fill&& fill) {
  if (isLeftToRight()) {
    Ltr ui;
    ui.setupUi(owner);
    fill(ui);
  } else {
    Rtl ui;
    ui.setupUi(owner);
    fill(ui);
  }
}

}  // namespace Layouts
