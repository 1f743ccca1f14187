// Every kind of widget the translator knows, and a control of the app built on one of them, laid out in one screen.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "DicFixture.h"
#include "platform/CheckBox.h"

namespace {

// One widget kind: a name for failure messages, a factory that adds the widget with Persian texts
// and returns a reader, and the texts the reader should give in English.
struct Kind {
  const char* name;
  // Lays the widget out in the screen with Persian texts; the reader gives the texts it shows afterwards.
  std::function<std::function<QStringList()>(QWidget* screen)> make;
  QStringList expected;
};

// Adds w to the screen's layout and returns it as W so the factory can go on setting it up; the
// screen must already have a layout.
template <typename W>
W* add(QWidget* screen, W* w) {
  screen->layout()->addWidget(w);
  return w;
}

const Kind kKinds[] = {
    {"label",
     [](QWidget* s) {
       auto* w = add(s, new QLabel("یک"));
       return [w] { return QStringList{w->text()}; };
     },
     {"One"}},
    {"push button",
     [](QWidget* s) {
       auto* w = add(s, new QPushButton("یک"));
       return [w] { return QStringList{w->text()}; };
     },
     {"One"}},
    {"tool button",
     [](QWidget* s) {
       auto* w = add(s, new QToolButton);
       w->setText("دو");
       return [w] { return QStringList{w->text()}; };
     },
     {"Two"}},
    {"tool button showing an action",
     [](QWidget* s) {
       auto* w = add(s, new QToolButton);
       // The action is owned by the button; both the button's text and the action's text must
       // become "Three".
       w->setDefaultAction(new QAction("سه", w));
       return [w] { return QStringList{w->text(), w->defaultAction()->text()}; };
     },
     {"Three", "Three"}},
    {"the app's check box, built on Qt's",
     [](QWidget* s) {
       // The expected text shows the translator handles the app's CheckBox like the Qt check box
       // it is built on.
       auto* w = add(s, new CheckBox("یک"));
       return [w] { return QStringList{w->text()}; };
     },
     {"One"}},
    {"radio button",
     [](QWidget* s) {
       auto* w = add(s, new QRadioButton("دو"));
       return [w] { return QStringList{w->text()}; };
     },
     {"Two"}},
    {"group box with a label inside",
     [](QWidget* s) {
       auto* w = add(s, new QGroupBox("یک"));
       // inner is a child of the group box and not in the screen's layout, so the translator must
       // reach children as well as layout items.
       auto* inner = new QLabel("دو", w);
       return [w, inner] { return QStringList{w->title(), inner->text()}; };
     },
     {"One", "Two"}},
    {"combo box",
     [](QWidget* s) {
       auto* w = add(s, new QComboBox);
       w->addItems({"یک", "دو", "ناموجود"});
       // Index -1 leaves no current item, so the placeholder shows; the third item has no row and
       // stays Persian.
       w->setCurrentIndex(-1);
       w->setPlaceholderText("سه");
       return [w] { return QStringList{w->itemText(0), w->itemText(1), w->itemText(2), w->placeholderText()}; };
     },
     {"One", "Two", "ناموجود", "Three"}},
    {"line edit",
     [](QWidget* s) {
       auto* w = add(s, new QLineEdit("یک"));
       w->setPlaceholderText("دو");
       return [w] { return QStringList{w->text(), w->placeholderText()}; };
     },
     {"One", "Two"}},
    {"password line edit",
     [](QWidget* s) {
       auto* w = add(s, new QLineEdit("یک"));
       // Only the placeholder of a password field is translated; its text stays Persian.
       w->setEchoMode(QLineEdit::Password);
       w->setPlaceholderText("دو");
       return [w] { return QStringList{w->text(), w->placeholderText()}; };
     },
     {"یک", "Two"}},
    {"text edit",
     [](QWidget* s) {
       auto* w = add(s, new QTextEdit);
       w->setPlainText("یک");
       w->setPlaceholderText("دو");
       return [w] { return QStringList{w->toPlainText(), w->placeholderText()}; };
     },
     {"One", "Two"}},
    {"plain text edit",
     [](QWidget* s) {
       auto* w = add(s, new QPlainTextEdit);
       // The plain text edit starts empty, and the empty text must stay empty.
       w->setPlaceholderText("سه");
       return [w] { return QStringList{w->toPlainText(), w->placeholderText()}; };
     },
     {"", "Three"}},
    {"tabs",
     [](QWidget* s) {
       auto* w = add(s, new QTabWidget);
       w->addTab(new QWidget, "یک");
       w->addTab(new QWidget, "دو");
       return [w] { return QStringList{w->tabText(0), w->tabText(1)}; };
     },
     {"One", "Two"}},
    {"tool bar item",
     [](QWidget* s) {
       auto* w = add(s, new QToolBar);
       // Tool bar and menu bar entries are actions rather than child widgets, so the reader checks
       // the action's text.
       QAction* done = w->addAction("سه");
       return [done] { return QStringList{done->text()}; };
     },
     {"Three"}},
    {"menu bar item",
     [](QWidget* s) {
       auto* w = add(s, new QMenuBar);
       QAction* item = w->addAction("یک");
       return [item] { return QStringList{item->text()}; };
     },
     {"One"}},
};

class TranslateWidgetKindsTest : public DicFixture {
 protected:
  void SetUp() override {
    DicFixture::SetUp();
    // Words 1 to 3 are all source 87 texts, with one English row each.
    dic.updateDic(
        wordList({{1, 87, "یک"}, {1, kEn, "One"}, {2, 87, "دو"}, {2, kEn, "Two"}, {3, 87, "سه"}, {3, kEn, "Three"}}));
  }
};

TEST_F(TranslateWidgetKindsTest, EachKindShowsItsLaidOutTextsInTheSelectedLanguage) {
  chooseEnglish();
  QWidget screen;
  new QVBoxLayout(&screen);
  std::vector<std::function<QStringList()>> readers;
  // All kinds share one screen and one viewTranslater call; readers are kept in kKinds order so
  // each failure names its kind.
  for (const Kind& kind : kKinds) readers.push_back(kind.make(&screen));
  dic.viewTranslater(&screen);
  for (size_t i = 0; i < readers.size(); ++i) EXPECT_EQ(readers[i](), kKinds[i].expected) << kKinds[i].name;
}

TEST_F(TranslateWidgetKindsTest, PersianLeavesEveryKindAlone) {
  QWidget screen;
  new QVBoxLayout(&screen);
  // Without English chosen, each kind is added and translated in turn, so kinds added earlier are
  // translated again and must still read as before.
  for (const Kind& kind : kKinds) {
    const auto read = kind.make(&screen);
    const QStringList before = read();
    dic.viewTranslater(&screen);
    EXPECT_EQ(read(), before) << kind.name;
  }
}

}  // namespace
