#pragma once

#include <QString>

// The two URLs of the multi-language data.
class m_ml_LinkMaker {
 public:
  QString getWords() const;
  QString getLang() const;
};
