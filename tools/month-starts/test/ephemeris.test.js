'use strict';
// The two ephemerides: apparent longitudes of date that agree with each
// other, the fast summation of astronomia's series equal to its own, roots
// that are roots, the Delta T model, and JST dates of instants.

const test = require('node:test');
const assert = require('node:assert/strict');
const Astronomy = require('astronomy-engine');
const elp = require('astronomia/elp');
const planetposition = require('astronomia/planetposition');
const elpMppDe = require('astronomia/data/elpMppDe').default;
const vsop87Bearth = require('astronomia/data/vsop87Bearth').default;
const engine = require('../lib/engine');
const astronomia = require('../lib/astronomia');
const events = require('../lib/events');
const deltat = require('../lib/deltat');
const time = require('../lib/time');
const { LAST_YEAR } = require('../lib/generator');

const J2000 = 2451545.0;
const arcsec = (degrees) => events.wrap(degrees) * 3600;
// Instants spread over 1900-2023, where the two share the observed Delta T.
const observedInstants = Array.from({ length: 60 }, (_, i) => 2415020.5 + i * 753.37);

test('astronomia series summed here equal astronomia\'s own', async (t) => {
  const planet = new planetposition.Planet(vsop87Bearth);
  const moon = new elp.Moon(elpMppDe);
  for (const jde of [2415020.5, 2433282.42, J2000, 2460676.9, 2488069.5]) {
    await t.test(`JDE ${jde}`, () => {
      assert.deepEqual(astronomia.earth.position(jde), planet.position(jde));
      assert.deepEqual(astronomia.moonPositionXYZ(jde), moon.positionXYZ(jde));
      assert.ok(Math.abs(astronomia.moonLightTime(jde) - moon.lightTime(jde)) * 86400 < 1e-3);
    });
  }
});

test('the two ephemerides agree on apparent longitudes of date', async (t) => {
  // Frame slips are far larger: nutation up to 17", aberration 20.5",
  // J2000 instead of the date 50" a year, light time of the Sun 20".
  const cases = [
    { body: 'Sun', a: astronomia.sunLongitude, b: engine.sunLongitude, limit: 2.5 },
    { body: 'Moon', a: astronomia.moonLongitude, b: engine.moonLongitude, limit: 4 },
  ];
  for (const c of cases) {
    await t.test(c.body, () => {
      for (const jd of observedInstants) {
        const difference = arcsec(c.a(jd) - c.b(jd));
        assert.ok(Math.abs(difference) < c.limit, `${c.body} at JD ${jd}: ${difference.toFixed(2)}"`);
      }
    });
  }
});

test('the Sun of the generator is the apparent Sun, not the aberration-free one of MoonPhase', () => {
  // MoonPhase measures the Moon from GeoVector(Sun) without aberration;
  // the apparent Sun lies about 20" behind it.
  for (const jd of observedInstants.slice(0, 10)) {
    const time = Astronomy.MakeTime(jd - J2000);
    const withoutAberration = Astronomy.Ecliptic(Astronomy.GeoVector(Astronomy.Body.Sun, time, false)).elon;
    const difference = arcsec(engine.sunLongitude(jd) - withoutAberration);
    assert.ok(difference < -19 && difference > -22, `${difference.toFixed(2)}"`);
  }
});

test('searched instants are roots to within a millisecond', async (t) => {
  const from = time.dayFromGregorian(2033, 11, 1) - 0.5;
  const to = time.dayFromGregorian(2034, 3, 1) - 0.5;
  for (const ephemeris of [engine, astronomia]) {
    await t.test(ephemeris.name, () => {
      const newMoons = events.newMoons(ephemeris, from, to);
      const terms = events.principalTerms(ephemeris, from, to);
      assert.equal(newMoons.length, 4);
      assert.deepEqual(terms.map((e) => e.longitude), [240, 270, 300, 330]);
      for (const { jd } of newMoons) {
        // The elongation grows 10 to 15 degrees a day.
        const seconds = events.wrap(ephemeris.moonLongitude(jd) - ephemeris.sunLongitude(jd)) / 10 * 86400;
        assert.ok(Math.abs(seconds) < 1e-3, `new moon ${jd}: ${seconds} s`);
      }
      for (const { jd, longitude } of terms) {
        const seconds = events.wrap(ephemeris.sunLongitude(jd) - longitude) / 0.95 * 86400;
        assert.ok(Math.abs(seconds) < 1e-3, `term ${longitude} at ${jd}: ${seconds} s`);
      }
    });
  }
});

test('Delta T', async (t) => {
  const { observedUntilYear } = deltat.description;
  const end = time.jdFromDecimalYear(observedUntilYear);
  await t.test('equals astronomia\'s while observed', () => {
    for (const jd of observedInstants.filter((x) => x < end)) assert.equal(deltat.generatorDeltaT(jd), deltat.astronomiaDeltaT(jd));
  });
  await t.test('continues without a jump where the observations end', () => {
    assert.ok(Math.abs(deltat.generatorDeltaT(end + 1e-3) - deltat.generatorDeltaT(end - 1e-3)) < 0.01);
  });
  await t.test('grows after it through the table\'s last year, to a few minutes by 2100', () => {
    let previous = deltat.generatorDeltaT(end);
    for (let year = Math.ceil(observedUntilYear); year <= LAST_YEAR; ++year) {
      const value = deltat.generatorDeltaT(time.jdFromDecimalYear(year));
      assert.ok(value > previous, `${year}: ${value}`);
      previous = value;
    }
    const in2100 = deltat.generatorDeltaT(time.jdFromDecimalYear(2100));
    assert.ok(in2100 > 150 && in2100 < 250, `${in2100} s`);
  });
  await t.test('is the one astronomy-engine uses', () => {
    for (const jd of [2415020.5, J2000, 2466000.5, 2488069.5]) {
      const seconds = (Astronomy.MakeTime(jd - J2000).tt - (jd - J2000)) * 86400;
      assert.ok(Math.abs(seconds - deltat.generatorDeltaT(jd)) < 1e-6);
    }
  });
});

test('JST dates and midnights of instants', async (t) => {
  const midnight = time.dayFromGregorian(1900, 1, 1) - 0.5 - 9 / 24; // 1900-01-01 00:00 JST in UT
  const cases = [
    { offset: -1, date: '1899-12-31', fromMidnight: -1, clock: '23:59:59' },
    { offset: 1, date: '1900-01-01', fromMidnight: 1, clock: '00:00:01' },
    { offset: 43199, date: '1900-01-01', fromMidnight: 43199, clock: '11:59:59' },
    { offset: 43201, date: '1900-01-01', fromMidnight: -43199, clock: '12:00:01' },
  ];
  for (const c of cases) {
    await t.test(`${c.offset} s from midnight`, () => {
      const jd = midnight + c.offset / 86400;
      assert.equal(time.isoDate(time.jstDay(jd)), c.date);
      assert.ok(Math.abs(time.secondsFromNearestJstMidnight(jd) - c.fromMidnight) < 1e-3);
      assert.equal(time.jstClock(jd), c.clock);
    });
  }
});
