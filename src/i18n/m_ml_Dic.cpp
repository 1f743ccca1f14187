#include "i18n/m_ml_Dic.h"

#include <QAbstractButton>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "i18n/m_ml_Setting.h"
#include "net/ParseData.h"
#include "platform/BarButtonItem.h"
#include "platform/Files.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/Sqlite.h"
#include "platform/ViewController.h"

namespace {

const QString kDbName = QStringLiteral("dic.sqlite");

struct MemoKey {
  QString text;
  int from;
  int to;
  bool operator==(const MemoKey&) const = default;
};
size_t qHash(const MemoKey& key, size_t seed = 0) { return qHashMulti(seed, key.text, key.from, key.to); }

// The process-wide dictionary: one connection, its nesting depth, its lookup statements while open,
// and the translations already looked up.
struct Dictionary {
  SqliteDb db;
  int depth = 0;
  SqliteStatement findWord;
  SqliteStatement findText;
  QHash<MemoKey, QString> memo;

  void dropStatements() {
    findWord = SqliteStatement();
    findText = SqliteStatement();
  }
};

Dictionary& dictionary() {
  static Dictionary d;
  return d;
}

QString documentsCopy() { return Files::documentsFolder() + QLatin1Char('/') + kDbName; }

// A text matches only itself (ASCII case aside): its own "%", "_" and "\" are no wildcards.
QString likeLiteral(const QString& text) {
  QString out;
  out.reserve(text.size() + 4);
  for (const QChar c : text) {
    if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) out += QLatin1Char('\\');
    out += c;
  }
  return out;
}

// Translates one widget's own texts by its kind.
void translateWidget(QWidget* w, int lang1, int lang2, m_ml_Dic& dic) {
  if (auto* label = qobject_cast<QLabel*>(w)) {
    const QString t = dic.translate(label->text(), lang1, lang2);
    if (t != label->text()) {
      // A translation comes from the site's word list: shown as written, never as markup.
      label->setTextFormat(Qt::PlainText);
      label->setText(t);
    }
    const Qt::Alignment a = label->alignment();
    if ((a & Qt::AlignHorizontal_Mask & Qt::AlignRight) && !m_ml_Setting::isRTL())
      label->setAlignment((a & ~Qt::Alignment(Qt::AlignRight)) | Qt::AlignLeft);
  } else if (auto* textView = qobject_cast<QTextEdit*>(w)) {
    // What the user wrote stays as written.
    if (textView->document()->isModified()) return;
    const QString text = textView->toPlainText();
    const QString t = dic.translate(text, lang1, lang2);
    if (t != text) textView->setPlainText(t);
  } else if (auto* plainView = qobject_cast<QPlainTextEdit*>(w)) {
    if (plainView->document()->isModified()) return;
    const QString text = plainView->toPlainText();
    const QString t = dic.translate(text, lang1, lang2);
    if (t != text) plainView->setPlainText(t);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    const QString t = dic.translate(button->text(), lang1, lang2);
    if (t != button->text()) button->setText(t);
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    // Typed text stays as typed, and a password is never looked up (nor logged).
    if (!edit->isModified() && edit->echoMode() == QLineEdit::Normal) {
      const QString t = dic.translate(edit->text(), lang1, lang2);
      if (t != edit->text()) edit->setText(t);
    }
    const QString p = dic.translate(edit->placeholderText(), lang1, lang2);
    if (p != edit->placeholderText()) edit->setPlaceholderText(p);
  }
}

// One read transaction around a whole tree: the file is locked and checked once, not at every lookup.
class ReadTogether {
 public:
  explicit ReadTogether(SqliteDb& db) : db_(db), open_(db.exec(QStringLiteral("SAVEPOINT translateTree"))) {}
  ~ReadTogether() {
    if (open_) db_.exec(QStringLiteral("RELEASE translateTree"));
  }

 private:
  SqliteDb& db_;
  bool open_;
};

bool hasSubviews(const QWidget* w) { return w->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly); }

}  // namespace

void m_ml_Dic::createCopyOfDatabaseIfNeeded() {
  if (QFileInfo::exists(documentsCopy())) {
    qInfo() << "DB already exist!";
    return;
  }
  Files::copyResourceIfMissing(kDbName);
  qInfo() << "DB Copyied!";
}

void m_ml_Dic::openDB() {
  Dictionary& d = dictionary();
  if (d.depth++ > 0 && d.db.isOpen()) return;
  createCopyOfDatabaseIfNeeded();
  d.dropStatements();
  d.db.open(documentsCopy());
}

void m_ml_Dic::closeDB() {
  Dictionary& d = dictionary();
  if (d.depth == 0 || --d.depth > 0) return;
  d.dropStatements();
  d.db.close();
}

void m_ml_Dic::updateDic(const QString& reply) {
  // Parse first: a garbled reply must not cost the dictionary we have.
  const Json doc = ParseData().toDic(reply);
  const Json* words = json::array(doc, "words");
  if (!words) {
    qInfo() << "word list unreadable, dictionary kept";
    return;
  }
  openDB();
  SqliteDb& db = dictionary().db;
  if (db.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
    emptyWordsTable();
    insert2Dic(*words);
    if (!db.exec(QStringLiteral("COMMIT"))) db.exec(QStringLiteral("ROLLBACK"));
  }
  forgetTranslations();
  closeDB();
}

void m_ml_Dic::emptyWordsTable() {
  dictionary().db.exec(QStringLiteral("delete from words"));
  forgetTranslations();
}

