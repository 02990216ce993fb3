# Running a session: R data into input tensors, output tensors back into R arrays, and
# every way a call is refused.

na_message <- "NA values are not supported in ONNX model inputs."

# A tensor's shape as the routine takes it: an R value's dim, or rank 0 for a plain
# vector.
tensor_shape <- function(x) {
  as.integer(dim(x) %||% integer())
}

# Runs one input through a session from onnx_session() and returns its one output.
run_tensor <- function(session, x) {
  onnx_run(session, list(x = x))[[1]]
}

# The same through the run routine, with the element type code given: for what only
# the routine can be asked.
run_routine <- function(session, x, type, input = "x", output = "y") {
  out <- onnx_run_(session, list(x), list(tensor_shape(x)), input, ONNX_TYPES[[type]], output)
  out[[output]]
}

# An R array with `dims`, or the plain vector a rank-0 tensor comes back as.
as_tensor_array <- function(values, dims) {
  if (length(dims) == 0) values else array(values, dims)
}

# Distinct values for each supported type, chosen so that any loss shows: floats
# exact in single precision, integers at the edges of their ranges, int64 beyond 32
# bits, doubles that single precision can't hold.
tensor_values <- function(type, n) {
  switch(type,
    float = sample.int(2^20, n) / 8 - 2^16,
    int32 = sample.int(.Machine$integer.max, n) - 1073741824L,
    int64 = (sample.int(2^30, n) - 2^29) * 2^23,
    bool = sample(c(TRUE, FALSE), n, replace = TRUE),
    double = rnorm(n) * 1e10
  )
}

RUN_TYPES <- c("float", "int32", "int64", "bool", "double")

# The value a double becomes in a float tensor.
as_float <- function(x) {
  readBin(writeBin(x, raw(), size = 4), "double", n = length(x), size = 4)
}

model_cast <- function(from, to, path = onnx_temp_path()) {
  graph <- onnx_graph(
    onnx_node("Cast", "x", "y", onnx_attr_int("to", ONNX_TYPES[[to]])),
    tensor_value("x", from, list("n")),
    tensor_value("y", to, list("n"))
  )
  save_model(graph, path)
}

# z = x - shift: not symmetric in its inputs, which are of two element types, so an
# input matched by position rather than by name gives a wrong answer or a refusal.
model_shift <- function(path = onnx_temp_path()) {
  graph <- onnx_graph(
    list(
      onnx_node("Cast", "shift", "shift_float", onnx_attr_int("to", ONNX_TYPES[["float"]])),
      onnx_node("Sub", c("x", "shift_float"), "z")
    ),
    list(tensor_value("x", "float", list("n")), tensor_value("shift", "int64", list("n"))),
    tensor_value("z", "float", list("n"))
  )
  save_model(graph, path)
}

# Reshape keeps the row-major element order, so its output shows the order the input
# tensor really has, which a round trip can't.
model_reshape <- function(type, from, to, path = onnx_temp_path()) {
  graph <- onnx_graph(
    onnx_node("Reshape", c("x", "shape"), "y"),
    tensor_value("x", type, as.list(from)),
    tensor_value("y", type, as.list(to)),
    initializers = onnx_initializer("shape", "int64", length(to), to)
  )
  save_model(graph, path)
}

# Round trips ------------------------------------------------------------------------

test_that("arrays of every supported type and shape come back identical", {
  local_runtime()
  withr::local_seed(1)
  shapes <- list(integer(), 4L, c(2L, 3L), c(2L, 3L, 2L), c(0L, 3L), c(2L, 3L, 4L))
  for (type in RUN_TYPES) {
    for (dims in shapes) {
      session <- onnx_session(model_identity(type, as.list(dims)))
      x <- as_tensor_array(tensor_values(type, prod(dims)), dims)
      expect_identical(run_tensor(session, x), x,
                       label = sprintf("%s (%s)", type, toString(dims)))
    }
  }
})

test_that("random shapes of rank 0 to 5 come back identical", {
  local_runtime()
  withr::local_seed(42)
  for (type in RUN_TYPES) {
    for (rank in 0:5) {
      session <- onnx_session(model_identity(type, as.list(sprintf("d%d", seq_len(rank)))))
      for (draw in 1:4) {
        dims <- sample(0:4, rank, replace = TRUE)
        x <- as_tensor_array(tensor_values(type, prod(dims)), dims)
        expect_identical(run_tensor(session, x), x,
                         label = sprintf("%s (%s)", type, toString(dims)))
      }
    }
  }
})

