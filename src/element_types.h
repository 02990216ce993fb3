// The tensor element types the runtime reports, and what quarn does with each: the one
// list of them. Conversions, messages and R's own lists (R/element-types.R, written from
// this table by tools/generate) all come from it, so a type is added or changed here.
#pragma once

#include <cstddef>
#include <string>

#include "cpp11/R.hpp"
#include "onnxruntime_c_api.h"

namespace quarn {

enum class element_kind { floating, integer, boolean, other };

struct element_type {
  ONNXTensorElementDataType code;
  const char* name;
  element_kind kind;
  // Bytes per element in a tensor; 0 for strings and for types packed below a byte.
  std::size_t size;
  // Whether R vectors convert into tensors of this type.
  bool feedable;
  // The R vector an output tensor of this type becomes; NILSXP when it can't be returned.
  SEXPTYPE r_type;
};

// One row per code, in code order from 1: a row's position is its code, which is how the
// R side, which can't read the enum, numbers them.
// clang-format off
inline constexpr element_type element_types[] = {
    // code                                           name              kind                    size feedable r_type
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT,             "float",          element_kind::floating, 4,   true,    REALSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_UINT8,             "uint8",          element_kind::integer,  1,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_INT8,              "int8",           element_kind::integer,  1,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_UINT16,            "uint16",         element_kind::integer,  2,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_INT16,             "int16",          element_kind::integer,  2,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_INT32,             "int32",          element_kind::integer,  4,   true,    INTSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_INT64,             "int64",          element_kind::integer,  8,   true,    REALSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_STRING,            "string",         element_kind::other,    0,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_BOOL,              "bool",           element_kind::boolean,  1,   true,    LGLSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT16,           "float16",        element_kind::floating, 2,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_DOUBLE,            "double",         element_kind::floating, 8,   true,    REALSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_UINT32,            "uint32",         element_kind::integer,  4,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_UINT64,            "uint64",         element_kind::integer,  8,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_COMPLEX64,         "complex64",      element_kind::other,    8,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_COMPLEX128,        "complex128",     element_kind::other,    16,  false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_BFLOAT16,          "bfloat16",       element_kind::floating, 2,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT8E4M3FN,      "float8e4m3fn",   element_kind::floating, 1,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT8E4M3FNUZ,    "float8e4m3fnuz", element_kind::floating, 1,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT8E5M2,        "float8e5m2",     element_kind::floating, 1,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT8E5M2FNUZ,    "float8e5m2fnuz", element_kind::floating, 1,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_UINT4,             "uint4",          element_kind::integer,  0,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_INT4,              "int4",           element_kind::integer,  0,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT4E2M1,        "float4e2m1",     element_kind::floating, 0,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_UINT2,             "uint2",          element_kind::integer,  0,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_INT2,              "int2",           element_kind::integer,  0,   false,   NILSXP},
    {ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT8E8M0,        "float8e8m0",     element_kind::floating, 1,   false,   NILSXP},
};
// clang-format on

constexpr bool codes_follow_rows() {
  int expected = 1;
  for (const element_type& type : element_types) {
    if (static_cast<int>(type.code) != expected++) return false;
  }
  return true;
}
static_assert(codes_follow_rows(), "element_types must list every code from 1, in order");

// The row of `code`, or null for codes the table doesn't know (NA included).
constexpr const element_type* find_element_type(int code) {
  constexpr int count = static_cast<int>(sizeof element_types / sizeof element_types[0]);
  return code >= 1 && code <= count ? &element_types[code - 1] : nullptr;
}

constexpr bool is_returnable(const element_type& type) { return type.r_type != NILSXP; }

// "float, double, int32, int64, bool": the types a predicate picks, floating point types
// first, then integers, then bool, each group in code order.
template <typename Predicate>
std::string list_element_types(Predicate picks) {
  std::string list;
  for (element_kind kind :
       {element_kind::floating, element_kind::integer, element_kind::boolean}) {
    for (const element_type& type : element_types) {
      if (type.kind != kind || !picks(type)) continue;
      if (!list.empty()) list += ", ";
      list += type.name;
    }
  }
  return list;
}

}  // namespace quarn