void m_ml_Dic::insert2Dic(const Json& words) {
  SqliteDb& db = dictionary().db;
  // A savepoint makes the rows one transaction alone, and nests inside a rebuild's.
  const bool inSavepoint = db.exec(QStringLiteral("SAVEPOINT insert2Dic"));
  SqliteStatement insert =
      db.prepare(QStringLiteral("INSERT INTO words (word_id, lang_id, translate) VALUES (?1, ?2, ?3)"));
  if (insert.isValid() && words.is_array()) {
    for (const Json& entry : words) {
      const QString text = json::text(entry, "translate");
      if (text.isNull()) continue;  // a word without a text can never be found
      insert.reset();
      insert.bind(1, json::number(entry, "word_id")).bind(2, json::number(entry, "lang_id")).bind(3, text);
      insert.run();  // a row that fails is skipped; the others follow
    }
  }
  insert = SqliteStatement();
  if (inSavepoint) db.exec(QStringLiteral("RELEASE insert2Dic"));
  forgetTranslations();
  qInfo() << "all records inserted";
}

QString m_ml_Dic::translate(const QString& text, int lang1, int lang2) {
  if (text.isEmpty()) return text;
  Dictionary& d = dictionary();
  const MemoKey key{text, lang1, lang2};
  if (const auto hit = d.memo.constFind(key); hit != d.memo.cend()) return *hit;

  if (d.db.isOpen() && !d.findWord.isValid()) {
    d.findWord = d.db.prepare(
        QStringLiteral("SELECT word_id FROM words WHERE lang_id = ?1 AND translate LIKE ?2 ESCAPE '\\' LIMIT 1"));
    d.findText =
        d.db.prepare(QStringLiteral("SELECT translate FROM words WHERE lang_id = ?1 AND word_id = ?2 LIMIT 1"));
  }
  const bool usable = d.findWord.isValid() && d.findText.isValid();
  QString result;
  if (usable) {
    d.findWord.reset();
    d.findWord.bind(1, lang1).bind(2, likeLiteral(text));
    if (d.findWord.step()) {
      const long long wordId = d.findWord.integer(0);
      qInfo().noquote() << QStringLiteral("word_id = %1").arg(wordId);
      d.findText.reset();
      d.findText.bind(1, lang2).bind(2, wordId);
      if (d.findText.step()) result = d.findText.text(0);
      d.findText.reset();
    }
    d.findWord.reset();
  }
  if (result.isNull()) {
    qInfo().noquote() << QStringLiteral("%1  -->NOT-FOUND").arg(text);
    result = text;
  } else {
    qInfo().noquote() << QStringLiteral("%1  -->   %2").arg(text, result);
  }
  // Without a working dictionary the answer says nothing about the words; don't keep it.
  if (usable) d.memo.insert(key, result);
  return result;
}

QString m_ml_Dic::textTranslate(const QString& text) {
  if (isPersian()) return text;
  return translate(text, kCodeTexts, m_ml_Setting().getSelectedLangID());
}

void m_ml_Dic::viewTranslater(QWidget* view) {
  if (!view || isPersian()) return;
  openDB();
  {
    ReadTogether read(dictionary().db);
    returnVT(view, kLayoutTexts, m_ml_Setting().getSelectedLangID());
  }
  closeDB();
}

void m_ml_Dic::returnVT(QWidget* view, int lang1, int lang2) {
  if (!view) return;
  // A lone widget (a label, a row's view) is translated itself; a container through its widgets,
  // each after its own widgets and each once.
  if (!hasSubviews(view)) {
    translateWidget(view, lang1, lang2, *this);
    return;
  }
  const QList<QWidget*> subviews = view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* sub : subviews) {
    if (hasSubviews(sub)) returnVT(sub, lang1, lang2);
    translateWidget(sub, lang1, lang2, *this);
  }
}

void m_ml_Dic::vcTranslate(QWidget* screen) {
  if (!screen || isPersian()) return;
  openDB();
  {
    ReadTogether read(dictionary().db);
    returnVT(screen, kLayoutTexts, m_ml_Setting().getSelectedLangID());
    // Titles are written in code, so they go through the code texts.
    const QString title = screen->windowTitle();
    if (!title.isEmpty()) screen->setWindowTitle(textTranslate(title));
  }
  closeDB();
}

void m_ml_Dic::vcTranslate(ViewController* screen) {
  if (!screen || isPersian()) return;
  openDB();
  {
    ReadTogether read(dictionary().db);
    returnVT(screen, kLayoutTexts, m_ml_Setting().getSelectedLangID());
    auto translateItem = [this](auto* item) {
      if (item && !item->title().isEmpty()) item->setTitle(textTranslate(item->title()));
    };
    if (!screen->title().isEmpty()) screen->setTitle(textTranslate(screen->title()));
    translateItem(screen->navigationItem());
    if (NavigationController* nav = screen->navigationController())
      for (ViewController* vc : nav->viewControllers())
        if (vc != screen) translateItem(vc->navigationItem());
    if (NavigationItem* item = screen->navigationItem()) {
      for (BarButtonItem* b : item->rightBarButtonItems()) translateItem(b);
      for (BarButtonItem* b : item->leftBarButtonItems()) translateItem(b);
    }
  }
  closeDB();
}

QString m_ml_Dic::translated(const QString& text) {
  m_ml_Dic dic;
  dic.openDB();
  const QString out = dic.textTranslate(text);
  dic.closeDB();
  return out;
}

void m_ml_Dic::forgetTranslations() { dictionary().memo.clear(); }

bool m_ml_Dic::isPersian() const { return m_ml_Setting().getSelectedLangSlug() == QLatin1String("fa"); }
