// The runtime's log, relayed to R. The runtime calls log_to_queue() on whatever thread
// it logs from, so that function only queues the line; the operation that is running
// hands the queue to R, on R's main thread, when it ends.
#include "logging.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "cpp11/function.hpp"
#include "cpp11/list.hpp"
#include "cpp11/strings.hpp"
#include "runtime.h"
#include "text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// MinGW-w64 builds without POSIX threads have no std::mutex; Windows' own lock serves.
#ifdef _WIN32
class queue_lock {
 public:
  void lock() { AcquireSRWLockExclusive(&lock_); }
  void unlock() { ReleaseSRWLockExclusive(&lock_); }

 private:
  SRWLOCK lock_ = SRWLOCK_INIT;
};
#else
using queue_lock = std::mutex;
#endif

struct log_line {
  OrtLoggingLevel severity;
  std::string category;
  std::string logid;
  std::string code_location;
  std::string message;
};

// A runtime stuck in a loop of warnings must not exhaust memory: past this many lines
// waiting, further ones are only counted.
constexpr std::size_t max_queued_lines = 1000;

struct log_queue {
  queue_lock lock;
  std::vector<log_line> lines;  // guarded by lock
  std::size_t dropped = 0;      // guarded by lock
};

// Never destroyed: the runtime's threads may still log while the process exits.
log_queue& queue() {
  static log_queue* const instance = new log_queue();
  return *instance;
}

// Read without the lock, so that an empty queue costs an operation one load.
std::atomic<bool> lines_waiting{false};

struct level_name {
  OrtLoggingLevel level;
  const char* name;
};

constexpr level_name level_names[] = {{ORT_LOGGING_LEVEL_VERBOSE, "verbose"},
                                      {ORT_LOGGING_LEVEL_INFO, "info"},
                                      {ORT_LOGGING_LEVEL_WARNING, "warning"},
                                      {ORT_LOGGING_LEVEL_ERROR, "error"},
                                      {ORT_LOGGING_LEVEL_FATAL, "fatal"}};

const char* severity_name(OrtLoggingLevel severity) {
  for (const level_name& entry : level_names) {
    if (entry.level == severity) return entry.name;
  }
  return "unknown";
}

// What the runtime says may quote a model's names, which can be any bytes.
std::string or_empty(const char* text) { return text ? quarn::valid_utf8(text) : ""; }

// Signals one condition of class quarn_runtime_log through R's message(), so that
// suppressMessages() and message handlers see it like any other message.
void signal_log_line(const log_line& line) {
  using namespace cpp11::literals;
  const std::string text = std::string("ONNX Runtime ") + severity_name(line.severity) +
                           ": " + line.message + "\n";
  cpp11::writable::list condition(
      {"message"_nm = text, "call"_nm = R_NilValue,
       "severity"_nm = std::string(severity_name(line.severity)),
       "category"_nm = line.category, "logid"_nm = line.logid,
       "code_location"_nm = line.code_location});
  condition.attr("class") = {"quarn_runtime_log", "message", "condition"};
  cpp11::function message = cpp11::package("base")["message"];
  message(condition);
}

}  // namespace

namespace quarn {

void ORT_API_CALL log_to_queue(void*, OrtLoggingLevel severity, const char* category,
                               const char* logid, const char* code_location,
                               const char* message) NO_EXCEPTION {
  // Called on the runtime's threads: no R here, and nothing may throw into the runtime.
  try {
    log_queue& waiting = queue();
    std::lock_guard<queue_lock> lock(waiting.lock);
    if (waiting.lines.size() >= max_queued_lines) {
      ++waiting.dropped;
    } else {
      waiting.lines.push_back({severity, or_empty(category), or_empty(logid),
                               or_empty(code_location), or_empty(message)});
    }
    lines_waiting.store(true, std::memory_order_release);
  } catch (...) {
    // Out of memory: the line is lost, which is all a log line may cost.
  }
}

bool runtime_logs_waiting() { return lines_waiting.load(std::memory_order_acquire); }

void discard_runtime_logs() noexcept {
  if (!runtime_logs_waiting()) return;
  log_queue& waiting = queue();
  std::lock_guard<queue_lock> lock(waiting.lock);
  waiting.lines.clear();
  waiting.dropped = 0;
  lines_waiting.store(false, std::memory_order_release);
}

void relay_runtime_logs() {
  if (!runtime_logs_waiting()) return;
  std::vector<log_line> lines;
  std::size_t dropped = 0;
  {
    log_queue& waiting = queue();
    std::lock_guard<queue_lock> lock(waiting.lock);
    lines.swap(waiting.lines);
    std::swap(dropped, waiting.dropped);
    lines_waiting.store(false, std::memory_order_release);
  }
  // A handler may leave by a jump (tryCatch(message = )): the lines not yet signalled
  // are dropped with `lines`, as R drops the rest of any call it leaves.
  for (const log_line& line : lines) signal_log_line(line);
  if (dropped > 0) {
    signal_log_line({ORT_LOGGING_LEVEL_WARNING, "quarn", "quarn", "",
                     std::to_string(dropped) + " more lines were dropped: no more than " +
                         std::to_string(max_queued_lines) + " wait at a time."});
  }
}

OrtLoggingLevel log_level_option() {
  SEXP option = Rf_GetOption1(Rf_install("quarn.log_level"));
  if (option == R_NilValue) return ORT_LOGGING_LEVEL_WARNING;
  if (TYPEOF(option) == STRSXP && Rf_xlength(option) == 1 &&
      STRING_ELT(option, 0) != NA_STRING) {
    const char* wanted = CHAR(STRING_ELT(option, 0));
    for (const level_name& entry : level_names) {
      if (std::strcmp(entry.name, wanted) == 0) return entry.level;
    }
  }
  cpp11::stop(
      "The option `quarn.log_level` must be one of \"verbose\", \"info\", \"warning\", "
      "\"error\" or \"fatal\".");
}

}  // namespace quarn
