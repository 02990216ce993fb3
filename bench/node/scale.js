// The Node peer of bench/scale.R: onnxruntime-node on the same models and data, one
// thread, as a Node program would use its public API.
//
//   node scale.js score MODEL DATA N BATCH OUT
//       Scores the N images of DATA ([N, 3, H, W] float32 little-endian in R's
//       column-major order, as bench/scale.R writes it; H and W from the model's
//       classifier input: 48 x 192) BATCH at a time with `await session.run`, each batch
//       a view of the input, the outputs copied into one preallocated array written to
//       OUT (float32, row-major). The data is put in row-major order once before the
//       clock starts. Prints a JSON line: seconds, and the rise of the peak resident
//       size (VmHWM) over the scoring, in kB.
//   node scale.js create MODEL COUNT
//       Creates a session COUNT times after one creation that pays the runtime's
//       start-up, releasing each. Prints a JSON line: the milliseconds of each.
'use strict';

const fs = require('fs');
const ort = require('onnxruntime-node');

// As quarn makes sessions with threads = 1: all graph optimisations, one thread.
const options = { graphOptimizationLevel: 'all', intraOpNumThreads: 1, interOpNumThreads: 1 };

function statusKb(field) {
  const line = fs.readFileSync('/proc/self/status', 'utf8').split('\n').find((l) => l.startsWith(field + ':'));
  return Number(line.replace(/[^0-9]/g, ''));
}

// Resets VmHWM to the current resident size; false where the kernel refuses.
function resetPeak() {
  try {
    fs.writeFileSync('/proc/self/clear_refs', '5');
    return true;
  } catch (e) {
    return false;
  }
}

async function score(model, dataPath, n, batch, outPath) {
  const [c, h, w] = [3, 48, 192];
  const image = c * h * w;
  const session = await ort.InferenceSession.create(model, options);
  const input = session.inputNames[0];
  const output = session.outputNames[0];

  // R's array [n, c, h, w] is column-major: element (i, k, y, x) sits at
  // i + n * (k + c * (y + h * x)). The runtime wants [n, c, h, w] row-major.
  const fd = fs.openSync(dataPath, 'r');
  let column = new Float32Array(n * image);
  const bytes = new Uint8Array(column.buffer);
  for (let done = 0; done < bytes.length;) {
    const got = fs.readSync(fd, bytes, done, Math.min(1 << 30, bytes.length - done), done);
    if (got === 0) throw new Error(`${dataPath} is shorter than ${n} images`);
    done += got;
  }
  fs.closeSync(fd);
  const data = new Float32Array(n * image);
  for (let x = 0; x < w; x++) {
    for (let y = 0; y < h; y++) {
      for (let k = 0; k < c; k++) {
        const from = n * (k + c * (y + h * x));
        const to = (k * h + y) * w + x;
        for (let i = 0; i < n; i++) data[i * image + to] = column[from + i];
      }
    }
  }
  column = null;
  const batchOf = (start) => {
    const rows = Math.min(batch, n - start);
    return { [input]: new ort.Tensor('float32', data.subarray(start * image, (start + rows) * image), [rows, c, h, w]) };
  };

  // One run first, as bench/scale.R does: the runtime's first run sets things up.
  let first = await session.run(batchOf(0));
  const width = first[output].data.length / Math.min(batch, n);
  first = null;
  const result = new Float32Array(n * width);
  if (global.gc) global.gc();

  const reset = resetPeak();
  const before = reset ? statusKb('VmHWM') : statusKb('VmRSS');
  const t0 = process.hrtime.bigint();
  for (let start = 0; start < n; start += batch) {
    const out = await session.run(batchOf(start));
    result.set(out[output].data, start * width);
  }
  const seconds = Number(process.hrtime.bigint() - t0) / 1e9;
  const rise = statusKb('VmHWM') - before;
  fs.writeFileSync(outPath, Buffer.from(result.buffer));
  await session.release();
  console.log(JSON.stringify({ seconds, rise_kb: rise, reset, width }));
}

async function create(model, count) {
  await (await ort.InferenceSession.create(model, options)).release();
  const ms = [];
  for (let i = 0; i < count; i++) {
    const t0 = process.hrtime.bigint();
    const session = await ort.InferenceSession.create(model, options);
    ms.push(Number(process.hrtime.bigint() - t0) / 1e6);
    await session.release();
  }
  console.log(JSON.stringify({ ms }));
}

async function main(argv) {
  const [command, ...args] = argv;
  if (command === 'score' && args.length === 5) {
    return score(args[0], args[1], Number(args[2]), Number(args[3]), args[4]);
  }
  if (command === 'create' && args.length === 2) {
    return create(args[0], Number(args[1]));
  }
  console.error('usage: node scale.js score MODEL DATA N BATCH OUT | create MODEL COUNT');
  process.exit(2);
}

main(process.argv.slice(2)).catch((e) => {
  console.error(`scale.js: ${e.message}`);
  process.exit(1);
});
