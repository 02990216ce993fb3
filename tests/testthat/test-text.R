# Names in a model file may be any bytes. Whatever text quarn hands R (log lines,
# names, error messages) is valid UTF-8, with each stray byte written as \xNN.

# A name made of exactly these bytes, written into the model as they are.
byte_name <- function(...) {
  name <- rawToChar(as.raw(c(...)))
  Encoding(name) <- "bytes"
  name
}

identity_model_with <- function(input = "x", op = "Identity", initializers = list()) {
  graph <- onnx_graph(
    onnx_node(op, input, "y"),
    inputs = list(tensor_value(input, "float", list(1))),
    outputs = list(tensor_value("y", "float", list(1))),
    initializers = initializers
  )
  save_model(graph, onnx_temp_path())
}

test_that("names the runtime returns are valid UTF-8, stray bytes escaped", {
  local_runtime()
  cases <- list(
    list(name = byte_name(0x61, 0xe9, 0xff, 0xfe), shown = "a\\xe9\\xff\\xfe"),
    list(name = byte_name(0xed, 0xa0, 0x80), shown = "\\xed\\xa0\\x80"), # a surrogate
    list(name = byte_name(0xc0, 0xaf), shown = "\\xc0\\xaf"), # overlong
    list(name = byte_name(0xf4, 0x90, 0x80, 0x80), shown = "\\xf4\\x90\\x80\\x80"), # past U+10FFFF
    list(name = byte_name(0xe2, 0x82, 0x78), shown = "\\xe2\\x82x"), # cut short
    list(name = "caf\u00e9 \U0001F600", shown = "caf\u00e9 \U0001F600") # valid: kept
  )
  for (case in cases) {
    session <- onnx_session(identity_model_with(input = case$name))
    name <- onnx_inputs(session)$name
    expect_true(validUTF8(name), label = case$shown)
    expect_identical(enc2utf8(name), enc2utf8(case$shown))
    expect_no_error(nchar(name))
  }
})

test_that("log lines and errors that quote a name of stray bytes are valid UTF-8", {
  local_runtime()
  bad <- byte_name(0x61, 0xe9, 0xff, 0xfe)
  texts <- list(
    # The runtime warns of an initializer nothing uses, by name.
    log_line = {
      lines <- character()
      withCallingHandlers(
        onnx_session(identity_model_with(
          initializers = list(onnx_initializer(bad, "float", 1L, 1))
        )),
        quarn_runtime_log = function(m) {
          lines <<- c(lines, conditionMessage(m))
          invokeRestart("muffleMessage")
        }
      )
      lines
    },
    runtime_error = conditionMessage(
      expect_error(onnx_session(identity_model_with(op = bad)), class = "quarn_error_runtime")
    ),
    data_file_error = conditionMessage(expect_error(
      onnx_session(save_model(onnx_graph(
        onnx_node("Identity", "w", "y"),
        inputs = list(),
        outputs = list(tensor_value("y", "float", list(1))),
        initializers = list(onnx_initializer("w", "float", 1L, 1, external = list(location = bad)))
      ), onnx_temp_path())),
      class = "quarn_error_model"
    ))
  )
  for (case in names(texts)) {
    text <- texts[[case]]
    expect_true(length(text) > 0 && all(validUTF8(text)), label = case)
    expect_match(text, "a\\xe9\\xff\\xfe", fixed = TRUE, all = FALSE, label = case)
    expect_no_error(nchar(text))
  }
})
