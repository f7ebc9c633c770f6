'use strict';
// The calendar rule on made-up events: which month is 11, when a span has a
// leap month, which month it is, and to which month a term belongs.

const test = require('node:test');
const assert = require('node:assert/strict');
const { buildMonths, monthOfDay, dayCalendar } = require('../lib/calendar');
const { dayFromGregorian } = require('../lib/time');

// Months of 29 or 30 days from `firstDay`; each month's terms as a list of
// longitudes (placed on its 10th day) or of [longitude, day offset] pairs,
// where the offset counts from the month's first day and may be negative.
function calendar(termsByMonth, firstDay = dayFromGregorian(2001, 11, 15)) {
  const newMoons = [];
  let day = firstDay;
  for (let k = 0; k <= termsByMonth.length; ++k) {
    newMoons.push({ k, day });
    day += k % 2 === 0 ? 30 : 29;
  }
  const terms = [];
  termsByMonth.forEach((list, i) => {
    for (const term of list) {
      const [longitude, offset] = Array.isArray(term) ? term : [term, 10];
      terms.push({ longitude, day: newMoons[i].day + offset });
    }
  });
  terms.sort((a, b) => a.day - b.day);
  return buildMonths(newMoons, terms);
}

const numbers = (months) => months.map((m) => (m.month === null ? null : `${m.leap ? 'L' : ''}${m.month}`));

// One month per term from 270 on: 270, 300, 330, 0, ..., 240.
const regularYear = () => Array.from({ length: 12 }, (_, i) => [(270 + 30 * i) % 360]);

test('numbering of spans between months 11', async (t) => {
  const cases = [
    {
      name: 'twelve months: no leap month',
      months: [...regularYear(), [270]],
      expected: ['11', '12', '1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11'],
    },
    {
      name: 'twelve months, one without a term: still no leap month',
      months: [[270], [300, 330], [], [0], [30], [60], [90], [120], [150], [180], [210], [240], [270]],
      expected: ['11', '12', '1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11'],
    },
    {
      name: 'thirteen months: the month without a term is leap and repeats the number before it',
      months: [[270], [300], [330], [], [0], [30], [60], [90], [120], [150], [180], [210], [240], [270]],
      expected: ['11', '12', '1', 'L1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11'],
    },
    {
      name: 'thirteen months, two without a term: only the first is leap',
      months: [[270], [300], [330], [0], [30], [], [60, 90], [], [120], [150], [180], [210], [240], [270]],
      expected: ['11', '12', '1', '2', '3', 'L3', '4', '5', '6', '7', '8', '9', '10', '11'],
    },
    {
      name: 'thirteen months, the month right after month 11 without a term: leap 11',
      months: [[270], [], [300], [330], [0], [30], [60], [90], [120], [150], [180], [210], [], [240, 270]],
      expected: ['11', 'L11', '12', '1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11'],
    },
  ];
  for (const c of cases) {
    await t.test(c.name, () => assert.deepEqual(numbers(calendar(c.months)).slice(0, c.expected.length), c.expected));
  }
});

test('a 12-month span with a month without a term, then a 13-month span with two (the 2033 pattern)', () => {
  // Month 11, then 12 months with one termless month and no leap; then a
  // 13-month span whose first month after month 11 has no term: leap 11.
  const months = calendar([
    [270], [300], [330], [0], [30], [60], [90], [120], [150], [], [180, 210], [240],
    [270], [], [300], [330], [0], [30], [60], [90], [120], [150], [180], [], [210, 240], [270],
  ]);
  assert.deepEqual(numbers(months).slice(0, 26), [
    '11', '12', '1', '2', '3', '4', '5', '6', '7', '8', '9', '10',
    '11', 'L11', '12', '1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11',
  ]);
});

test('a term belongs to the month whose dates contain its date', async (t) => {
  // In a 13-month span, month 3 has no term of its own and month 8 has none
  // either. Term 0 lies on the first day of month 4 or on the day before it;
  // month 4 also holds term 30.
  const span = (offset) => [
    [270], [300], [330], [], [[0, offset], [30, 15]], [60], [90], [120, 150], [], [180], [210], [240], [], [270],
  ];
  await t.test('a term on the date of a new moon counts for the month that begins that day', () => {
    const months = calendar(span(0));
    assert.deepEqual(months[4].terms, [0, 30]);
    assert.equal(months[3].leap, true);
    assert.deepEqual(numbers(months).slice(0, 10), ['11', '12', '1', 'L1', '2', '3', '4', '5', '6', '7']);
  });
  await t.test('a term on the day before a new moon counts for the month that ends that day', () => {
    const months = calendar(span(-1));
    assert.deepEqual(months[3].terms, [0]);
    assert.equal(months[3].leap, false);
    assert.equal(months[8].leap, true);
    assert.deepEqual(numbers(months).slice(0, 10), ['11', '12', '1', '2', '3', '4', '5', '6', 'L6', '7']);
  });
});

test('a winter solstice on the first day of a month makes that month 11', () => {
  const months = calendar([[[270, 0]], ...regularYear().slice(1), [[270, 0]]]);
  assert.equal(months[0].month, 11);
  assert.deepEqual(months[0].terms, [270]);
  assert.equal(months[12].month, 11);
});

test('a span of other than 12 or 13 months is refused', async (t) => {
  await t.test('11 months', () => {
    assert.throws(() => calendar([[270], [300, 330], [0], [30], [60], [90], [120], [150], [180], [210], [240], [270]]), /11 months from month 11/);
  });
  await t.test('14 months', () => {
    assert.throws(() => calendar([[270], [300], [], [330], [0], [], [30], [60], [90], [120], [150], [180], [210], [240], [270]]), /14 months from month 11/);
  });
});

test('lunar years change at month 1, not at a leap month 1', () => {
  const months = calendar([[270], [300], [330], [], [0], [30], [60], [90], [120], [150], [180], [210], [240], [270]]);
  assert.deepEqual(months.slice(0, 5).map((m) => m.lunarYear), [2001, 2001, 2002, 2002, 2002]);
  assert.equal(months[13].lunarYear, 2002);
});

test('the day calendar counts days from the month start and carries the leap flag', () => {
  const months = calendar([[270], [300], [330], [], [0], [30], [60], [90], [120], [150], [180], [210], [240], [270]]);
  const first = months[3].start - 1;
  const lines = dayCalendar(months, first, first + 31).trimEnd().split('\n');
  assert.equal(lines.length, 32);
  // The made-up months have 30 and 29 days in turn: month 1 has 30, leap 1 has 29.
  assert.match(lines[0], / 1 30 0$/);
  assert.match(lines[1], / 1 1 1$/);
  assert.match(lines[29], / 1 29 1$/);
  assert.match(lines[30], / 2 1 0$/);
  assert.match(lines[31], / 2 2 0$/);
  assert.equal(monthOfDay(months, months[3].start + 5), months[3]);
  assert.equal(monthOfDay(months, months[0].start - 1), null);
});
