/* A recording stand-in for the ONNX Runtime shared library, used by quarn's tests.
 *
 * It exports OrtGetApiBase like the real runtime, so onnx_load_lib() can open it,
 * and hands out an OrtApi table whose entries write one line of text per call,
 * count the objects they create and release, and fail on request. The same
 * shared object exports .Call entry points through which R resets it, scripts
 * failures and reads the record back: dlopen() of one path yields one handle,
 * so the copy that quarn opened and the copy R's dyn.load() opened share state.
 *
 * Only the entries quarn calls to create environments and sessions and to
 * inspect sessions do real work. Every other slot is a trap that records
 * "UNEXPECTED ..." and returns a failed status, so a new runtime call made by
 * the package shows up in the record instead of crashing the test process.
 *
 * Objects are never freed: a released object stays behind as a tombstone, so a
 * second release or a use after release is reported instead of touching freed
 * memory. The leak is a few bytes per object and lasts one test process.
 */

#define R_NO_REMAP
#include <R.h>
#include <R_ext/Rdynload.h>
#include <Rinternals.h>
#include <onnxruntime_c_api.h>
#ifndef _WIN32
#include <pthread.h>
#include <signal.h>
#endif
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <utime.h>

#define FAKE_API_VERSION 25
#define FAKE_VERSION_STRING "1.99.0-fake"

/* ---- Entries: name, and whether fake_ort_fail() may script a failure ---- */

#define FAKE_ENTRIES(X)                          \
  X(CreateStatus, 0)                             \
  X(GetErrorCode, 0)                             \
  X(GetErrorMessage, 0)                          \
  X(ReleaseStatus, 0)                            \
  X(CreateEnv, 1)                                \
  X(CreateEnvWithCustomLogger, 1)                \
  X(UpdateEnvWithCustomLogLevel, 1)              \
  X(SetLanguageProjection, 1)                    \
  X(ReleaseEnv, 0)                               \
  X(CreateSessionOptions, 1)                     \
  X(SetIntraOpNumThreads, 1)                     \
  X(SetInterOpNumThreads, 1)                     \
  X(SetSessionGraphOptimizationLevel, 1)         \
  X(SessionOptionsAppendExecutionProvider, 1)    \
  X(CreateCUDAProviderOptions, 1)                \
  X(SessionOptionsAppendExecutionProvider_CUDA_V2, 1) \
  X(ReleaseCUDAProviderOptions, 0)               \
  X(AddExternalInitializersFromFilesInMemory, 1) \
  X(ReleaseSessionOptions, 0)                    \
  X(CreateSession, 1)                            \
  X(ReleaseSession, 0)                           \
  X(SessionGetInputCount, 1)                     \
  X(SessionGetOutputCount, 1)                    \
  X(GetAllocatorWithDefaultOptions, 1)           \
  X(AllocatorFree, 1)                            \
  X(SessionGetInputName, 1)                      \
  X(SessionGetOutputName, 1)                     \
  X(SessionGetInputTypeInfo, 1)                  \
  X(SessionGetOutputTypeInfo, 1)                 \
  X(CastTypeInfoToTensorInfo, 1)                 \
  X(GetTensorElementType, 1)                     \
  X(GetDimensionsCount, 1)                       \
  X(GetDimensions, 1)                            \
  X(ReleaseTypeInfo, 0)                          \
  X(GetModelEditorApi, 0)                        \
  X(ValueInfo_IsOptionalGraphInput, 1)           \
  X(ReleaseValueInfo, 0)                         \
  X(CreateCpuMemoryInfo, 1)                      \
  X(ReleaseMemoryInfo, 0)                        \
  X(CreateValueInfo, 1)

enum entry {
#define X(name, failable) E_##name,
  FAKE_ENTRIES(X)
#undef X
      E_COUNT
};

static const char* const entry_names[E_COUNT] = {
#define X(name, failable) #name,
    FAKE_ENTRIES(X)
#undef X
};

static const int entry_failable[E_COUNT] = {
#define X(name, failable) failable,
    FAKE_ENTRIES(X)
#undef X
};

/* ---- Object kinds; the counted ones are reported by fake_ort_live() ---- */

enum kind {
  K_STATUS,
  K_ENV,
  K_SESSION_OPTIONS,
  K_SESSION,
  K_TYPE_INFO,
  K_VALUE_INFO,
  K_MEMORY_INFO,
  K_ALLOCATION,
  K_CUDA_OPTIONS,
  K_COUNTED,
  /* A tensor view lives inside its type info and is never released alone. */
  K_TENSOR_INFO = K_COUNTED
};

static const char* const kind_names[K_COUNTED] = {
    "Status",   "Env",       "SessionOptions", "Session",
    "TypeInfo", "ValueInfo", "MemoryInfo",     "Allocation",
    "CUDAProviderOptions"};

#define FAKE_MAGIC 0x0f4c0a7eu

struct header {
  uint32_t magic;
  int kind;
  /* Objects made before the last reset belong to an earlier test; R may
     finalize their handles at any later time, so their releases are ignored. */
  unsigned generation;
  unsigned char released;
  unsigned char runtime_owned;
};

/* ---- Recorder state ---- */

static unsigned generation = 1;
static char** lines;
static size_t n_lines, cap_lines;
static int calls_of[E_COUNT];
static int live[K_COUNTED];
static int editor_available = 1;

#define MAX_RULES 32
static struct rule {
  enum entry entry;
  int at_call; /* 0: every call */
  char* message;
} rules[MAX_RULES];
static int n_rules;

static char* vformat(const char* fmt, va_list ap) {
  va_list again;
  va_copy(again, ap);
  int n = vsnprintf(NULL, 0, fmt, ap);
  char* s = malloc((size_t)(n < 0 ? 0 : n) + 1);
  if (s == NULL) abort();
  vsnprintf(s, (size_t)n + 1, fmt, again);
  va_end(again);
  return s;
}

static char* format(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  char* s = vformat(fmt, ap);
  va_end(ap);
  return s;
}

static void push_line(char* line) {
  if (n_lines == cap_lines) {
    cap_lines = cap_lines ? 2 * cap_lines : 64;
    lines = realloc(lines, cap_lines * sizeof *lines);
    if (lines == NULL) abort();
  }
  lines[n_lines++] = line;
}

/* One line: the entry's name, its arguments when any, then the verdict on a bad
   argument when there is one. */
