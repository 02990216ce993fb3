// The runtime's log, relayed to R (logging.cpp).
#pragma once

#include <type_traits>

#include "cpp11/protect.hpp"
#include "cpp11/sexp.hpp"
#include "interrupts.h"
#include "ort.h"

namespace quarn {

// The environment's logging function: queues the line for relay_runtime_logs(). Safe on
// any thread; never touches R.
void ORT_API_CALL log_to_queue(void* param, OrtLoggingLevel severity,
                               const char* category, const char* logid,
                               const char* code_location,
                               const char* message) NO_EXCEPTION;
bool runtime_logs_waiting();
// Signals each queued line as an R message of class quarn_runtime_log. R's main thread
// only; a message handler may jump out of it.
void relay_runtime_logs();
// Drops the lines waiting: what the runtime says about a call the user interrupted
// (that it was told to stop) is no news to them.
void discard_runtime_logs() noexcept;
// The level the option quarn.log_level asks for; warning when it is unset.
OrtLoggingLevel log_level_option();

inline void relay_runtime_logs_keeping(SEXP result) {
  if (!runtime_logs_waiting()) return;
  cpp11::sexp kept(result);  // R code runs below, and the result is not yet R's
  relay_runtime_logs();
}
template <typename T>
void relay_runtime_logs_keeping(const T&) {
  relay_runtime_logs();  // cpp11's vectors protect themselves; scalars need nothing
}

// Runs an operation's body, then relays the runtime's log lines to R: after its result,
// or before its failure reaches R, so that the runtime's own account comes first (the
// R side, with_native_errors(), keeps a failure's lines in its error rather than
// passing them on). An R error already under way is left to unwind: its lines wait for
// the next operation.
template <typename Body>
decltype(auto) relaying_runtime_logs(Body&& body) {
  try {
    if constexpr (std::is_void_v<decltype(body())>) {
      body();
      relay_runtime_logs();
    } else {
      auto result = body();
      relay_runtime_logs_keeping(result);
      return result;
    }
  } catch (const cpp11::unwind_exception&) {
    throw;
  } catch (const interrupted&) {
    discard_runtime_logs();
    throw;
  } catch (...) {
    relay_runtime_logs();
    throw;
  }
}

}  // namespace quarn
