# What a session says about its inputs and outputs.

describe_session <- function(session) {
  list(
    input_count = onnx_session_input_count(session),
    input_names = onnx_session_input_names(session),
    input_types = onnx_session_input_types(session),
    input_shapes = onnx_session_input_shapes(session),
    input_optional = onnx_session_input_optional(session),
    output_count = onnx_session_output_count(session),
    output_names = onnx_session_output_names(session),
    output_types = onnx_session_output_types(session),
    output_shapes = onnx_session_output_shapes(session)
  )
}

io <- function(names, types, shapes, optional = NULL) {
  list(names = names, types = types, shapes = shapes, optional = optional)
}

test_that("every query describes every test model, lined up with the names", {
  local_runtime()
  f <- 1L
  cases <- list(
    vision = list(model_vision(),
      io("images", f, list(c(-1L, 3L, 224L, 224L)), FALSE),
      io("means", f, list(c(-1L, 3L)))),
    scalar = list(model_scalar(), io("x", f, list(integer()), FALSE), io("y", f, list(integer()))),
    no_inputs = list(model_no_inputs(),
      io(character(), integer(), list(), logical()), io("y", f, list(3L))),
    two_outputs = list(model_two_outputs(),
      io("x", f, list(-1L), FALSE), io(c("sum", "neg"), c(f, f), list(-1L, -1L))),
    int64_output = list(model_int64_output(), io("x", f, list(-1L), FALSE), io("y", 7L, list(-1L))),
    add = list(model_add("double"),
      io(c("x", "y"), c(11L, 11L), list(-1L, -1L), c(FALSE, FALSE)), io("z", 11L, list(-1L))),
    string_input = list(model_string_input(), io("x", 8L, list(-1L), FALSE), io("y", 8L, list(-1L))),
    # A graph input with an initializer is an overridable initializer, not a session input.
    optional_input = list(model_optional_input(), io("x", f, list(-1L), FALSE), io("y", f, list(-1L))),
    # Non-tensors: NA as the type, NULL as the shape.
    sequence_output = list(model_sequence("output"),
      io("x", f, list(-1L), FALSE), io("seq", NA_integer_, list(NULL))),
    sequence_input = list(model_sequence("input"),
      io("seq", NA_integer_, list(NULL), FALSE), io("len", 7L, list(integer()))),
    # A dimension beyond R's integer range is NA, never a wrapped number.
    huge_dim = list(model_huge_dim(), io("x", f, list(NA_integer_), FALSE), io("y", f, list(NA_integer_)))
  )
  for (name in names(cases)) {
    case <- cases[[name]]
    # The runtime warns about the initializer among optional_input's graph inputs.
    got <- describe_session(suppressMessages(new_session(case[[1]])))
    inputs <- case[[2]]
    outputs <- case[[3]]
    expect_equal(got, list(
      input_count = length(inputs$names), input_names = inputs$names,
      input_types = inputs$types, input_shapes = inputs$shapes,
      input_optional = inputs$optional,
      output_count = length(outputs$names), output_names = outputs$names,
      output_types = outputs$types, output_shapes = outputs$shapes
    ), label = name)
  }
})

test_that("non-ASCII names come back byte for byte, marked UTF-8", {
  local_runtime()
  session <- new_session(model_non_ascii())
  inputs <- onnx_session_input_names(session)
  outputs <- onnx_session_output_names(session)
  expect_identical(charToRaw(inputs), charToRaw(enc2utf8(NON_ASCII_INPUT)))
  expect_identical(charToRaw(outputs), charToRaw(enc2utf8(NON_ASCII_OUTPUT)))
  expect_equal(Encoding(c(inputs, outputs)), c("UTF-8", "UTF-8"))
})

test_that("optional flags come from the runtime and fall back to all FALSE", {
  local_fake_runtime()
  session <- new_session(model_identity())
  # The fake's second input is optional.
  expect_equal(onnx_session_input_optional(session), c(FALSE, TRUE))

  # The second input fails after the first was answered.
  fake_reset()
  fake_fail("ValueInfo_IsOptionalGraphInput", at_call = 2L)
  expect_equal(onnx_session_input_optional(session), c(FALSE, FALSE))

  fake_reset()
  fake_set_editor(FALSE)
  expect_equal(onnx_session_input_optional(session), c(FALSE, FALSE))
  expect_equal(fake_live()[["ValueInfo"]], 0L)
  expect_equal(fake_live()[["TypeInfo"]], 0L)

  # The count lies outside the fallback.
  fake_reset()
  fake_fail("SessionGetInputCount", message = "no count")
  expect_error(onnx_session_input_optional(session), "no count", fixed = TRUE)
})

test_that("a failing query releases what it holds and reports the runtime's message", {
  local_fake_runtime()
  session <- new_session(model_identity())
  queries <- list(
    list(onnx_session_input_names, "SessionGetInputName"),
    list(onnx_session_output_names, "SessionGetOutputName"),
    list(onnx_session_input_types, "GetTensorElementType"),
    list(onnx_session_output_shapes, "GetDimensions")
  )
  for (q in queries) {
    fake_reset()
    fake_fail(q[[2]], at_call = 1L, message = paste("broken", q[[2]]))
    expect_error(q[[1]](session), paste("broken", q[[2]]), fixed = TRUE)
    expect_equal(fake_live()[c("Status", "TypeInfo", "Allocation")],
                 c(Status = 0L, TypeInfo = 0L, Allocation = 0L), label = q[[2]])
  }
})
