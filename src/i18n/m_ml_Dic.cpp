#include "i18n/m_ml_Dic.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "i18n/DicSession.h"
#include "i18n/I18nLog.h"
#include "i18n/Savepoint.h"
#include "i18n/WidgetTexts.h"
#include "i18n/WordListDigest.h"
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

QString documentsCopy() { return Files::documentsFolder() + QLatin1Char('/') + kDbName; }

// The process-wide dictionary: one connection, the number of open sessions, its lookup statements while
// open, and the translations already looked up.
struct Dictionary {
  SqliteDb db;
  int sessions = 0;
  std::optional<Savepoint> reading;
  SqliteStatement findWord;
  SqliteStatement findText;
  QHash<MemoKey, QString> memo;

  // The connection, opened at the first need within a session; none outside sessions or when the file
  // cannot be opened. Remembered translations spare most screens the file altogether.
  SqliteDb* connection() {
    if (sessions == 0) return nullptr;
    if (!db.isOpen()) {
      m_ml_Dic().createCopyOfDatabaseIfNeeded();
      if (!db.open(documentsCopy())) return nullptr;
      // One read transaction for the session: the file is locked and checked once, not at every lookup.
      reading.emplace(db, QStringLiteral("session"));
    }
    return &db;
  }

  void close() {
    findWord = SqliteStatement();
    findText = SqliteStatement();
    reading.reset();
    db.close();
  }
};

Dictionary& dictionary() {
  static Dictionary d;
  return d;
}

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

bool hasSubviews(const QWidget* w) { return w->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly); }

// The digest of the word list the rows were built from lives in the dictionary file, written in the transaction
// of those rows: a file deleted or copied anew from the bundle carries none, and a rebuild cut short leaves the
// old pair.
QString storedDigest(SqliteDb& db) {
  SqliteStatement q = db.prepare(QStringLiteral("SELECT digest FROM dic_source LIMIT 1"));
  return q.step() ? q.text(0) : QString();
}

bool forgetDigest(SqliteDb& db) {
  return db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS dic_source (digest TEXT NOT NULL)")) &&
         db.exec(QStringLiteral("DELETE FROM dic_source"));
}

void storeDigest(SqliteDb& db, const QString& digest) {
  SqliteStatement insert = db.prepare(QStringLiteral("INSERT INTO dic_source (digest) VALUES (?1)"));
  insert.bind(1, digest).run();
}

// The indexes of the words table are dropped while the rows go in and made again after: building an index
// from all rows at once is quicker than keeping it sorted row by row. Their definitions stay those of the file.
QStringList setIndexesAside(SqliteDb& db) {
  QStringList names;
  QStringList definitions;
  {
    SqliteStatement q = db.prepare(QStringLiteral(
        "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'words' AND sql IS NOT NULL"));
    while (q.step()) {
      names << q.text(0);
      definitions << q.text(1);
    }
  }
  for (QString name : names)
    db.exec(QStringLiteral("DROP INDEX \"%1\"").arg(name.replace(QLatin1Char('"'), QStringLiteral("\"\""))));
  return definitions;
}

bool restoreIndexes(SqliteDb& db, const QStringList& definitions) {
  for (const QString& sql : definitions)
    if (!db.exec(sql)) return false;
  return true;
}

}  // namespace

void m_ml_Dic::createCopyOfDatabaseIfNeeded() {
  if (QFileInfo::exists(documentsCopy())) {
    qCInfo(lcI18n) << "DB already exist!";
    return;
  }
  Files::copyResourceIfMissing(kDbName);
  qCInfo(lcI18n) << "DB Copyied!";
}

void m_ml_Dic::openDB() { ++dictionary().sessions; }

void m_ml_Dic::closeDB() {
  Dictionary& d = dictionary();
  if (d.sessions == 0 || --d.sessions > 0) return;
  d.close();
}

void m_ml_Dic::updateDic(const QString& reply) {
  const QString digest = WordListDigest::of(reply);
  DicSession session;
  SqliteDb* db = dictionary().connection();
  if (!db) {
    qCWarning(lcI18n) << "dictionary cannot be opened, not rebuilt";
    return;
  }
  if (storedDigest(*db) == digest) {
    qCInfo(lcI18n) << "word list unchanged, dictionary kept";
    return;
  }
  // Parse before touching the rows: a garbled reply must not cost the dictionary we have.
  const Json doc = ParseData().toDic(reply);
  const Json* words = json::array(doc, "words");
  if (!words) {
    qCInfo(lcI18n) << "word list unreadable, dictionary kept";
    return;
  }
  {
    Savepoint rebuild(*db, QStringLiteral("rebuild"));
    // Rows never go in under the digest of other rows.
    if (!rebuild.isOpen() || !forgetDigest(*db)) {
      qCWarning(lcI18n) << "dictionary cannot be written, not rebuilt:" << db->lastError();
      rebuild.rollback();
      return;
    }
    const QStringList indexes = setIndexesAside(*db);
    emptyWordsTable();
    insert2Dic(*words);
    if (restoreIndexes(*db, indexes)) {
      storeDigest(*db, digest);
    } else {
      qCWarning(lcI18n) << "dictionary indexes not rebuilt, dictionary kept:" << db->lastError();
      rebuild.rollback();
    }
  }
  forgetTranslations();
}

