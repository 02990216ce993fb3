// Ctrl-C during runtime calls (interrupt.cpp).
#pragma once

#include "cpp11/protect.hpp"
#include "cpp11/sexp.hpp"
#include "ort.h"

namespace quarn {

// Thrown when a runtime call ended because of an interrupt; never reaches R.
struct interrupted {};

// Lives exactly as long as one runtime call, on R's main thread. While alive, Ctrl-C
// stops that call rather than waiting for it to end: SIGINT's handler is ours, and all
// it does is set the terminate flag of `run` or the cancellation flag of `load`, and
// note that an interrupt came. The destructor puts back the disposition the
// constructor found, and hands an interrupt that came to it by raising SIGINT again.
// Guards don't nest: one found alive by the constructor is one R jumped over (a C
// stack overflow inside the runtime, recovered at R's top level), and what it replaced
// is put back first.
class interrupt_guard {
 public:
  explicit interrupt_guard(OrtRunOptions* run, OrtSessionOptions* load = nullptr);
  ~interrupt_guard();
  interrupt_guard(const interrupt_guard&) = delete;
  interrupt_guard& operator=(const interrupt_guard&) = delete;
  // Whether an interrupt came while the guard was alive.
  bool interrupted() const;

 private:
  bool installed_ = false;
};

// Lets R act on the interrupt a guard handed on: it jumps to its top level or to the
// user's interrupt handler from here. Call it only once every native object of the
// call has been released. Returns when R can't take it now.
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
  // Reached only when R can't take the interrupt now: it holds interrupts off, or a
  // handler other than R's had SIGINT and kept the interrupt to itself.
  cpp11::stop("The call was stopped by Ctrl-C.");
}

}  // namespace quarn
