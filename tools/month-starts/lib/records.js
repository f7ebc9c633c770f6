'use strict';
// The records of the month-start table: for each Gregorian year the year and
// thirteen entries ",MM?DD", the Gregorian dates in that year on which a
// lunar month begins. The reader keeps a count from 0: "/" adds one and the
// month is the count, "-" is a leap month repeating the count, ":" is month
// 12 with the count unchanged; "00/00" fills an absent 13th entry. Only what
// that reading gives back exactly is written; anything else is an error.

const { gregorianFromDay, isoDate, pad } = require('./time');
const { monthLabel } = require('./calendar');

const ENTRIES = 13;
const RECORD_LENGTH = 4 + ENTRIES * 6;

function encodeYear(months, year) {
  const starts = months.filter((m) => gregorianFromDay(m.start).year === year);
  if (starts.length < 12 || starts.length > ENTRIES) {
    throw new Error(`${year} has ${starts.length} month starts; a record holds 12 or 13`);
  }
  let count = 0;
  const entries = starts.map((m, index) => {
    if (m.month === null) throw new Error(`the month beginning ${isoDate(m.start)} has no number`);
    let separator;
    if (m.leap) {
      separator = '-';
    } else if (index === 0 && m.month === 12) {
      separator = ':';
    } else {
      separator = '/';
      count += 1;
    }
    const decoded = separator === ':' ? 12 : count;
    if (decoded !== m.month) {
      throw new Error(`${year}: the record cannot express ${monthLabel(m)} beginning ${isoDate(m.start)} ` +
        `as entry ${index + 1} (the reader would take it as ${separator === '-' ? 'leap ' : ''}month ${decoded})`);
    }
    const { month, day } = gregorianFromDay(m.start);
    return `,${pad(month)}${separator}${pad(day)}`;
  });
  while (entries.length < ENTRIES) entries.push(',00/00');
  const record = `${year}${entries.join('')}`;
  if (record.length !== RECORD_LENGTH) throw new Error(`record of ${year} is ${record.length} characters`);
  return record;
}

function encodeRecords(months, firstYear, lastYear) {
  const records = [];
  for (let year = firstYear; year <= lastYear; ++year) records.push(encodeYear(months, year));
  return records;
}

// Reads a record back the way the C++ reader does: [{ month, day, lunarMonth, leap }].
function decodeRecord(record) {
  if (record.length !== RECORD_LENGTH) throw new Error(`record of ${record.length} characters`);
  const result = [];
  let count = 0;
  for (let entry = 1; entry <= ENTRIES; ++entry) {
    const text = record.slice(6 * entry - 1, 6 * entry + 4);
    const separator = text[2];
    const month = Number(text.slice(0, 2));
    const day = Number(text.slice(3));
    let lunarMonth;
    let leap = false;
    if (separator === '-') {
      lunarMonth = count;
      leap = true;
    } else if (separator === ':') {
      lunarMonth = 12;
    } else {
      count += 1;
      lunarMonth = count;
    }
    if (month === 0) continue;
    result.push({ month, day, lunarMonth, leap });
  }
  return result;
}

module.exports = { ENTRIES, RECORD_LENGTH, encodeYear, encodeRecords, decodeRecord };