void m_ml_Dic::emptyWordsTable() {
  DicSession session;
  if (SqliteDb* db = dictionary().connection()) db->exec(QStringLiteral("delete from words"));
  forgetTranslations();
}

void m_ml_Dic::insert2Dic(const Json& words) {
  DicSession session;
  SqliteDb* db = dictionary().connection();
  if (!db) return;
  {
    // The rows are one transaction alone, or part of a rebuild's.
    const Savepoint rows(*db, QStringLiteral("insert2Dic"));
    SqliteStatement insert =
        db->prepare(QStringLiteral("INSERT INTO words (word_id, lang_id, translate) VALUES (?1, ?2, ?3)"));
    if (insert.isValid() && words.is_array()) {
      for (const Json& entry : words) {
        const Json* translate = json::member(entry, "translate");
        insert.reset();
        if (translate && translate->is_string()) {
          insert.bindUtf8(3, translate->get_ref<const std::string&>());
        } else {
          const QString text = json::text(translate);
          if (text.isNull()) continue;  // a word without a text can never be found
          insert.bind(3, text);
        }
        insert.bind(1, json::number(entry, "word_id")).bind(2, json::number(entry, "lang_id"));
        insert.run();  // a row that fails is skipped; the others follow
      }
    }
  }
  forgetTranslations();
  qCInfo(lcI18n) << "all records inserted";
}

QString m_ml_Dic::translate(const QString& text, int lang1, int lang2) {
  if (text.isEmpty()) return text;
  Dictionary& d = dictionary();
  const MemoKey key{text, lang1, lang2};
  if (const auto hit = d.memo.constFind(key); hit != d.memo.cend()) return *hit;

  DicSession session;
  if (SqliteDb* db = d.connection(); db && !d.findWord.isValid()) {
    d.findWord = db->prepare(
        QStringLiteral("SELECT word_id FROM words WHERE lang_id = ?1 AND translate LIKE ?2 ESCAPE '\\' LIMIT 1"));
    d.findText = db->prepare(QStringLiteral("SELECT translate FROM words WHERE lang_id = ?1 AND word_id = ?2 LIMIT 1"));
  }
  const bool usable = d.findWord.isValid() && d.findText.isValid();
  QString result;
  if (usable) {
    d.findWord.reset();
    d.findWord.bind(1, lang1).bind(2, likeLiteral(text));
    if (d.findWord.step()) {
      const long long wordId = d.findWord.integer(0);
      qCDebug(lcI18n).noquote() << QStringLiteral("word_id = %1").arg(wordId);
      d.findText.reset();
      d.findText.bind(1, lang2).bind(2, wordId);
      if (d.findText.step()) result = d.findText.text(0);
      d.findText.reset();
    }
    d.findWord.reset();
  }
  if (result.isNull()) {
    qCDebug(lcI18n).noquote() << QStringLiteral("%1  -->NOT-FOUND").arg(text);
    result = text;
  } else {
    qCDebug(lcI18n).noquote() << QStringLiteral("%1  -->   %2").arg(text, result);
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
  DicSession session;
  returnVT(view, kLayoutTexts, m_ml_Setting().getSelectedLangID());
}

void m_ml_Dic::returnVT(QWidget* view, int lang1, int lang2) {
  if (!view) return;
  const WidgetTexts::Lookup lookup = [this, lang1, lang2](const QString& text) {
    return translate(text, lang1, lang2);
  };
  // A lone widget (a label, a row's view) is translated itself; a container through its widgets,
  // each after its own widgets and each once.
  if (!hasSubviews(view)) {
    WidgetTexts::translate(view, lookup);
    return;
  }
  const QList<QWidget*> subviews = view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* sub : subviews) {
    if (hasSubviews(sub)) returnVT(sub, lang1, lang2);
    WidgetTexts::translate(sub, lookup);
  }
}

void m_ml_Dic::vcTranslate(QWidget* screen) {
  if (!screen || isPersian()) return;
  DicSession session;
  returnVT(screen, kLayoutTexts, m_ml_Setting().getSelectedLangID());
  // Titles are written in code, so they go through the code texts.
  const QString title = screen->windowTitle();
  if (!title.isEmpty()) screen->setWindowTitle(textTranslate(title));
}

void m_ml_Dic::vcTranslate(ViewController* screen) {
  if (!screen || isPersian()) return;
  DicSession session;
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

void m_ml_Dic::forgetTranslations() { dictionary().memo.clear(); }

bool m_ml_Dic::isPersian() const { return m_ml_Setting().getSelectedLangSlug() == QLatin1String("fa"); }
