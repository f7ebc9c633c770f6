// The month view: the month named in the fragment (#2033-12), else the
// current one, drawn from the command's data files (data/YEAR.json, one
// a year: each day's label, lunar date, almanac and notes, each note of a
// kind). Nothing of the calendar is computed here but the Gregorian grid.
// A day's cell shows its holiday (in red, as Sunday's number), label,
// lunar date, solar term and 雑節, the 選日 that have a calendar of their
// own on the site, and its kanshi; the month's holidays, terms (with their
// times), 雑節 and every 選日 are listed under it, with the English
// glosses on the English page (#month's data-almanac, written by the build
// from the command's names). The notes of every kind are listed under the
// month, each kind under the
// heading that the page gives it (#month's data-note-kinds, written by the
// build from the command's kinds); a kind the page does not know is listed
// under its key, and keys of a day that the view does not show are left
// alone.
// The page works without this script (the links, the every-label
// subscribe buttons, the list of feeds, the steps of each application
// with the every-label feed); the script adds what needs it: the month
// view and its buttons, and the choice of feed, which the links and the
// steps then name.
"use strict";

(() => {
  // How long a year's data may take before the page says they did not come
  // (a year is about 90 KB, 5 KB as the server gzips it: a slow mobile line
  // takes a few seconds).
  const FETCH_LIMIT_SECONDS = 15;
  const english = document.documentElement.lang === "en";
  // Japanese words in an English text, marked as such for screen readers.
  const japanese = text => element("span", { lang: "ja" }, text);
  // Texts or elements as an English list: A, B and C.
  const listOf = items => items.flatMap((item, index) =>
    index === 0 ? [item] : [index === items.length - 1 ? " and " : ", ", item]);
  const words = english ? {
    weekdays: ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"],
    heading: (year, month) => new Date(Date.UTC(year, month - 1, 1)).toLocaleDateString(
      "en", { year: "numeric", month: "long", timeZone: "UTC" }),
    yearFile: year => `The .ics file of ${year}`,
    loading: heading => `Loading ${heading}…`,
    failed: {
      status: (file, year, status) => `The data of ${year} (${file}) could not be loaded: the server answered ${status}.`,
      format: (file, year) => `The data of ${year} (${file}) arrived damaged: it is not the file the month view reads.`,
      network: (file, year) => `The data of ${year} (${file}) could not be loaded: the server did not answer. ` +
        "Check your connection.",
      timeout: (file, year) => `The data of ${year} (${file}) did not arrive within ${FETCH_LIMIT_SECONDS} seconds.`,
    },
    nextStep: " Try again, or reload the page later.",
    retry: "Try again",
    unreadable: (fragment, example, shown) =>
      `“${fragment}” names no month (write it as ${example}). Showing ${shown} instead.`,
    outside: (fragment, first, last, shown) =>
      `${fragment} lies outside the months shown here (${first} to ${last}). Showing ${shown} instead.`,
    // The lunar date as a cell shows it (旧9/28, the legend says how to
    // read it) and as a screen reader reads it.
    lunarSpoken: (leap, month, day) => `lunar date: ${leap ? "leap " : ""}month ${month}, day ${day}`,
    legend: () => ["Under each day: its label, and its date in the lunar calendar (", japanese("旧暦"), ") as ",
      japanese("旧"), " month/day: ", japanese("旧9/28"), " is day 28 of lunar month 9, ", japanese("旧閏11/1"),
      " day 1 of the leap month 11. At the top right, small: the day’s kanshi (", japanese("干支"),
      "), its place in the cycle of sixty days."],
    // What each of the almanac's looks in a cell stands for, after a sample of it.
    holidayLegend: sample => [sample("In red"), ": a national holiday or day off, its day number and its name ",
      "(a Sunday’s number is red too)."],
    sekkiLegend: sample => [sample("In green"), ": a solar term (", japanese("二十四節気"), ") or a seasonal day (",
      japanese("雑節"), "); the list under the month gives each in English, and each term’s time (JST)."],
    senjitsuLegend: (sample, shown, others) => [sample("Boxed"), ": the selected days (", japanese("選日"), ") ",
      ...listOf(shown.map(japanese)), "; the list under the month gives them and the others (",
      ...listOf(others.map(japanese)), ")."],
    almanacHeading: heading => `The almanac of ${heading}`,
    sekkiTime: time => `${time} JST`,
    // A name of the almanac in its look, then its English, as the lists under the month give it.
    glossed: (name, gloss, look) => [element("span", { class: look, lang: "ja" }, name), ...(gloss ? [` ${gloss}`] : [])],
    listDay: (month, day) => new Date(Date.UTC(2000, month - 1, day)).toLocaleDateString(
      "en", { month: "long", day: "numeric", timeZone: "UTC" }),
    listSeparator: ", ",
    daysOf: ": ",
    markLegend: (mark, heading) => `${mark}: ${heading}.`,
    notesHeading: (heading, count) => `${heading} (${count} ${count === 1 ? "day" : "days"} this month)`,
    unknownKind: kind => `Notes of the kind “${kind}”`,
    noteDate: (month, day) => new Date(Date.UTC(2000, month - 1, day)).toLocaleDateString(
      "en", { month: "long", day: "numeric", timeZone: "UTC" }),
    noteText: note => note.en,
    // Where a note's text may be cut, to give the part that the notes of
    // a kind share once: after a sentence's or a clause's end.
    textBreaks: /(?<=[.;,:] )/g,
  } : {
    weekdays: ["日", "月", "火", "水", "木", "金", "土"],
    heading: (year, month) => `${year}年${month}月`,
    yearFile: year => `${year}年の .ics ファイル`,
    loading: heading => `${heading}のデータを読み込んでいます…`,
    failed: {
      status: (file, year, status) => `${year}年のデータ（${file}）を読み込めませんでした（サーバーの応答：${status}）。`,
      format: (file, year) => `${year}年のデータ（${file}）の内容が正しくないため、表示できません。`,
      network: (file, year) => `${year}年のデータ（${file}）を読み込めませんでした。サーバーから応答がありません。` +
        "インターネットへの接続を確認してください。",
      timeout: (file, year) => `${year}年のデータ（${file}）が${FETCH_LIMIT_SECONDS}秒以内に届きませんでした。`,
    },
    nextStep: "「もう一度読み込む」を押すか、しばらくしてからページを開き直してください。",
    retry: "もう一度読み込む",
    unreadable: (fragment, example, shown) =>
      `「${fragment}」は月の指定として読み取れません（${example} のように指定してください）。代わりに${shown}を表示しています。`,
    outside: (fragment, first, last, shown) =>
      `「${fragment}」の月は表示できません（表示できるのは${first}～${last}です）。代わりに${shown}を表示しています。`,
    lunarSpoken: (leap, month, day) => `旧暦${leap ? "閏" : ""}${month}月${day}日`,
    legend: () => ["日付の下は六曜と旧暦の日付です（旧9/28 は旧暦9月28日、旧閏11/1 は閏11月1日）。" +
      "右上の小さい字は、60日で一巡するその日の干支です。"],
    holidayLegend: sample => [sample("赤字"), "の日付と名前は祝日・休日です（日曜日の日付も赤字です）。"],
    sekkiLegend: sample => [sample("緑の字"), "は二十四節気と雑節です。二十四節気の時刻（日本標準時）は下の一覧にあります。"],
    senjitsuLegend: (sample, shown, others) => [sample("枠で囲んだ"), `${shown.join("・")}は選日です。ほかの選日（` +
      `${others.join("・")}）は、下の一覧にあります。`],
    almanacHeading: heading => `${heading}の暦`,
    sekkiTime: time => {
      const [hour, minute] = time.split(":").map(Number);
      return `${hour}時${minute}分`;
    },
    glossed: (name, gloss, look) => [element("span", { class: look }, name)],
    listDay: (month, day) => `${day}日`,
    listSeparator: "、",
    daysOf: "：",
    markLegend: (mark, heading) => `${mark}は${heading}です。`,
    notesHeading: (heading, count) => `${heading}（この月の${count}日間）`,
    unknownKind: kind => `注記（${kind}）`,
    noteDate: (month, day) => `${month}月${day}日`,
    noteText: note => note.ja,
    textBreaks: /(?<=[。、；：])/g,
  };
  const firstYear = Number(document.body.dataset.firstYear);
  const lastYear = Number(document.body.dataset.lastYear);
  const view = document.getElementById("month");
  const previous = document.getElementById("previous");
  const next = document.getElementById("next");
  const yearFile = document.getElementById("year-file");

  // A year's days once they came; a year being fetched. A failed fetch is
  // forgotten, so that the next month shown of that year asks again.
  const loaded = new Map();  // year -> Map date -> day
  const fetching = new Map();  // year -> Promise of that Map
  class YearFailure {
    constructor(kind, file, year, status) { Object.assign(this, { kind, file, year, status }); }
    text() { return words.failed[this.kind](this.file, this.year, this.status); }
  }
  // What the view reads of a day; other keys may come and are left alone.
  const isNote = note => note !== null && typeof note === "object" && typeof note.kind === "string" &&
    typeof words.noteText(note) === "string";
  const isText = value => typeof value === "string";
  const isTextOrNull = value => value === null || isText(value);
  const isTexts = value => Array.isArray(value) && value.every(isText);
  const isDay = day => day !== null && typeof day === "object" && isText(day.date) &&
    isText(day.label) && Number.isInteger(day.lunar_month) && Number.isInteger(day.lunar_day) &&
    Array.isArray(day.notes) && day.notes.every(isNote) && isText(day.kanshi) && isTextOrNull(day.sekki) &&
    isTextOrNull(day.sekki_time) && isTexts(day.zassetsu) && isTexts(day.senjitsu) && isTextOrNull(day.holiday);
  async function fetchYear(year) {
    const file = `data/${year}.json`;
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), FETCH_LIMIT_SECONDS * 1000);
    try {
      let response;
      try {
        response = await fetch(file, { signal: abort.signal });
      } catch (error) {
        throw new YearFailure(abort.signal.aborted ? "timeout" : "network", file, year);
      }
      if (!response.ok) throw new YearFailure("status", file, year, response.status);
      let days;
      try {
        days = await response.json();
      } catch (error) {
        throw new YearFailure(abort.signal.aborted ? "timeout" : "format", file, year);
      }
      if (!Array.isArray(days) || !days.every(isDay)) throw new YearFailure("format", file, year);
      const byDate = new Map(days.map(day => [day.date, day]));
      loaded.set(year, byDate);
      return byDate;
    } finally {
      clearTimeout(timer);
      fetching.delete(year);
    }
  }
  function daysOf(year) {
    if (!fetching.has(year)) fetching.set(year, fetchYear(year));
    return fetching.get(year);
  }
  // The kinds of note in the command's order, each with its heading and
  // the mark its days carry in the grid ("" for none).
  const noteKinds = new Map(JSON.parse(view.dataset.noteKinds || "[]").map(kind => [kind.kind, kind]));
  function kindOf(key) {
    if (!noteKinds.has(key)) noteKinds.set(key, { kind: key, heading: "", mark: "" });
    return noteKinds.get(key);
  }
  const headingOf = kind => kind.heading || words.unknownKind(kind.kind);
  // The almanac's headings, the 選日 that the cells name, every 選日 in
  // order, and the glosses of the names.
  const almanac = JSON.parse(view.dataset.almanac || "{}");
  const cellSelectedDays = new Set(almanac.cell_senjitsu || []);
  const glossOf = name => (almanac.glosses || {})[name] || "";
  // A name's gloss on hover: its English, or its reading on the Japanese page.
  const titled = name => (glossOf(name) ? { title: glossOf(name) } : {});

  const two = number => String(number).padStart(2, "0");
  const isoDate = (year, month, day) => `${year}-${two(month)}-${two(day)}`;
  function today() {
    const now = new Date();
    return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
  }
  function inRange(year, month) { return year >= firstYear && year <= lastYear && month >= 1 && month <= 12; }
  function currentMonth() {
    const now = today();
    if (now.year < firstYear) return { year: firstYear, month: 1 };
    if (now.year > lastYear) return { year: lastYear, month: 12 };
    return { year: now.year, month: now.month };
  }
  // The month of the fragment; else the current one, with why the fragment
  // was not shown. No fragment, or one naming a part of the page
  // (#subscribe), is no request for a month.
  function shownMonth() {
    const fragment = location.hash;
    const named = /^#(\d{4})-(\d{2})$/.exec(fragment);
    if (named && inRange(Number(named[1]), Number(named[2]))) return { year: Number(named[1]), month: Number(named[2]) };
    const current = currentMonth();
    if (fragment.length <= 1 || document.getElementById(fragment.slice(1))) return current;
    const refused = named && Number(named[2]) >= 1 && Number(named[2]) <= 12 ? "outside" : "unreadable";
    return { ...current, refused, fragment: readable(fragment) };
  }
  function readable(fragment) {
    let text = fragment;
    try { text = decodeURIComponent(fragment); } catch (error) { /* shown as it came */ }
    return text.length > 40 ? `${text.slice(0, 40)}…` : text;
  }
  function go(year, month) {
    const fragment = `#${year}-${two(month)}`;
    if (location.hash === fragment) show(); else location.hash = fragment;
  }

  function element(name, attributes = {}, ...children) {
    const made = document.createElement(name);
    for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
    made.append(...children);
    return made;
  }

  function lunarDate(data) {
    // Seen short (旧9/28, as the legend reads it), heard whole.
    const leap = data.leap ? "閏" : "";
    return element("span", { class: "lunar" },
      element("span", { class: "lunar-shown", "aria-hidden": "true" }, `旧${leap}${data.lunar_month}/${data.lunar_day}`),
      element("span", { class: "visually-hidden", ...(english ? { lang: "en" } : {}) },
        words.lunarSpoken(data.leap, data.lunar_month, data.lunar_day)));
  }

  // A term's time, seen on hover and heard whole; on the English page with
  // the term's English.
  function sekkiText(data) {
    const time = words.sekkiTime(data.sekki_time);
    const gloss = english ? glossOf(data.sekki) : "";
    return english ? `${gloss ? `${gloss}, ` : ""}${time}` : time;
  }

  function dayCell(date, dayNumber, weekday, data, isToday) {
    const classes = [weekday === 0 ? "sunday" : weekday === 6 ? "saturday" : ""];
    const cell = element("td", { "data-date": date });
    cell.append(element("span", { class: "number" }, String(dayNumber)));
    if (data) {
      if (data.holiday !== null) {
        classes.push("holiday");
        cell.append(element("span", { class: "holiday-name" }, data.holiday));
      }
      cell.append(element("span", { class: "label" }, data.label), lunarDate(data));
      if (data.sekki !== null) {
        const time = data.sekki_time === null ? "" : sekkiText(data);
        cell.append(element("span", { class: "sekki", ...(time ? { title: time } : {}) }, data.sekki,
          ...(time ? [element("span", { class: "visually-hidden", ...(english ? { lang: "en" } : {}) },
            english ? ` (${time})` : `（${time}）`)] : [])));
      }
      for (const name of data.zassetsu) cell.append(element("span", { class: "zassetsu", ...titled(name) }, name));
      for (const name of data.senjitsu.filter(name => cellSelectedDays.has(name))) {
        cell.append(element("span", { class: "senjitsu", ...titled(name) }, name));
      }
      cell.append(element("span", { class: "kanshi", ...titled(data.kanshi) }, data.kanshi));
      if (data.notes.length > 0) {
        cell.dataset.notes = data.notes.map(note => note.kind).join(" ");
        cell.title = data.notes.map(words.noteText).join("\n");
      }
      // Each mark once; the notes themselves are in the lists below the month.
      const marks = new Map();  // mark -> the headings of the day's kinds that carry it
      for (const kind of [...new Set(data.notes.map(note => note.kind))].map(kindOf).filter(kind => kind.mark)) {
        marks.set(kind.mark, [...(marks.get(kind.mark) || []), headingOf(kind)]);
      }
      for (const [mark, headings] of marks) {
        cell.append(element("span", { class: "mark", role: "img", "aria-label": headings.join(english ? "; " : "、") },
          mark));
      }
      if (marks.size > 0) classes.push("marked");
    }
    if (isToday) {
      classes.push("today");
      cell.setAttribute("aria-current", "date");
    }
    cell.className = classes.filter(Boolean).join(" ");
    return cell;
  }

  // The longest start that every text shares, cut where a sentence or a
  // clause ends: the part of a kind's notes said once above its list.
  function sharedStart(texts) {
    if (texts.length < 2) return "";
    let common = texts[0];
    for (const text of texts) {
      let length = 0;
      while (length < common.length && length < text.length && common[length] === text[length]) ++length;
      common = common.slice(0, length);
    }
    if (texts.every(text => text === common)) return common;
    const cuts = [...common.matchAll(words.textBreaks)].map(found => found.index);
    return cuts.length > 0 ? common.slice(0, cuts[cuts.length - 1]) : "";
  }

  // One list a kind, folded away: a moved month start changes a month of days.
  // The kind's mark heads the list, so a note that begins with it (※この日の…)
  // is listed without it.
  function notesList(kind, dated) {
    const unmarked = text => (kind.mark && text.startsWith(kind.mark) ? text.slice(kind.mark.length) : text);
    const texts = dated.map(([, note]) => unmarked(words.noteText(note)));
    const shared = sharedStart(texts);
    const list = element("ul", {});
    dated.forEach(([date, note], index) => {
      const rest = texts[index].slice(shared.length);
      const [, month, day] = date.split("-").map(Number);
      const when = words.noteDate(month, day);
      list.append(element("li", { "data-date": date },
        element("span", { class: "note-date" }, when), rest ? (english ? ": " : "：") : "",
        element("span", { class: "note-text" }, rest)));
    });
    const summary = element("summary", {}, `${kind.mark ? `${kind.mark} ` : ""}${words.notesHeading(headingOf(kind), dated.length)}`);
    const parts = [summary];
    if (shared) parts.push(element("p", { class: "note-shared" }, shared));
    parts.push(list);
    return element("details", { class: "notes", "data-kind": kind.kind }, ...parts);
  }

  function monthTable(year, month, days) {
    const now = today();
    const table = element("table", { lang: "ja" });
    // The table is Japanese (the labels); the English page's words say so.
    const wordsLanguage = english ? { lang: "en" } : {};
    table.append(element("caption", wordsLanguage, words.heading(year, month)));
    const headRow = element("tr");
    words.weekdays.forEach((name, weekday) => headRow.append(element("th", {
      scope: "col", class: weekday === 0 ? "sunday" : weekday === 6 ? "saturday" : "", ...wordsLanguage,
    }, name)));
    table.append(element("thead", {}, headRow));
    const body = element("tbody");
    const firstWeekday = new Date(Date.UTC(year, month - 1, 1)).getUTCDay();
    const length = new Date(Date.UTC(year, month, 0)).getUTCDate();
    let row = element("tr");
    for (let blank = 0; blank < firstWeekday; ++blank) row.append(element("td", { class: "empty" }));
    const notesByKind = new Map();  // kind -> [[date, note]], in the order of the days
    const almanacDays = [];  // the days of the month that have data, in order
    for (let day = 1; day <= length; ++day) {
      const weekday = (firstWeekday + day - 1) % 7;
      const date = isoDate(year, month, day);
      const data = days.get(date);
      if (data) almanacDays.push(data);
      for (const note of data ? data.notes : []) {
        const kind = kindOf(note.kind);
        if (!notesByKind.has(kind)) notesByKind.set(kind, []);
        notesByKind.get(kind).push([date, note]);
      }
      const isToday = year === now.year && month === now.month && day === now.day;
      row.append(dayCell(date, day, weekday, data, isToday));
      if (weekday === 6) { body.append(row); row = element("tr"); }
    }
    if (row.children.length > 0) {
      while (row.children.length < 7) row.append(element("td", { class: "empty" }));
      body.append(row);
    }
    table.append(body);
    // The kinds in the command's order, then any it did not name.
    const kinds = [...noteKinds.values()].filter(kind => notesByKind.has(kind));
    const marks = kinds.filter(kind => kind.mark).map(kind => words.markLegend(kind.mark, headingOf(kind)));
    return [table, legend(marks), ...almanacList(year, month, almanacDays),
      ...kinds.map(kind => notesList(kind, notesByKind.get(kind)))];
  }

  // What the cells show, each look after a sample of it; the marks of the
  // month's notes.
  function legend(marks) {
    const sample = look => text => element("span", { class: look }, text);
    const selected = almanac.senjitsu || [];
    const shown = selected.filter(name => cellSelectedDays.has(name));
    const items = [words.legend(), words.holidayLegend(sample("holiday-name")), words.sekkiLegend(sample("sekki")),
      words.senjitsuLegend(sample("senjitsu"), shown, selected.filter(name => !cellSelectedDays.has(name))),
      ...marks.map(mark => [mark])];
    return element("ul", { class: "legend" }, ...items.map(parts => element("li", {}, ...parts)));
  }

  // Days as a list: 5日、17日、29日; May 5, May 17 and May 29.
  const daysText = days => (english ? listOf(days) :
    days.flatMap((day, index) => index ? [words.listSeparator, day] : [day])).join("");

  // The month's almanac under it: its holidays, its terms (with their
  // times) and 雑節 by day, and each 選日 with its days; nothing for a
  // month without data.
  function almanacList(year, month, monthDays) {
    const dayOf = data => Number(data.date.slice(8));
    const dated = (data, ...parts) => element("li", { "data-date": data.date },
      element("span", { class: "list-day" }, words.listDay(month, dayOf(data))), " ", ...parts);
    const holidays = monthDays.filter(data => data.holiday !== null)
      .map(data => dated(data, ...words.glossed(data.holiday, glossOf(data.holiday), "holiday-name")));
    const seasons = monthDays.flatMap(data => [
      ...(data.sekki === null ? [] : [dated(data, ...words.glossed(data.sekki, glossOf(data.sekki), "sekki"),
        ...(data.sekki_time === null ? [] : [" ", words.sekkiTime(data.sekki_time)]))]),
      ...data.zassetsu.map(name => dated(data, ...words.glossed(name, glossOf(name), "zassetsu"))),
    ]);
    const selected = (almanac.senjitsu || []).map(name => [name, monthDays.filter(data => data.senjitsu.includes(name))])
      .filter(([, withIt]) => withIt.length > 0)
      .map(([name, withIt]) => element("li", { "data-name": name, "data-dates": withIt.map(data => data.date).join(" ") },
        ...words.glossed(name, glossOf(name), cellSelectedDays.has(name) ? "senjitsu" : "selected-day"), words.daysOf,
        daysText(withIt.map(data => words.listDay(month, dayOf(data))))));
    const headings = almanac.headings || {};
    const rows = [["holidays", holidays], ["sekki", seasons], ["senjitsu", selected]]
      .filter(([, items]) => items.length > 0);
    if (rows.length === 0) return [];
    const list = element("dl", { class: "almanac" }, ...rows.flatMap(([key, items]) => [
      element("dt", {}, headings[key] || key), element("dd", { "data-almanac": key }, element("ul", {}, ...items))]));
    return [element("h3", { class: "almanac-heading" }, words.almanacHeading(words.heading(year, month))), list];
  }

  // Why the fragment's month is not the one shown, above it.
  function fragmentNote(shown) {
    if (!shown.refused) return [];
    const heading = words.heading(shown.year, shown.month);
    const text = shown.refused === "outside"
      ? words.outside(shown.fragment, words.heading(firstYear, 1), words.heading(lastYear, 12), heading)
      : words.unreadable(shown.fragment, `#${shown.year}-${two(shown.month)}`, heading);
    return [element("p", { class: "fragment-note" }, text)];
  }

  function failureView(failure) {
    const retry = element("button", { type: "button", class: "retry" }, words.retry);
    retry.addEventListener("click", show);
    return element("div", { class: "error", role: "alert" },
      element("p", {}, failure.text() + words.nextStep), retry);
  }

  let drawing = 0;
  async function show() {
    const shown = shownMonth();
    const { year, month } = shown;
    const mine = ++drawing;
    previous.disabled = year === firstYear && month === 1;
    next.disabled = year === lastYear && month === 12;
    yearFile.href = `calendars/rokuyo-${year}.ics`;
    yearFile.textContent = words.yearFile(year);
    let days = loaded.get(year);
    if (!days) {
      // Never the last month under the new fragment while this one comes.
      view.setAttribute("aria-busy", "true");
      view.replaceChildren(...fragmentNote(shown),
        element("p", { class: "loading" }, words.loading(words.heading(year, month))));
      try {
        days = await daysOf(year);
      } catch (failure) {
        if (mine !== drawing) return;
        view.removeAttribute("aria-busy");
        if (!(failure instanceof YearFailure)) throw failure;
        view.replaceChildren(...fragmentNote(shown), failureView(failure));
        return;
      }
      if (mine !== drawing) return;  // a later month was asked for meanwhile
      view.removeAttribute("aria-busy");
    }
    view.replaceChildren(...fragmentNote(shown), ...monthTable(year, month, days));
  }

  function step(by) {
    const { year, month } = shownMonth();
    const index = year * 12 + (month - 1) + by;
    const target = { year: Math.floor(index / 12), month: index % 12 + 1 };
    if (inRange(target.year, target.month)) go(target.year, target.month);
  }
  previous.addEventListener("click", () => step(-1));
  next.addEventListener("click", () => step(1));
  document.getElementById("today").addEventListener("click", () => {
    const now = currentMonth();
    go(now.year, now.month);
  });
  window.addEventListener("hashchange", show);
  // The month buttons do nothing without the script: the page hides them.
  document.getElementById("month-buttons").hidden = false;

  // The subscribe links of the chosen feed. Without the script the page
  // lists every feed's address instead, and the buttons add every label.
  const feed = document.getElementById("feed");
  const address = document.getElementById("address");
  // The steps of each application name the chosen feed's address, its
  // name and its file.
  const named = { ".feed-address": "address", ".feed-name": "name", ".feed-file-stem": "fileStem" };
  function applyFeed() {
    const option = feed.selectedOptions[0];
    const links = JSON.parse(option.dataset.links);
    for (const [name, link] of Object.entries(links)) {
      const anchor = document.getElementById(`link-${name}`);
      if (anchor) anchor.href = link;
    }
    address.value = links.address;
    document.getElementById("feed-size").textContent = option.dataset.size;
    const values = { address: links.address, name: option.dataset.name, fileStem: option.dataset.fileStem };
    for (const [selector, key] of Object.entries(named)) {
      document.querySelectorAll(selector).forEach(shown => { shown.textContent = values[key]; });
    }
  }
  feed.addEventListener("change", applyFeed);
  applyFeed();  // a choice the browser kept from before
  document.getElementById("feed-choice").hidden = false;
  document.getElementById("feed-list").hidden = true;
  // What the steps say of the feed they name, now that it is the chosen one.
  document.querySelectorAll(".with-script").forEach(shown => { shown.hidden = false; });
  document.querySelectorAll(".without-script").forEach(shown => { shown.hidden = true; });
  const copy = document.getElementById("copy");
  copy.hidden = false;
  copy.addEventListener("click", () => {
    address.select();
    if (navigator.clipboard) navigator.clipboard.writeText(address.value).catch(() => {});
  });

  show();
})();
