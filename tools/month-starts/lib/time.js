'use strict';
// Civil dates as Julian day numbers (the integer JD of the date's noon), and
// instants as Julian dates in UT. Japan Standard Time is UT + 9 h; the civil
// time scale (UTC) differs from UT1 by less than a second, which the margins
// of the uncertainty list cover.

const JST_OFFSET_DAYS = 9 / 24;
const SECONDS_PER_DAY = 86400;
const UNIX_EPOCH_DAY = 2440588; // day number of 1970-01-01
const J2000 = 2451545.0; // Julian date of 2000-01-01 12:00, the epoch of the ephemerides

function dayFromGregorian(year, month, day) {
  return Date.UTC(year, month - 1, day) / 86400000 + UNIX_EPOCH_DAY;
}

function gregorianFromDay(dayNumber) {
  const date = new Date((dayNumber - UNIX_EPOCH_DAY) * 86400000);
  return { year: date.getUTCFullYear(), month: date.getUTCMonth() + 1, day: date.getUTCDate() };
}

const pad = (n, width = 2) => String(n).padStart(width, '0');

// "YYYY-MM-DD" of a day number.
function isoDate(dayNumber) {
  const { year, month, day } = gregorianFromDay(dayNumber);
  return `${pad(year, 4)}-${pad(month)}-${pad(day)}`;
}

// The JST civil date of an instant, and the seconds since that date's midnight.
function jstDay(jdUt) {
  return Math.floor(jdUt + 0.5 + JST_OFFSET_DAYS);
}
function secondsAfterJstMidnight(jdUt) {
  const local = jdUt + 0.5 + JST_OFFSET_DAYS;
  return (local - Math.floor(local)) * SECONDS_PER_DAY;
}

// Signed seconds from the nearest JST midnight: positive after it, negative before.
function secondsFromNearestJstMidnight(jdUt) {
  const after = secondsAfterJstMidnight(jdUt);
  return after <= SECONDS_PER_DAY / 2 ? after : after - SECONDS_PER_DAY;
}

// "HH:MM:SS" JST of an instant (rounded to the second).
function jstClock(jdUt) {
  const total = Math.round(secondsAfterJstMidnight(jdUt)) % SECONDS_PER_DAY;
  return `${pad(Math.floor(total / 3600))}:${pad(Math.floor(total / 60) % 60)}:${pad(total % 60)}`;
}

// Decimal year of an instant, counted as the calendar year plus the elapsed
// fraction of it (the convention of astronomia's Delta T tables).
function decimalYear(jd) {
  const { year } = gregorianFromDay(Math.floor(jd + 0.5));
  const start = dayFromGregorian(year, 1, 1) - 0.5;
  const end = dayFromGregorian(year + 1, 1, 1) - 0.5;
  return year + (jd - start) / (end - start);
}

function jdFromDecimalYear(decimal) {
  const year = Math.floor(decimal);
  const start = dayFromGregorian(year, 1, 1) - 0.5;
  const end = dayFromGregorian(year + 1, 1, 1) - 0.5;
  return start + (decimal - year) * (end - start);
}

module.exports = {
  J2000,
  SECONDS_PER_DAY,
  dayFromGregorian,
  gregorianFromDay,
  isoDate,
  pad,
  jstDay,
  secondsAfterJstMidnight,
  secondsFromNearestJstMidnight,
  jstClock,
  decimalYear,
  jdFromDecimalYear,
};
