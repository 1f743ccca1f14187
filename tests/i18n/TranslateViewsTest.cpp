/*
 * Tests viewTranslater and vcTranslate on nested Qt widgets. Texts are looked up from source 87
 * and the window title from source 234415. In a left-to-right language, labels aligned to a side
 * are turned to the left. Password text and text the user typed are left alone, and translations
 * show as plain text.
 */
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <utility>

#include "DicFixture.h"

namespace {

// Sends one key press per character, so the text arrives as typed input rather than through
// setText.
void typeInto(QWidget* w, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
  }
}

// A screen with its texts at several depths, as a layout file would build it.
struct Screen {
  QWidget root;
  QLabel* right;
  QLabel* centred;
  QLabel* rtlOnly;
  QPushButton* button;
  QLineEdit* edit;
  QLineEdit* password;
  QTextEdit* about;
  QPlainTextEdit* note;

  // Builds the widgets with Persian texts, placing the button and both line edits one level deeper
  // inside box; root owns them all through the layouts.
  Screen() {
    root.setWindowTitle("ارسال آگهی");
    auto* layout = new QVBoxLayout(&root);
    right = new QLabel("عنوان");
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    centred = new QLabel("قیمت");
    centred->setAlignment(Qt::AlignCenter);
    rtlOnly = new QLabel("ناموجود");
    rtlOnly->setAlignment(Qt::AlignRight);
    auto* box = new QWidget;
    auto* inner = new QVBoxLayout(box);
    button = new QPushButton("ارسال");
    edit = new QLineEdit;
    edit->setPlaceholderText("ایمیل");
    // The password edit holds a dictionary word as its text, so a lookup would show.
    password = new QLineEdit("ایمیل");
    password->setEchoMode(QLineEdit::Password);
    about = new QTextEdit;
    about->setPlainText("توضیحات");
    note = new QPlainTextEdit("توضیحات");
    inner->addWidget(button);
    inner->addWidget(edit);
    inner->addWidget(password);
    for (QWidget* w : {static_cast<QWidget*>(right), static_cast<QWidget*>(centred), static_cast<QWidget*>(rtlOnly),
                       box, static_cast<QWidget*>(about), static_cast<QWidget*>(note)})
      layout->addWidget(w);
  }
};

class TranslateViewsTest : public DicFixture {
 protected:
  void SetUp() override {
    DicFixture::SetUp();
    dic.updateDic(wordList({{1, 87, "عنوان"},
                            {1, kEn, "Title"},
                            {2, 87, "قیمت"},
                            {2, kEn, "Price"},
                            {3, 87, "ارسال"},
                            {3, kEn, "Send"},
                            {4, 87, "ایمیل"},
                            {4, kEn, "E-mail"},
                            {5, 87, "توضیحات"},
                            {5, kEn, "Description"},
                            {6, 234415, "ارسال آگهی"},
                            {6, kEn, "Post an ad"}}));
  }
};

