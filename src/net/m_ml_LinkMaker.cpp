/*
 * Appends the word and language actions to the site base URL, unescaped.
 */
#include "net/m_ml_LinkMaker.h"

#include "net/LinkMaker.h"

QString m_ml_LinkMaker::getWords() const { return LinkMaker().getBaseURL() + QStringLiteral("/?tarvex_get_word"); }

QString m_ml_LinkMaker::getLang() const { return LinkMaker().getBaseURL() + QStringLiteral("/?tarvex_get_lang"); }
