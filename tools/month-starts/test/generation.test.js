'use strict';
// One generation in this process: the records against the reference listing,
// the cross-check of the two ephemerides, the uncertainty list, the predicted
// month starts, and the time a generation takes.

const test = require('node:test');
const assert = require('node:assert/strict');
const generator = require('../lib/generator');
const time = require('../lib/time');
const { LISTING, recordsOf, statedYears } = require('../lib/table-files');

const { FIRST_YEAR, LAST_YEAR } = generator;
const listingYears = statedYears(LISTING, 'Listing');

const cpuStarted = process.cpuUsage();
const result = generator.generate();
const cpu = process.cpuUsage(cpuStarted);
const cpuSeconds = (cpu.user + cpu.system) / 1e6;

test('a generation takes seconds', () => {
  // About 6 s of CPU on the development machine; astronomia's own series
  // summation alone would take over 30.
  assert.ok(cpuSeconds < 30, `${cpuSeconds.toFixed(1)} s of CPU`);
});

test('records of 82 ASCII characters, one a year of the table', () => {
  assert.equal(result.records.length, LAST_YEAR - FIRST_YEAR + 1);
  result.records.forEach((record, i) => {
    assert.match(record, /^\d{4}(,\d\d[/:-]\d\d){13}$/);
    assert.equal(record.length, 82);
    assert.equal(record.slice(0, 4), String(FIRST_YEAR + i));
  });
});

test('the records of the listing\'s years equal the reference listing', () => {
  const listing = recordsOf(LISTING);
  assert.equal(listing.length, listingYears.last - listingYears.first + 1);
  assert.ok(listingYears.first >= FIRST_YEAR && listingYears.last <= LAST_YEAR);
  const offset = listingYears.first - FIRST_YEAR;
  const differing = listing.filter((record, i) => record !== result.records[offset + i])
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
  await t.test('grows to between 4 and 6 minutes at the end of 2100', () => {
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
  assert.equal(generator.failures({ disagreeing: found, inexpressible: [] }).length, 2);
  assert.match(generator.failures({ disagreeing: found, inexpressible: [] })[0], /disagree on the month start of leap month 5 of 1990 from 1990-06-23/);
});

test('the predicted month starts: the deciding new moons after the listing\'s years', async (t) => {
  const { deciding } = result.uncertain;
  const afterListing = deciding.filter((u) => time.gregorianFromDay(u.event.day).year > listingYears.last);
  await t.test('one for each deciding event after the listing\'s last year, none before', () => {
    assert.equal(result.listingLastYear, listingYears.last);
    assert.ok(afterListing.length > 0 && afterListing.length < deciding.length);
    assert.deepEqual(result.predicted.map((p) => p.tableDay), afterListing.map((u) => u.event.day));
    assert.deepEqual(result.inexpressible, []);
  });
  await t.test('each the start of a month of the calendar, the other date across the new moon\'s nearest midnight', () => {
    for (const p of result.predicted) {
      const u = afterListing.find((e) => e.event.day === p.tableDay);
      assert.equal(p.month, result.months.find((m) => m.start === p.tableDay));
      assert.equal(p.month.k, u.event.k);
      assert.equal(p.otherDay, p.tableDay + (u.offset >= 0 ? -1 : 1));
    }
  });
});

test('an uncertain event after the listing that does more than move its month start fails the generation', async (t) => {
  // Made-up deciding events on a month of 2060, each with what moving it
  // across its midnight would change.
  const months = result.months;
  const i = months.findIndex((m) => time.gregorianFromDay(m.start).year === 2060);
  const [previous, month, next] = months.slice(i - 1, i + 2);
  const moveStart = (m, by) => [{ before: { ...previous }, after: { ...previous, end: previous.end + by } }, { before: m, after: { ...m, start: m.start + by } }];
  const newMoon = (m, changes) => ({ kind: 'new moon', event: { k: m.k, day: m.start }, changes });
  const cases = [
    { what: 'a new moon that moves its month start', event: newMoon(month, moveStart(month, 1)), predicted: true },
    { what: 'a principal term that makes a month leap', event: { kind: 'principal term 90°', event: { day: month.start + 10 }, changes: [{ before: next, after: { ...next, leap: true } }] }, predicted: false },
    { what: 'a new moon that also renumbers a month', event: newMoon(month, [...moveStart(month, -1), { before: next, after: { ...next, month: next.month + 1 } }]), predicted: false },
    { what: 'a new moon that moves another month\'s start', event: newMoon(month, moveStart(next, 1)), predicted: false },
    { what: 'a new moon that moves a start past the table\'s last day', event: newMoon({ ...month, start: generator.LAST_DAY }, [{ before: { ...month, start: generator.LAST_DAY }, after: { ...month, start: generator.LAST_DAY + 1 } }]), predicted: false },
  ];
  for (const c of cases) {
    await t.test(c.what, () => {
      const year = time.gregorianFromDay(c.event.event.day).year;
      const { starts, inexpressible } = generator.predictedMonthStarts([c.event], year - 1);
      assert.deepEqual([starts.length, inexpressible.length], c.predicted ? [1, 0] : [0, 1]);
      // In the listing's years it is neither.
      assert.deepEqual(generator.predictedMonthStarts([c.event], year), { starts: [], inexpressible: [] });
    });
  }
  await t.test('the failure names the event and what it would change', () => {
    const { inexpressible } = generator.predictedMonthStarts([cases[1].event], 2059);
    const failures = generator.failures({ disagreeing: [], inexpressible });
    assert.equal(failures.length, 1);
    assert.match(failures[0], new RegExp(`^the principal term 90° of ${time.isoDate(month.start + 10)} .* would be leap month ${next.month}\\).*only predicted month starts$`));
  });
});
