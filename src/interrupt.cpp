// Interrupts during the runtime's long calls. While a run or a session's creation is
// under way, R never gets to look at its interrupt flag, so Ctrl-C would only be
// honoured once the runtime returned. Instead, for the length of the call, SIGINT asks
// the runtime itself to stop, and the interrupt is passed on to R once everything the
// call made has been released.
//
// On Unix the handler stays in place between calls, in front of the one it found (R's):
// each system call costs about as much as the run of a small model, so installing and
// restoring it around every run would double what a small run costs. Outside a call it
// hands the signal to that handler. R's handler puts itself back when it runs, so after
// one interrupt outside a call the next call finds ours gone and installs it again.
#include <R_ext/Utils.h>

#include <R_ext/Utils.h>

#include <atomic>
#include <csignal>

#include "quarn.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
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

// How many guards are alive: while any is, an interrupt is the runtime's to act on.
std::atomic<int> guards_alive{0};
// Whether our handler is installed, as far as we know: set once we install it, cleared
// whenever it hands a signal on (the handler it hands it to may replace it).
std::atomic<bool> handler_in_place{false};
// The action ours stands in front of, to hand other interrupts to. Two slots, so that
// a handler reading one is never overwritten by the next install, which fills the other.
struct sigaction next_actions[2];
std::atomic<const struct sigaction*> next_action{nullptr};
static_assert(std::atomic<int>::is_always_lock_free &&
                  std::atomic<const struct sigaction*>::is_always_lock_free,
              "the interrupt handler may only touch lock-free atomics");

// Async-signal-safe: atomics, sigaction(), raise() and the next handler.
void hand_on(int signal, siginfo_t* info, void* context) {
  const struct sigaction* next = next_action.load();
  handler_in_place.store(false);
  if (!next || next->sa_handler == SIG_IGN) return;
  if (next->sa_handler == SIG_DFL || (next->sa_flags & SA_RESETHAND)) {
    struct sigaction default_action = {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    sigaction(signal, &default_action, nullptr);
    // Blocked until this handler returns; then the default action ends the process.
    if (next->sa_handler == SIG_DFL) {
      raise(signal);
      return;
    }
  }
  if (next->sa_flags & SA_SIGINFO) {
    next->sa_sigaction(signal, info, context);
  } else {
    next->sa_handler(signal);
  }
}

extern "C" void stop_runtime_on_signal(int signal, siginfo_t* info, void* context) {
  if (guards_alive.load() > 0) {
    ask_runtime_to_stop();
  } else {
    hand_on(signal, info, context);
  }
}

bool is_ours(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) && action.sa_sigaction == stop_runtime_on_signal;
}

// Puts our handler in front of the current one, unless it is there already or
// interrupts are ignored: a process told to ignore them keeps ignoring them.
void put_handler_in_place() {
  if (handler_in_place.load()) return;
  struct sigaction current;
  if (sigaction(SIGINT, nullptr, &current) != 0) return;
  if (is_ours(current)) {
    handler_in_place.store(true);
    return;
  }
  if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) return;
  struct sigaction* slot =
      next_action.load() == &next_actions[0] ? &next_actions[1] : &next_actions[0];
  *slot = current;
  next_action.store(slot);
  struct sigaction ours = {};
  ours.sa_sigaction = stop_runtime_on_signal;
  sigemptyset(&ours.sa_mask);
  ours.sa_flags = SA_SIGINFO | SA_RESTART;
  handler_in_place.store(sigaction(SIGINT, &ours, nullptr) == 0);
}

// Should this library ever be unloaded, the handler it leaves in place goes with it.
struct handler_remover {
  ~handler_remover() {
    const struct sigaction* next = next_action.load();
    struct sigaction current;
    if (next && sigaction(SIGINT, nullptr, &current) == 0 && is_ours(current)) {
      sigaction(SIGINT, next, nullptr);
    }
  }
} remove_handler_at_unload;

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
  guards_alive.fetch_add(1);
  put_handler_in_place();
#endif
}

interrupt_guard::~interrupt_guard() {
#ifdef _WIN32
  if (installed_) SetConsoleCtrlHandler(stop_runtime_on_console_break, FALSE);
#else
  guards_alive.fetch_sub(1);
#endif
  run_to_stop.store(previous_run_);
  load_to_cancel.store(previous_load_);
  const bool came = interrupt_came.exchange(previous_came_);
  // Seen by an enclosing guard too, should there ever be one.
  if (came) interrupt_came.store(true);
}

bool interrupt_guard::interrupted() const { return interrupt_came.load(); }

void pass_interrupt_to_r() {
#ifndef _WIN32
  // With no guard alive, the signal goes on to R's handler, which marks the interrupt
  // pending as the key press would have done had R been listening; raise() runs it on
  // this thread before returning.
  std::raise(SIGINT);
#endif
  // R acts on it here: it jumps to its top level, or to the user's interrupt handler.
  cpp11::safe[R_CheckUserInterrupt]();
}

}  // namespace quarn
