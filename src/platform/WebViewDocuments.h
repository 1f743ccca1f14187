#pragma once

#include <QByteArray>
#include <QUrl>

// The texts that web views show, served from memory under "tarvex://page/<token>" (a new random token for each text)
// instead of as data: addresses, which the engine refuses past 2 MB. A text stays until its view moves on.
namespace WebViewDocuments {
// Keeps the UTF-8 text and answers its address.
QUrl put(const QByteArray& html);
// Forgets the text at the address.
void drop(const QUrl& url);
// The text at the address, or a null array.
QByteArray find(const QUrl& url);
// Whether the address is one of these texts' (kept or not).
bool isDocumentUrl(const QUrl& url);
}  // namespace WebViewDocuments
