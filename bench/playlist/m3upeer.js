// The peer of the M3U parse benchmark: the npm package iptv-playlist-parser,
// timed on the same playlist file as the program's parser. bench/run.sh
// installs the package beside a copy of this script; bench_m3u starts it.
//
//   node m3upeer.js PLAYLIST
//
// Reads the file into memory once and answers "ready". Every "parse" line on
// stdin then parses the text in memory and answers "<milliseconds> <items>",
// so that the benchmark can interleave these rounds with its own, followed by
// the CPU milliseconds of the process (every thread of it) over the parse and
// the milliseconds the parsing thread waited for a processor meanwhile.
'use strict';

const fs = require('fs');
const readline = require('readline');
const parser = require('iptv-playlist-parser');

const text = fs.readFileSync(process.argv[2], 'utf8');

// The main thread's waits for a processor so far, in ns (Linux keeps them in
// the second field of its schedstat); 0 where the kernel keeps none.
function runQueueWaitNs() {
  try {
    return Number(fs.readFileSync(`/proc/self/task/${process.pid}/schedstat`, 'utf8').split(' ')[1]) || 0;
  } catch (error) {
    return 0;
  }
}

process.stdout.write('ready\n');

readline.createInterface({ input: process.stdin }).on('line', (command) => {
  if (command !== 'parse') return;
  const cpu = process.cpuUsage();
  const waited = runQueueWaitNs();
  const started = process.hrtime.bigint();
  const playlist = parser.parse(text);
  const ms = Number(process.hrtime.bigint() - started) / 1e6;
  const waitedMs = (runQueueWaitNs() - waited) / 1e6;
  const used = process.cpuUsage(cpu);
  process.stdout.write(`${ms} ${playlist.items.length} ${(used.user + used.system) / 1000} ${waitedMs}\n`);
});