static void record_v(const char* name, const char* bad, const char* fmt, va_list ap) {
  char* args = vformat(fmt, ap);
  /* Arguments that could not be described leave blanks at either end. */
  char* start = args;
  while (*start == ' ') start++;
  size_t len = strlen(start);
  while (len > 0 && start[len - 1] == ' ') start[--len] = '\0';
  push_line(
      format("%s%s%s%s%s", name, len ? " " : "", start, bad ? " " : "", bad ? bad : ""));
  free(args);
}

static void record(const char* name, const char* bad, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  record_v(name, bad, fmt, ap);
  va_end(ap);
}

static void* new_object(size_t size, enum kind kind) {
  struct header* h = calloc(1, size);
  if (h == NULL) abort();
  h->magic = FAKE_MAGIC;
  h->kind = kind;
  h->generation = generation;
  live[kind]++;
  return h;
}

/* Why an object argument can't be used, or NULL when it can. */
static const char* check(const void* p, enum kind kind) {
  const struct header* h = p;
  if (h == NULL) return "!null";
  if (h->magic != FAKE_MAGIC) return "!foreign";
  if (h->kind != (int)kind) return "!wrong-kind";
  if (h->released) return "!released";
  return NULL;
}

static const char* first_bad(const char* a, const char* b) { return a ? a : b; }

/* Whether p is one of ours of this kind, released or not: a tombstone still
   says where it came from, which makes the record of a bad call readable. */
static int readable(const void* p, enum kind kind) {
  const struct header* h = p;
  return h != NULL && h->magic == FAKE_MAGIC && h->kind == (int)kind;
}

/* ---- Statuses ---- */

struct OrtStatus {
  struct header h;
  OrtErrorCode code;
  char* message;
};

static OrtStatus* new_status(OrtErrorCode code, char* message /* owned */) {
  OrtStatus* st = new_object(sizeof *st, K_STATUS);
  st->code = code;
  st->message = message;
  return st;
}

/* Records the call and decides its outcome: a bad argument fails the way the
   runtime would, then a scripted failure applies if one matches this call. */
static OrtStatus* enter(enum entry e, const char* bad, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  record_v(entry_names[e], bad, fmt, ap);
  va_end(ap);
  int n = ++calls_of[e];
  if (bad)
    return new_status(
        ORT_INVALID_ARGUMENT,
        format("fake runtime: bad argument to %s (%s)", entry_names[e], bad));
  for (int i = 0; i < n_rules; i++) {
    if (rules[i].entry == e && (rules[i].at_call == 0 || rules[i].at_call == n))
      return new_status(ORT_FAIL, format("%s", rules[i].message));
  }
  return NULL;
}

/* Release entries: null is a no-op as in the runtime (moved-from C++ wrappers
   pass it), and releases of earlier tests' objects are dropped silently. */
static int release(enum entry e, void* p, enum kind kind, const char* detail) {
  struct header* h = p;
  if (h == NULL) return 0;
  if (h->magic == FAKE_MAGIC && h->kind == (int)kind && h->generation != generation &&
      !h->runtime_owned) {
    h->released = 1;
    return 0;
  }
  const char* bad = check(p, kind);
  if (!bad && h->runtime_owned) bad = "!runtime-owned";
  record(entry_names[e], bad, "%s", detail);
  calls_of[e]++;
  if (bad) return 0;
  h->released = 1;
  if (h->generation == generation) live[kind]--;
  return 1;
}

static OrtStatus* ORT_API_CALL fake_CreateStatus(OrtErrorCode code,
                                                 const char* msg) NO_EXCEPTION {
  record(entry_names[E_CreateStatus], NULL, "%d %s", (int)code, msg ? msg : "");
  calls_of[E_CreateStatus]++;
  return new_status(code, format("%s", msg ? msg : ""));
}

static OrtErrorCode ORT_API_CALL fake_GetErrorCode(const OrtStatus* st) NO_EXCEPTION {
  const char* bad = check(st, K_STATUS);
  record(entry_names[E_GetErrorCode], bad, "");
  calls_of[E_GetErrorCode]++;
  return readable(st, K_STATUS) ? st->code : ORT_FAIL;
}

static const char* ORT_API_CALL fake_GetErrorMessage(const OrtStatus* st) NO_EXCEPTION {
  const char* bad = check(st, K_STATUS);
  record(entry_names[E_GetErrorMessage], bad, "");
  calls_of[E_GetErrorMessage]++;
  return readable(st, K_STATUS) ? st->message : "fake runtime: not a status";
}

static void ORT_API_CALL fake_ReleaseStatus(OrtStatus* st) NO_EXCEPTION {
  release(E_ReleaseStatus, st, K_STATUS, "");
}

/* ---- Environment ---- */

struct OrtEnv {
  struct header h;
};

static OrtStatus* ORT_API_CALL fake_CreateEnv(OrtLoggingLevel level, const char* logid,
                                              OrtEnv** out) NO_EXCEPTION {
  OrtStatus* st = enter(E_CreateEnv, out ? NULL : "!null-out", "%d %s", (int)level,
                        logid ? logid : "(null)");
  if (st) return st;
  *out = new_object(sizeof **out, K_ENV);
  return NULL;
}

/* The logging function of the last environment made with one; fake_ort_log() calls it
   as the runtime would, from R's thread or from a thread of its own. */
static OrtLoggingFunction logger;
static void* logger_param;

static OrtStatus* ORT_API_CALL fake_CreateEnvWithCustomLogger(
    OrtLoggingFunction fn, void* param, OrtLoggingLevel level, const char* logid,
    OrtEnv** out) NO_EXCEPTION {
  const char* bad = out ? (fn ? NULL : "!null-logger") : "!null-out";
  OrtStatus* st = enter(E_CreateEnvWithCustomLogger, bad, "%d %s", (int)level,
                        logid ? logid : "(null)");
  if (st) return st;
  logger = fn;
  logger_param = param;
  *out = new_object(sizeof **out, K_ENV);
  return NULL;
}

static OrtStatus* ORT_API_CALL fake_UpdateEnvWithCustomLogLevel(
    OrtEnv* env, OrtLoggingLevel level) NO_EXCEPTION {
  return enter(E_UpdateEnvWithCustomLogLevel, check(env, K_ENV), "%d", (int)level);
}