test_that("a session's runs give the same results whatever ran on it before", {
  local_runtime()
  withr::local_seed(7)
  # A session keeps its conversion memory between runs: growing, shrinking, empty and
  # failed runs must leave nothing behind, and outputs of a megabyte and more (whose
  # pages are asked for up front) must arrive whole.
  session <- onnx_session(model_identity("float", list("a", "b")))
  dims <- list(c(300L, 500L), c(2L, 3L), c(0L, 7L), c(1L, 1L), c(512L, 1031L), c(3L, 2L))
  for (d in dims) {
    x <- array(as_float(rnorm(prod(d))), d)
    expect_identical(run_tensor(session, x), x, label = toString(d))
    expect_error(run_tensor(session, array(c(1L, NA), c(1L, 2L))), na_message,
                 fixed = TRUE, class = "quarn_error_input")
  }

  # The same input position holding a float one run and an int64 the next.
  session <- new_session(model_shift())
  for (n in c(5L, 40000L, 1L)) {
    x <- as.double(seq_len(n))
    want <- onnx_run_(session, list(x, rep(1, n)), list(n, n), c("x", "shift"), c(1L, 7L), "z")
    swapped <- onnx_run_(session, list(rep(1, n), x), list(n, n), c("shift", "x"), c(7L, 1L), "z")
    expect_identical(want$z, array(x - 1))
    expect_identical(swapped, want)
  }
})

# Element order ----------------------------------------------------------------------

test_that("input tensors hold the R array's elements in row-major order", {
  local_runtime()
  # Large enough for several tiles, with partial ones at the edges, and with axes of
  # size 1 that the reordering skips.
  cases <- list(
    list(type = "int32", x = matrix(1:6, 2), to = 6L, want = c(1L, 3L, 5L, 2L, 4L, 6L)),
    list(type = "int32", x = array(1:6, 6L), to = c(2L, 3L), want = matrix(1:6, 2, byrow = TRUE)),
    list(type = "int32", x = matrix(1:2590, 37), to = 2590L,
         want = as.vector(t(matrix(1:2590, 37)))),
    list(type = "double", x = array(1:3960 / 3, c(3, 40, 33)), to = 3960L,
         want = as.vector(aperm(array(1:3960 / 3, c(3, 40, 33))))),
    list(type = "float", x = array(1:12, c(1, 3, 1, 4)), to = 12L,
         want = as.double(aperm(array(1:12, c(1, 3, 1, 4)))))
  )
  for (case in cases) {
    session <- onnx_session(model_reshape(case$type, dim(case$x), case$to))
    expect_identical(run_tensor(session, case$x), as_tensor_array(case$want, case$to),
                     label = sprintf("%s (%s)", case$type, toString(dim(case$x))))
  }
})

test_that("a reduction over the spatial axes of an image batch gives the channel means", {
  local_runtime()
  session <- onnx_session(model_vision())
  means <- outer(c(10, 20), 1:3, "+")
  # Every (batch, channel) plane holds its mean plus a pattern that alternates along
  # the rows and so averages out, unless the axes are mixed up.
  images <- array(means, c(2, 3, 224, 224)) + array(rep(c(-1, 1), each = 6), c(2, 3, 224, 224))
  expect_identical(onnx_run(session, images)$means, means)
})

# Element conversions ----------------------------------------------------------------

test_that("R values convert into each input type as documented", {
  local_runtime()
  cases <- list(
    list("doubles truncate toward zero into int32", "int32",
         c(2.9, -2.9, 2147483647.9, -2147483647.9), c(2L, -2L, 2147483647L, -2147483647L)),
    list("doubles truncate toward zero into int64", "int64",
         c(2.9, -2.9, -2^63, 2^63 - 1024), c(2, -2, -2^63, 2^63 - 1024)),
    list("integers widen into int64", "int64", c(.Machine$integer.max, -5L), c(2147483647, -5)),
    list("integers into float", "float", c(-7L, 16777217L), c(-7, 16777216)),
    list("integers into double", "double", c(-7L, .Machine$integer.max), c(-7, 2147483647)),
    list("doubles round to single precision", "float", c(0.1, 1 / 3), as_float(c(0.1, 1 / 3))),
    list("logicals into bool", "bool", c(TRUE, FALSE), c(TRUE, FALSE))
  )
  for (case in cases) {
    session <- onnx_session(model_identity(case[[2]]))
    out <- run_tensor(session, array(case[[3]]))
    expect_identical(as.vector(out), case[[4]], label = case[[1]])
  }
})

