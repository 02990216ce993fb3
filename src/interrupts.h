// Ctrl-C during runtime calls (interrupt.cpp).
#pragma once

#ifndef _WIN32
#include <signal.h>
#endif

#include "cpp11/protect.hpp"
#include "cpp11/sexp.hpp"
#include "ort.h"

namespace quarn {

// Thrown when a runtime call ended because of an interrupt; never reaches R.
struct interrupted {};

// While alive, Ctrl-C stops the runtime call it guards rather than waiting for it to
// end: it sets the terminate flag of `run` or the cancellation flag of `load`, and
// nothing else. Once the guard is gone, interrupts are R's again. R's main thread only.
class interrupt_guard {
 public:
  explicit interrupt_guard(OrtRunOptions* run, OrtSessionOptions* load = nullptr);
  ~interrupt_guard();
  interrupt_guard(const interrupt_guard&) = delete;
  interrupt_guard& operator=(const interrupt_guard&) = delete;
  // Whether an interrupt came while the guard was alive.
  bool interrupted() const;

 private:
  OrtRunOptions* previous_run_ = nullptr;
  OrtSessionOptions* previous_load_ = nullptr;
  bool previous_came_ = false;
#ifdef _WIN32
  bool installed_ = false;
#else
  // In front of a handler that ours can't stand in front of for good: put back at the
  // end.
  bool restore_ = false;
  struct sigaction replaced_ = {};
#endif
};

// Hands the interrupt to R, which jumps to its top level or to the user's handler from
// here. Call it only once every native object of the call has been released.
void pass_interrupt_to_r();

// Runs `body`, and turns an interrupted runtime call into R's interrupt once body's
// objects are gone.
template <typename Body>
SEXP passing_interrupts(Body&& body) {
  try {
    return body();
  } catch (const interrupted&) {
  }
  pass_interrupt_to_r();
  // Reached only while R holds interrupts off.
  cpp11::stop("The call was interrupted.");
}

}  // namespace quarn
