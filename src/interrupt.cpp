// Interrupts during the runtime's long calls. While a run or a session's creation is
// under way, R never gets to look at its interrupt flag, so Ctrl-C would only be
// honoured once the runtime returned. Instead, for the length of the call and no
// longer, SIGINT asks the runtime itself to stop; the interrupt is handed to whatever
// handled SIGINT before the call (R, or a front end's handler) once the call is over,
// and R acts on it once everything the call made has been released.
//
// Ours is installed and the previous disposition put back around every call, two
// system calls, so that nothing of ours stands in front of R's handler, or of one
// another library installs, between calls.
#include <R_ext/Utils.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "interrupts.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#endif

namespace {

// All the handler touches: lock-free atomics. It may run on any thread, the
// runtime's own included.
std::atomic<const OrtApi*> stop_api{nullptr};
std::atomic<OrtRunOptions*> run_to_stop{nullptr};
std::atomic<OrtSessionOptions*> load_to_cancel{nullptr};
std::atomic<bool> interrupt_came{false};
// Handlers between reading the two pointers above and their last use of them: a guard
// waits for none to be left before the options it lent can be released.
std::atomic<int> handlers_stopping{0};
// Whether a guard is alive, or was when R jumped over its destructor (R's main thread
// only): the next guard then finds it and puts back what it replaced.
bool guard_in_place = false;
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
    if (OrtRunOptions* run = run_to_stop.load()) {
      ignored = api->RunOptionsSetTerminate(run);
    }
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

bool install() {
  // One left registered by a guard R jumped over would otherwise stay for good.
  if (guard_in_place) SetConsoleCtrlHandler(stop_runtime_on_console_break, FALSE);
  return SetConsoleCtrlHandler(stop_runtime_on_console_break, TRUE) != 0;
}
void uninstall() { SetConsoleCtrlHandler(stop_runtime_on_console_break, FALSE); }

#else

extern "C" void stop_runtime_on_signal(int) {
  const int saved_errno = errno;
  ask_runtime_to_stop();
  errno = saved_errno;
}

// What the guard in place replaced, to put back. Kept here rather than in the guard,
// so that it outlives a jump over the guard's frame; R's main thread only.
struct sigaction replaced = {};

bool install() {
  struct sigaction ours = {};
  ours.sa_handler = stop_runtime_on_signal;
  sigemptyset(&ours.sa_mask);
  ours.sa_flags = SA_RESTART;
  struct sigaction found;
  if (sigaction(SIGINT, &ours, &found) != 0) return false;
  if (found.sa_handler == stop_runtime_on_signal && guard_in_place) {
    // Ours, left behind by a guard R jumped over: behind it is what that one replaced.
    found = replaced;
  }
  replaced = found;
  if (!(found.sa_flags & SA_SIGINFO) && found.sa_handler == SIG_IGN) {
    // A process told to ignore interrupts keeps ignoring them.
    sigaction(SIGINT, &found, nullptr);
    return false;
  }
  return true;
}

void uninstall() { sigaction(SIGINT, &replaced, nullptr); }

#endif

}  // namespace

namespace quarn {

interrupt_guard::interrupt_guard(OrtRunOptions* run, OrtSessionOptions* load) {
  run_to_stop.store(run);
  load_to_cancel.store(load);
  interrupt_came.store(false);
  stop_api.store(&Ort::GetApi());
  installed_ = install();
  guard_in_place = installed_;
}

interrupt_guard::~interrupt_guard() {
  run_to_stop.store(nullptr);
  load_to_cancel.store(nullptr);
  if (installed_) uninstall();
  guard_in_place = false;
  // A handler on another thread may still hold the options this guard lent it.
  while (handlers_stopping.load() > 0) {
  }
#ifndef _WIN32
  // Whatever handled SIGINT before the call gets the interrupt now, as it would have
  // had the call not been under way: R's handler marks it pending, which R acts on
  // once the call's objects are released (pass_interrupt_to_r()).
  if (interrupt_came.exchange(false)) raise(SIGINT);
#endif
}

bool interrupt_guard::interrupted() const { return interrupt_came.load(); }

void pass_interrupt_to_r() {
  // R acts on it here: it jumps to its top level, or to the user's interrupt handler.
  cpp11::safe[R_CheckUserInterrupt]();
}

}  // namespace quarn
