// Text from the runtime or from a model file, made fit to hand to R (text.cpp).
#pragma once

#include <string>

namespace quarn {

// `text` itself when it is valid UTF-8. Otherwise each byte that is not part of a valid
// sequence (a stray byte, an overlong form, a surrogate, a code point past U+10FFFF, a
// sequence cut short) is written as \xNN, as in "\xe9", and the rest kept: a name made
// of any bytes in a model file can reach R as a string marked UTF-8, or as R's native
// text in an error, that R's string functions accept.
std::string valid_utf8(const char* text);

}  // namespace quarn
