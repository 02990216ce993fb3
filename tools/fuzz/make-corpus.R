# Writes the fuzzer's seed corpus from the test suite's own model builders:
#   Rscript tools/fuzz/make-corpus.R     (from the package root)
# The files are small and ours; rerun after the writer changes.

for (helper in c("helper-onnx-writer.R", "helper-models.R")) {
  sys.source(file.path("tests", "testthat", helper), envir = globalenv())
}

out <- file.path("tools", "fuzz", "corpus")
dir.create(out, showWarnings = FALSE)
unlink(list.files(out, full.names = TRUE))

copy_seed <- function(path, name) {
  stopifnot(file.copy(path, file.path(out, name), overwrite = TRUE))
}

# A model whose one initializer names `location`; no data file is needed for a seed.
model_naming <- function(location) {
  external <- list(location = location, offset = 0, length = 16)
  graph <- onnx_graph(
    onnx_node("Add", c("x", "w"), "y"),
    tensor_value("x", "float", list(4)),
    tensor_value("y", "float", list(4)),
    initializers = onnx_initializer("w", "float", 4, NULL, external = external)
  )
  save_model(graph, onnx_temp_path())
}

copy_seed(model_identity(), "identity.onnx")
copy_seed(model_two_outputs(), "two-outputs.onnx")
copy_seed(model_optional_input(), "optional-input.onnx")
copy_seed(model_external(), "external-shared-file.onnx")
copy_seed(model_external(locations = c("a.bin", "sub/b.bin", "a.bin")), "external-mixed.onnx")
copy_seed(model_external(locations = "w.bin", size = 1), "external-one.onnx")

hostile <- c(
  parent = "../outside.bin",
  "nested-parent" = "sub/../../outside.bin",
  absolute = "/etc/passwd",
  backslash = "\\\\server\\share\\w.bin",
  drive = "C:\\weights\\w.bin",
  dots = "sub/..hidden/w.bin",
  long = strrep("d/", 300)
)
for (name in names(hostile)) {
  copy_seed(model_naming(hostile[[name]]), paste0("location-", name, ".onnx"))
}

# Where "location" is no reference: model metadata, as a real model may have it.
metadata <- onnx_graph(
  onnx_node("Identity", "x", "y"),
  tensor_value("x", "float", list(1)),
  tensor_value("y", "float", list(1))
)
copy_seed(save_model(metadata, onnx_temp_path(), metadata = list(location = "Berlin office")),
          "metadata-location.onnx")

# A tensor held by a node attribute, in a subgraph.
constant <- onnx_tensor("float", 2, external = list(location = "c.bin", offset = 0, length = 8))
branch <- onnx_graph(
  onnx_node("Constant", character(), "c", onnx_attr_tensor("value", constant)),
  list(), tensor_value("c", "float", list(2))
)
then_branch <- c(pb_string(1, "then_branch"), pb_message(6, branch), pb_int(20, 5))
copy_seed(save_model(onnx_graph(
  onnx_node("If", "cond", "y", list(then_branch)),
  tensor_value("cond", "bool", list()),
  tensor_value("y", "float", list(2))
), onnx_temp_path()), "subgraph-constant.onnx")

# A bare entry whose value holds a NUL: opening the file would stop at "sub/..".
nul_entry <- c(as.raw(c(0x0a, 0x08)), charToRaw("location"), as.raw(0x12), pb_varint(8),
               charToRaw("sub/.."), as.raw(c(0x00, 0x78)))
writeBin(nul_entry, file.path(out, "entry-nul-in-location.bin"))

cat(length(list.files(out)), "seeds in", out, "\n")