static OrtStatus* ORT_API_CALL
fake_SetLanguageProjection(const OrtEnv* env, OrtLanguageProjection p) NO_EXCEPTION {
  return enter(E_SetLanguageProjection, check(env, K_ENV), "%d", (int)p);
}

static void ORT_API_CALL fake_ReleaseEnv(OrtEnv* env) NO_EXCEPTION {
  release(E_ReleaseEnv, env, K_ENV, "");
}

/* ---- Session options ---- */

/* Byte sum of an external data buffer: taken when the buffer is registered and
   again at CreateSession, which is when the runtime reads it. A mismatch means
   the package let the buffer go before the session was made. */

/* A file to change when CreateSession starts, standing in for another program
   writing to the model or a data file while the runtime reads it: "rewrite" (every
   byte in place, same size), "grow" (4096 bytes longer), "touch" (the times only) or
   "replace" (a copy renamed over it). */
static char* change_path;
static char* change_how;
static void change_file(const char* path, const char* how) {
  if (strcmp(how, "touch") == 0) {
    if (utime(path, NULL) != 0) abort();
    return;
  }
  FILE* file = fopen(path, "r+b");
  if (file == NULL) abort();
  if (fseek(file, 0, SEEK_END) != 0) abort();
  long size = ftell(file);
  if (strcmp(how, "grow") == 0) {
    if (ftruncate(fileno(file), (off_t)size + 4096) != 0) abort();
  } else {
    char* bytes = malloc((size_t)size + 1);
    rewind(file);
    if (fread(bytes, 1, (size_t)size, file) != (size_t)size) abort();
    if (strcmp(how, "rewrite") == 0) {
      for (long i = 0; i < size; i++) bytes[i] = (char)~bytes[i];
      rewind(file);
      if (fwrite(bytes, 1, (size_t)size, file) != (size_t)size) abort();
    } else { /* replace */
      char* copy = format("%s.new", path);
      FILE* out = fopen(copy, "wb");
      if (out == NULL || fwrite(bytes, 1, (size_t)size, out) != (size_t)size) abort();
      fclose(out);
      if (rename(copy, path) != 0) abort();
      free(copy);
    }
    free(bytes);
  }
  fclose(file);
}
/* Whether SIGSEGV and SIGBUS were handled at the last CreateSession by what handled
   them at the last reset: 1 yes, 0 no, -1 no CreateSession since. */
static int fault_handlers_kept = -1;
#ifndef _WIN32
static struct sigaction segv_at_reset, bus_at_reset;
static int same_handler(const struct sigaction* a, const struct sigaction* b) {
  return (a->sa_flags & SA_SIGINFO) == (b->sa_flags & SA_SIGINFO) &&
         ((a->sa_flags & SA_SIGINFO) ? a->sa_sigaction == b->sa_sigaction
                                     : a->sa_handler == b->sa_handler);
}
static void note_fault_handlers(void) {
  struct sigaction segv, bus;
  sigaction(SIGSEGV, NULL, &segv);
  sigaction(SIGBUS, NULL, &bus);
  fault_handlers_kept = same_handler(&segv, &segv_at_reset) && same_handler(&bus, &bus_at_reset);
}
#else
static void note_fault_handlers(void) { fault_handlers_kept = 1; }
#endif
static uint64_t byte_sum(const char* p, size_t n) {
  uint64_t s = 0;
  for (size_t i = 0; i < n; i++) s += (unsigned char)p[i];
  return s;
}

struct external_file {
  char* name;
  const char* buffer;
  size_t length;
  uint64_t sum;
};

struct OrtSessionOptions {
  struct header h;
  struct external_file* files;
  size_t n_files;
};

static OrtStatus* ORT_API_CALL fake_CreateSessionOptions(OrtSessionOptions** out)
    NO_EXCEPTION {
  OrtStatus* st = enter(E_CreateSessionOptions, out ? NULL : "!null-out", "");
  if (st) return st;
  *out = new_object(sizeof **out, K_SESSION_OPTIONS);
  return NULL;
}

static OrtStatus* ORT_API_CALL fake_SetIntraOpNumThreads(OrtSessionOptions* o,
                                                         int n) NO_EXCEPTION {
  return enter(E_SetIntraOpNumThreads, check(o, K_SESSION_OPTIONS), "%d", n);
}

static OrtStatus* ORT_API_CALL fake_SetInterOpNumThreads(OrtSessionOptions* o,
                                                         int n) NO_EXCEPTION {
  return enter(E_SetInterOpNumThreads, check(o, K_SESSION_OPTIONS), "%d", n);
}

static OrtStatus* ORT_API_CALL fake_SetSessionGraphOptimizationLevel(
    OrtSessionOptions* o, GraphOptimizationLevel level) NO_EXCEPTION {
  return enter(E_SetSessionGraphOptimizationLevel, check(o, K_SESSION_OPTIONS), "%d",
               (int)level);
}

static char* append(char* s, const char* more) {
  char* t = format("%s%s", s, more);
  free(s);
  return t;
}

static OrtStatus* ORT_API_CALL fake_SessionOptionsAppendExecutionProvider(
    OrtSessionOptions* o, const char* provider, const char* const* keys,
    const char* const* values, size_t n) NO_EXCEPTION {
  const char* bad = check(o, K_SESSION_OPTIONS);
  if (!bad && provider == NULL) bad = "!null-provider";
  if (!bad && n > 0 && (keys == NULL || values == NULL)) bad = "!null-options";
  /* Quoted: leading, trailing and empty names must show. */
  char* args = format("'%s' n=%zu", provider ? provider : "(null)", n);
  for (size_t i = 0; !bad && i < n; i++) {
    char* pair =
        format(" %s=%s", keys[i] ? keys[i] : "(null)", values[i] ? values[i] : "(null)");
    args = append(args, pair);
    free(pair);
  }
  OrtStatus* st = enter(E_SessionOptionsAppendExecutionProvider, bad, "%s", args);
  free(args);
  return st;
}

struct OrtCUDAProviderOptionsV2 {
  struct header h;
};

static OrtStatus* ORT_API_CALL
fake_CreateCUDAProviderOptions(OrtCUDAProviderOptionsV2** out) NO_EXCEPTION {
  OrtStatus* st = enter(E_CreateCUDAProviderOptions, out ? NULL : "!null-out", "");
  if (st) return st;
  *out = new_object(sizeof **out, K_CUDA_OPTIONS);
  return NULL;
}

