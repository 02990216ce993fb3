// How a routine makes the runtime's long calls (runs, session creation).
#pragma once

#include <exception>
#include <stdexcept>

#include "cpp11/protect.hpp"
#include "cpp11/sexp.hpp"
#include "interrupts.h"
#include "logging.h"
#include "text.h"

namespace quarn {

// Runs a routine's body. The runtime's log lines reach R after its result, or before
// its failure; an interrupted runtime call drops them, and reaches R as R's interrupt
// once every object of the body is gone. A failure's text, which may quote a model's
// names, reaches R as valid UTF-8.
template <typename Body>
SEXP calling_runtime(Body&& body) {
  return passing_interrupts([&] {
    try {
      return relaying_runtime_logs(body);
    } catch (const cpp11::unwind_exception&) {
      throw;
    } catch (const std::exception& error) {
      throw std::runtime_error(valid_utf8(error.what()));
    }
  });
}

}  // namespace quarn
