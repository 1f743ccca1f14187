#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <utility>
#include <vector>

#include "i18n/m_ml_Dic.h"
#include "i18n/m_ml_Setting.h"
#include "platform/Files.h"
#include "platform/UserDefaults.h"

// A fresh store and a fresh documents copy of the dictionary for every test.
class DicFixture : public ::testing::Test {
 public:
  static constexpr int kEn = 5;
  static QString dicPath() { return Files::documentsFolder() + QStringLiteral("/dic.sqlite"); }

 protected:
  void SetUp() override {
    UserDefaults::standard().clear();
    QFile::remove(dicPath());
    m_ml_Dic::forgetTranslations();
  }

  static QString wordList(const std::vector<std::tuple<int, int, QString>>& rows) {
    Json words = Json::array();
    for (const auto& [word, lang, text] : rows)
      words.push_back({{"word_id", word}, {"lang_id", lang}, {"translate", ss(text)}});
    return qs(Json{{"words", words}}.dump());
  }

  void chooseEnglish() { m_ml_Setting().setLang("en", kEn, "ltr"); }

  m_ml_Dic dic;
};