static OrtStatus* ORT_API_CALL fake_SessionOptionsAppendExecutionProvider_CUDA_V2(
    OrtSessionOptions* o, const OrtCUDAProviderOptionsV2* cuda) NO_EXCEPTION {
  return enter(E_SessionOptionsAppendExecutionProvider_CUDA_V2,
               first_bad(check(o, K_SESSION_OPTIONS), check(cuda, K_CUDA_OPTIONS)), "");
}

static void ORT_API_CALL fake_ReleaseCUDAProviderOptions(OrtCUDAProviderOptionsV2* cuda)
    NO_EXCEPTION {
  release(E_ReleaseCUDAProviderOptions, cuda, K_CUDA_OPTIONS, "");
}

static OrtStatus* ORT_API_CALL fake_AddExternalInitializersFromFilesInMemory(
    OrtSessionOptions* o, const ORTCHAR_T* const* names, char* const* buffers,
    const size_t* lengths, size_t n) NO_EXCEPTION {
  const char* bad = check(o, K_SESSION_OPTIONS);
  if (!bad && n > 0 && (names == NULL || buffers == NULL || lengths == NULL))
    bad = "!null-array";
  char* args = format("n=%zu", n);
  for (size_t i = 0; !bad && i < n; i++) {
    char* item = format(" %s:%zu", names[i] ? names[i] : "(null)", lengths[i]);
    args = append(args, item);
    free(item);
  }
  OrtStatus* st = enter(E_AddExternalInitializersFromFilesInMemory, bad, "%s", args);
  free(args);
  if (st) return st;
  o->files = realloc(o->files, (o->n_files + n) * sizeof *o->files);
  if (n > 0 && o->files == NULL) abort();
  for (size_t i = 0; i < n; i++) {
    struct external_file* f = &o->files[o->n_files++];
    f->name = format("%s", names[i] ? names[i] : "(null)");
    f->buffer = buffers[i];
    f->length = lengths[i];
    f->sum = byte_sum(buffers[i], lengths[i]);
  }
  return NULL;
}

static void ORT_API_CALL fake_ReleaseSessionOptions(OrtSessionOptions* o) NO_EXCEPTION {
  release(E_ReleaseSessionOptions, o, K_SESSION_OPTIONS, "");
}

/* ---- Session: inputs a [-1, 3] and b [2] (float), output y [-1, 4] (int64) ---- */

struct port {
  const char* name;
  ONNXTensorElementDataType type;
  size_t rank;
  int64_t dims[2];
};

static const struct port inputs[] = {
    {"a", ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT, 2, {-1, 3}},
    {"b", ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT, 1, {2, 0}},
};
static const struct port outputs[] = {
    {"y", ONNX_TENSOR_ELEMENT_DATA_TYPE_INT64, 2, {-1, 4}},
};
#define N_INPUTS (sizeof inputs / sizeof inputs[0])
#define N_OUTPUTS (sizeof outputs / sizeof outputs[0])

/* Which input is optional: only "b", so a result in the wrong order shows. */
#define OPTIONAL_INPUT 1

struct OrtSession {
  struct header h;
};

static OrtStatus* ORT_API_CALL fake_CreateSession(const OrtEnv* env,
                                                  const ORTCHAR_T* path,
                                                  const OrtSessionOptions* o,
                                                  OrtSession** out) NO_EXCEPTION {
  const char* bad = first_bad(check(env, K_ENV), check(o, K_SESSION_OPTIONS));
  if (!bad && out == NULL) bad = "!null-out";
  if (!bad && path == NULL) bad = "!null-path";
  char* changed = NULL;
  int changed_a_file = 0;
  note_fault_handlers();
  if (!bad && change_path != NULL) {
    change_file(change_path, change_how);
    free(change_path);
    free(change_how);
    change_path = change_how = NULL;
    changed_a_file = 1;
  }
  for (size_t i = 0; !bad && i < o->n_files; i++) {
    const struct external_file* f = &o->files[i];
    if (byte_sum(f->buffer, f->length) != f->sum && !changed_a_file) {
      changed = format("!external-data-changed:%s", f->name);
      bad = changed;
    }
  }
  OrtStatus* st = enter(E_CreateSession, bad, "%s", path ? path : "(null)");
  free(changed);
  if (st) return st;
  *out = new_object(sizeof **out, K_SESSION);
  return NULL;
}

static void ORT_API_CALL fake_ReleaseSession(OrtSession* s) NO_EXCEPTION {
  release(E_ReleaseSession, s, K_SESSION, "");
}

static OrtStatus* ORT_API_CALL fake_SessionGetInputCount(const OrtSession* s,
                                                         size_t* out) NO_EXCEPTION {
  OrtStatus* st = enter(E_SessionGetInputCount,
                        first_bad(check(s, K_SESSION), out ? NULL : "!null-out"), "");
  if (st) return st;
  *out = N_INPUTS;
  return NULL;
}

static OrtStatus* ORT_API_CALL fake_SessionGetOutputCount(const OrtSession* s,
                                                          size_t* out) NO_EXCEPTION {
  OrtStatus* st = enter(E_SessionGetOutputCount,
                        first_bad(check(s, K_SESSION), out ? NULL : "!null-out"), "");
  if (st) return st;
  *out = N_OUTPUTS;
  return NULL;
}

/* ---- Allocator: malloc/free behind a header, so frees can be checked ---- */

/* Keeps the caller's bytes at malloc's alignment. */
#define ALLOCATION_OFFSET 16
_Static_assert(sizeof(struct header) <= ALLOCATION_OFFSET, "allocation header too large");

struct OrtMemoryInfo {
  struct header h;
  int allocator_type;
  int mem_type;
};

static struct OrtMemoryInfo allocator_info = {
    {FAKE_MAGIC, K_MEMORY_INFO, 0, 0, 1}, OrtDeviceAllocator, OrtMemTypeDefault};

static void* ORT_API_CALL allocator_alloc(OrtAllocator* a, size_t size) {
  (void)a;
  char* block = new_object(ALLOCATION_OFFSET + size, K_ALLOCATION);
  return block + ALLOCATION_OFFSET;
}

static struct header* allocation_header(void* p) {
  return (struct header*)((char*)p - ALLOCATION_OFFSET);
}

