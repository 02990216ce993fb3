// Interrupts during the runtime's long calls. While a run or a session's creation is
// under way, R never gets to look at its interrupt flag, so Ctrl-C would only be
// honoured once the runtime returned. Instead, for the length of the call, SIGINT asks
// the runtime itself to stop; R's own handler is put back afterwards and the interrupt
// passed on to it once everything the call made has been released.
#include <R_ext/Utils.h>

#include <atomic>
#include <csignal>

#include "quarn.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// All the handler touches: lock-free atomics, set before it is installed. It may run on
// any thread, the runtime's own included.
std::atomic<const OrtApi*> stop_api{nullptr};
std::atomic<OrtRunOptions*> run_to_stop{nullptr};
std::atomic<OrtSessionOptions*> load_to_cancel{nullptr};
std::atomic<bool> interrupt_came{false};
static_assert(std::atomic<OrtRunOptions*>::is_always_lock_free &&
                  std::atomic<OrtSessionOptions*>::is_always_lock_free &&
                  std::atomic<const OrtApi*>::is_always_lock_free &&
                  std::atomic<bool>::is_always_lock_free,
              "the interrupt handler may only touch lock-free atomics");

// Both runtime calls only store to an atomic flag and return no status (null), so they
// neither allocate nor lock; a status, were one ever returned, is left unreleased rather
// than freed inside a signal handler.
void ask_runtime_to_stop() {
  interrupt_came.store(true);
  const OrtApi* api = stop_api.load();
  if (!api) return;
  OrtStatus* ignored = nullptr;
  if (OrtRunOptions* run = run_to_stop.load()) ignored = api->RunOptionsSetTerminate(run);
  if (OrtSessionOptions* load = load_to_cancel.load()) {
    ignored = api->SessionOptionsSetLoadCancellationFlag(load, true);
  }
  (void)ignored;
}

#ifdef _WIN32
// Rterm's Ctrl-C arrives as a console control event on a thread of its own. Returning
// FALSE passes it on to R's handler as well, which marks the break for R. Rgui and other
// front ends signal a break only through R's own flag, which nothing can see until the
// runtime returns.
BOOL WINAPI stop_runtime_on_console_break(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) ask_runtime_to_stop();
  return FALSE;
}
#else
extern "C" void stop_runtime_on_signal(int) { ask_runtime_to_stop(); }
#endif

#ifndef _WIN32
// Undoes what the handler may have done before the guard's call got under way.
void forget_interrupt(OrtRunOptions* run, OrtSessionOptions* load) {
  if (!interrupt_came.exchange(false)) return;
  const OrtApi& api = Ort::GetApi();
  // Neither call fails; a status, were one returned, is released unread.
  if (run) Ort::Status(api.RunOptionsUnsetTerminate(run));
  if (load) Ort::Status(api.SessionOptionsSetLoadCancellationFlag(load, false));
}
#endif

}  // namespace

namespace quarn {

interrupt_guard::interrupt_guard(OrtRunOptions* run, OrtSessionOptions* load) {
  previous_run_ = run_to_stop.exchange(run);
  previous_load_ = load_to_cancel.exchange(load);
  previous_came_ = interrupt_came.exchange(false);
  stop_api.store(&Ort::GetApi());
#ifdef _WIN32
  installed_ = SetConsoleCtrlHandler(stop_runtime_on_console_break, TRUE) != 0;
#else
  struct sigaction ours = {};
  ours.sa_handler = stop_runtime_on_signal;
  sigemptyset(&ours.sa_mask);
  ours.sa_flags = SA_RESTART;
  // Installed and the old action read in one call: each system call counts in a run of
  // a small model.
  if (sigaction(SIGINT, &ours, &saved_action_) != 0) return;
  installed_ = true;
  if (saved_action_.sa_handler == SIG_IGN) {
    // A process told to ignore interrupts keeps ignoring them; one that came in the
    // moment ours was in place is forgotten, and nothing has been asked to stop yet.
    sigaction(SIGINT, &saved_action_, nullptr);
    installed_ = false;
    forget_interrupt(run, load);
  }
#endif
}

interrupt_guard::~interrupt_guard() {
  if (installed_) {
#ifdef _WIN32
    SetConsoleCtrlHandler(stop_runtime_on_console_break, FALSE);
#else
    sigaction(SIGINT, &saved_action_, nullptr);
#endif
  }
  run_to_stop.store(previous_run_);
  load_to_cancel.store(previous_load_);
  const bool came = interrupt_came.exchange(previous_came_);
  // Seen by an enclosing guard too, should there ever be one.
  if (came) interrupt_came.store(true);
}

bool interrupt_guard::interrupted() const { return interrupt_came.load(); }

void pass_interrupt_to_r() {
#ifndef _WIN32
  // R's handler, in place again, marks the interrupt pending, as the key press would
  // have done had R been listening; raise() runs it on this thread before returning.
  std::raise(SIGINT);
#endif
  // R acts on it here: it jumps to its top level, or to the user's interrupt handler.
  cpp11::safe[R_CheckUserInterrupt]();
}

}  // namespace quarn
