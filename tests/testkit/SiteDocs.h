#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/Json.h"

class QDateTime;

// The documents the site sends, built one way for every test folder. Each builder gives a plain JSON value that a test
// changes where its case needs it, then serves (FakeSite::reply with .dump()) or stores (storeSettings).
namespace sitedocs {

// A settings document with what the screens read: colours, both filter bars shown, no first-start prompts, the main
// filter "cp_city" titled "شهر" with the values تهران, مشهد, اصفهان, and the currency "تومان".
Json settings();
// Stores a settings document as the start-up stores it (preference key "setting").
void storeSettings(const Json& doc);

// One word of the word list: the same word_id in each language.
struct Word {
  int wordId;
  int langId;
  std::string text;
};
// {"words": [...]}.
Json words(const std::vector<Word>& rows);
// Persian texts with their translation into langId, each written in code (234415) and laid out (87) in Persian.
Json translations(int langId, std::initializer_list<std::pair<std::string, std::string>> faToOther);

// One language of the language list.
struct Language {
  std::string id;
  std::string slug;
  std::string title;
  std::string direction;         // "rtl" or "ltr"
  std::string display = "show";  // "hide" keeps it off the chooser
};
// {"language": [...]}.
Json languages(const std::vector<Language>& langs);
Language persian();
Language english();

// A time as the site writes an ad's "post_date".
std::string postDate(const QDateTime& at);
// An ad as the lists get it: "ID" id, "post_title" "آگهی <id>", the given post date, no pictures, not sticky, price
// 1000 in its meta.
Json ad(int id, const std::string& postDate = "2026-01-01 10:00:00");
// n ads with the ids first, first + 1, ...
Json ads(int first, int n);

// One category of the category list; parent 0 is the top level.
Json category(int id, int parent, const std::string& name, const std::string& icon = "");

}  // namespace sitedocs