/* Returns why p can't be freed, or NULL after freeing it. */
static const char* allocation_free(void* p) {
  if (p == NULL) return NULL;
  struct header* h = allocation_header(p);
  const char* bad = check(h, K_ALLOCATION);
  if (bad) return bad;
  h->released = 1;
  if (h->generation == generation) live[K_ALLOCATION]--;
  return NULL;
}

static void ORT_API_CALL allocator_free(OrtAllocator* a, void* p) {
  (void)a;
  const char* bad = allocation_free(p);
  /* Not a table entry, so a good free leaves no line; a bad one must. */
  if (bad) record("OrtAllocator.Free", bad, "");
}

static const OrtMemoryInfo* ORT_API_CALL allocator_info_of(const OrtAllocator* a) {
  (void)a;
  return &allocator_info;
}

static OrtAllocator default_allocator = {
    .version = ORT_API_VERSION,
    .Alloc = allocator_alloc,
    .Free = allocator_free,
    .Info = allocator_info_of,
    .Reserve = allocator_alloc,
};

static OrtStatus* ORT_API_CALL fake_GetAllocatorWithDefaultOptions(OrtAllocator** out)
    NO_EXCEPTION {
  OrtStatus* st = enter(E_GetAllocatorWithDefaultOptions, out ? NULL : "!null-out", "");
  if (st) return st;
  *out = &default_allocator;
  return NULL;
}

static OrtStatus* ORT_API_CALL fake_AllocatorFree(OrtAllocator* a, void* p) NO_EXCEPTION {
  const char* bad = NULL;
  if (a == NULL)
    bad = "!null";
  else if (a != &default_allocator)
    bad = "!foreign-allocator";
  else if (p != NULL)
    bad = check(allocation_header(p), K_ALLOCATION);
  OrtStatus* st = enter(E_AllocatorFree, bad, "");
  if (st) return st;
  allocation_free(p);
  return NULL;
}

static OrtStatus* get_name(enum entry e, const OrtSession* s, size_t index,
                           OrtAllocator* a, char** out, const struct port* ports,
                           size_t n_ports) {
  const char* bad = check(s, K_SESSION);
  if (!bad && a == NULL) bad = "!null-allocator";
  if (!bad && out == NULL) bad = "!null-out";
  if (!bad && index >= n_ports) bad = "!index";
  OrtStatus* st = enter(e, bad, "%zu", index);
  if (st) return st;
  const char* name = ports[index].name;
  *out = a->Alloc(a, strlen(name) + 1);
  if (*out == NULL) return new_status(ORT_FAIL, format("fake runtime: allocator failed"));
  strcpy(*out, name);
  return NULL;
}

static OrtStatus* ORT_API_CALL fake_SessionGetInputName(const OrtSession* s, size_t index,
                                                        OrtAllocator* a,
                                                        char** out) NO_EXCEPTION {
  return get_name(E_SessionGetInputName, s, index, a, out, inputs, N_INPUTS);
}

static OrtStatus* ORT_API_CALL fake_SessionGetOutputName(const OrtSession* s,
                                                         size_t index, OrtAllocator* a,
                                                         char** out) NO_EXCEPTION {
  return get_name(E_SessionGetOutputName, s, index, a, out, outputs, N_OUTPUTS);
}

/* ---- Type information ---- */

struct OrtTensorTypeAndShapeInfo {
  struct header h;
  struct OrtTypeInfo* owner;
};

struct OrtTypeInfo {
  struct header h;
  int is_input;
  size_t index;
  struct OrtTensorTypeAndShapeInfo tensor;
};

/* Names where a type info came from, e.g. "input 0". */
static char* origin(int is_input, size_t index) {
  return format("%s %zu", is_input ? "input" : "output", index);
}

static OrtStatus* get_type_info(enum entry e, const OrtSession* s, size_t index,
                                OrtTypeInfo** out, int is_input) {
  const char* bad = check(s, K_SESSION);
  if (!bad && out == NULL) bad = "!null-out";
  if (!bad && index >= (is_input ? N_INPUTS : N_OUTPUTS)) bad = "!index";
  OrtStatus* st = enter(e, bad, "%zu", index);
  if (st) return st;
  OrtTypeInfo* t = new_object(sizeof *t, K_TYPE_INFO);
  t->is_input = is_input;
  t->index = index;
  t->tensor.h = (struct header){FAKE_MAGIC, K_TENSOR_INFO, generation, 0, 0};
  t->tensor.owner = t;
  *out = t;
  return NULL;
}

static OrtStatus* ORT_API_CALL fake_SessionGetInputTypeInfo(
    const OrtSession* s, size_t index, OrtTypeInfo** out) NO_EXCEPTION {
  return get_type_info(E_SessionGetInputTypeInfo, s, index, out, 1);
}

static OrtStatus* ORT_API_CALL fake_SessionGetOutputTypeInfo(
    const OrtSession* s, size_t index, OrtTypeInfo** out) NO_EXCEPTION {
  return get_type_info(E_SessionGetOutputTypeInfo, s, index, out, 0);
}

static OrtStatus* ORT_API_CALL fake_CastTypeInfoToTensorInfo(
    const OrtTypeInfo* t, const OrtTensorTypeAndShapeInfo** out) NO_EXCEPTION {
  const char* bad = first_bad(check(t, K_TYPE_INFO), out ? NULL : "!null-out");
  char* where = readable(t, K_TYPE_INFO) ? origin(t->is_input, t->index) : format("");
  OrtStatus* st = enter(E_CastTypeInfoToTensorInfo, bad, "%s", where);
  free(where);
  if (st) return st;
  *out = &t->tensor;
  return NULL;
}

/* A tensor view is usable only while the type info that owns it is alive. */
static const char* check_tensor(const OrtTensorTypeAndShapeInfo* v) {
  const char* bad = check(v, K_TENSOR_INFO);
  return bad ? bad : check(v->owner, K_TYPE_INFO);
}

static const struct port* port_of(const OrtTensorTypeAndShapeInfo* v) {
  return v->owner->is_input ? &inputs[v->owner->index] : &outputs[v->owner->index];
}

static OrtStatus* tensor_enter(enum entry e, const OrtTensorTypeAndShapeInfo* v,
                               const char* bad_out, const char* extra) {
  const char* bad = first_bad(check_tensor(v), bad_out);
  char* where = readable(v, K_TENSOR_INFO) ? origin(v->owner->is_input, v->owner->index)
                                           : format("");
  OrtStatus* st = enter(e, bad, "%s%s", where, extra);
  free(where);
  return st;
}

