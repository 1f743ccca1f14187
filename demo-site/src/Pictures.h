#pragma once

#include <cstdint>
#include <string>

namespace demo {

// A PNG of coloured rectangles; the same seed always gives the same bytes.
std::string makePicture(uint32_t seed, int width, int height);

// "image/png", "image/jpeg" or "" by the first bytes.
std::string pictureType(const std::string& bytes);

// Standard Base64 (line breaks and blanks skipped); false when anything else
// stands in the text.
bool decodeBase64(const std::string& in, std::string& out);

}  // namespace demo
