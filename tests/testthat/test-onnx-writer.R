# The model builders rest on this encoder: a wrong byte here shows up later
# only as a runtime refusing a model, so the wire format is pinned down here.

hex <- function(x) {
  as.raw(strtoi(strsplit(x, " ")[[1]], 16L))
}

test_that("varints use 7-bit groups and ten bytes for negative values", {
  cases <- list(
    list(value = 0, bytes = "00"),
    list(value = 127, bytes = "7f"),
    list(value = 128, bytes = "80 01"),
    list(value = 300, bytes = "ac 02"),
    list(value = 2^35, bytes = "80 80 80 80 80 01"),
    list(value = -1, bytes = "ff ff ff ff ff ff ff ff ff 01"),
    list(value = -2^31, bytes = "80 80 80 80 f8 ff ff ff ff 01"),
    list(value = -2^32, bytes = "80 80 80 80 f0 ff ff ff ff 01")
  )
  for (case in cases) {
    expect_identical(pb_varint(case$value), hex(case$bytes), label = format(case$value))
  }
})

test_that("repeated ints are written one key per element or packed", {
  expect_identical(pb_repeated_ints(1, c(1, 300)), hex("08 01 08 ac 02"))
  expect_identical(pb_packed_ints(1, c(1, 300)), hex("0a 03 01 ac 02"))
  expect_identical(pb_packed_ints(1, integer()), raw())
})

test_that("strings are length-prefixed by their UTF-8 bytes, not characters", {
  expect_identical(
    pb_string(1, "gr\u00f6\u00dfe"),
    hex("0a 07 67 72 c3 b6 c3 9f 65")
  )
})

test_that("tensor types tell unknown rank, rank 0 and each kind of dimension apart", {
  cases <- list(
    list(shape = NULL, bytes = "0a 02 08 01"),
    list(shape = list(), bytes = "0a 04 08 01 12 00"),
    list(
      shape = list("n", 3, NA),
      bytes = "0a 0f 08 01 12 0b 0a 03 12 01 6e 0a 02 08 03 0a 00"
    )
  )
  for (case in cases) {
    expect_identical(
      onnx_tensor_type("float", case$shape),
      hex(case$bytes),
      label = deparse(case$shape)
    )
  }
})

test_that("integer tensor data is little-endian two's complement", {
  expect_identical(
    onnx_raw_data(c(-1, 3e9), ONNX_TYPES[["int64"]]),
    hex("ff ff ff ff ff ff ff ff 00 5e d0 b2 00 00 00 00")
  )
  expect_identical(
    onnx_raw_data(c(4294967295, 1), ONNX_TYPES[["uint32"]]),
    hex("ff ff ff ff 01 00 00 00")
  )
})

test_that("external tensors carry key-value entries and the EXTERNAL location", {
  entry <- function(key, value) {
    inner <- c(
      hex("0a"), as.raw(nchar(key)), charToRaw(key),
      hex("12"), as.raw(nchar(value)), charToRaw(value)
    )
    c(hex("6a"), as.raw(length(inner)), inner)
  }
  expected <- c(
    hex("08 02 10 01 42 01"), charToRaw("w"),
    entry("location", "w.bin"),
    entry("offset", "4096"),
    entry("length", "8"),
    hex("70 01")
  )
  external <- list(location = "w.bin", offset = 4096, length = 8)
  expect_identical(onnx_initializer("w", "float", 2, NULL, external), expected)
})
