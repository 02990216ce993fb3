// Argument conversions that cpp11's generated wrappers can't express; the operations
// that need them take the argument as SEXP and convert it first.
#include "arguments.h"

#include <climits>

namespace quarn {

// cpp11's int conversion, refusing doubles it would otherwise narrow with undefined
// behaviour: infinities and whole numbers outside R's integer range.
int as_int_argument(SEXP x) {
  if (Rf_isReal(x) && Rf_xlength(x) == 1) {
    const double value = REAL_ELT(x, 0);
    if (!ISNAN(value) && !(value >= -INT_MAX && value <= INT_MAX)) {
      throw std::length_error("Expected single integer value within R's integer range");
    }
  }
  return cpp11::as_cpp<int>(x);
}

// cpp11's view check (list, character, integer) without the view: the run reads its
// vectors directly, which spares each run the views' protection.
void check_storage_type(SEXP x, SEXPTYPE type) {
  if (TYPEOF(x) != static_cast<int>(type)) throw cpp11::type_error(type, TYPEOF(x));
}

}  // namespace quarn
