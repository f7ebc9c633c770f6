#!/usr/bin/env node
'use strict';
// Generates the lunar month-start table of 1900 to 2100 from the ephemeris.
//
//   node tools/month-starts/generate.js [--table FILE] [--days FILE] [--report FILE]
//
// --table FILE   the C++ header of the records
// --days FILE    the calendar day by day, "YYYY/MM/DD month day leap"
// --report FILE  Delta T, the cross-check and the uncertain dates, in Markdown
// FILE may be "-" for standard output. Without options the header goes to
// rokuyo/tables/extended_1900_2100.hpp and the report to standard output.
// Exits with 1, writing nothing, when the two ephemerides disagree on a
// month start or leap month that the uncertainty list does not account for,
// or when a year cannot be written as a record.

const fs = require('fs');
const path = require('path');

let generator;
try {
  generator = require('./lib/generator');
} catch (error) {
  console.error(`month-starts: ${error.message}`);
  process.exit(1);
}

const { COMMITTED_TABLE } = require('./lib/table-files');
const USAGE = 'usage: node generate.js [--table FILE] [--days FILE] [--report FILE]';

function parseArguments(argv) {
  const outputs = {};
  for (let i = 0; i < argv.length; i += 2) {
    const option = argv[i];
    const value = argv[i + 1];
    if (!['--table', '--days', '--report'].includes(option) || value === undefined || option.slice(2) in outputs) {
      throw new Error(USAGE);
    }
    outputs[option.slice(2)] = value;
  }
  if (Object.keys(outputs).length === 0) return { table: COMMITTED_TABLE, report: '-' };
  return outputs;
}

function write(file, text) {
  if (file === '-') {
    process.stdout.write(text);
  } else {
    fs.mkdirSync(path.dirname(path.resolve(file)), { recursive: true });
    fs.writeFileSync(file, text);
  }
}

function main() {
  let outputs;
  try {
    outputs = parseArguments(process.argv.slice(2));
  } catch (error) {
    console.error(error.message);
    return 2;
  }
  const started = process.hrtime.bigint();
  const cpuStarted = process.cpuUsage();
  let result;
  try {
    result = generator.generate();
  } catch (error) {
    console.error(`month-starts: ${error.message}`);
    return 1;
  }
  const failures = generator.failures(result);
  if (failures.length > 0) {
    for (const failure of failures) console.error(`month-starts: ${failure}`);
    return 1;
  }
  if (outputs.table) write(outputs.table, generator.header(result.records));
  if (outputs.days) write(outputs.days, generator.days(result));
  if (outputs.report) write(outputs.report, generator.report(result));
  const wall = Number(process.hrtime.bigint() - started) / 1e9;
  const cpu = process.cpuUsage(cpuStarted);
  console.error(`month-starts: generated in ${wall.toFixed(1)} s (CPU ${((cpu.user + cpu.system) / 1e6).toFixed(1)} s)`);
  return 0;
}

process.exitCode = main();
