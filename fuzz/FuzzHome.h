#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>

// Start-up of a fuzz target: a fresh home folder, no keyring, the offscreen platform, one application object,
// and every network request sent to a closed port on 127.0.0.1, so a URL in the input never leaves the machine.
void startFuzzApp(int* argc, char*** argv);
// The input as the text a reply would carry.
QString fuzzText(const uint8_t* data, size_t size);
