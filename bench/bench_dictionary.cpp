// The dictionary at start-up and on every screen: rebuilding it from the site's word list, and
// translating a screen against it.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace {

constexpr int kWords = 10000;  // a layout text and its English text each: 20,000 rows
constexpr int kEn = 5;

// The lookups log every word; the terminal is not what is measured here.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

QString persian(int i) { return QStringLiteral("متن شماره %1 از برنامه").arg(i); }
QString english(int i) { return QStringLiteral("Text number %1 of the app").arg(i); }

const Json& wordRows() {
  static const Json words = [] {
    Json w = Json::array();
    for (int i = 0; i < kWords; ++i) {
      w.push_back({{"word_id", i}, {"lang_id", 87}, {"translate", ss(persian(i))}});
      w.push_back({{"word_id", i}, {"lang_id", kEn}, {"translate", ss(english(i))}});
    }
    return w;
  }();
  return words;
}

const QString& wordListReply() {
  static const QString reply = qs(Json{{"words", wordRows()}}.dump());
  return reply;
}

// The same rows in another order of members: another text, so a full rebuild.
const QString& otherWordListReply() {
  static const QString reply = qs(Json{{"words", wordRows()}, {"count", 2 * kWords}}.dump());
  return reply;
}

// A word list that differs from the last one: parse, empty, insert every row, index, in one transaction.
void BM_RebuildDictionary(benchmark::State& state) {
  qInstallMessageHandler(quiet);
  m_ml_Dic dic;
  bool other = false;
  for (auto _ : state) {
    dic.updateDic(other ? otherWordListReply() : wordListReply());
    other = !other;
  }
  state.SetItemsProcessed(state.iterations() * 2 * kWords);
}
BENCHMARK(BM_RebuildDictionary)->Unit(benchmark::kMillisecond);

// The word list the dictionary was last built from: only its digest is taken and compared.
void BM_UnchangedWordList(benchmark::State& state) {
  qInstallMessageHandler(quiet);
  m_ml_Dic dic;
  dic.updateDic(wordListReply());
  for (auto _ : state) dic.updateDic(wordListReply());
}
BENCHMARK(BM_UnchangedWordList)->Unit(benchmark::kMillisecond);

// The floor: the same rows into the same schema with the bare C API, one transaction, one statement,
// the texts already UTF-8.
void BM_BareBulkInsert(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("bare.sqlite");
  QFile::copy(Files::resource("dic.sqlite"), path);
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  std::vector<std::string> texts;
  for (const Json& row : wordRows()) texts.push_back(row["translate"].get<std::string>());
  sqlite3* db = nullptr;
  sqlite3_open(path.toUtf8().constData(), &db);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO words (word_id, lang_id, translate) VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM words;", nullptr, nullptr, nullptr);
    for (size_t i = 0; i < texts.size(); ++i) {
      sqlite3_bind_int(insert, 1, int(i / 2));
      sqlite3_bind_int(insert, 2, i % 2 ? kEn : 87);
      sqlite3_bind_text(insert, 3, texts[i].data(), int(texts[i].size()), SQLITE_STATIC);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * 2 * kWords);
}
BENCHMARK(BM_BareBulkInsert)->Unit(benchmark::kMillisecond);

// A screen of 60 texts spread over the dictionary: 30 labels, 15 buttons, 15 placeholders; one in six
// is missing from the dictionary.
struct Screen {
  QWidget root;
  std::vector<std::pair<QWidget*, QString>> texts;

  Screen() {
    root.setWindowTitle(persian(1));
    auto* layout = new QVBoxLayout(&root);
    for (int i = 0; i < 60; ++i) {
      const QString text = i % 6 == 5 ? QStringLiteral("بدون ترجمه %1").arg(i) : persian(i * 157 % kWords);
      QWidget* w = nullptr;
      if (i < 30) {
        auto* l = new QLabel(text);
        l->setAlignment(Qt::AlignRight);
        w = l;
      } else if (i < 45) {
        w = new QPushButton(text);
      } else {
        auto* e = new QLineEdit;
        e->setPlaceholderText(text);
        w = e;
      }
      layout->addWidget(w);
      texts.emplace_back(w, text);
    }
  }

  void reset() {
    for (auto& [w, text] : texts) {
      if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
      if (auto* b = qobject_cast<QPushButton*>(w)) b->setText(text);
      if (auto* e = qobject_cast<QLineEdit*>(w)) e->setPlaceholderText(text);
    }
  }
};

void translateScreen(benchmark::State& state, bool remembered) {
  qInstallMessageHandler(quiet);
  m_ml_Dic dic;
  dic.updateDic(wordListReply());
  m_ml_Setting().setLang("en", kEn, "ltr");
  Screen screen;
  dic.vcTranslate(&screen.root);
  for (auto _ : state) {
    state.PauseTiming();
    screen.reset();
    if (!remembered) m_ml_Dic::forgetTranslations();
    state.ResumeTiming();
    dic.vcTranslate(&screen.root);
  }
}

// The first time a screen's texts are met: every text goes to the database.
void BM_TranslateScreenFirstTime(benchmark::State& state) { translateScreen(state, false); }
BENCHMARK(BM_TranslateScreenFirstTime)->Unit(benchmark::kMicrosecond);

// A screen opened again: its texts were looked up before.
void BM_TranslateScreenAgain(benchmark::State& state) { translateScreen(state, true); }
BENCHMARK(BM_TranslateScreenAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
