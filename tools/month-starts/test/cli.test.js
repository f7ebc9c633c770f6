'use strict';
// The generator as run from the command line: the header it writes is the
// committed one, byte for byte; its day-by-day calendar agrees with its
// records; the report is the one in the README.

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const { decodeRecord } = require('../lib/records');
const { dayFromGregorian, isoDate } = require('../lib/time');
const { TOOL, COMMITTED_TABLE, README, recordsOf } = require('../lib/table-files');

const SCRIPT = path.join(TOOL, 'generate.js');
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'month-starts-'));
const files = { table: path.join(dir, 'table.hpp'), days: path.join(dir, 'days.txt'), report: path.join(dir, 'report.md') };
const run = spawnSync(process.execPath, [SCRIPT, '--table', files.table, '--days', files.days, '--report', files.report], { encoding: 'utf8' });
test.after(() => fs.rmSync(dir, { recursive: true, force: true }));

test('the generator succeeds', () => {
  assert.equal(run.status, 0, run.stderr);
  assert.match(run.stderr, /generated in [\d.]+ s/);
});

test('the header it writes is the committed one, byte for byte', () => {
  assert.ok(fs.readFileSync(files.table).equals(fs.readFileSync(COMMITTED_TABLE)));
});

test('the header has the layout the C++ side reads', () => {
  const text = fs.readFileSync(files.table, 'utf8');
  assert.ok(!text.includes('\r'));
  assert.ok(!text.includes(TOOL) && !text.includes(os.tmpdir()));
  assert.ok(text.startsWith('#pragma once\n// '));
  assert.match(text, /\n#include <array>\n#include <string_view>\n\nnamespace rokuyo {\n\ninline constexpr std::array<std::string_view, 201> ExtendedMonthStartTable\{\n/);
  assert.match(text, /\n {4}"2100,[^"]*",\n\};\n\n\}  \/\/ namespace rokuyo\n$/);
  const records = recordsOf(files.table);
  assert.equal(records.length, 201);
  assert.equal(text.split('\n').filter((line) => line.startsWith('    "')).length, 201);
  const comments = text.split('\n').filter((line) => line.startsWith('//'));
  assert.ok(comments.length >= 2 && comments.length <= 5);
});

const lines = fs.existsSync(files.days) ? fs.readFileSync(files.days, 'utf8').split('\n') : [];
const dayLine = new Map(lines.filter(Boolean).map((line) => [line.slice(0, 10), line.slice(11)]));

test('the day-by-day calendar covers 1900-2100, one line a day', () => {
  assert.equal(lines.pop(), '');
  assert.equal(lines.length, dayFromGregorian(2100, 12, 31) - dayFromGregorian(1900, 1, 1) + 1);
  assert.equal(lines[0], '1900/01/01 12 1 0');
  lines.forEach((line, i) => {
    assert.match(line, /^\d{4}\/\d\d\/\d\d (?:[1-9]|1[0-2]) (?:[1-9]|[12]\d|30) [01]$/);
    assert.equal(line.slice(0, 10), isoDate(dayFromGregorian(1900, 1, 1) + i).replace(/-/g, '/'));
  });
});

test('the day-by-day calendar agrees with the records, read as the C++ side reads them', () => {
  const starts = recordsOf(files.table).flatMap((record) => {
    const year = Number(record.slice(0, 4));
    return decodeRecord(record).map((e) => ({ day: dayFromGregorian(year, e.month, e.day), month: e.lunarMonth, leap: e.leap }));
  });
  assert.equal(starts[0].day, dayFromGregorian(1900, 1, 1));
  let at = 0;
  const mismatches = [];
  lines.forEach((line, i) => {
    const day = dayFromGregorian(1900, 1, 1) + i;
    while (at + 1 < starts.length && starts[at + 1].day <= day) ++at;
    const s = starts[at];
    const expected = `${s.month} ${day - s.day + 1} ${s.leap ? 1 : 0}`;
    if (line.slice(11) !== expected && mismatches.length < 5) mismatches.push(`${line} (records: ${expected})`);
  });
  assert.deepEqual(mismatches, []);
  for (let i = 1; i < starts.length; ++i) {
    const length = starts[i].day - starts[i - 1].day;
    assert.ok(length === 29 || length === 30, `month from ${isoDate(starts[i - 1].day)} has ${length} days`);
  }
});

test('known dates', async (t) => {
  const cases = [
    { date: '1900/01/01', is: '12 1 0', what: 'month 12 of 1899 begins on the first day of the range' },
    { date: '1900/09/24', is: '8 1 1', what: 'leap month 8 begins' },
    { date: '1984/11/23', is: '10 1 1', what: 'leap month 10 begins' },
    { date: '2014/10/24', is: '9 1 1', what: 'leap month 9 begins' },
    { date: '2033/12/22', is: '11 1 1', what: 'leap month 11 begins in December 2033' },
    { date: '2034/01/01', is: '11 11 1', what: '1 January 2034 lies in leap month 11' },
    { date: '2034/01/20', is: '12 1 0', what: 'month 12 follows leap month 11' },
    { date: '2044/02/29', is: '2 1 0', what: 'month 2 begins on 29 February' },
  ];
  for (const c of cases) {
    await t.test(`${c.date}: ${c.what}`, () => assert.equal(dayLine.get(c.date), c.is));
  }
  await t.test('the 2033 and 2034 records', () => {
    const records = recordsOf(files.table);
    assert.match(records[133], /^2033,.*,12-22$/);
    assert.match(records[134], /^2034,01:20,/);
  });
});

test('the report is the section of the README', () => {
  const report = fs.readFileSync(files.report, 'utf8');
  assert.match(report, /disagree: none\./);
  assert.ok(fs.readFileSync(README, 'utf8').includes(report), 'README.md does not hold the current report; paste it in');
});

test('wrong arguments are refused with the usage', () => {
  const bad = spawnSync(process.execPath, [SCRIPT, '--table'], { encoding: 'utf8' });
  assert.equal(bad.status, 2);
  assert.match(bad.stderr, /usage: node generate\.js/);
});

test('without the installed libraries the generator says what to run', () => {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'month-starts-bare-'));
  try {
    fs.cpSync(path.join(TOOL, 'lib'), path.join(copy, 'lib'), { recursive: true });
    fs.copyFileSync(SCRIPT, path.join(copy, 'generate.js'));
    const bare = spawnSync(process.execPath, [path.join(copy, 'generate.js'), '--days', path.join(copy, 'days.txt')], { encoding: 'utf8' });
    assert.equal(bare.status, 1);
    assert.match(bare.stderr, /node_modules\/astronomy-engine is missing: run `npm ci` in tools\/month-starts/);
    assert.ok(!fs.existsSync(path.join(copy, 'days.txt')));
  } finally {
    fs.rmSync(copy, { recursive: true, force: true });
  }
});
