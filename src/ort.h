// The ONNX Runtime C++ API as quarn compiles it: opened at run time, never linked.
#pragma once

// The runtime is opened at run time, so the C++ wrapper must never initialise its API
// table on its own: the loader installs the table of the library it opened.
#define ORT_API_MANUAL_INIT
#include <onnxruntime_cxx_api.h>
#undef ORT_API_MANUAL_INIT

// The API version the library is written against. Runtimes from 1.25 on offer it; the
// header may be newer, so no wrapper call that needs a later version may be used.
#define QUARN_ORT_API_VERSION 25
