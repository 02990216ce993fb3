// How a routine makes the runtime's long calls (runs, session creation).
#pragma once

#include "cpp11/sexp.hpp"
#include "interrupts.h"
#include "logging.h"

namespace quarn {

// Runs a routine's body. The runtime's log lines reach R after its result, or before
// its failure; an interrupted runtime call drops them, and reaches R as R's interrupt
// once every object of the body is gone.
template <typename Body>
SEXP calling_runtime(Body&& body) {
  return passing_interrupts([&] { return relaying_runtime_logs(body); });
}

}  // namespace quarn