test_that("NA in double data becomes NaN in a float tensor and stays NA in a double one", {
  local_runtime()
  # is.nan() tells NA from NaN, which expect_identical() does not.
  x <- array(c(NA, NaN, 1))
  float <- as.vector(run_tensor(onnx_session(model_identity("float")), x))
  expect_identical(is.nan(float), c(TRUE, TRUE, FALSE))
  double <- as.vector(run_tensor(onnx_session(model_identity("double")), x))
  expect_identical(is.na(double), c(TRUE, TRUE, FALSE))
  expect_identical(is.nan(double), c(FALSE, TRUE, FALSE))
})

test_that("integers into bool are TRUE when their low eight bits are not all zero", {
  local_runtime()
  x <- array(c(0L, 1L, 2L, 256L, 257L, -1L))
  # The runtime must see a proper bool, 0 or 1: Cast reads the byte as a number.
  cast <- new_session(model_cast("bool", "int32"))
  expect_identical(as.vector(run_routine(cast, x, "bool")), c(0L, 1L, 1L, 0L, 1L, 1L))
  # And R must get proper logicals back: a logical stored as 2 prints as TRUE but is
  # neither == TRUE nor found by which(). expect_identical() doesn't see the difference.
  identity <- new_session(model_identity("bool"))
  out <- run_routine(identity, x, "bool")
  expect_identical(as.integer(out), c(0L, 1L, 1L, 0L, 1L, 1L))
})

test_that("doubles at the bottom of the int32 range reach the tensor as its minimum", {
  local_runtime()
  # Cast to int64, because R reads the int32 minimum as NA.
  session <- onnx_session(model_cast("int32", "int64"))
  out <- run_tensor(session, array(c(-2147483648, -2147483648.5, -2147483648.99, -0.5)))
  expect_identical(as.vector(out), c(-2147483648, -2147483648, -2147483648, 0))
})

test_that("output values R can't hold exactly are read as R reads them", {
  local_runtime()
  # int64 beyond 2^53 rounds to the nearest double, ties to even.
  int64 <- onnx_run(onnx_session(model_add("int64")), list(x = c(2^53, 2^53, -2^53), y = c(1, 3, -1)))
  expect_identical(as.vector(int64$z), c(2^53, 2^53 + 4, -2^53))
  # The int32 minimum is R's NA.
  int32 <- onnx_run(onnx_session(model_add("int32")), list(x = -2147483647L, y = -1L))
  expect_identical(as.vector(int32$z), NA_integer_)
})

# Inputs and outputs by name ---------------------------------------------------------

test_that("inputs are matched by name, in any order", {
  local_runtime()
  session <- new_session(model_shift())
  in_order <- onnx_run_(session, list(c(10, 20), c(1, 2)), list(2L, 2L),
                        c("x", "shift"), c(1L, 7L), "z")
  reversed <- onnx_run_(session, list(c(1, 2), c(10, 20)), list(2L, 2L),
                        c("shift", "x"), c(7L, 1L), "z")
  expect_identical(in_order$z, array(c(9, 18)))
  expect_identical(reversed, in_order)
})

test_that("outputs come back in the order asked for, and only those asked for", {
  local_runtime()
  session <- onnx_session(model_two_outputs())
  x <- c(1, -2.5)
  sum <- array(c(2, -5))
  neg <- array(c(-1, 2.5))
  cases <- list(
    list(c("sum", "neg"), list(sum = sum, neg = neg)),
    list(c("neg", "sum"), list(neg = neg, sum = sum)),
    list("neg", list(neg = neg)),
    list("sum", list(sum = sum))
  )
  for (case in cases) {
    out <- onnx_run(session, x, outputs = case[[1]])
    expect_identical(out, case[[2]], label = toString(case[[1]]))
  }
})

test_that("a model without inputs runs on no inputs", {
  local_runtime()
  session <- onnx_session(model_no_inputs(c(1.5, -2, 3.25)))
  expect_identical(onnx_run(session), list(y = array(c(1.5, -2, 3.25))))
  # The routine, on empty lists.
  out <- onnx_run_(session$live$handle, list(), list(), character(), integer(), "y")
  expect_identical(out, list(y = array(c(1.5, -2, 3.25))))
})

