// Session introspection: counts, names, element types, shapes and optional flags of a
// session's inputs and outputs, asked of the runtime afresh on every call.
#include "introspection.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "handles.h"
#include "logging.h"
#include "runtime.h"
#include "text.h"

namespace {

enum class direction { inputs, outputs };

// The frame of every query: the runtime first, then the handle; the runtime's log after.
template <typename Answer>
auto query_session(SEXP handle, Answer answer) {
  onnx_check_api();
  return quarn::relaying_runtime_logs([&] {
    return answer(quarn::handle_object<quarn::session_object>(handle).session);
  });
}

std::size_t count_of(const Ort::Session& session, direction which) {
  return which == direction::inputs ? session.GetInputCount() : session.GetOutputCount();
}

cpp11::writable::strings session_names(const Ort::Session& session, direction which) {
  Ort::AllocatorWithDefaultOptions allocator;
  const std::size_t count = count_of(session, which);
  cpp11::writable::strings names(static_cast<R_xlen_t>(count));
  for (std::size_t i = 0; i < count; ++i) {
    // Given back to the allocator on every path, also when R fails to allocate.
    Ort::AllocatedStringPtr name = which == direction::inputs
                                       ? session.GetInputNameAllocated(i, allocator)
                                       : session.GetOutputNameAllocated(i, allocator);
    // A model may name its inputs and outputs with any bytes.
    const std::string valid = quarn::valid_utf8(name.get());
    SEXP element = cpp11::safe[Rf_mkCharLenCE](valid.data(),
                                               static_cast<int>(valid.size()), CE_UTF8);
    SET_STRING_ELT(names, static_cast<R_xlen_t>(i), element);
  }
  return names;
}

Ort::TypeInfo type_info_of(const Ort::Session& session, direction which, std::size_t i) {
  return which == direction::inputs ? session.GetInputTypeInfo(i)
                                    : session.GetOutputTypeInfo(i);
}

// The tensor view of a type, or null for sequences, maps and optionals. The view is
// borrowed from the type information.
const OrtTensorTypeAndShapeInfo* tensor_view(const Ort::TypeInfo& info) {
  const OrtTensorTypeAndShapeInfo* view = nullptr;
  Ort::ThrowOnError(Ort::GetApi().CastTypeInfoToTensorInfo(info, &view));
  return view;
}

// Non-tensor entries get NA, which no element type code can be mistaken for.
cpp11::writable::integers onnx_session_types(const Ort::Session& session,
                                             std::size_t count, direction which) {
  const OrtApi& api = Ort::GetApi();
  cpp11::writable::integers types(static_cast<R_xlen_t>(count));
  for (std::size_t i = 0; i < count; ++i) {
    const Ort::TypeInfo info = type_info_of(session, which, i);
    const OrtTensorTypeAndShapeInfo* view = tensor_view(info);
    int code = NA_INTEGER;
    if (view) {
      ONNXTensorElementDataType type;
      Ort::ThrowOnError(api.GetTensorElementType(view, &type));
      code = static_cast<int>(type);
    }
    types[static_cast<R_xlen_t>(i)] = code;
  }
  return types;
}

// -1 marks a dimension without a fixed size; one outside R's integer range is NA
// rather than a wrapped number.
int dimension_to_int(std::int64_t dim) {
  return (dim >= -1 && dim <= INT_MAX) ? static_cast<int>(dim) : NA_INTEGER;
}

// Non-tensor entries get NULL: they have no tensor shape.
cpp11::writable::list onnx_session_shapes(const Ort::Session& session, std::size_t count,
                                          direction which) {
  const OrtApi& api = Ort::GetApi();
  cpp11::writable::list shapes(static_cast<R_xlen_t>(count));
  for (std::size_t i = 0; i < count; ++i) {
    const Ort::TypeInfo info = type_info_of(session, which, i);
    const OrtTensorTypeAndShapeInfo* view = tensor_view(info);
    if (!view) continue;  // the element stays NULL
    std::size_t rank = 0;
    Ort::ThrowOnError(api.GetDimensionsCount(view, &rank));
    std::vector<std::int64_t> dims(rank, -1);
    Ort::ThrowOnError(api.GetDimensions(view, dims.data(), rank));
    SEXP shape = cpp11::safe[Rf_allocVector](INTSXP, static_cast<R_xlen_t>(rank));
    SET_VECTOR_ELT(shapes, static_cast<R_xlen_t>(i), shape);
    int* out = INTEGER(shape);
    for (std::size_t k = 0; k < rank; ++k) out[k] = dimension_to_int(dims[k]);
  }
  return shapes;
}

}  // namespace

[[cpp11::register]] int onnx_session_input_count(SEXP session) {
  return query_session(
      session, [](const Ort::Session& s) { return static_cast<int>(s.GetInputCount()); });
}

[[cpp11::register]] int onnx_session_output_count(SEXP session) {
  return query_session(session, [](const Ort::Session& s) {
    return static_cast<int>(s.GetOutputCount());
  });
}

[[cpp11::register]] cpp11::writable::strings onnx_session_input_names(SEXP session) {
  return query_session(
      session, [](const Ort::Session& s) { return session_names(s, direction::inputs); });
}

[[cpp11::register]] cpp11::writable::strings onnx_session_output_names(SEXP session) {
  return query_session(session, [](const Ort::Session& s) {
    return session_names(s, direction::outputs);
  });
}

[[cpp11::register]] cpp11::writable::integers onnx_session_input_types(SEXP session) {
  return query_session(session, [](const Ort::Session& s) {
    return onnx_session_types(s, s.GetInputCount(), direction::inputs);
  });
}

[[cpp11::register]] cpp11::writable::integers onnx_session_output_types(SEXP session) {
  return query_session(session, [](const Ort::Session& s) {
    return onnx_session_types(s, s.GetOutputCount(), direction::outputs);
  });
}

[[cpp11::register]] cpp11::writable::list onnx_session_input_shapes(SEXP session) {
  return query_session(session, [](const Ort::Session& s) {
    return onnx_session_shapes(s, s.GetInputCount(), direction::inputs);
  });
}

[[cpp11::register]] cpp11::writable::list onnx_session_output_shapes(SEXP session) {
  return query_session(session, [](const Ort::Session& s) {
    return onnx_session_shapes(s, s.GetOutputCount(), direction::outputs);
  });
}

[[cpp11::register]] cpp11::writable::logicals onnx_session_input_optional(SEXP session) {
  return query_session(session, [](const Ort::Session& s) {
    const std::size_t count = s.GetInputCount();
    cpp11::writable::logicals optional(static_cast<R_xlen_t>(count));
    int* flags = LOGICAL(optional);
    std::fill(flags, flags + count, FALSE);
    try {
      // Built through the Model Editor API, which a runtime may lack; any runtime
      // failure here means "not known to be optional" rather than an error.
      const std::vector<Ort::ValueInfo> infos = s.GetInputs();
      for (std::size_t i = 0; i < infos.size() && i < count; ++i) {
        flags[i] = infos[i].IsOptionalGraphInput();
      }
    } catch (const Ort::Exception&) {
      std::fill(flags, flags + count, FALSE);
    }
    return optional;
  });
}
