#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

class FakeSite;
struct FakeReply;

// Start-up of a fuzz target: a fresh home folder, no keyring, the offscreen platform, one application object,
// every network request sent to a closed port on 127.0.0.1, so a URL in the input never leaves the machine, and a URL
// opener that opens nothing.
void startFuzzApp(int* argc, char*** argv);
// The input as the text a reply would carry.
QString fuzzText(const uint8_t* data, size_t size);
// The input as several texts, one per reply, split at lines that hold only "--"; parts not given are empty.
QStringList fuzzParts(const uint8_t* data, size_t size, int count);
// The stand-in of the site on 127.0.0.1, started on first use; the application's site URL points at it, and its
// requests alone skip the closed port.
FakeSite& fuzzSite();
// A reply of the stand-in carrying the text; an empty text stands for a reply cut short.
FakeReply fuzzReply(const QString& text);
// Ends what an input left behind: toasts shown and their record, objects whose deletion is due.
void endFuzzInput();
// Stops the run as a finding when a reader broke its promise, naming the promise.
void fuzzCheck(bool kept, const char* promise);