static OrtStatus* ORT_API_CALL
fake_GetTensorElementType(const OrtTensorTypeAndShapeInfo* v,
                          enum ONNXTensorElementDataType* out) NO_EXCEPTION {
  OrtStatus* st = tensor_enter(E_GetTensorElementType, v, out ? NULL : "!null-out", "");
  if (st) return st;
  *out = port_of(v)->type;
  return NULL;
}

static OrtStatus* ORT_API_CALL fake_GetDimensionsCount(const OrtTensorTypeAndShapeInfo* v,
                                                       size_t* out) NO_EXCEPTION {
  OrtStatus* st = tensor_enter(E_GetDimensionsCount, v, out ? NULL : "!null-out", "");
  if (st) return st;
  *out = port_of(v)->rank;
  return NULL;
}

static OrtStatus* ORT_API_CALL fake_GetDimensions(const OrtTensorTypeAndShapeInfo* v,
                                                  int64_t* dims,
                                                  size_t length) NO_EXCEPTION {
  char extra[32];
  snprintf(extra, sizeof extra, " %zu", length);
  OrtStatus* st = tensor_enter(E_GetDimensions, v,
                               length > 0 && dims == NULL ? "!null-out" : NULL, extra);
  if (st) return st;
  /* Like the runtime: copy at most what the buffer holds. */
  const struct port* p = port_of(v);
  for (size_t i = 0; i < length && i < p->rank; i++) dims[i] = p->dims[i];
  return NULL;
}

static void ORT_API_CALL fake_ReleaseTypeInfo(OrtTypeInfo* t) NO_EXCEPTION {
  char* where = readable(t, K_TYPE_INFO) ? origin(t->is_input, t->index) : format("");
  release(E_ReleaseTypeInfo, t, K_TYPE_INFO, where);
  free(where);
}

/* ---- Value info (Model Editor API) ---- */

struct OrtValueInfo {
  struct header h;
  char* name;
  int is_input;
  size_t index;
};

/* Value infos are named by the input index of the type info they were built
   from; one built from an output type info says so. */
static char* value_info_origin(const OrtValueInfo* v) {
  return v->is_input ? format("%zu", v->index) : origin(0, v->index);
}

static OrtStatus* ORT_API_CALL fake_CreateValueInfo(const char* name,
                                                    const OrtTypeInfo* t,
                                                    OrtValueInfo** out) NO_EXCEPTION {
  const char* bad = check(t, K_TYPE_INFO);
  if (!bad && name == NULL) bad = "!null-name";
  if (!bad && out == NULL) bad = "!null-out";
  char* where = readable(t, K_TYPE_INFO) ? origin(t->is_input, t->index) : format("");
  OrtStatus* st = enter(E_CreateValueInfo, bad, "%s %s", name ? name : "(null)", where);
  free(where);
  if (st) return st;
  OrtValueInfo* v = new_object(sizeof *v, K_VALUE_INFO);
  v->name = format("%s", name);
  v->is_input = t->is_input;
  v->index = t->index;
  *out = v;
  return NULL;
}

static OrtStatus* ORT_API_CALL
fake_ValueInfo_IsOptionalGraphInput(const OrtValueInfo* v, bool* out) NO_EXCEPTION {
  const char* bad = first_bad(check(v, K_VALUE_INFO), out ? NULL : "!null-out");
  char* where = readable(v, K_VALUE_INFO) ? value_info_origin(v) : format("");
  OrtStatus* st = enter(E_ValueInfo_IsOptionalGraphInput, bad, "%s", where);
  free(where);
  if (st) return st;
  *out = v->is_input && v->index == OPTIONAL_INPUT;
  return NULL;
}

static void ORT_API_CALL fake_ReleaseValueInfo(OrtValueInfo* v) NO_EXCEPTION {
  char* where = readable(v, K_VALUE_INFO) ? value_info_origin(v) : format("");
  release(E_ReleaseValueInfo, v, K_VALUE_INFO, where);
  free(where);
}

/* ---- Memory info ---- */

static OrtStatus* ORT_API_CALL
fake_CreateCpuMemoryInfo(enum OrtAllocatorType type, enum OrtMemType mem_type,
                         OrtMemoryInfo** out) NO_EXCEPTION {
  OrtStatus* st = enter(E_CreateCpuMemoryInfo, out ? NULL : "!null-out", "%d %d",
                        (int)type, (int)mem_type);
  if (st) return st;
  OrtMemoryInfo* m = new_object(sizeof *m, K_MEMORY_INFO);
  m->allocator_type = type;
  m->mem_type = mem_type;
  *out = m;
  return NULL;
}

static void ORT_API_CALL fake_ReleaseMemoryInfo(OrtMemoryInfo* m) NO_EXCEPTION {
  release(E_ReleaseMemoryInfo, m, K_MEMORY_INFO, "");
}

/* ---- Traps for every slot without a fake ----
 *
 * The tables are filled as arrays of function pointers, sizeof(table) /
 * sizeof(pointer) slots: both structs hold nothing but function pointers, and
 * the header grows them with every release, so naming each slot here would go
 * stale. Each trap knows its slot number, which is enough to find the entry:
 * offsetof(OrtApi, Name) / sizeof(void*). A trap is called through a pointer of
 * another function type; the C calling conventions of the platforms quarn runs
 * on let the caller's arguments be ignored, and a returned status is harmless
 * where the caller expects nothing. */

typedef OrtStatus* (*trap_fn)(void);

static OrtStatus* trap_hit(const char* table, unsigned slot) {
  record("UNEXPECTED", NULL, "%s[%u]", table, slot);
  return new_status(ORT_NOT_IMPLEMENTED,
                    format("fake runtime: %s slot %u is not faked", table, slot));
}

/* clang-format off */
#define TRAP(tbl, a, b, c)                                \
  static OrtStatus* trap_##tbl##_##a##b##c(void) {        \
    return trap_hit(#tbl, (a) * 64u + (b) * 8u + (c));    \
  }
#define TRAP8(tbl, a, b)                                                       \
  TRAP(tbl, a, b, 0) TRAP(tbl, a, b, 1) TRAP(tbl, a, b, 2) TRAP(tbl, a, b, 3)   \
  TRAP(tbl, a, b, 4) TRAP(tbl, a, b, 5) TRAP(tbl, a, b, 6) TRAP(tbl, a, b, 7)