test_that("result names are the very strings given, encoding and all", {
  local_runtime()
  session <- new_session(model_non_ascii())
  out <- onnx_run_(session, list(1.5), list(1L), NON_ASCII_INPUT, 1L, NON_ASCII_OUTPUT)
  expect_identical(out[[1]], array(1.5))
  expect_identical(Encoding(names(out)), "UTF-8")
  expect_identical(charToRaw(names(out)), as.raw(c(0xe5, 0x87, 0xba, 0xe5, 0x8a, 0x9b)))

  # Names in another encoding still find their inputs and outputs.
  latin1 <- function(x) iconv(x, "UTF-8", "latin1")
  output <- "\u00e9t\u00e9"
  session <- new_session(model_identity("float", input = NON_ASCII_INPUT, output = output))
  out <- onnx_run_(session, list(1.5), list(1L), latin1(NON_ASCII_INPUT), 1L, latin1(output))
  expect_identical(Encoding(names(out)), "latin1")
  expect_identical(charToRaw(names(out)), as.raw(c(0xe9, 0x74, 0xe9)))
  expect_identical(out[[1]], array(1.5))
})

# Refusals ---------------------------------------------------------------------------

# Runs a single input through a float identity, whatever `type` says: every refusal
# here comes before the model sees the input.
expect_input_error <- function(session, data, shape, type, message, label) {
  expect_error(onnx_run_(session, list(data), list(shape), "x", type, "y"),
               message, fixed = TRUE, label = label)
}

test_that("shapes that don't describe the data are refused", {
  local_runtime()
  session <- new_session(model_identity("float"))
  cases <- list(
    list(c(1, 2), integer(), "Input has 2 elements but shape requires 1."),
    list(1:5, c(2L, 3L), "Input has 5 elements but shape requires 6."),
    list(1, c(65536L, 65536L), "Input has 1 elements but shape requires 4294967296."),
    list(1, rep(65536L, 4), "Input shape has more elements than can be addressed."),
    # Sizes are checked one by one only once the count matches.
    list(c(1, 2, 3), c(-1L, 3L), "Input has 3 elements but shape requires -3."),
    list(c(1, 2), c(-1L, -2L), "Input shape must not have negative sizes, but dimension 1 is -1."),
    list(double(), c(0L, -1L), "Input shape must not have negative sizes, but dimension 2 is -1.")
  )
  for (case in cases) {
    expect_input_error(session, case[[1]], case[[2]], 1L, case[[3]],
                       label = sprintf("shape (%s)", toString(case[[2]])))
  }
})

test_that("element types and R types that don't go together are refused, NA first", {
  local_runtime()
  session <- new_session(model_identity("float"))
  unsupported <- function(code) {
    paste0("Unsupported input tensor type (code ", code, "). ",
           "Supported: float, double, int32, int64, bool.")
  }
  cases <- list(
    list(1, 8L, unsupported(8)),
    list(1, 10L, unsupported(10)),
    list(1, NA_integer_, unsupported(-2147483648)),
    list(1, -1L, unsupported(-1)),
    list(TRUE, 1L, "Input must be numeric or integer."),
    list(TRUE, 6L, "Input must be numeric or integer."),
    list("1", 11L, "Input must be numeric or integer."),
    list(1, 9L, "Input must be logical or integer."),
    # A missing value is the first thing reported, whatever else is wrong.
    list(c(1L, NA), 8L, na_message),
    list(c(TRUE, NA), 1L, na_message),
    # And it is refused in every type that takes integers or logicals.
    list(c(NA, 1L), 1L, na_message),
    list(c(1L, NA), 6L, na_message),
    list(c(1L, NA), 7L, na_message),
    list(c(1L, NA), 9L, na_message),
    list(c(1L, NA), 11L, na_message),
    list(c(TRUE, NA), 9L, na_message)
  )
  for (case in cases) {
    expect_input_error(session, case[[1]], length(case[[1]]), case[[2]], case[[3]],
                       label = sprintf("%s as code %s", deparse(case[[1]]), case[[2]]))
  }
})

