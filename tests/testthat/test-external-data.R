test_that("explore", {
  local_fake_runtime()
  d <- tempfile("m"); dir.create(file.path(d, "sub", "inner"), recursive = TRUE)
  loc <- function(s) { s <- if (is.raw(s)) s else charToRaw(s); c(as.raw(c(0x0A,0x08)), charToRaw("location"), as.raw(0x12), as.raw(length(s)), s)}
  writeBin(c(as.raw(1:5), loc("sub")), file.path(d, "m.onnx"))
  e <- onnx_create_env()
  print(tryCatch(new_session(file.path(d, "m.onnx"), env = e), error=function(e) e))
  print(fake_calls())
  fake_reset()
  writeBin(c(as.raw(1:5), loc(c(charToRaw("sub/inner/.."), as.raw(0), charToRaw("x")))), file.path(d, "m.onnx"))
  print(tryCatch(new_session(file.path(d, "m.onnx"), env = e), error=function(e) e))
  print(fake_calls())
  print(tryCatch(new_session(file.path(d), env = e), error=function(e) e))
})
