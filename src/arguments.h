// Argument conversions the registered routines share (arguments.cpp).
#pragma once

#include "cpp11/r_vector.hpp"
#include "cpp11/sexp.hpp"

namespace quarn {

// cpp11's int conversion, refusing doubles outside R's integer range and infinities.
int as_int_argument(SEXP x);
// cpp11's type error unless `x` has storage type `type`.
void check_storage_type(SEXP x, SEXPTYPE type);

}  // namespace quarn
