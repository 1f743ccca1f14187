/*
 * Gives i18n tests a fresh start: SetUp clears the stored user defaults, deletes the dictionary's
 * documents copy and forgets loaded translations. Helpers build word lists in the JSON shape the
 * dictionary takes and read back the rows it stored, in insertion order. chooseEnglish selects
 * English under the fixed id kEn.
 */
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <utility>
#include <vector>

#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "platform/Files.h"
#include "platform/Sqlite.h"
#include "platform/UserDefaults.h"

// A fresh store and a fresh documents copy of the dictionary for every test.
class DicFixture : public ::testing::Test {
 public:
  static constexpr int kEn = 5;
  static QString dicPath() { return Files::documentsFolder() + QStringLiteral("/dic.sqlite"); }

  using Row = std::tuple<int, int, QString>;
  // The rows of the documents copy, in the order they went in.
  static std::vector<Row> storedRows() {
    SqliteDb db;
    EXPECT_TRUE(db.open(dicPath(), true));
    SqliteStatement q = db.prepare("SELECT word_id, lang_id, translate FROM words ORDER BY rowid");
    std::vector<Row> rows;
    while (q.step()) rows.emplace_back(int(q.integer(0)), int(q.integer(1)), q.text(2));
    return rows;
  }

 protected:
  void SetUp() override {
    UserDefaults::standard().clear();
    // Removing the file and forgetting translations together keep one test's dictionary out of the
    // next.
    QFile::remove(dicPath());
    m_ml_Dic::forgetTranslations();
  }

  static QString wordList(const std::vector<std::tuple<int, int, QString>>& rows) {
    Json words = Json::array();
    for (const auto& [word, lang, text] : rows)
      words.push_back({{"word_id", word}, {"lang_id", lang}, {"translate", ss(text)}});
    return qs(Json{{"words", words}}.dump());
  }

  // Selects English under id kEn, 5, written left to right.
  void chooseEnglish() { m_ml_Setting().setLang("en", kEn, "ltr"); }

  m_ml_Dic dic;
};
