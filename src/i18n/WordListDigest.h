#pragma once

#include <QString>

// The digest of a word list's text that the dictionary keeps beside the rows built from it, so a start that gets
// the same text again keeps the rows. It has to be quick on a text of megabytes, at every start: a cryptographic
// hash costs more than the round trip that brought the text. It guards against change, not against an attacker:
// the site that could forge a match sends the words anyway.
class WordListDigest {
 public:
  // 128 bits and the length, as hexadecimal text.
  static QString of(const QString& text);
};
