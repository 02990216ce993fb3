// Times onnxruntime-node's public API on one model: `await session.run(feeds)` with
// an input made once, as a Node program that scores requests would call it.
//
//   node time-run.js MODEL SHAPE RUNS BATCHES THREADS INPUT
//
// SHAPE is the float input's shape, sizes joined by "x" (16x3x224x224). THREADS sets
// the intra- and inter-op thread counts (0: the runtime's defaults). Prints one line per
// batch: the time per run in microseconds and the minor page faults per run.
'use strict';

const ort = require('onnxruntime-node');

async function main(argv) {
  if (argv.length !== 6) {
    console.error('usage: node time-run.js MODEL SHAPE RUNS BATCHES THREADS INPUT');
    process.exit(2);
  }
  const [model, shapeText, runsText, batchesText, threadsText, inputName] = argv;
  const shape = shapeText.split('x').map(Number);
  const runs = Number(runsText);
  const batches = Number(batchesText);
  const threads = Number(threadsText);

  // As quarn makes sessions: all graph optimisations, the given thread counts.
  const options = { graphOptimizationLevel: 'all' };
  if (threads > 0) {
    options.intraOpNumThreads = threads;
    options.interOpNumThreads = threads;
  }
  const session = await ort.InferenceSession.create(model, options);
  const count = shape.reduce((a, b) => a * b, 1);
  const feeds = { [inputName]: new ort.Tensor('float32', new Float32Array(count).fill(0.5), shape) };

  for (let i = 0; i < Math.floor(runs / 10) + 1; i++) await session.run(feeds);
  for (let b = 0; b < batches; b++) {
    const faults0 = process.resourceUsage().minorPageFault;
    const t0 = process.hrtime.bigint();
    for (let i = 0; i < runs; i++) await session.run(feeds);
    const t1 = process.hrtime.bigint();
    const faults1 = process.resourceUsage().minorPageFault;
    const us = Number(t1 - t0) / 1e3 / runs;
    console.log(`${us.toFixed(4)} ${((faults1 - faults0) / runs).toFixed(2)}`);
  }
}

main(process.argv.slice(2)).catch((e) => {
  console.error(`time-run.js: ${e.message}`);
  process.exit(1);
});
