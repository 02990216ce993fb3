// Interrupts during the runtime's long calls. While a run or a session's creation is
// under way, R never gets to look at its interrupt flag, so Ctrl-C would only be
// honoured once the runtime returned. Instead, for the length of the call, SIGINT asks
// the runtime itself to stop, and the interrupt is passed on to R once everything the
// call made has been released.
//
// On Unix the handler stays in place between calls, in front of the one it found (R's):
// each system call costs about as much as the run of a small model, so installing and
// restoring it around every run would double what a small run costs. Outside a call it
// hands the signal on to that handler. R's handler puts itself back when it runs, and
// other code may replace ours, so a call looks again whenever ours may have gone: after
// an interrupt was handed on, when a session is made, and at most every 100 ms of runs.
// A handler that wants the signal's details (SA_SIGINFO) can't be handed them faithfully,
// so in front of one of those ours is only in place for the length of each call.
#include <R_ext/Utils.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>

#include "interrupts.h"
#include "logging.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#endif

namespace {

// All the handler touches: lock-free atomics, and on Unix the action it hands signals
// on to, published before ours is installed. It may run on any thread, the runtime's
// own included.
std::atomic<const OrtApi*> stop_api{nullptr};
std::atomic<OrtRunOptions*> run_to_stop{nullptr};
std::atomic<OrtSessionOptions*> load_to_cancel{nullptr};
std::atomic<bool> interrupt_came{false};
// Handlers between reading the two pointers above and their last use of them: a guard
// waits for none to be left before the options it lent can be released.
std::atomic<int> handlers_stopping{0};
static_assert(std::atomic<OrtRunOptions*>::is_always_lock_free &&
                  std::atomic<OrtSessionOptions*>::is_always_lock_free &&
                  std::atomic<const OrtApi*>::is_always_lock_free &&
                  std::atomic<bool>::is_always_lock_free &&
                  std::atomic<int>::is_always_lock_free,
              "the interrupt handler may only touch lock-free atomics");

// Both runtime calls only store to an atomic flag and return no status (null), so they
// neither allocate nor lock; a status, were one ever returned, is left unreleased rather
// than freed inside a signal handler.
void ask_runtime_to_stop() {
  handlers_stopping.fetch_add(1);
  interrupt_came.store(true);
  if (const OrtApi* api = stop_api.load()) {
    OrtStatus* ignored = nullptr;
    if (OrtRunOptions* run = run_to_stop.load())
      ignored = api->RunOptionsSetTerminate(run);
    if (OrtSessionOptions* load = load_to_cancel.load()) {
      ignored = api->SessionOptionsSetLoadCancellationFlag(load, true);
    }
    (void)ignored;
  }
  handlers_stopping.fetch_sub(1);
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
// Whether ours is installed in front of `next_action`, as far as we know.
std::atomic<bool> handler_in_place{false};
// The action ours stands in front of, to hand other interrupts on to: never ours, never
// one that takes SA_SIGINFO. Two slots, so that a handler reading one is never
// overwritten by the next install, which fills the other.
struct sigaction next_actions[2];
std::atomic<const struct sigaction*> next_action{nullptr};
// Set while an interrupt is being handed on: a handler that hands it back to ours (one
// installed after ours, calling the one it replaced) must not send it round again.
std::atomic<bool> handing_on{false};
static_assert(std::atomic<const struct sigaction*>::is_always_lock_free,
              "the interrupt handler may only touch lock-free atomics");

extern "C" void stop_runtime_on_signal(int signal);

bool is_ours(const struct sigaction& action) {
  // Code that saves and restores a handler with signal() keeps its address, whatever
  // the flags; sa_handler and sa_sigaction share their storage.
  return action.sa_handler == stop_runtime_on_signal;
}

void set_default_action(int signal) {
  struct sigaction default_action = {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal, &default_action, nullptr);
}

// Does what the next action would have done. Async-signal-safe: atomics, sigaction(),
// raise() and the next handler. That handler's own mask and SA_NODEFER are not applied:
// it runs with ours blocked, as ours does.
void hand_on(int signal) {
  if (handing_on.exchange(true)) return;
  const struct sigaction* next = next_action.load();
  if (next && next->sa_handler != SIG_IGN) {
    if (next->sa_handler == SIG_DFL) {
      // Blocked until this handler returns; then the default action ends the process.
      set_default_action(signal);
      raise(signal);
    } else {
      if (next->sa_flags & SA_RESETHAND) set_default_action(signal);
      next->sa_handler(signal);
    }
  }
  // Only now: the handler just called may have put itself in ours's place, as R's does.
  handler_in_place.store(false);
  handing_on.store(false);
}

extern "C" void stop_runtime_on_signal(int signal) {
  const int saved_errno = errno;
  if (guards_alive.load() > 0) {
    ask_runtime_to_stop();
  } else {
    hand_on(signal);
  }
  errno = saved_errno;
}

struct sigaction our_action() {
  struct sigaction ours = {};
  ours.sa_handler = stop_runtime_on_signal;
  sigemptyset(&ours.sa_mask);
  ours.sa_flags = SA_RESTART;
  return ours;
}

// When ours was last seen in place, on the steady clock; R's main thread only.
std::chrono::steady_clock::time_point last_checked;

bool check_due(bool always) {
  if (always || !handler_in_place.load()) return true;
  const auto now = std::chrono::steady_clock::now();
  return now - last_checked > std::chrono::milliseconds(100);
}

// Puts ours in front of the current action. Returns false when it is in place for good,
// or not at all: a process told to ignore interrupts keeps ignoring them. Returns true,
// with the action replaced in `replaced`, when the guard must put that back at its end.
bool put_handler_in_place(bool always_check, struct sigaction& replaced) {
  if (!check_due(always_check)) return false;
  struct sigaction current;
  if (sigaction(SIGINT, nullptr, &current) != 0) return false;
  last_checked = std::chrono::steady_clock::now();
  const struct sigaction ours = our_action();
  if (is_ours(current)) {
    // Put back by signal() without our flags, perhaps: ours again, as we install it.
    if (current.sa_flags != ours.sa_flags) sigaction(SIGINT, &ours, nullptr);
    handler_in_place.store(true);
    return false;
  }
  handler_in_place.store(false);
  if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) return false;
  if (current.sa_flags & SA_SIGINFO) {
    replaced = current;
    return sigaction(SIGINT, &ours, nullptr) == 0;
  }
  struct sigaction* slot =
      next_action.load() == &next_actions[0] ? &next_actions[1] : &next_actions[0];
  *slot = current;
  next_action.store(slot);
  handler_in_place.store(sigaction(SIGINT, &ours, nullptr) == 0);
  return false;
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
  // Making a session takes long enough to look every time.
  restore_ = put_handler_in_place(load != nullptr, replaced_);
#endif
}

interrupt_guard::~interrupt_guard() {
#ifdef _WIN32
  if (installed_) SetConsoleCtrlHandler(stop_runtime_on_console_break, FALSE);
#else
  if (restore_) sigaction(SIGINT, &replaced_, nullptr);
  guards_alive.fetch_sub(1);
#endif
  run_to_stop.store(previous_run_);
  load_to_cancel.store(previous_load_);
  // A handler on another thread may still hold the options this guard lent it.
  while (handlers_stopping.load() > 0) {
  }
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
