# Creating sessions: options, providers, model files, and what is released on the way.

# The session-option calls a creation hands to the runtime, in order.
option_calls <- function(...) {
  fake_reset()
  new_session(model_identity(), ...)
  grep("^(SetIntra|SetInter|SetSession|SessionOptionsAppend|AddExternal|CreateCUDA|ReleaseCUDA)",
       fake_calls(), value = TRUE)
}

test_that("the optimisation level maps 0 and 1, everything else is all", {
  local_fake_runtime()
  levels <- list(list(0L, 0), list(1L, 1), list(2L, 99), list(3L, 99), list(-1L, 99),
                 list(NA_integer_, 99))
  for (case in levels) {
    expect_equal(
      grep("Optimization", option_calls(opt_level = case[[1]]), value = TRUE),
      paste("SetSessionGraphOptimizationLevel", case[[2]]),
      label = paste("opt_level", case[[1]])
    )
  }
})

test_that("a positive thread count sizes both pools; others leave the defaults", {
  local_fake_runtime()
  for (threads in c(4L, 8192L)) {
    expect_equal(
      option_calls(threads = threads),
      c(paste("SetIntraOpNumThreads", threads), paste("SetInterOpNumThreads", threads),
        "SetSessionGraphOptimizationLevel 99")
    )
  }
  for (threads in list(0L, -1L, NA_integer_)) {
    expect_equal(option_calls(threads = threads), "SetSessionGraphOptimizationLevel 99")
  }
})

test_that("more threads than the bound are refused before the runtime is asked", {
  local_fake_runtime()
  for (threads in c(8193L, 10000L, .Machine$integer.max)) {
    fake_reset()
    expect_error(
      new_session(model_identity(), threads = threads),
      sprintf("Thread count %d is more than the 8192 a session can use.", threads),
      fixed = TRUE
    )
    expect_equal(grep("SessionOptions|CreateSession", fake_calls(), value = TRUE), character())
  }
})

test_that("provider selectors name the runtime's providers; other names pass unchanged", {
  local_fake_runtime()
  append <- "SessionOptionsAppendExecutionProvider"
  coreml <- "'CoreML' n=2 ModelFormat=MLProgram MLComputeUnits=CPUAndNeuralEngine"
  cases <- list(
    list("cpu", "", character()),
    list("coreml", "", paste(append, coreml)),
    list("coreml", "/tmp/cache", paste(append,
      "'CoreML' n=3 ModelFormat=MLProgram MLComputeUnits=CPUAndNeuralEngine ModelCacheDirectory=/tmp/cache")),
    list("CoreML", "/tmp/cache", paste(append, "'CoreML' n=0")),
    list("cuda", "/tmp/cache", character()),
    list("CUDA", "", character()),
    list("xnnpack", "", paste(append, "'XNNPACK' n=0")),
    list("openvino", "", paste(append, "'OpenVINO' n=0")),
    list("CPU", "", paste(append, "'CPU' n=0")),
    list(" cpu", "", paste(append, "' cpu' n=0")),
    list("", "", paste(append, "'' n=0"))
  )
  for (case in cases) {
    calls <- option_calls(provider = case[[1]], cache_dir = case[[2]])
    expect_equal(grep(paste0("^", append, " "), calls, value = TRUE), case[[3]],
                 label = sprintf("provider '%s', cache_dir '%s'", case[[1]], case[[2]]))
  }
})

test_that("CUDA has an entry of its own, with options made and released around it", {
  local_fake_runtime()
  for (provider in c("cuda", "CUDA")) {
    expect_equal(option_calls(provider = provider, cache_dir = "/tmp/cache"), c(
      "SetSessionGraphOptimizationLevel 99", "CreateCUDAProviderOptions",
      "SessionOptionsAppendExecutionProvider_CUDA_V2", "ReleaseCUDAProviderOptions"
    ), label = provider)
  }
  for (entry in c("CreateCUDAProviderOptions", "SessionOptionsAppendExecutionProvider_CUDA_V2")) {
    fake_reset()
    fake_fail(entry, message = "no CUDA here")
    expect_error(new_session(model_identity(), provider = "cuda"),
                 "no CUDA here (the CUDA provider needs a GPU build of ONNX Runtime",
                 fixed = TRUE, label = entry)
    expect_equal(fake_live()[c("CUDAProviderOptions", "SessionOptions", "Status")],
                 c(CUDAProviderOptions = 0L, SessionOptions = 0L, Status = 0L), label = entry)
  }
})

test_that("creation calls the runtime in order and releases its options", {
  local_fake_runtime()
  model <- model_identity()
  new_session(model, provider = "cuda", threads = 2L, opt_level = 1L)
  expect_equal(fake_calls()[-(1:3)], c(
    "CreateSessionOptions", "SetIntraOpNumThreads 2", "SetInterOpNumThreads 2",
    "SetSessionGraphOptimizationLevel 1", "CreateCUDAProviderOptions",
    "SessionOptionsAppendExecutionProvider_CUDA_V2", "ReleaseCUDAProviderOptions",
    paste("CreateSession", model), "ReleaseSessionOptions"
  ))
})