TEST_F(TranslateViewsTest, LeftToRightScreenIsTranslatedAndRealigned) {
  chooseEnglish();
  Screen s;
  dic.vcTranslate(&s.root);

  EXPECT_EQ(s.root.windowTitle(), "Post an ad");
  EXPECT_EQ(s.right->text(), "Title");
  // A right alignment becomes AlignLeft | AlignAbsolute with its vertical part kept; AlignAbsolute
  // makes left mean the left edge even under a right-to-left layout direction.
  EXPECT_EQ(s.right->alignment(), Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
  EXPECT_EQ(s.centred->text(), "Price");
  EXPECT_EQ(s.centred->alignment(), Qt::AlignCenter);
  EXPECT_EQ(s.rtlOnly->text(), "ناموجود");
  // rtlOnly has no translation yet is realigned: alignment changes even when the text stays.
  EXPECT_EQ(s.rtlOnly->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft | Qt::AlignAbsolute);
  EXPECT_EQ(s.button->text(), "Send");
  EXPECT_EQ(s.edit->placeholderText(), "E-mail");
  EXPECT_EQ(s.password->text(), "ایمیل");  // a password is never looked up
  EXPECT_EQ(s.about->toPlainText(), "Description");
  EXPECT_EQ(s.note->toPlainText(), "Description");
}

// The leftmost and rightmost columns where the label drew its text.
std::pair<int, int> inkColumns(QLabel* label) {
  // Scans the rendered label column by column, keeping the first and last column with a pixel
  // darker than grey 110; {-1, -1} means nothing dark was drawn.
  const QImage drawn = label->grab().toImage();
  std::pair<int, int> columns{-1, -1};
  for (int x = 0; x < drawn.width(); ++x)
    for (int y = 0; y < drawn.height(); ++y)
      if (qGray(drawn.pixel(x, y)) < 110) {
        if (columns.first < 0) columns.first = x;
        columns.second = x;
        break;
      }
  return columns;
}

TEST_F(TranslateViewsTest, InALeftToRightLanguageLabelsSetToASideReadFromTheLeftWhateverTheirText) {
  chooseEnglish();
  Screen s;
  s.root.setLayoutDirection(Qt::LeftToRight);
  // Laid out with the default alignment, with texts the word list has no translation of.
  auto* leading = new QLabel("بدون ترجمه");
  s.root.layout()->addWidget(leading);
  s.root.resize(390, 600);
  s.root.show();
  dic.vcTranslate(&s.root);
  for (QLabel* label : {leading, s.rtlOnly}) {
    SCOPED_TRACE(label->text().toStdString());
    const auto ink = inkColumns(label);
    ASSERT_GE(ink.first, 0);
    // Ink starting within 12 pixels of the left edge and ending before the middle shows the text
    // reads from the left; a centred label must start past a quarter of its width.
    EXPECT_LT(ink.first, 12);
    EXPECT_LT(ink.second, label->width() / 2);
  }
  // A centred label stays centred.
  const auto centred = inkColumns(s.centred);
  EXPECT_GT(centred.first, s.centred->width() / 4);
}

TEST_F(TranslateViewsTest, TranslationsWithMarkupShowAsWritten) {
  dic.updateDic(wordList({{1, 87, "عنوان"}, {1, kEn, "<b>Title</b>"}}));
  chooseEnglish();
  Screen s;
  dic.vcTranslate(&s.root);
  EXPECT_EQ(s.right->text(), "<b>Title</b>");
  // Plain text keeps the markup in the translation from being rendered as bold.
  EXPECT_EQ(s.right->textFormat(), Qt::PlainText);
}

TEST_F(TranslateViewsTest, RightToLeftLanguageKeepsAlignment) {
  // A right-to-left direction with English rows: the text is still translated but the right
  // alignment stays.
  m_ml_Setting().setLang("ar", kEn, "rtl");
  Screen s;
  dic.vcTranslate(&s.root);
  EXPECT_EQ(s.right->text(), "Title");
  EXPECT_EQ(s.right->alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

TEST_F(TranslateViewsTest, TranslatingAgainLeavesWhatTheUserTyped) {
  chooseEnglish();
  Screen s;
  dic.vcTranslate(&s.root);
  typeInto(s.edit, "ایمیل");
  s.about->clear();
  typeInto(s.about, "عنوان");
  s.note->clear();
  typeInto(s.note, "قیمت");
  ASSERT_EQ(s.edit->text(), "ایمیل");
  ASSERT_EQ(s.about->toPlainText(), "عنوان");

  // The second pass must not translate what the user typed, though it matches dictionary rows,
  // while texts set by code stay translated.
  dic.vcTranslate(&s.root);
  EXPECT_EQ(s.edit->text(), "ایمیل");
  EXPECT_EQ(s.about->toPlainText(), "عنوان");
  EXPECT_EQ(s.note->toPlainText(), "قیمت");
  EXPECT_EQ(s.edit->placeholderText(), "E-mail");
  EXPECT_EQ(s.right->text(), "Title");
}

TEST_F(TranslateViewsTest, LaidOutLineEditTextIsTranslated) {
  chooseEnglish();
  QWidget row;
  auto* edit = new QLineEdit("ایمیل", &row);
  // A line edit's own text, set by code rather than typed, is translated like a label's.
  dic.viewTranslater(&row);
  EXPECT_EQ(edit->text(), "E-mail");
}

}  // namespace
