'use strict';
// The whole generation: events from both ephemerides, the calendar, the
// records, the uncertainty list, the cross-check, and the texts written.

const events = require('./events');
const { buildMonths, monthLabel, dayCalendar } = require('./calendar');
const { encodeRecords } = require('./records');
const time = require('./time');
const deltat = require('./deltat');

const FIRST_YEAR = 1900;
const LAST_YEAR = 2100;
const FIRST_DAY = time.dayFromGregorian(FIRST_YEAR, 1, 1);
const LAST_DAY = time.dayFromGregorian(LAST_YEAR, 12, 31);
// Events are searched from before month 11 of 1898 to after month 11 of
// 2101, so that every day of the range lies between two months 11.
const SEARCH_FROM_JD = time.dayFromGregorian(FIRST_YEAR - 2, 10, 1) - 0.5;
const SEARCH_TO_JD = time.dayFromGregorian(LAST_YEAR + 2, 3, 1) - 0.5;

// Seconds within which an event counts as too close to a JST midnight to be
// sure of its date: a minute up to the present (ephemeris error and Delta T
// as observed), growing with the square of the years after it as the Delta T
// prediction and the ephemeris extrapolation grow uncertain.
const MARGIN_BASE_SECONDS = 60;
const MARGIN_GROWTH = 0.05; // seconds per year squared
const MARGIN_FROM_YEAR = 2026;
function marginSeconds(jd) {
  const years = Math.max(0, time.decimalYear(jd) - MARGIN_FROM_YEAR);
  return MARGIN_BASE_SECONDS + MARGIN_GROWTH * years * years;
}

function computeEvents(ephemeris) {
  const newMoons = events.newMoons(ephemeris, SEARCH_FROM_JD, SEARCH_TO_JD)
    .map((e) => ({ ...e, day: time.jstDay(e.jd) }));
  const terms = events.principalTerms(ephemeris, SEARCH_FROM_JD, SEARCH_TO_JD)
    .map((e) => ({ ...e, day: time.jstDay(e.jd) }));
  return { newMoons, terms };
}

const inRange = (m) => m.start <= LAST_DAY && m.end > FIRST_DAY;

// The months of two calendars over the same lunations that differ, with what differs.
function monthDifferences(before, after) {
  const changes = [];
  for (let i = 0; i < before.length; ++i) {
    const a = before[i];
    const b = after[i];
    if (a.k !== b.k) throw new Error('calendars over different lunations');
    if (!inRange(a) && !inRange(b)) continue;
    if (a.start !== b.start || a.end !== b.end || a.month !== b.month || a.leap !== b.leap) {
      changes.push({ before: a, after: b });
    }
  }
  return changes;
}

function describeChanges(changes) {
  const parts = [];
  const starts = changes.filter((c) => c.before.start !== c.after.start);
  for (const c of starts) {
    parts.push(`${monthLabel(c.before)} would begin ${time.isoDate(c.after.start)} instead of ${time.isoDate(c.before.start)}`);
  }
  const renumbered = changes.filter((c) => c.before.month !== c.after.month || c.before.leap !== c.after.leap);
  const shown = renumbered.slice(0, 3).map((c) =>
    `${monthLabel(c.before)} (from ${time.isoDate(c.before.start)}) would be ${c.after.leap ? 'leap month' : 'month'} ${c.after.month}`);
  if (renumbered.length > 3) shown.push(`${renumbered.length - 3} more months renumbered, up to ${monthLabel(renumbered[renumbered.length - 1].before)}`);
  parts.push(...shown);
  return parts.join('; ');
}

// Events within the margin of a JST midnight, each moved to the other side
// of that midnight in turn to see which months it decides.
function uncertainEvents(primary, months, secondary) {
  const candidates = [
    ...primary.newMoons.map((e, index) => ({ kind: 'new moon', index, event: e, other: secondary.newMoons[index] })),
    ...primary.terms.map((e, index) => ({ kind: `principal term ${e.longitude}°`, index, event: e, other: secondary.terms[index] })),
  ];
  const deciding = [];
  const harmless = [];
  for (const c of candidates) {
    const offset = time.secondsFromNearestJstMidnight(c.event.jd);
    const otherOffset = time.secondsFromNearestJstMidnight(c.other.jd);
    const margin = marginSeconds(c.event.jd);
    // Listed when either ephemeris puts it within the margin.
    if (Math.abs(offset) >= margin && Math.abs(otherOffset) >= margin) continue;
    // The other date: across the midnight nearest to the event.
    const movedDay = offset >= 0 ? c.event.day - 1 : c.event.day + 1;
    const newMoons = c.kind === 'new moon' ? primary.newMoons.map((e, i) => (i === c.index ? { ...e, day: movedDay } : e)) : primary.newMoons;
    const terms = c.kind === 'new moon' ? primary.terms : primary.terms.map((e, i) => (i === c.index ? { ...e, day: movedDay } : e));
    const changes = monthDifferences(months, buildMonths(newMoons, terms));
    const entry = {
      ...c,
      offset,
      margin,
      otherOffset,
      otherDay: c.other.day,
      changes,
      affectedK: new Set(changes.map((ch) => ch.before.k)),
    };
    if (changes.length > 0) deciding.push(entry);
    else if (c.kind !== 'new moon' && c.event.day >= FIRST_DAY && c.event.day <= LAST_DAY) harmless.push(entry);
  }
  const byTime = (a, b) => a.event.jd - b.event.jd;
  return { deciding: deciding.sort(byTime), harmless: harmless.sort(byTime) };
}

