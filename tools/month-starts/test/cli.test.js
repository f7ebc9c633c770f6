'use strict';
// The generator as run from the command line, and the texts it writes: the
// header it writes is the committed one, byte for byte; its day-by-day
// calendar agrees with its records; the report in the tool's README and the
// predicted months in the project's README and the package's notes are
// those of a fresh generation, and rewriting them keeps the rest of each
// file.

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const { decodeRecord } = require('../lib/records');
const { dayFromGregorian, isoDate } = require('../lib/time');
const { FIRST_YEAR, LAST_YEAR, FIRST_DAY, LAST_DAY } = require('../lib/generator');
const notes = require('../lib/user-notes');
const {
  TOOL, ROOT, COMMITTED_TABLE, README, PROJECT_README, NOTE_EN, NOTE_JA, recordsOf, statedYears,
} = require('../lib/table-files');

const SCRIPT = path.join(TOOL, 'generate.js');
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'month-starts-'));
// The committed texts with blocks, rewritten by the run in copies.
const userTexts = [
  { option: '--readme', committed: PROJECT_README, markers: notes.PREDICTED_MONTHS },
  { option: '--note-en', committed: NOTE_EN, markers: notes.PREDICTED_MONTHS },
  { option: '--note-ja', committed: NOTE_JA, markers: notes.PREDICTED_MONTHS },
  { option: '--report', committed: README, markers: notes.REPORT },
].map((t) => {
  const name = path.relative(ROOT, t.committed);
  return { ...t, name, copy: path.join(dir, name.replace(/\//g, '-')) };
});
for (const t of userTexts) fs.copyFileSync(t.committed, t.copy);
const committedFiles = [COMMITTED_TABLE, ...userTexts.map((t) => t.committed)];
const modifiedBefore = committedFiles.map((file) => fs.statSync(file).mtimeMs);

const files = { table: path.join(dir, 'table.hpp'), days: path.join(dir, 'days.txt') };
const run = spawnSync(process.execPath, [
  SCRIPT, '--table', files.table, '--days', files.days,
  ...userTexts.flatMap((t) => [t.option, t.copy]),
], { encoding: 'utf8' });
test.after(() => fs.rmSync(dir, { recursive: true, force: true }));

test('the generator succeeds', () => {
  assert.equal(run.status, 0, run.stderr);
  assert.match(run.stderr, /generated in [\d.]+ s/);
});

test('a run with options writes only the files it names', () => {
  assert.deepEqual(committedFiles.map((file) => fs.statSync(file).mtimeMs), modifiedBefore);
  assert.equal(run.stdout, '');
});

test('the header it writes is the committed one, byte for byte', () => {
  assert.ok(fs.readFileSync(files.table).equals(fs.readFileSync(COMMITTED_TABLE)),
    `${path.relative(ROOT, COMMITTED_TABLE)} is not what the generator writes: run \`make tables\``);
});

test('the header has the layout the C++ side reads', () => {
  const text = fs.readFileSync(files.table, 'utf8');
  assert.ok(!text.includes('\r'));
  assert.ok(!text.includes(TOOL) && !text.includes(os.tmpdir()));
  assert.ok(text.startsWith('#pragma once\n// '));
  assert.match(text, /\n#include <array>\n#include <cstdint>\n#include <string_view>\n\n#include "month_start_records.hpp"\n\nnamespace rokuyo {\n\n/);
  assert.match(text, /\ninline constexpr auto ExtendedMonthStartTable = std::to_array<std::string_view>\(\{\n {4}"/);
  assert.match(text, new RegExp(`\\n {4}"${LAST_YEAR},[^"]*",\\n\\}\\);\\nstatic_assert\\(recordsSpanTheYears\\(`));
  assert.match(text, /\ninline constexpr std::array<PredictedMonthStart, \d+> ExtendedPredictedMonthStarts\{\{\n(?: {4}\{\{\d{4}, \d{1,2}, \d{1,2}\}, \{\d{4}, \d{1,2}, \d{1,2}\}\}, +\/\/ [^\n]+\n)*\}\};\n\n\}  \/\/ namespace rokuyo\n$/);
  assert.deepEqual(statedYears(files.table, 'Extended'), { first: FIRST_YEAR, last: LAST_YEAR });
  const records = recordsOf(files.table);
  assert.equal(records.length, LAST_YEAR - FIRST_YEAR + 1);
  assert.equal(text.split('\n').filter((line) => line.startsWith('    "')).length, records.length);
  const leadingComment = text.split('\n').slice(1).findIndex((line) => !line.startsWith('//'));
  assert.ok(leadingComment >= 2 && leadingComment <= 5);
});

const lines = fs.existsSync(files.days) ? fs.readFileSync(files.days, 'utf8').split('\n') : [];
const dayLine = new Map(lines.filter(Boolean).map((line) => [line.slice(0, 10), line.slice(11)]));

test('the day-by-day calendar covers the table\'s years, one line a day', () => {
  assert.equal(lines.pop(), '');
  assert.equal(lines.length, LAST_DAY - FIRST_DAY + 1);
  lines.forEach((line, i) => {
    assert.match(line, /^\d{4}\/\d\d\/\d\d (?:[1-9]|1[0-2]) (?:[1-9]|[12]\d|30) [01]$/);
    assert.equal(line.slice(0, 10), isoDate(FIRST_DAY + i).replace(/-/g, '/'));
  });
});

test('the day-by-day calendar agrees with the records, read as the C++ side reads them', () => {
  const starts = recordsOf(files.table).flatMap((record) => {
    const year = Number(record.slice(0, 4));
    return decodeRecord(record).map((e) => ({ day: dayFromGregorian(year, e.month, e.day), month: e.lunarMonth, leap: e.leap }));
  });
  // Days before the first start lie in a month that began the year before,
  // which no record holds.
  assert.ok(starts[0].day >= FIRST_DAY && starts[0].day < FIRST_DAY + 30);
  let at = 0;
  const mismatches = [];
  lines.forEach((line, i) => {
    const day = FIRST_DAY + i;
    if (day < starts[0].day) return;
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
    { date: '1900/01/01', is: '12 1 0', what: 'month 12 of 1899 begins on 1 January 1900' },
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
    assert.match(records.find((r) => r.startsWith('2033,')), /^2033,.*,12-22$/);
    assert.match(records.find((r) => r.startsWith('2034,')), /^2034,01:20,/);
  });
});

test('the report finds no disagreement of the two ephemerides', () => {
  const reportText = userTexts.find((u) => u.option === '--report');
  assert.match(notes.blockOf(fs.readFileSync(reportText.copy, 'utf8'), reportText.name, notes.REPORT), /disagree: none\./);
});

test('the blocks the generator writes are those of a fresh generation', async (t) => {
  for (const u of userTexts) {
    await t.test(u.name, () => {
      const fresh = fs.readFileSync(u.copy, 'utf8');
      const committed = fs.readFileSync(u.committed, 'utf8');
      assert.equal(notes.blockOf(committed, u.name, u.markers), notes.blockOf(fresh, u.name, u.markers),
        `${u.name} does not hold ${u.markers.holds} of a fresh generation: run \`make tables\``);
      assert.equal(fresh, committed, `rewriting ${u.markers.holds} of ${u.name} changed the text around them`);
    });
  }
  await t.test('the package\'s notes list the month starts of the header, and the README has a row for each', () => {
    const header = fs.readFileSync(files.table, 'utf8');
    const tableDates = [...header.matchAll(/^ {4}\{\{(\d+), (\d+), (\d+)\}/gm)].map(([, y, m, d]) => isoDate(dayFromGregorian(+y, +m, +d)));
    const [readme, en, ja] = userTexts.filter((u) => u.markers === notes.PREDICTED_MONTHS)
      .map((u) => notes.blockOf(fs.readFileSync(u.copy, 'utf8'), u.name));
    for (const block of [en, ja]) assert.deepEqual(block.trimEnd().split('\n').map((line) => line.slice(2, 12)), tableDates);
    for (const date of tableDates) assert.match(readme, new RegExp(`^\\| ${date} \\| new moon \\|`, 'm'));
  });
});

test('the package notes\' lines', async (t) => {
  const month = (number, leap, lunarYear) => ({ month: number, leap, lunarYear });
  const predicted = (m, table, other) => ({ month: m, tableDay: dayFromGregorian(...table), otherDay: dayFromGregorian(...other) });
  const cases = [
    {
      start: predicted(month(10, false, 2051), [2051, 11, 3], [2051, 11, 4]),
      en: '  2051-11-03  start of month 10 of 2051 (could be 2051-11-04)\n',
      ja: '  2051-11-03  2051年十月の始まり（2051-11-04 になる可能性）\n',
    },
    {
      start: predicted(month(12, false, 2096), [2097, 1, 13], [2097, 1, 14]),
      en: '  2097-01-13  start of month 12 of 2096 (could be 2097-01-14)\n',
      ja: '  2097-01-13  2096年十二月の始まり（2097-01-14 になる可能性）\n',
    },
    {
      start: predicted(month(11, true, 2033), [2033, 12, 22], [2033, 12, 21]),
      en: '  2033-12-22  start of leap month 11 of 2033 (could be 2033-12-21)\n',
      ja: '  2033-12-22  2033年閏十一月の始まり（2033-12-21 になる可能性）\n',
    },
  ];
  for (const c of cases) {
    await t.test(c.en.trim(), () => {
      assert.equal(notes.noteEnBlock({ predicted: [c.start] }), c.en);
      assert.equal(notes.noteJaBlock({ predicted: [c.start] }), c.ja);
    });
  }
  await t.test('lunar months in kanji numerals', () => {
    assert.deepEqual(Array.from({ length: 12 }, (_, i) => notes.kanjiMonth(i + 1)),
      ['一', '二', '三', '四', '五', '六', '七', '八', '九', '十', '十一', '十二']);
  });
  await t.test('no predicted month', () => {
    assert.equal(notes.noteEnBlock({ predicted: [] }), '  none\n');
    assert.equal(notes.noteJaBlock({ predicted: [] }), '  なし\n');
  });
});

test('the README\'s paragraph says which kinds of event lie near a midnight', async (t) => {
  const event = (kind) => ({
    kind, event: { day: dayFromGregorian(2060, 5, 1), jd: dayFromGregorian(2060, 5, 1) - 0.5 - 9 / 24 + 10 / 86400 },
    offset: 10, margin: 120, otherOffset: 12, otherDay: dayFromGregorian(2060, 5, 1), changes: [],
  });
  const cases = [
    { what: 'none', deciding: [], ends: 'No event is that close.', rows: 0 },
    { what: 'new moons only', deciding: [event('new moon')], ends: 'these new moons are (times from the nearest JST midnight):', rows: 1 },
    { what: 'a principal term among them', deciding: [event('new moon'), event('principal term 90°')], ends: 'These events are (times from the nearest JST midnight):', rows: 2 },
  ];
  for (const c of cases) {
    await t.test(c.what, () => {
      const block = notes.readmeBlock({ uncertain: { deciding: c.deciding } });
      const [paragraph, table = ''] = block.trimEnd().split('\n\n');
      assert.ok(paragraph.startsWith('**Uncertain months.** '));
      assert.ok(paragraph.replace(/\n/g, ' ').endsWith(c.ends), paragraph);
      assert.ok(paragraph.split('\n').every((line) => line.length <= 76), paragraph);
      assert.equal(table.split('\n').filter((line) => /^\| 2060-05-01 \|/.test(line)).length, c.rows);
    });
  }
});

test('a block is rewritten between its markers and nowhere else', async (t) => {
  const { BLOCK_START: start, BLOCK_END: end } = notes;
  await t.test('the text around the block is kept', () => {
    const text = `intro\n${start}\nold 1\nold 2\n${end}\n\nafter\n`;
    assert.equal(notes.replaceBlock(text, 'new\n', 'x'), `intro\n${start}\nnew\n${end}\n\nafter\n`);
    assert.equal(notes.replaceBlock(text, '', 'x'), `intro\n${start}\n${end}\n\nafter\n`);
    assert.equal(notes.blockOf(text, 'x'), 'old 1\nold 2\n');
  });
  const refused = [
    { what: 'no markers', text: 'intro\n' },
    { what: 'no end marker', text: `${start}\nold\n` },
    { what: 'the end before the start', text: `${end}\nold\n${start}\n` },
    { what: 'two blocks', text: `${start}\n${end}\n${start}\n${end}\n` },
    { what: 'a marker that is not alone on its line', text: `  ${start}\nold\n${end}\n` },
  ];
  for (const c of refused) {
    await t.test(`refused: ${c.what}`, () => assert.throws(() => notes.replaceBlock(c.text, 'new\n', 'notes.txt'), /^Error: notes\.txt needs one line "<!-- predicted months/));
  }
});

test('wrong arguments are refused with the usage', async (t) => {
  for (const args of [['--table'], ['--tables', 'x'], ['--toString', 'x'], ['--days', 'x', '--days', 'y']]) {
    await t.test(args.join(' '), () => {
      const bad = spawnSync(process.execPath, [SCRIPT, ...args], { encoding: 'utf8' });
      assert.equal(bad.status, 2);
      assert.match(bad.stderr, /usage: node generate\.js .*--note-ja FILE/);
    });
  }
});

test('a file to rewrite without its markers fails the run, and nothing is written', () => {
  const bare = path.join(dir, 'no-markers.txt');
  const table = path.join(dir, 'not-written.hpp');
  fs.writeFileSync(bare, 'no block here\n');
  const failed = spawnSync(process.execPath, [SCRIPT, '--table', table, '--note-en', bare], { encoding: 'utf8' });
  assert.equal(failed.status, 1);
  assert.match(failed.stderr, /no-markers\.txt needs one line "<!-- predicted months: written by make tables -->"/);
  assert.ok(!fs.existsSync(table));
  assert.equal(fs.readFileSync(bare, 'utf8'), 'no block here\n');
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