test_that("a failure at any step leaves no runtime object behind", {
  local_fake_runtime()
  failing <- list(
    CreateSessionOptions = "cuda", SetIntraOpNumThreads = "cuda",
    SetSessionGraphOptimizationLevel = "cuda", CreateCUDAProviderOptions = "cuda",
    SessionOptionsAppendExecutionProvider_CUDA_V2 = "cuda",
    SessionOptionsAppendExecutionProvider = "xnnpack", CreateSession = "cuda"
  )
  for (entry in names(failing)) {
    fake_reset()
    fake_fail(entry, message = paste("refused:", entry))
    expect_error(new_session(model_identity(), provider = failing[[entry]], threads = 2L),
                 paste("refused:", entry), fixed = TRUE, label = entry)
    gc()
    live <- fake_live()
    expect_equal(live[c("Status", "SessionOptions", "Session", "Env")],
                 c(Status = 0L, SessionOptions = 0L, Session = 0L, Env = 0L), label = entry)
  }
})

test_that("model files that can't be read are reported before the runtime sees them", {
  local_fake_runtime()
  missing <- file.path(tempdir(), "no-such-model.onnx")
  expect_error(new_session(missing), paste("Failed to read model file:", missing), fixed = TRUE)
  # A directory opens on Linux but has no size.
  expect_error(new_session(tempdir()),
               paste("Failed to read model file:", tempdir(), "is a directory, not a regular file."),
               fixed = TRUE)
  expect_false(any(grepl("^CreateSession ", fake_calls())))
})

test_that("a named pipe as model file is refused, not waited on", {
  skip_on_os("windows")
  fifo <- tempfile("model-", fileext = ".onnx")
  skip_if_not(identical(suppressWarnings(system2("mkfifo", fifo)), 0L), "mkfifo failed")
  withr::defer(unlink(fifo))
  # A fresh process with a time limit: opening a pipe without a writer blocks, and a
  # regression must fail here rather than hang the suite.
  script <- tempfile(fileext = ".R")
  withr::defer(unlink(script))
  writeLines(c(
    sprintf(".libPaths(%s)", paste(deparse(.libPaths()), collapse = "")),
    sprintf("stopifnot(quarn:::onnx_load_lib(%s))", deparse(test_runtime_path())),
    "env <- quarn:::onnx_create_env()",
    sprintf(
      "tryCatch(quarn:::onnx_create_session(env, %s, 'cpu', '', 0L, 99L), error = function(e) cat(conditionMessage(e)))",
      deparse(fifo)
    )
  ), script)
  output <- suppressWarnings(system2(file.path(R.home("bin"), "Rscript"), c("--vanilla", script),
    stdout = TRUE, stderr = TRUE, timeout = 60
  ))
  expect_null(attr(output, "status"))
  expect_equal(output, paste0("Failed to read model file: ", fifo,
                              " is a named pipe (FIFO), not a regular file."))
})

test_that("the runtime reports models it can't load", {
  local_runtime()
  expect_error(new_session(model_empty_file()), "ModelProto does not have a graph", fixed = TRUE)
  expect_error(new_session(model_random_bytes()), "Protobuf parsing failed", fixed = TRUE)
})

# The runtimes of the matrix are CPU builds: every selector but "cpu" names a
# provider they lack, and they must say so, not that the name is unknown.
test_that("each provider selector reaches the runtime as a provider it knows", {
  expected <- c(
    cpu = NA,
    cuda = "Failed to load shared library (the CUDA provider needs a GPU build",
    CUDA = "Failed to load shared library (the CUDA provider needs a GPU build",
    coreml = "CoreML execution provider is not supported in this build",
    xnnpack = "XNNPACK execution provider is not supported in this build",
    openvino = "OpenVINO execution provider is not supported in this build",
    "no-such-provider" = "Unknown provider name 'no-such-provider'"
  )
  for (version in c("1.25.1", "1.30.0")) {
    local_runtime(version)
    for (provider in names(expected)) {
      label <- paste(provider, "on", version)
      if (is.na(expected[[provider]])) {
        expect_type(new_session(model_identity(), provider = provider), "externalptr")
      } else if (provider %in% c("cuda", "CUDA")) {
        # The runtime also logs its failure to load the provider's library.
        expect_message(
          expect_error(new_session(model_identity(), provider = provider),
                       expected[[provider]], fixed = TRUE, label = label),
          "libonnxruntime_providers_shared", class = "quarn_runtime_log"
        )
      } else {
        expect_error(new_session(model_identity(), provider = provider),
                     expected[[provider]], fixed = TRUE, label = label)
      }
    }
  }
  local_runtime()
})

test_that("two sessions from one model are independent", {
  local_runtime()
  model <- model_identity("float", list(2L))
  env <- onnx_create_env()
  first <- new_session(model, env = env)
  second <- new_session(model, env = env)
  expect_false(identical(first, second))
  rm(first)
  gc()
  expect_equal(run_session(second, list(x = c(3, 4)), 1L, "y")$y, array(c(3, 4)))
})