// Month starts and leap months on which the two calendars disagree.
function disagreements(months, otherMonths, uncertain) {
  const listedNewMoons = new Set(uncertain.filter((u) => u.kind === 'new moon').map((u) => u.event.k));
  const affected = new Set(uncertain.flatMap((u) => [...u.affectedK]));
  const result = [];
  for (let i = 0; i < months.length; ++i) {
    const a = months[i];
    const b = otherMonths[i];
    if (a.k !== b.k) throw new Error('the two ephemerides give different lunations');
    if (!inRange(a)) continue;
    if (a.start !== b.start) {
      result.push({ what: 'month start', month: a, other: b, listed: listedNewMoons.has(a.k) });
    }
    if (a.month !== b.month || a.leap !== b.leap) {
      result.push({ what: a.leap || b.leap ? 'leap month' : 'month number', month: a, other: b, listed: affected.has(a.k) });
    }
  }
  return result;
}

// What makes a generation fail: a disagreement of the two ephemerides that
// no uncertain event accounts for.
function failures(result) {
  return result.disagreeing.filter((x) => !x.listed).map((x) =>
    `the ephemerides disagree on the ${x.what} of ${monthLabel(x.month)} from ${time.isoDate(x.month.start)} ` +
    `(astronomia: ${monthLabel(x.other)} from ${time.isoDate(x.other.start)}), and no event in the uncertainty list accounts for it`);
}

function maxDifferenceSeconds(a, b) {
  let max = 0;
  for (let i = 0; i < a.length; ++i) {
    if (a[i].day < FIRST_DAY || a[i].day > LAST_DAY) continue;
    max = Math.max(max, Math.abs(a[i].jd - b[i].jd) * time.SECONDS_PER_DAY);
  }
  return max;
}

function generate({ primaryEphemeris, secondaryEphemeris } = {}) {
  const primaryEph = primaryEphemeris || require('./engine');
  const secondaryEph = secondaryEphemeris || require('./astronomia');
  const primary = computeEvents(primaryEph);
  const secondary = computeEvents(secondaryEph);
  if (primary.newMoons.length !== secondary.newMoons.length || primary.terms.length !== secondary.terms.length ||
      primary.newMoons[0].k !== secondary.newMoons[0].k || primary.terms[0].longitude !== secondary.terms[0].longitude) {
    throw new Error('the two ephemerides give different sequences of events');
  }
  const months = buildMonths(primary.newMoons, primary.terms);
  const otherMonths = buildMonths(secondary.newMoons, secondary.terms);
  const uncertain = uncertainEvents(primary, months, secondary);
  const disagreeing = disagreements(months, otherMonths, uncertain.deciding);
  return {
    primary,
    secondary,
    months,
    otherMonths,
    uncertain,
    disagreeing,
    records: encodeRecords(months, FIRST_YEAR, LAST_YEAR),
    newMoonDifference: maxDifferenceSeconds(primary.newMoons, secondary.newMoons),
    termDifference: maxDifferenceSeconds(primary.terms, secondary.terms),
  };
}

function days(result) {
  return dayCalendar(result.months, FIRST_DAY, LAST_DAY);
}

function header(records) {
  return [
    '#pragma once',
    '// Generated by tools/month-starts/generate.js from the ephemeris; do not edit by hand.',
    '// The lunar month starts of 1900 to 2100, one record of 82 characters a year:',
    '// the year and thirteen entries "MM?DD", ? being ":" for month 12 of the previous',
    '// lunar year, "-" for a leap month, "/" for the next month; "00/00" fills a 13th.',
    '',
    '#include <array>',
    '#include <string_view>',
    '',
    'namespace rokuyo {',
    '',
    `inline constexpr std::array<std::string_view, ${records.length}> ExtendedMonthStartTable{`,
    ...records.map((r) => `    "${r}",`),
    '};',
    '',
    '}  // namespace rokuyo',
    '',
  ].join('\n');
}

const seconds = (s) => `${s >= 0 ? '+' : '−'}${Math.abs(s).toFixed(1)} s`;

