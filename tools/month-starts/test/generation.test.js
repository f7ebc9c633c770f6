'use strict';
// One generation in this process: the records against the reference listing
// of 1900-2020, the cross-check of the two ephemerides, the uncertainty list,
// and the time a generation takes.

const test = require('node:test');
const assert = require('node:assert/strict');
const generator = require('../lib/generator');
const time = require('../lib/time');
const { LISTING, recordsOf } = require('../lib/table-files');

const cpuStarted = process.cpuUsage();
const result = generator.generate();
const cpu = process.cpuUsage(cpuStarted);
const cpuSeconds = (cpu.user + cpu.system) / 1e6;

test('a generation takes seconds', () => {
  // About 6 s of CPU on the development machine; astronomia's own series
  // summation alone would take over 30.
  assert.ok(cpuSeconds < 30, `${cpuSeconds.toFixed(1)} s of CPU`);
});

test('201 records of 82 ASCII characters, one a year', () => {
  assert.equal(result.records.length, 201);
  result.records.forEach((record, i) => {
    assert.match(record, /^\d{4}(,\d\d[/:-]\d\d){13}$/);
    assert.equal(record.length, 82);
    assert.equal(record.slice(0, 4), String(1900 + i));
  });
});

test('the records of 1900-2020 equal the reference listing', () => {
  const listing = recordsOf(LISTING);
  assert.equal(listing.length, 121);
  const differing = listing.filter((record, i) => record !== result.records[i])
    .map((record) => `listing ${record}\ngenerated ${result.records.find((r) => r.startsWith(record.slice(0, 4)))}`);
  assert.deepEqual(differing, []);
});

test('the two ephemerides agree on every month start and leap month, or the uncertainty list accounts for it', () => {
  assert.deepEqual(generator.failures(result), []);
  assert.deepEqual(result.disagreeing.filter((x) => !x.listed), []);
});

test('the two ephemerides give the same events to within their known differences', () => {
  // New moons within about 12 s (the Moon series and Delta T after 2023);
  // principal terms within about a minute (astronomy-engine's shortened
  // VSOP87 Earth is good to about 2").
  assert.ok(result.newMoonDifference < 15, `${result.newMoonDifference} s`);
  assert.ok(result.termDifference < 70, `${result.termDifference} s`);
  assert.equal(result.months.length, result.otherMonths.length);
});

test('the margin', async (t) => {
  const at = (y, m, d) => time.dayFromGregorian(y, m, d);
  await t.test('is a minute up to 2026', () => {
    for (const day of [at(1900, 1, 1), at(2000, 6, 1), at(2025, 12, 31)]) assert.equal(generator.marginSeconds(day), 60);
  });
  await t.test('grows to between 4 and 6 minutes in 2100', () => {
    assert.ok(generator.marginSeconds(at(2050, 1, 1)) > 60);
    const end = generator.marginSeconds(at(2100, 12, 31));
    assert.ok(end > 240 && end < 360, `${end} s`);
  });
});

test('the uncertainty list holds exactly the near-midnight events that decide something', async (t) => {
  const { deciding, harmless } = result.uncertain;
  const near = (e, other) => Math.abs(time.secondsFromNearestJstMidnight(e.jd)) < generator.marginSeconds(e.jd) ||
    Math.abs(time.secondsFromNearestJstMidnight(other.jd)) < generator.marginSeconds(e.jd);
  const inRange = (e) => e.day >= generator.FIRST_DAY && e.day <= generator.LAST_DAY;
  await t.test('every new moon of the range near a midnight is listed', () => {
    const expected = result.primary.newMoons.filter((e, i) => inRange(e) && near(e, result.secondary.newMoons[i])).map((e) => e.k);
    const listed = deciding.filter((u) => u.kind === 'new moon').map((u) => u.event.k);
    assert.deepEqual(listed, expected);
    assert.ok(expected.length > 0);
  });
  await t.test('every principal term of the range near a midnight is listed, deciding or not', () => {
    const expected = result.primary.terms.filter((e, i) => inRange(e) && near(e, result.secondary.terms[i])).map((e) => e.jd);
    const listed = [...deciding, ...harmless].filter((u) => u.kind !== 'new moon').map((u) => u.event.jd).sort((a, b) => a - b);
    assert.deepEqual(listed, expected);
  });
  await t.test('a listed event changes months when moved across its midnight; a harmless one does not', () => {
    for (const u of deciding) assert.ok(u.changes.length > 0);
    for (const u of harmless) assert.equal(u.changes.length, 0);
    for (const u of deciding.filter((e) => e.kind === 'new moon')) {
      assert.ok(u.changes.some((c) => c.before.k === u.event.k && Math.abs(c.after.start - c.before.start) === 1));
    }
  });
});

test('disagreements of the ephemerides fail the generation unless listed', () => {
  // A made-up second calendar: the month of lunation k begins a day later
  // and a month is leap that is not.
  const months = result.months;
  const i = months.findIndex((m) => m.start === time.dayFromGregorian(1990, 6, 23));
  assert.ok(i > 0);
  const other = months.map((m) => ({ ...m }));
  other[i].start += 1;
  other[i - 1].end += 1;
  other[i + 3].leap = true;
  const found = generator.disagreements(months, other, []);
  assert.deepEqual(found.map((x) => [x.what, x.month.k, x.listed]), [
    ['month start', months[i].k, false],
    ['leap month', months[i + 3].k, false],
  ]);
  const fakeUncertain = [{ kind: 'new moon', event: { k: months[i].k }, affectedK: new Set([months[i + 3].k]) }];
  assert.ok(generator.disagreements(months, other, fakeUncertain).every((x) => x.listed));
  assert.equal(generator.failures({ disagreeing: found }).length, 2);
  assert.match(generator.failures({ disagreeing: found })[0], /disagree on the month start of leap month 5 of 1990 from 1990-06-23/);
});
