-- The dictionary: one row per text of a word in one language. The site's word list refills it at
-- every start. Lookups go by language and text (a case-insensitive LIKE, which the NOCASE index
-- serves), then by word and language.
CREATE TABLE words (word_id INTEGER NOT NULL, lang_id INTEGER NOT NULL, translate TEXT NOT NULL);
CREATE INDEX words_lang_translate ON words (lang_id, translate COLLATE NOCASE);
CREATE INDEX words_word_lang ON words (word_id, lang_id);
-- What the rows were last built from: a digest of the word list's text, written with the rows.
CREATE TABLE dic_source (digest TEXT NOT NULL);
