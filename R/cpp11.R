# The .Call routines, in the form cpp11::cpp_register() generates.

onnx_create_env <- function() {
  .Call(`_quarn_onnx_create_env`)
}

onnx_create_session <- function(env, model_path, provider, cache_dir, num_threads, opt_level) {
  .Call(`_quarn_onnx_create_session`, env, model_path, provider, cache_dir, num_threads, opt_level)
}

onnx_is_loaded <- function() {
  .Call(`_quarn_onnx_is_loaded`)
}

onnx_load_lib <- function(path) {
  .Call(`_quarn_onnx_load_lib`, path)
}

onnx_run_ <- function(session, inputs, shapes, input_names, input_types, output_names) {
  .Call(`_quarn_onnx_run_`, session, inputs, shapes, input_names, input_types, output_names)
}

onnx_session_input_count <- function(session) {
  .Call(`_quarn_onnx_session_input_count`, session)
}

onnx_session_input_names <- function(session) {
  .Call(`_quarn_onnx_session_input_names`, session)
}

onnx_session_input_optional <- function(session) {
  .Call(`_quarn_onnx_session_input_optional`, session)
}

onnx_session_input_shapes <- function(session) {
  .Call(`_quarn_onnx_session_input_shapes`, session)
}

onnx_session_input_types <- function(session) {
  .Call(`_quarn_onnx_session_input_types`, session)
}

onnx_session_output_count <- function(session) {
  .Call(`_quarn_onnx_session_output_count`, session)
}

onnx_session_output_names <- function(session) {
  .Call(`_quarn_onnx_session_output_names`, session)
}

onnx_session_output_shapes <- function(session) {
  .Call(`_quarn_onnx_session_output_shapes`, session)
}

onnx_session_output_types <- function(session) {
  .Call(`_quarn_onnx_session_output_types`, session)
}

onnx_unload_lib <- function() {
  invisible(.Call(`_quarn_onnx_unload_lib`))
}

onnx_version <- function() {
  .Call(`_quarn_onnx_version`)
}