function report(result) {
  const d = deltat.description;
  const lines = [];
  const predictedEnd = deltat.generatorDeltaT(time.dayFromGregorian(LAST_YEAR, 12, 31));
  lines.push(`### Month starts ${FIRST_YEAR}–${LAST_YEAR}: ephemeris, Delta T, uncertain dates`);
  lines.push('');
  lines.push('Written by `node tools/month-starts/generate.js --report FILE`.');
  lines.push('');
  lines.push('**Ephemeris.** A new moon is the instant when the Moon and the Sun have the same apparent');
  lines.push('geocentric ecliptic longitude of date; a principal term, when the Sun\'s apparent longitude');
  lines.push('reaches a multiple of 30°. Both from astronomy-engine: `SunPosition` for the Sun (VSOP87 Earth');
  lines.push('backdated by the light time, which is light time and aberration together; true equator, equinox');
  lines.push('and ecliptic of date) and `EclipticGeoMoon`, evaluated at the time minus the light time, for the');
  lines.push('Moon (true ecliptic and equinox of date). Not `MoonPhase`/`SearchMoonPhase`: they measure the Moon');
  lines.push('from a Sun without aberration, which puts new moons 30–45 s late. Dates are civil dates in JST');
  lines.push('(UT + 9 h).');
  lines.push('');
  lines.push('**Delta T.** Observed values as shipped with astronomia (USNO yearly values, IERS monthly values');
  lines.push(`from 1973) up to ${d.observedUntilYear.toFixed(2)}, when Delta T was ${d.observedLastValue.toFixed(1)} s; after that a prediction: that value`);
  lines.push('plus the growth since then of the Espenak & Meeus (2006) expression (astronomy-engine\'s');
  lines.push(`\`DeltaT_EspenakMeeus\`), ${predictedEnd.toFixed(0)} s at the end of ${LAST_YEAR}.`);
  lines.push('');
  lines.push('**Cross-check.** The same calendar from astronomia: the full VSOP87B Earth with FK5, IAU 1980');
  lines.push('nutation and aberration for the Sun; ELP/MPP02 (fitted to DE405) precessed to the date, with');
  lines.push('nutation and light time, for the Moon; astronomia\'s own Delta T (the same observations, then the');
  lines.push('USNO prediction to 2032 and the Espenak & Meeus polynomials). Over the range the two differ by at');
  lines.push(`most ${result.newMoonDifference.toFixed(1)} s on a new moon and ${result.termDifference.toFixed(1)} s on a principal term (astronomy-engine shortens the`);
  lines.push('VSOP87 Earth series, about 2" in the Sun\'s longitude).');
  lines.push('');
  if (result.disagreeing.length === 0) {
    lines.push('Month starts and leap months on which the two disagree: none.');
  } else {
    lines.push('Month starts and leap months on which the two disagree:');
    lines.push('');
    lines.push('| what | astronomy-engine | astronomia | in the uncertainty list |');
    lines.push('| --- | --- | --- | --- |');
    for (const x of result.disagreeing) {
      lines.push(`| ${x.what} | ${monthLabel(x.month)} from ${time.isoDate(x.month.start)} | ${monthLabel(x.other)} from ${time.isoDate(x.other.start)} | ${x.listed ? 'yes' : 'NO'} |`);
    }
  }
  lines.push('');
  lines.push(`**Uncertain dates.** An event within ${MARGIN_BASE_SECONDS} s + ${MARGIN_GROWTH} s × (years after ${MARGIN_FROM_YEAR})² of a JST midnight`);
  lines.push(`(${MARGIN_BASE_SECONDS} s up to ${MARGIN_FROM_YEAR}, ${marginSeconds(time.dayFromGregorian(2100, 12, 31)).toFixed(0)} s at the end of 2100) could fall on the other date; these`);
  lines.push('are the new moons, and the principal terms among them that decide a month number or a leap month,');
  lines.push('that either ephemeris puts within the margin. Times are from the nearest JST midnight, + after it,');
  lines.push('− before it; "would change" is the calendar with that one event on the other date.');
  lines.push('');
  const row = (u) => `| ${time.isoDate(u.event.day)} | ${u.kind} | ${time.jstClock(u.event.jd)} | ${seconds(u.offset)} | ${u.margin.toFixed(0)} s | ${seconds(u.otherOffset)}${u.otherDay !== u.event.day ? ` (${time.isoDate(u.otherDay)})` : ''} |`;
  if (result.uncertain.deciding.length === 0) {
    lines.push('None.');
  } else {
    lines.push('| JST date | event | JST time | from midnight | margin | astronomia | would change |');
    lines.push('| --- | --- | --- | --- | --- | --- | --- |');
    for (const u of result.uncertain.deciding) lines.push(`${row(u)} ${describeChanges(u.changes)} |`);
  }
  lines.push('');
  if (result.uncertain.harmless.length > 0) {
    lines.push('Principal terms as close to midnight that decide nothing (the month either way has or lacks a term');
    lines.push('without changing any number):');
    lines.push('');
    lines.push('| JST date | event | JST time | from midnight | margin | astronomia |');
    lines.push('| --- | --- | --- | --- | --- | --- |');
    for (const u of result.uncertain.harmless) lines.push(row(u));
    lines.push('');
  }
  return lines.join('\n');
}

module.exports = {
  FIRST_YEAR,
  LAST_YEAR,
  FIRST_DAY,
  LAST_DAY,
  marginSeconds,
  uncertainEvents,
  disagreements,
  failures,
  generate,
  days,
  header,
  report,
};
