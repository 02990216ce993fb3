// Text from the runtime or from a model file, made fit to hand to R.
#include "text.h"

#include <cstdio>
#include <cstring>

namespace {

// The length of the valid UTF-8 sequence `text` starts with, or 0 when it starts with
// none. The well-formed sequences of the Unicode standard (its table 3-7), which are
// the ones R accepts as UTF-8.
std::size_t valid_sequence_length(const unsigned char* text, std::size_t left) {
  const unsigned char lead = text[0];
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xbf;  // the range of the second byte
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;   // overlong below
    if (lead == 0xed) high = 0x9f;  // surrogates above
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;   // overlong below
    if (lead == 0xf4) high = 0x8f;  // past U+10FFFF above
  } else {
    return 0;
  }
  if (left < length || text[1] < low || text[1] > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((text[i] & 0xc0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

namespace quarn {

std::string valid_utf8(const char* text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  const std::size_t size = std::strlen(text);
  std::string valid;
  valid.reserve(size);
  for (std::size_t i = 0; i < size;) {
    const std::size_t length = valid_sequence_length(bytes + i, size - i);
    if (length > 0) {
      valid.append(text + i, length);
      i += length;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", bytes[i]);
      valid += escaped;
      ++i;
    }
  }
  return valid;
}

}  // namespace quarn