#define TRAP64(tbl, a)                                                   \
  TRAP8(tbl, a, 0) TRAP8(tbl, a, 1) TRAP8(tbl, a, 2) TRAP8(tbl, a, 3)     \
  TRAP8(tbl, a, 4) TRAP8(tbl, a, 5) TRAP8(tbl, a, 6) TRAP8(tbl, a, 7)

#define REF(tbl, a, b, c) trap_##tbl##_##a##b##c,
#define REF8(tbl, a, b)                                                   \
  REF(tbl, a, b, 0) REF(tbl, a, b, 1) REF(tbl, a, b, 2) REF(tbl, a, b, 3)  \
  REF(tbl, a, b, 4) REF(tbl, a, b, 5) REF(tbl, a, b, 6) REF(tbl, a, b, 7)
#define REF64(tbl, a)                                                 \
  REF8(tbl, a, 0) REF8(tbl, a, 1) REF8(tbl, a, 2) REF8(tbl, a, 3)      \
  REF8(tbl, a, 4) REF8(tbl, a, 5) REF8(tbl, a, 6) REF8(tbl, a, 7)

TRAP64(OrtApi, 0) TRAP64(OrtApi, 1) TRAP64(OrtApi, 2) TRAP64(OrtApi, 3)
TRAP64(OrtApi, 4) TRAP64(OrtApi, 5) TRAP64(OrtApi, 6) TRAP64(OrtApi, 7)
TRAP64(OrtModelEditorApi, 0)

static const trap_fn api_traps[] = {
    REF64(OrtApi, 0) REF64(OrtApi, 1) REF64(OrtApi, 2) REF64(OrtApi, 3)
    REF64(OrtApi, 4) REF64(OrtApi, 5) REF64(OrtApi, 6) REF64(OrtApi, 7)};
static const trap_fn editor_traps[] = {REF64(OrtModelEditorApi, 0)};
/* clang-format on */

#define N_SLOTS(type) (sizeof(type) / sizeof(trap_fn))
_Static_assert(sizeof(OrtApi) % sizeof(trap_fn) == 0,
               "OrtApi is not all function pointers");
_Static_assert(sizeof(OrtModelEditorApi) % sizeof(trap_fn) == 0,
               "OrtModelEditorApi is not all function pointers");
_Static_assert(N_SLOTS(OrtApi) <= sizeof api_traps / sizeof api_traps[0],
               "OrtApi grew past the traps: add another TRAP64 row");
_Static_assert(N_SLOTS(OrtModelEditorApi) <= sizeof editor_traps / sizeof editor_traps[0],
               "OrtModelEditorApi grew past the traps");

static void fill_with_traps(void* table, size_t n_slots, const trap_fn* traps) {
  for (size_t i = 0; i < n_slots; i++)
    memcpy((char*)table + i * sizeof(trap_fn), &traps[i], sizeof(trap_fn));
}

/* ---- The tables ---- */

static OrtApi api;
static OrtModelEditorApi editor;

static const OrtModelEditorApi* ORT_API_CALL fake_GetModelEditorApi(void) {
  record(entry_names[E_GetModelEditorApi], NULL, "");
  calls_of[E_GetModelEditorApi]++;
  return editor_available ? &editor : NULL;
}

static void build_tables(void) {
  static int built;
  if (built) return;
  built = 1;

  fill_with_traps(&editor, N_SLOTS(OrtModelEditorApi), editor_traps);
  editor.CreateValueInfo = fake_CreateValueInfo;

  fill_with_traps(&api, N_SLOTS(OrtApi), api_traps);
#define SET(name) api.name = fake_##name
  SET(CreateStatus);
  SET(GetErrorCode);
  SET(GetErrorMessage);
  SET(ReleaseStatus);
  SET(CreateEnv);
  SET(CreateEnvWithCustomLogger);
  SET(UpdateEnvWithCustomLogLevel);
  SET(SetLanguageProjection);
  SET(ReleaseEnv);
  SET(CreateSessionOptions);
  SET(SetIntraOpNumThreads);
  SET(SetInterOpNumThreads);
  SET(SetSessionGraphOptimizationLevel);
  SET(SessionOptionsAppendExecutionProvider);
  SET(CreateCUDAProviderOptions);
  SET(SessionOptionsAppendExecutionProvider_CUDA_V2);
  SET(ReleaseCUDAProviderOptions);
  SET(AddExternalInitializersFromFilesInMemory);
  SET(ReleaseSessionOptions);
  SET(CreateSession);
  SET(ReleaseSession);
  SET(SessionGetInputCount);
  SET(SessionGetOutputCount);
  SET(GetAllocatorWithDefaultOptions);
  SET(AllocatorFree);
  SET(SessionGetInputName);
  SET(SessionGetOutputName);
  SET(SessionGetInputTypeInfo);
  SET(SessionGetOutputTypeInfo);
  SET(CastTypeInfoToTensorInfo);
  SET(GetTensorElementType);
  SET(GetDimensionsCount);
  SET(GetDimensions);
  SET(ReleaseTypeInfo);
  SET(GetModelEditorApi);
  SET(ValueInfo_IsOptionalGraphInput);
  SET(ReleaseValueInfo);
  SET(CreateCpuMemoryInfo);
  SET(ReleaseMemoryInfo);
#undef SET
}

/* Versions above 25 are refused so that a package asking for the header's own
   version (29) fails here as it would on an older runtime. */
static const OrtApi* ORT_API_CALL fake_GetApi(uint32_t version) NO_EXCEPTION {
  if (version > FAKE_API_VERSION) return NULL;
  build_tables();
  return &api;
}

static const char* ORT_API_CALL fake_GetVersionString(void) NO_EXCEPTION {
  return FAKE_VERSION_STRING;
}

static const OrtApiBase api_base = {fake_GetApi, fake_GetVersionString};

const OrtApiBase* ORT_API_CALL OrtGetApiBase(void) NO_EXCEPTION { return &api_base; }

/* ---- Control from R ---- */

