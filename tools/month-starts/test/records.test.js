'use strict';
// The records: what each separator means to the C++ reader, the padding of
// a 12-entry year, and the years the format cannot express.

const test = require('node:test');
const assert = require('node:assert/strict');
const { encodeYear, decodeRecord, RECORD_LENGTH } = require('../lib/records');
const { dayFromGregorian } = require('../lib/time');

// Months from [month, leap, 'YYYY-MM-DD'] triples.
const months = (list) => list.map(([month, leap, date], k) => {
  const [y, m, d] = date.split('-').map(Number);
  return { k, start: dayFromGregorian(y, m, d), month, leap, lunarYear: y };
});

const ordinary = (first, dates) => dates.map((date, i) => [((first - 1 + i) % 12) + 1, false, date]);

test('records of whole years', async (t) => {
  const cases = [
    {
      name: 'month 12 carried into January, a leap month, 13 entries',
      months: [
        [12, false, '1900-01-01'], [1, false, '1900-01-31'], [2, false, '1900-03-01'], [3, false, '1900-03-31'],
        [4, false, '1900-04-29'], [5, false, '1900-05-28'], [6, false, '1900-06-27'], [7, false, '1900-07-26'],
        [8, false, '1900-08-25'], [8, true, '1900-09-24'], [9, false, '1900-10-23'], [10, false, '1900-11-22'],
        [11, false, '1900-12-22'], [12, false, '1901-01-20'],
      ],
      year: 1900,
      record: '1900,01:01,01/31,03/01,03/31,04/29,05/28,06/27,07/26,08/25,09-24,10/23,11/22,12/22',
    },
    {
      name: 'month 1 first, 12 entries padded with 00/00',
      months: [[12, false, '2019-12-26'], ...ordinary(1, ['2020-01-25', '2020-02-24', '2020-03-24', '2020-04-23']),
        [4, true, '2020-05-23'], ...ordinary(5, ['2020-06-21', '2020-07-21', '2020-08-19', '2020-09-17', '2020-10-17', '2020-11-15', '2020-12-15'])],
      year: 2020,
      record: '2020,01/25,02/24,03/24,04/23,05-23,06/21,07/21,08/19,09/17,10/17,11/15,12/15,00/00',
    },
    {
      name: 'a leap month 11 as the last entry, then month 12 first in the next year',
      months: [[12, false, '2033-01-01'], ...ordinary(1, ['2033-01-31', '2033-03-01', '2033-03-31', '2033-04-29', '2033-05-28',
        '2033-06-27', '2033-07-26', '2033-08-25', '2033-09-23', '2033-10-23', '2033-11-22']), [11, true, '2033-12-22'],
        [12, false, '2034-01-20']],
      year: 2033,
      record: '2033,01:01,01/31,03/01,03/31,04/29,05/28,06/27,07/26,08/25,09/23,10/23,11/22,12-22',
    },
    {
      name: 'a month start on 29 February',
      months: [[12, false, '2043-12-31'], ...ordinary(1, ['2044-01-30', '2044-02-29', '2044-03-29', '2044-04-28', '2044-05-27',
        '2044-06-25', '2044-07-25']), [7, true, '2044-08-23'], ...ordinary(8, ['2044-09-21', '2044-10-21', '2044-11-19', '2044-12-19'])],
      year: 2044,
      record: '2044,01/30,02/29,03/29,04/28,05/27,06/25,07/25,08-23,09/21,10/21,11/19,12/19,00/00',
    },
  ];
  for (const c of cases) {
    await t.test(c.name, () => {
      const record = encodeYear(months(c.months), c.year);
      assert.equal(record, c.record);
      assert.equal(record.length, RECORD_LENGTH);
    });
  }
});

test('reading a record back gives the lunar months it was written from', () => {
  const list = [[12, false, '2033-01-01'], ...ordinary(1, ['2033-01-31', '2033-03-01', '2033-03-31', '2033-04-29', '2033-05-28',
    '2033-06-27', '2033-07-26', '2033-08-25', '2033-09-23', '2033-10-23', '2033-11-22']), [11, true, '2033-12-22']];
  const decoded = decodeRecord(encodeYear(months(list), 2033));
  assert.deepEqual(decoded.map((e) => [e.lunarMonth, e.leap]), list.map(([m, leap]) => [m, leap]));
  assert.deepEqual(decoded[12], { month: 12, day: 22, lunarMonth: 11, leap: true });
});

test('years the format cannot express are refused with the reason', async (t) => {
  const year12 = ordinary(1, ['2050-01-23', '2050-02-21', '2050-03-23', '2050-04-21', '2050-05-21', '2050-06-19',
    '2050-07-19', '2050-08-17', '2050-09-16', '2050-10-15', '2050-11-14', '2050-12-13']);
  const cases = [
    { name: 'a leap month as the first entry', months: [[12, true, '2050-01-05'], ...year12.slice(0, 11)], error: /2050: the record cannot express leap month 12/ },
    { name: 'an ordinary month other than 12 or 1 first', months: ordinary(2, year12.map((m) => m[2])), error: /cannot express month 2 .* as entry 1/ },
    { name: 'month 11 as the first entry', months: [[11, false, '2050-01-02'], ...year12.slice(0, 11).map(([, , d], i) => [i === 0 ? 12 : i, false, d])], error: /cannot express month 11/ },
    { name: 'fourteen month starts', months: [[12, false, '2050-01-01'], ...year12, [12, false, '2050-12-31']], error: /14 month starts/ },
    { name: 'eleven month starts', months: year12.slice(0, 11), error: /11 month starts/ },
  ];
  for (const c of cases) {
    await t.test(c.name, () => assert.throws(() => encodeYear(months(c.months), 2050), c.error));
  }
});
