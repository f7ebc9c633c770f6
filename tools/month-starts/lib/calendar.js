'use strict';
// The lunisolar calendar from the JST dates of new moons and principal terms.
//
// A month runs from the date of a new moon to the day before the next one. A
// principal term belongs to the month whose dates contain the term's date.
// The month holding the winter-solstice term (270 degrees) is month 11; from
// one month 11 to the next there are 12 or 13 months. With 13, the first
// month after month 11 without a principal term is the leap month and repeats
// the number of the month before it; with 12 there is no leap month.

const { gregorianFromDay, isoDate } = require('./time');

const WINTER_SOLSTICE = 270;

// newMoons: [{ k, day }] in order, day the JST day number; terms: [{ longitude,
// day }] in order. Returns the months [{ k, start, end, terms, month, leap,
// lunarYear }], end exclusive; month is null outside the first and the last
// month 11, where the numbering cannot be decided.
function buildMonths(newMoons, terms) {
  const months = [];
  for (let i = 0; i + 1 < newMoons.length; ++i) {
    months.push({ k: newMoons[i].k, start: newMoons[i].day, end: newMoons[i + 1].day, terms: [], month: null, leap: false, lunarYear: null });
  }
  let at = 0;
  for (const term of terms) {
    while (at < months.length && months[at].end <= term.day) ++at;
    if (at < months.length && months[at].start <= term.day) months[at].terms.push(term.longitude);
  }
  const solsticeMonths = [];
  months.forEach((m, i) => { if (m.terms.includes(WINTER_SOLSTICE)) solsticeMonths.push(i); });
  if (solsticeMonths.length < 2) throw new Error('fewer than two winter solstices in the range');

  for (let s = 0; s + 1 < solsticeMonths.length; ++s) {
    const from = solsticeMonths[s];
    const to = solsticeMonths[s + 1];
    const span = to - from;
    if (span !== 12 && span !== 13) {
      throw new Error(`${span} months from month 11 of ${isoDate(months[from].start)} to the next`);
    }
    let leapAt = -1;
    if (span === 13) {
      for (let i = from + 1; i < to; ++i) {
        if (months[i].terms.length === 0) { leapAt = i; break; }
      }
    }
    let number = 11;
    for (let i = from; i < to; ++i) {
      if (i === leapAt) {
        months[i].month = number;
        months[i].leap = true;
      } else {
        number = i === from ? 11 : (number % 12) + 1;
        months[i].month = number;
      }
    }
  }
  const last = solsticeMonths[solsticeMonths.length - 1];
  months[last].month = 11;

  // The lunar year of a month: the Gregorian year in which its month 1 begins
  // (months 11 and 12 before it belong to the year before). The first
  // numbered month is a month 11, which holds the solstice of late December
  // and so begins in November or December of its lunar year.
  let lunarYear = gregorianFromDay(months[solsticeMonths[0]].start).year;
  for (let i = solsticeMonths[0]; i <= last; ++i) {
    if (months[i].month === 1 && !months[i].leap) lunarYear += 1;
    months[i].lunarYear = lunarYear;
  }
  return months;
}

function monthLabel(m) {
  return `${m.leap ? 'leap month' : 'month'} ${m.month} of ${m.lunarYear}`;
}

// The month containing a day, by binary search.
function monthOfDay(months, day) {
  let lo = 0;
  let hi = months.length - 1;
  while (lo <= hi) {
    const mid = (lo + hi) >> 1;
    if (day < months[mid].start) hi = mid - 1;
    else if (day >= months[mid].end) lo = mid + 1;
    else return months[mid];
  }
  return null;
}

// One line a day, "YYYY/MM/DD M D L", from the months themselves.
function dayCalendar(months, firstDay, lastDay) {
  const lines = [];
  let at = months.findIndex((m) => m.start <= firstDay && firstDay < m.end);
  if (at < 0) throw new Error('the first day lies outside the months');
  for (let day = firstDay; day <= lastDay; ++day) {
    while (day >= months[at].end) ++at;
    const m = months[at];
    if (m.month === null) throw new Error(`${isoDate(day)} lies in a month without a number`);
    lines.push(`${isoDate(day).replace(/-/g, '/')} ${m.month} ${day - m.start + 1} ${m.leap ? 1 : 0}`);
  }
  return lines.join('\n') + '\n';
}

module.exports = { WINTER_SOLSTICE, buildMonths, monthLabel, monthOfDay, dayCalendar };