SEXP fake_ort_reset(void) {
  for (size_t i = 0; i < n_lines; i++) free(lines[i]);
  n_lines = 0;
  memset(calls_of, 0, sizeof calls_of);
  memset(live, 0, sizeof live);
  for (int i = 0; i < n_rules; i++) free(rules[i].message);
  n_rules = 0;
  editor_available = 1;
  free(change_path);
  free(change_how);
  change_path = change_how = NULL;
  fault_handlers_kept = -1;
#ifndef _WIN32
  sigaction(SIGSEGV, NULL, &segv_at_reset);
  sigaction(SIGBUS, NULL, &bus_at_reset);
#endif
  generation++;
  return R_NilValue;
}

SEXP fake_ort_calls(void) {
  SEXP out = PROTECT(Rf_allocVector(STRSXP, (R_xlen_t)n_lines));
  for (size_t i = 0; i < n_lines; i++)
    SET_STRING_ELT(out, (R_xlen_t)i, Rf_mkCharCE(lines[i], CE_UTF8));
  UNPROTECT(1);
  return out;
}

SEXP fake_ort_fail(SEXP entry, SEXP at_call, SEXP message) {
  if (!Rf_isString(entry) || Rf_length(entry) != 1 || STRING_ELT(entry, 0) == NA_STRING)
    Rf_error("`entry` must be a single string");
  const char* name = CHAR(STRING_ELT(entry, 0));
  int e = 0;
  while (e < E_COUNT && strcmp(entry_names[e], name) != 0) e++;
  if (e == E_COUNT || !entry_failable[e])
    Rf_error(
        "The fake runtime can't fail `%s`: it is not a faked entry that returns a status",
        name);
  int at = Rf_asInteger(at_call);
  if (at == NA_INTEGER) at = 0;
  if (at < 0) Rf_error("`at_call` must be 0 (every call) or a call number from 1");
  if (!Rf_isString(message) || Rf_length(message) != 1 ||
      STRING_ELT(message, 0) == NA_STRING)
    Rf_error("`message` must be a single string");
  if (n_rules == MAX_RULES)
    Rf_error("The fake runtime holds at most %d failures", MAX_RULES);
  rules[n_rules].entry = (enum entry)e;
  rules[n_rules].at_call = at;
  rules[n_rules].message = format("%s", Rf_translateCharUTF8(STRING_ELT(message, 0)));
  n_rules++;
  return R_NilValue;
}

SEXP fake_ort_set_editor(SEXP available) {
  int on = Rf_asLogical(available);
  if (on == NA_LOGICAL) Rf_error("`available` must be TRUE or FALSE");
  editor_available = on;
  return R_NilValue;
}

SEXP fake_ort_change_at_create(SEXP path, SEXP how) {
  if (!Rf_isString(path) || Rf_length(path) != 1 || STRING_ELT(path, 0) == NA_STRING)
    Rf_error("`path` must be a single string");
  const char* kind = Rf_isString(how) && Rf_length(how) == 1 ? CHAR(STRING_ELT(how, 0)) : "";
  if (strcmp(kind, "rewrite") != 0 && strcmp(kind, "grow") != 0 &&
      strcmp(kind, "touch") != 0 && strcmp(kind, "replace") != 0)
    Rf_error("`how` must be \"rewrite\", \"grow\", \"touch\" or \"replace\"");
  free(change_path);
  free(change_how);
  change_path = format("%s", Rf_translateChar(STRING_ELT(path, 0)));
  change_how = format("%s", kind);
  return R_NilValue;
}

SEXP fake_ort_fault_handlers_kept(void) {
  return Rf_ScalarLogical(fault_handlers_kept < 0 ? NA_LOGICAL : fault_handlers_kept);
}

SEXP fake_ort_live(void) {
  SEXP out = PROTECT(Rf_allocVector(INTSXP, K_COUNTED));
  SEXP names = PROTECT(Rf_allocVector(STRSXP, K_COUNTED));
  for (int k = 0; k < K_COUNTED; k++) {
    INTEGER(out)[k] = live[k];
    SET_STRING_ELT(names, k, Rf_mkChar(kind_names[k]));
  }
  Rf_setAttrib(out, R_NamesSymbol, names);
  UNPROTECT(2);
  return out;
}

struct log_request {
  const char* message;
  int count;
};

static void* log_lines(void* arg) {
  const struct log_request* request = arg;
  for (int i = 0; i < request->count; i++)
    logger(logger_param, ORT_LOGGING_LEVEL_WARNING, "fake", "quarn", "fake_ort.c:1",
           request->message);
  return NULL;
}

/* Logs `message` `count` times through the environment's logging function, on a
   thread of its own when `on_thread` is TRUE (joined before returning). */
SEXP fake_ort_log(SEXP message, SEXP count, SEXP on_thread) {
  if (logger == NULL) Rf_error("No environment with a logging function has been made");
  if (!Rf_isString(message) || Rf_length(message) != 1 ||
      STRING_ELT(message, 0) == NA_STRING)
    Rf_error("`message` must be a single string");
  struct log_request request = {CHAR(STRING_ELT(message, 0)), Rf_asInteger(count)};
  if (request.count == NA_INTEGER || request.count < 0)
    Rf_error("`count` must be a count");
#ifdef _WIN32
  log_lines(&request);
#else
  if (Rf_asLogical(on_thread) == TRUE) {
    pthread_t thread;
    if (pthread_create(&thread, NULL, log_lines, &request) != 0)
      Rf_error("Can't start a thread");
    pthread_join(thread, NULL);
  } else {
    log_lines(&request);
  }
#endif
  return R_NilValue;
}

static const R_CallMethodDef call_entries[] = {
    {"fake_ort_reset", (DL_FUNC)&fake_ort_reset, 0},
    {"fake_ort_calls", (DL_FUNC)&fake_ort_calls, 0},
    {"fake_ort_fail", (DL_FUNC)&fake_ort_fail, 3},
    {"fake_ort_set_editor", (DL_FUNC)&fake_ort_set_editor, 1},
    {"fake_ort_live", (DL_FUNC)&fake_ort_live, 0},
    {"fake_ort_change_at_create", (DL_FUNC)&fake_ort_change_at_create, 2},
    {"fake_ort_fault_handlers_kept", (DL_FUNC)&fake_ort_fault_handlers_kept, 0},
    {"fake_ort_log", (DL_FUNC)&fake_ort_log, 3},
    {NULL, NULL, 0}};

void R_init_fake_ort(DllInfo* dll) {
  R_registerRoutines(dll, NULL, call_entries, NULL, NULL);
  R_useDynamicSymbols(dll, FALSE);
}
