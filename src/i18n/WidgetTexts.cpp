#include "i18n/WidgetTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "i18n/m_ml_Setting.h"

namespace {

using Lookup = WidgetTexts::Lookup;

// Sets a text only when its lookup changed it, so a widget's signals and state stay quiet otherwise.
template <typename Set>
void replace(const QString& text, const Lookup& lookup, Set set) {
  if (text.isEmpty()) return;
  const QString t = lookup(text);
  if (t != text) set(t);
}

// In a left-to-right language a label set to a side reads from the left edge. Absolute: a plain label otherwise takes
// its side from its own text, so a Persian text that has no translation, or a site's Persian text, would keep to the
// right. Centred and justified labels stay as they are.
void keepToTheLeft(QLabel* l) {
  const Qt::Alignment a = l->alignment();
  const Qt::Alignment across = a & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
  if (across == Qt::AlignHCenter || across == Qt::AlignJustify) return;
  l->setAlignment((a & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft | Qt::AlignAbsolute);
}

void label(QWidget* w, const Lookup& lookup) {
  auto* l = static_cast<QLabel*>(w);
  replace(l->text(), lookup, [l](const QString& t) {
    // A translation comes from the site's word list: shown as written, never as markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(t);
  });
  if (!m_ml_Setting::isRTL()) keepToTheLeft(l);
}

// What the user wrote in a text view stays as written; a laid-out text and the placeholder are translated.
void textEdit(QWidget* w, const Lookup& lookup) {
  auto* e = static_cast<QTextEdit*>(w);
  if (!e->document()->isModified()) replace(e->toPlainText(), lookup, [e](const QString& t) { e->setPlainText(t); });
  replace(e->placeholderText(), lookup, [e](const QString& t) { e->setPlaceholderText(t); });
}

void plainTextEdit(QWidget* w, const Lookup& lookup) {
  auto* e = static_cast<QPlainTextEdit*>(w);
  if (!e->document()->isModified()) replace(e->toPlainText(), lookup, [e](const QString& t) { e->setPlainText(t); });
  replace(e->placeholderText(), lookup, [e](const QString& t) { e->setPlaceholderText(t); });
}

void lineEdit(QWidget* w, const Lookup& lookup) {
  auto* e = static_cast<QLineEdit*>(w);
  // Typed text stays as typed, and a password is never looked up (nor logged).
  if (!e->isModified() && e->echoMode() == QLineEdit::Normal)
    replace(e->text(), lookup, [e](const QString& t) { e->setText(t); });
  replace(e->placeholderText(), lookup, [e](const QString& t) { e->setPlaceholderText(t); });
}

void action(QAction* a, const Lookup& lookup) {
  replace(a->text(), lookup, [a](const QString& t) { a->setText(t); });
}

// Push, tool, check and radio buttons. A tool button that shows an action takes its text from the action.
void button(QWidget* w, const Lookup& lookup) {
  if (auto* tool = qobject_cast<QToolButton*>(w); tool && tool->defaultAction()) {
    action(tool->defaultAction(), lookup);
    return;
  }
  auto* b = static_cast<QAbstractButton*>(w);
  replace(b->text(), lookup, [b](const QString& t) { b->setText(t); });
}

void groupBox(QWidget* w, const Lookup& lookup) {
  auto* g = static_cast<QGroupBox*>(w);
  replace(g->title(), lookup, [g](const QString& t) { g->setTitle(t); });
}

void comboBox(QWidget* w, const Lookup& lookup) {
  auto* c = static_cast<QComboBox*>(w);
  for (int i = 0; i < c->count(); ++i)
    replace(c->itemText(i), lookup, [c, i](const QString& t) { c->setItemText(i, t); });
  replace(c->placeholderText(), lookup, [c](const QString& t) { c->setPlaceholderText(t); });
}

void tabBar(QWidget* w, const Lookup& lookup) {
  auto* bar = static_cast<QTabBar*>(w);
  for (int i = 0; i < bar->count(); ++i)
    replace(bar->tabText(i), lookup, [bar, i](const QString& t) { bar->setTabText(i, t); });
}

// Tool and menu bars: their items are actions.
void barItems(QWidget* w, const Lookup& lookup) {
  for (QAction* a : w->actions()) action(a, lookup);
}

struct Kind {
  const QMetaObject* type;
  void (*translate)(QWidget*, const Lookup&);
};

// The first row whose class the widget derives from wins.
const Kind kKinds[] = {
    {&QLabel::staticMetaObject, label},
    {&QTextEdit::staticMetaObject, textEdit},
    {&QPlainTextEdit::staticMetaObject, plainTextEdit},
    {&QLineEdit::staticMetaObject, lineEdit},
    {&QAbstractButton::staticMetaObject, button},
    {&QGroupBox::staticMetaObject, groupBox},
    {&QComboBox::staticMetaObject, comboBox},
    {&QTabBar::staticMetaObject, tabBar},
    {&QToolBar::staticMetaObject, barItems},
    {&QMenuBar::staticMetaObject, barItems},
};

}  // namespace

void WidgetTexts::translate(QWidget* widget, const Lookup& lookup) {
  if (!widget) return;
  for (const Kind& kind : kKinds) {
    if (kind.type->cast(widget)) {
      kind.translate(widget, lookup);
      return;
    }
  }
}