test_that("doubles with no value in an integer type are refused, naming the input", {
  local_runtime()
  sessions <- list(
    int32 = onnx_session(model_identity("int32")),
    int64 = onnx_session(model_identity("int64"))
  )
  holds <- function(value, type) {
    sprintf(paste("Input 'x' holds %s, which has no %s value.",
                  "Values for an %s input must be finite and within its range."),
            value, type, type)
  }
  cases <- list(
    list(c(1, NaN), "int32", holds("NaN", "int32")),
    list(NA_real_, "int32", holds("NA", "int32")),
    list(Inf, "int32", holds("Inf", "int32")),
    list(-Inf, "int64", holds("-Inf", "int64")),
    list(NaN, "int64", holds("NaN", "int64")),
    list(2147483648, "int32", holds("2147483648", "int32")),
    list(-2147483649, "int32", holds("-2147483649", "int32")),
    list(2^63, "int64", holds("9.22337203685478e+18", "int64")),
    # The first bad value is the one reported.
    list(c(1, 3e9, -Inf), "int32", holds("3000000000", "int32"))
  )
  for (case in cases) {
    expect_error(onnx_run(sessions[[case[[2]]]], case[[1]]), case[[3]], fixed = TRUE,
                 class = "quarn_error_input",
                 label = sprintf("%s into %s", deparse(case[[1]]), case[[2]]))
  }

  # The name is that of the input holding the value, wherever it is in the call.
  shift <- onnx_session(model_shift())
  expect_error(onnx_run(shift, list(shift = c(1, Inf), x = c(1, 2))),
               "Input 'shift' holds Inf", fixed = TRUE, class = "quarn_error_input")
})

test_that("arguments of the wrong type or too short are refused before any input is converted", {
  local_runtime()
  session <- new_session(model_identity("float"))
  # The first input is bad: its NA would be reported if it were converted.
  bad <- list(c(1L, NA))
  cases <- list(
    list(quote(onnx_run_(session, NULL, list(2L), "x", 1L, "y")),
         "Invalid input type, expected 'list' actual 'NULL'"),
    list(quote(onnx_run_(session, bad, list(2), "x", 1L, "y")),
         "Invalid input type, expected 'integer' actual 'double'"),
    list(quote(onnx_run_(session, bad, list(2L), "x", 1, "y")),
         "Invalid input type, expected 'integer' actual 'double'"),
    list(quote(onnx_run_(session, bad, list(), "x", 1L, "y")),
         "`shapes` has 0 elements but `inputs` has 1; give one per input."),
    list(quote(onnx_run_(session, bad, list(2L), character(), 1L, "y")),
         "`input_names` has 0 elements but `inputs` has 1; give one per input."),
    list(quote(onnx_run_(session, c(bad, bad), list(2L, 2L), c("x", "x"), 1L, "y")),
         "`input_types` has 1 elements but `inputs` has 2; give one per input.")
  )
  for (case in cases) {
    expect_error(eval(case[[1]]), case[[2]], fixed = TRUE, label = deparse(case[[1]]))
  }
})

test_that("outputs of an unsupported type are refused", {
  local_runtime()
  for (type in c("uint8", "float16", "string")) {
    session <- new_session(model_cast("float", type))
    expect_error(
      run_routine(session, array(1), "float"),
      paste0("Unsupported output tensor type (code ", ONNX_TYPES[[type]], "). ",
             "Supported: float, double, int32, int64, bool."),
      fixed = TRUE, label = type
    )
  }
})

test_that("unknown and missing names are reported by the runtime", {
  local_runtime()
  session <- new_session(model_shift())
  x <- list(c(1, 2), c(1, 2))
  expect_error(onnx_run_(session, x, list(2L, 2L), c("x", "nope"), c(1L, 7L), "z"),
               "nope", fixed = TRUE)
  expect_error(onnx_run_(session, x, list(2L, 2L), c("x", "shift"), c(1L, 7L), "nope"),
               "nope", fixed = TRUE)
  # A missing input also makes the runtime log an error line, which comes as a message.
  expect_message(
    expect_error(onnx_run_(session, x[1], list(2L), "x", 1L, "z"), "shift", fixed = TRUE),
    "Missing Input: shift", class = "quarn_runtime_log"
  )
  # The tensor has the type given, not the model's, so the runtime refuses it.
  expect_error(onnx_run_(session, x, list(2L, 2L), c("x", "shift"), c(1L, 1L), "z"),
               "tensor(float)", fixed = TRUE)
})
