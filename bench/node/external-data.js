// Writes a copy of an ONNX model with the weights of its graph's initializers moved to
// one external data file beside it, as ONNX's own `save_model(...,
// save_as_external_data=True)` does, without a protobuf library: only the fields on the
// way to the weights are decoded (ModelProto.graph = 7, GraphProto.initializer = 5,
// TensorProto.raw_data = 9), every other field is copied byte for byte.
//
//   node external-data.js MODEL OUT DATA_NAME [MIN_BYTES]
//
// OUT is the new model; DATA_NAME, the data file's name in OUT's folder. Initializers
// whose raw_data holds at least MIN_BYTES (default 1024) move; each starts at a multiple
// of 4096 in the data file. Prints how many moved and their size.
'use strict';

const fs = require('fs');
const path = require('path');

function readVarint(buf, pos) {
  let value = 0;
  let scale = 1;
  for (;;) {
    if (pos >= buf.length) throw new Error('truncated varint');
    const byte = buf[pos++];
    value += (byte & 0x7f) * scale;
    if (byte < 0x80) return [value, pos];
    scale *= 128;
    if (scale > 2 ** 63) throw new Error('varint too long');
  }
}

function varint(value) {
  const bytes = [];
  while (value >= 0x80) {
    bytes.push((value % 128) | 0x80);
    value = Math.floor(value / 128);
  }
  bytes.push(value);
  return Buffer.from(bytes);
}

// The fields of one message, in order: { number, wire, start, end, body } where
// [start, end) is the whole field as encoded and body the payload of a length-delimited one.
function fields(buf) {
  const out = [];
  let pos = 0;
  while (pos < buf.length) {
    const start = pos;
    let key;
    [key, pos] = readVarint(buf, pos);
    const number = Math.floor(key / 8);
    const wire = key % 8;
    let body = null;
    if (wire === 0) {
      [, pos] = readVarint(buf, pos);
    } else if (wire === 1) {
      pos += 8;
    } else if (wire === 5) {
      pos += 4;
    } else if (wire === 2) {
      let length;
      [length, pos] = readVarint(buf, pos);
      body = buf.subarray(pos, pos + length);
      pos += length;
    } else {
      throw new Error(`unsupported wire type ${wire}`);
    }
    if (pos > buf.length) throw new Error('truncated field');
    out.push({ number, wire, start, end: pos, body });
  }
  return out;
}

function delimited(number, body) {
  return Buffer.concat([varint(number * 8 + 2), varint(body.length), body]);
}

function entry(key, value) {
  return delimited(13, Buffer.concat([delimited(1, Buffer.from(key)), delimited(2, Buffer.from(String(value)))]));
}

function main(argv) {
  if (argv.length < 3 || argv.length > 4) {
    console.error('usage: node external-data.js MODEL OUT DATA_NAME [MIN_BYTES]');
    process.exit(2);
  }
  const [modelPath, outPath, dataName] = argv;
  const minBytes = argv.length === 4 ? Number(argv[3]) : 1024;
  const model = fs.readFileSync(modelPath);
  const dataFd = fs.openSync(path.join(path.dirname(outPath), dataName), 'w');
  let offset = 0;
  let moved = 0;

  const tensor = (buf) => {
    const parts = fields(buf);
    const raw = parts.find((f) => f.number === 9 && f.wire === 2);
    if (!raw || raw.body.length < minBytes || parts.some((f) => f.number === 14)) return buf;
    offset = Math.ceil(offset / 4096) * 4096;
    fs.writeSync(dataFd, raw.body, 0, raw.body.length, offset);
    const kept = parts.filter((f) => f !== raw).map((f) => buf.subarray(f.start, f.end));
    kept.push(entry('location', dataName), entry('offset', offset), entry('length', raw.body.length));
    kept.push(varint(14 * 8), varint(1)); // data_location: EXTERNAL
    offset += raw.body.length;
    moved++;
    return Buffer.concat(kept);
  };
  const graph = (buf) =>
    Buffer.concat(fields(buf).map((f) =>
      f.number === 5 && f.wire === 2 ? delimited(5, tensor(f.body)) : buf.subarray(f.start, f.end)));
  const out = Buffer.concat(fields(model).map((f) =>
    f.number === 7 && f.wire === 2 ? delimited(7, graph(f.body)) : model.subarray(f.start, f.end)));

  fs.closeSync(dataFd);
  fs.writeFileSync(outPath, out);
  console.log(`external-data.js: ${moved} initializers, ${offset} bytes, moved to ${dataName}; model ${out.length} bytes`);
}

main(process.argv.slice(2));
