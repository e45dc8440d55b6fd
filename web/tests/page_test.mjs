// SPDX-License-Identifier: MIT
// The web page in a headless Chromium, typed into as a user types, against
// the native programs: for every input of the tables below, what the page
// shows must be what epo2cal, epotry and cal2epo print for the same input.
// Also checks that the module imports nothing, that the page fetches nothing
// but its own files, that every input has a label and is reached by Tab in
// order with a visible focus, and measures a conversion through the module
// against the same with JavaScript's Date.
//
//   node page_test.mjs [PAGE_DIR [NATIVE_BIN_DIR]] [--screenshot FILE]
//
// PAGE_DIR (or EPOCHA_PAGE_DIR) is the built page, <build>/page; NATIVE_BIN_DIR
// (or EPOCHA_NATIVE_BIN_DIR) holds the native epo2cal, epotry and cal2epo.
// Without them: build/wasm32/page and build/default/bin of this source tree.
// The browser is CHROMIUM, else the first chromium on PATH; nothing is
// downloaded. Exits with 1 on any mismatch, naming it.
import {execFileSync} from 'node:child_process';
import {accessSync, constants, readdirSync, readFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {delimiter, extname, join, resolve, sep} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const field_names = ['year', 'month', 'day', 'hour', 'minute', 'second'];

// The tables are laid out by hand, a case a line.
// clang-format off

// Unix time typed into the page, and the argument the native programs get
// for it: the same text, except where the command line cannot carry it.
// Where a case has `iso`, that is the ISO 8601 text the page must show, and
// `unsigned` that of the same 32 bits read as an unsigned count, or null
// where the count is not negative and the page shows no such line.
const count_cases = [
    {text: '-2147483648', iso: '1901-12-13T20:45:52Z', unsigned: '2038-01-19T03:14:08Z'},
    {text: '2147483647',  iso: '2038-01-19T03:14:07Z', unsigned: null},
    {text: '0',           iso: '1970-01-01T00:00:00Z', unsigned: null},
    {text: '-1',          iso: '1969-12-31T23:59:59Z', unsigned: '2106-02-07T06:28:15Z'},
    {text: '1'},
    {text: '59'},
    {text: '60'},
    {text: '86399'},
    {text: '86400'},
    {text: '1234567890',  iso: '2009-02-13T23:31:30Z', unsigned: null},
    {text: '-86400',      iso: '1969-12-31T00:00:00Z', unsigned: '2106-02-06T06:28:16Z'},
    {text: '-86401'},
    {text: '-2147483647', iso: '1901-12-13T20:45:53Z', unsigned: '2038-01-19T03:14:09Z'},
    {text: '68169600'},     // 1972-02-29, the first leap day after 1970
    {text: '68255999'},     // its last second
    {text: '68256000'},     // 1972-03-01
    {text: '951782400',   iso: '2000-02-29T00:00:00Z', unsigned: null},
    {text: '951868799'},
    {text: '978220800'},    // 2000-12-31
    {text: '978307199'},    // its last second
    {text: '-58060800',   iso: '1968-02-29T00:00:00Z', unsigned: '2104-04-06T06:28:16Z'},
    {text: '-2077747200'},  // 1904-02-29
    {text: '2087942399'},   // 2036-02-29 23:59:59
    {text: '$7FFFFFFF'},
    {text: '$FFFFFFFF',   iso: '1969-12-31T23:59:59Z', unsigned: '2106-02-07T06:28:15Z'},
    {text: '$80000000',   iso: '1901-12-13T20:45:52Z', unsigned: '2038-01-19T03:14:08Z'},
    {text: '-$10'},
    {text: '$1A'},
    {text: '$ff'},
    {text: '+7'},
    {text: '007'},
    {text: '-0'},
    {text: ' 42'},  // leading spaces are skipped, by both
    // Unreadable text reads 0.
    {text: '12x',         iso: '1970-01-01T00:00:00Z', unsigned: null},
    {text: '2147483648'},
    {text: '-2147483649'},
    {text: '$100000000'},
    {text: '-2208988800'},
    {text: '$'},
    {text: '-'},
    {text: 'Ünïcode'},
    // A trailing space, or no text at all, reads 0; on the command line the
    // space would only end the argument, and no text shows the usage line.
    {text: '12 ', native: '0'},
    {text: '', native: '0'},
];

// cal2epo's columns typed into the page; the program gets the same two
// arguments, or the date alone where the time is empty. `iso` and
// `unsigned` are as for the counts, for the count the fields pack into.
const column_cases = [
    {date: '01/01/1970', time: ''},
    {date: '01/01/70', time: ''},
    {date: '02/13/2009', time: '23:31:30', iso: '2009-02-13T23:31:30Z', unsigned: null},
    {date: '12/31/99', time: ''},
    {date: '01/01/00', time: ''},
    // 2049: wraps to a negative count, whose bits read as unsigned are 2049
    {date: '01/01/49', time: '', iso: '1912-11-25T17:31:44Z', unsigned: '2049-01-01T00:00:00Z'},
    {date: '01/01/50', time: ''},
    {date: '12/31/2099', time: '23:59:59'},
    {date: '02/29/1972', time: ''},
    {date: '03/01/1972', time: ''},
    {date: '02/29/2000', time: '12:00:00'},
    {date: '12/31/2000', time: '23:59:59'},
    {date: '00/15/2000', time: ''},  // month 0
    {date: '13/15/2000', time: ''},  // month 13
    {date: '12/31/1999', time: '25:00:00'},  // hour 25
    {date: '01/32/2000', time: ''},  // day 32
    {date: '12-31-1970', time: '23.59.59'},
    {date: '12/31', time: ''},
    {date: '1/2/1970', time: ''},
    {date: '01/19/2038', time: '03:14:07'},
    {date: '01/19/2038', time: '03:14:08'},
    {date: '12/13/1901', time: '20:45:52'},
    {date: '12/13/1901', time: '20:45:51'},
    {date: '99/99/9999', time: '99:99:99'},
    {date: '$F/$A/$7B2', time: '$1:$2:$3'},
    {date: '01/01/-1', time: ''},
];

// Six fields typed into the page; the program gets them in its columns,
// each number written out to the column's width with leading zeros. Years
// are 100 or more: the columns' century window is not the fields'.
const six_cases = [
    ['2038', '1', '19', '3', '14', '8'],
    ['2038', '1', '19', '3', '14', '7'],
    ['1901', '12', '13', '20', '45', '52'],
    ['2000', '2', '29', '23', '59', '59'],
    ['1970', '13', '1', '0', '0', '0'],
    ['1970', '0', '1', '0', '0', '0'],
    ['1999', '12', '31', '25', '0', '0'],
    ['2106', '2', '7', '6', '28', '16'],
    ['$7B2', '$1', '-1', '0', '0', '99'],
    ['9999', '99', '99', '99', '99', '99'],
];
const column_widths = [4, 2, 2, 2, 2, 2];

// The longest texts the boxes take: 255 UTF-16 code units (their maxlength)
// of characters of three bytes in UTF-8, the most a code unit can take, or
// of four bytes in two code units. The characters go in first and the head
// in front of them last, so that the last keystrokes change what the text
// reads as: a result left from a shorter text would not be the one expected.
const three = (n) => '\u20ac'.repeat(n);  // €
const four = (n) => '\u{1f600}'.repeat(n);  // an emoji, a surrogate pair
const long_count_cases = [
    {text: '', tail: three(255)},
    {text: '1', tail: four(127)},
];
const long_column_cases = [
    {date: '12/31/1999', date_tail: three(245), time: '23:59:59', time_tail: three(247)},
    {date: '', date_tail: three(255), time: '', time_tail: three(255)},
    {date: '02/29/2000', date_tail: four(122) + 'x', time: '12:00:00', time_tail: four(123) + 'x'},
    {date: '01/19/2038', date_tail: three(245), time: '03:14:08', time_tail: three(247)},
];
// Each field's text, its tail, and cal2epo's columns for what the page reads
// the fields as: text that cannot be read counts as 0.
const long_six_cases = [
    {texts: ['1999', '12', '31', '', '', ''], tails: ['', '', '', three(255), three(255), three(255)],
     columns: ['12/31/1999', '00:00:00']},
    {texts: ['2000', '', '', '', '', '30'], tails: ['', three(255), three(255), four(127), three(255), ''],
     columns: ['00/00/2000', '00:00:30']},
];

// clang-format on

const failures = [];
let checks = 0;
function expect_equal(what, shown, expected) {
    checks += 1;
    if (shown !== expected)
        failures.push(
            `${what}: the page shows ${JSON.stringify(shown)}, expected ${JSON.stringify(expected)}`);
}

function settings() {
    const args = process.argv.slice(2);
    let screenshot = process.env.EPOCHA_SCREENSHOT;
    const shot = args.indexOf('--screenshot');
    if (shot >= 0) [, screenshot] = args.splice(shot, 2);
    const root = fileURLToPath(new URL('../../', import.meta.url));
    const page_dir = resolve(args[0] ?? process.env.EPOCHA_PAGE_DIR ?? join(root, 'build/wasm32/page'));
    const bin_dir = resolve(args[1] ?? process.env.EPOCHA_NATIVE_BIN_DIR ?? join(root, 'build/default/bin'));
    const browser = process.env.CHROMIUM ?? on_path('chromium');
    for (const file of [join(page_dir, 'index.html'), join(page_dir, 'epocha.wasm')]) readable(file);
    for (const program of ['epo2cal', 'epotry', 'cal2epo']) readable(join(bin_dir, program), constants.X_OK);
    if (!browser)
        throw new Error(
            'no chromium on PATH; set CHROMIUM to the browser (Debian: apt-get install chromium)');
    return {page_dir, bin_dir, browser, screenshot};
}

function readable(file, mode = constants.R_OK) {
    try {
        accessSync(file, mode);
    } catch {
        throw new Error(
            `${file} is missing: build the page (wasm32) and the native programs (default) first`);
    }
}

function on_path(name) {
    for (const dir of (process.env.PATH ?? '').split(delimiter)) {
        try {
            accessSync(join(dir, name), constants.X_OK);
            return join(dir, name);
        } catch {
            // not in this folder
        }
    }
    return undefined;
}

// What each program's report has after the fields and the empty line.
const report_ends = {
    epo2cal: ['formatted'],
    epotry: ['formatted', '', 'repacked'],
    cal2epo: ['repacked'],
};

// A native program's report: every line must end in CR LF and follow the
// layout that the program prints (two text lines, the six fields, then
// "formatted" and "repacked" as the program has them).
function native_report(bin_dir, program, args) {
    const bytes = execFileSync(join(bin_dir, program), args);
    const text = bytes.toString('latin1');
    const where = `${program} ${args.map((a) => JSON.stringify(a)).join(' ')}`;
    if (!text.endsWith('\r\n')) throw new Error(`${where}: the report does not end in CR LF`);
    const lines = text.slice(0, -2).split('\r\n');
    if (lines.some((line) => /[\r\n]/.test(line))) throw new Error(`${where}: a line does not end in CR LF`);
    const layout = ['', null, '', null, '', ...field_names, '', ...report_ends[program]];
    if (lines.length !== layout.length)
        throw new Error(`${where}: ${lines.length} lines, not ${layout.length}:\n${text}`);
    const report = {};
    layout.forEach((label, i) => {
        if (label === null) return;
        if (label === '') {
            if (lines[i] !== '') throw new Error(`${where}: line ${i + 1} is not empty: ${lines[i]}`);
            return;
        }
        const match = /^([a-z]+) *: (.*)$/.exec(lines[i]);
        if (!match || match[1] !== label)
            throw new Error(`${where}: line ${i + 1} is not "${label}": ${lines[i]}`);
        report[label] = field_names.includes(label) ? match[2].trimStart() : match[2];
    });
    return report;
}

const two = (n) => n.padStart(2, '0');
const date_of = (r) =>
    `${r.year}-${two(r.month)}-${two(r.day)} ${two(r.hour)}:${two(r.minute)}:${two(r.second)}`;

// Serves the page's folder, and nothing outside it, on 127.0.0.1.
async function serve(dir) {
    const types =
        {'.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript', '.wasm': 'application/wasm'};
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        const file = resolve(dir, '.' + (path.endsWith('/') ? path + 'index.html' : path));
        let body;
        try {
            if (!file.startsWith(dir + sep)) throw new Error('outside');
            body = readFileSync(file);
        } catch {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {'content-type': types[extname(file)] ?? 'application/octet-stream'})
            .end(body);
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    return server;
}

// Replaces an input's text as a user does: select all, delete, type. A tail
// is typed first, and the text in front of it.
async function type_into(page, id, text, tail = '') {
    const input = page.locator(`#${id}`);
    await input.focus();
    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.press('Backspace');
    if (tail !== '') {
        await page.keyboard.type(tail);
        await page.keyboard.press('Home');
    }
    if (text !== '') await page.keyboard.type(text);
    const shown = await input.inputValue();
    if (shown !== text + tail)
        throw new Error(`#${id} holds ${JSON.stringify(shown)} after typing ${JSON.stringify(text + tail)}`);
}

// The text as the page renders it, and as it is copied: textContent would
// not show a space that the layout collapses.
const text_of = (page, selector) => page.locator(selector).innerText();

// A section says why it shows no result, and shows none, where the module
// cannot take what was typed; that must never happen to a box's text.
async function expect_no_error(page, section, what) {
    expect_equal(`${what}: no error shown`, await page.locator(`#${section}-error`).isHidden(), true);
}

async function fields_of(page, table) {
    const shown = {};
    for (const name of field_names) shown[name] = await text_of(page, `#${table} td[data-field="${name}"]`);
    return shown;
}

function expect_fields(what, shown, report) {
    for (const name of field_names) expect_equal(`${what}: ${name}`, shown[name], report[name]);
}

// The ISO 8601 text of a 32-bit count by JavaScript's Date, a calendar of
// its own: 1234567890 is "2009-02-13T23:31:30Z". Every such count, read
// signed or unsigned, lies in the years 1901 to 2106, which toISOString
// writes in four digits.
const date_iso = (t) => new Date(t * 1000).toISOString().replace(/\.000Z$/, 'Z');

// The ISO 8601 texts that a section shows for `count` (as a native program
// prints it): the count's own; and, only where it is negative, that of the
// same 32 bits read as an unsigned count. Each against Date and, where the
// case has them, against its texts written out.
async function expect_iso(page, prefix, what, count, c) {
    const t = Number(count);
    const iso = await text_of(page, `#${prefix}-iso`);
    expect_equal(`${what}: ISO 8601 (Date)`, iso, date_iso(t));
    if (c.iso !== undefined) expect_equal(`${what}: ISO 8601`, iso, c.iso);
    const shown = await page.locator(`#${prefix}-unsigned-line`).isVisible();
    expect_equal(`${what}: unsigned shown for a negative count only`, shown, t < 0);
    if (c.unsigned !== undefined) expect_equal(`${what}: unsigned shown`, shown, c.unsigned !== null);
    if (!shown) return;
    const unsigned = await text_of(page, `#${prefix}-unsigned`);
    expect_equal(`${what}: unsigned (Date)`, unsigned, date_iso(t + 2 ** 32));
    if (c.unsigned) expect_equal(`${what}: unsigned`, unsigned, c.unsigned);
}

// What the page shows for a count against epo2cal and epotry.
async function check_count(page, bin_dir, c) {
    const arg = c.native ?? c.text + (c.tail ?? '');
    const what = `Unix time ${described(c.text, c.tail)}`;
    const epo2cal = native_report(bin_dir, 'epo2cal', [arg]);
    const epotry = native_report(bin_dir, 'epotry', [arg]);
    await type_into(page, 'count', c.text, c.tail);
    await expect_no_error(page, 'count', what);
    const fields = await fields_of(page, 'count-fields');
    expect_fields(`${what} (epo2cal)`, fields, epo2cal);
    expect_fields(`${what} (epotry)`, fields, epotry);
    const formatted = await text_of(page, '#count-formatted');
    expect_equal(`${what}: formatted (epo2cal)`, formatted, epo2cal.formatted);
    expect_equal(`${what}: formatted (epotry)`, formatted, epotry.formatted);
    await expect_iso(page, 'count', what, epotry.repacked, c);
    expect_equal(`${what}: repacked`, await text_of(page, '#count-repacked'), epotry.repacked);
    // epotry's last line repeats the count it read.
    expect_equal(`${what}: read as`, await text_of(page, '#count-read'), epotry.repacked);
}

async function check_counts(page, bin_dir) {
    for (const c of count_cases) await check_count(page, bin_dir, c);
}

// The count that the page packed and the date it says that count is; `c`
// may give its ISO 8601 texts (expect_iso).
async function expect_packed(page, prefix, what, cal2epo, bin_dir, c = {}) {
    expect_equal(`${what}: repacked`, await text_of(page, `#${prefix}-repacked`), cal2epo.repacked);
    const means = native_report(bin_dir, 'epo2cal', [cal2epo.repacked]);
    expect_equal(`${what}: which is`, await text_of(page, `#${prefix}-means`), means.formatted);
    await expect_iso(page, prefix, what, cal2epo.repacked, c);
    const note = page.locator(`#${prefix}-note`);
    const differs = field_names.some((name) => means[name] !== cal2epo[name]);
    checks += 1;
    if ((await note.isVisible()) !== differs) {
        failures.push(`${what}: the note that the count is another date is ${differs ? 'missing' : 'shown'}`);
    } else if (differs) {
        expect_equal(`${what}: note`, (await note.textContent()).includes(date_of(means)), true);
    }
}

// A text for a failure's message; a long tail only by its length.
const described = (text, tail = '') => tail === '' ?
    JSON.stringify(text) :
    `${JSON.stringify(text)} before ${tail.length} code units of ${[...tail][0]}`;

// What the page shows for cal2epo's columns against cal2epo, which gets the
// same two arguments, or the date alone where the time is empty.
async function check_column(page, bin_dir, c) {
    const date = c.date + (c.date_tail ?? '');
    const time = c.time + (c.time_tail ?? '');
    const what = `date ${described(c.date, c.date_tail)} time ${described(c.time, c.time_tail)}`;
    const cal2epo = native_report(bin_dir, 'cal2epo', time === '' ? [date] : [date, time]);
    await type_into(page, 'date', c.date, c.date_tail);
    await type_into(page, 'time', c.time, c.time_tail);
    await expect_no_error(page, 'columns', what);
    expect_fields(what, await fields_of(page, 'columns-fields'), cal2epo);
    await expect_packed(page, 'columns', what, cal2epo, bin_dir, c);
}

async function check_columns(page, bin_dir) {
    for (const c of column_cases) await check_column(page, bin_dir, c);
}

function in_columns(texts) {
    const [year, month, day, hour, minute, second] = texts.map((text, i) => {
        const column = /^[0-9]+$/.test(text) ? text.padStart(column_widths[i], '0') : text;
        if (column.length !== column_widths[i]) throw new Error(`${texts}: ${text} does not fill its column`);
        return column;
    });
    return [`${month}/${day}/${year}`, `${hour}:${minute}:${second}`];
}

// What the page shows for six field texts against cal2epo given `columns`.
async function check_six(page, bin_dir, {texts, tails = [], columns}) {
    const what = `fields ${texts.map((text, i) => described(text, tails[i])).join(' ')}`;
    const cal2epo = native_report(bin_dir, 'cal2epo', columns);
    for (const [i, name] of field_names.entries()) await type_into(page, `six-${name}`, texts[i], tails[i]);
    await expect_no_error(page, 'six', what);
    expect_fields(what, await fields_of(page, 'six-fields'), cal2epo);
    await expect_packed(page, 'six', what, cal2epo, bin_dir);
}

async function check_six_fields(page, bin_dir) {
    for (const texts of six_cases) await check_six(page, bin_dir, {texts, columns: in_columns(texts)});
}

// The longest multi-byte texts in every box, the date and the time among
// them, which the module takes together.
async function check_long_texts(page, bin_dir) {
    for (const c of long_count_cases) await check_count(page, bin_dir, c);
    for (const c of long_column_cases) await check_column(page, bin_dir, c);
    for (const c of long_six_cases) await check_six(page, bin_dir, c);
}

// Every box has a maxlength, and the module's text area holds the longest
// texts that go into it at once: the date and the time together, any other
// box alone, each UTF-16 code unit (what maxlength counts) at most 3 bytes
// in UTF-8.
async function check_capacity(page) {
    const {capacity, lengths} = await page.evaluate(async () => {
        const {instance} =
            await WebAssembly.instantiate(await (await fetch('epocha.wasm')).arrayBuffer(), {});
        const lengths = {};
        for (const input of document.querySelectorAll('input')) lengths[input.id] = input.maxLength;
        return {capacity: instance.exports.text_capacity(), lengths};
    });
    for (const [id, length] of Object.entries(lengths))
        expect_equal(`#${id} has a maxlength (${length})`, length > 0, true);
    const {date, time, ...alone} = lengths;
    const longest = Math.max(date + time, ...Object.values(alone));
    expect_equal(
        `the module's text area of ${capacity} bytes holds ${longest} code units`, 3 * longest <= capacity,
        true);
}

// A text longer than the module takes, which maxlength keeps a user from
// typing but a script can set: the section says so and shows no result,
// none left from the text before it either, which was a negative count
// with its unsigned line. Then a text that fits brings the results back.
async function check_too_long(page, bin_dir) {
    const six_first = {texts: six_cases[0], columns: in_columns(six_cases[0])};  // -2147483648
    const cases = [
        {
            section: 'count',
            id: 'count',
            before: () => check_count(page, bin_dir, {text: '-1'}),
            recover: () => check_count(page, bin_dir, {text: '86400'})
        },
        {
            section: 'columns',
            id: 'date',
            before: () => check_column(page, bin_dir, {date: '01/01/49', time: ''}),
            recover: () => check_column(page, bin_dir, {date: '12/31/1999', time: ''})
        },
        {
            section: 'six',
            id: 'six-month',
            before: () => check_six(page, bin_dir, six_first),
            recover: () => check_six(page, bin_dir, six_first)
        },
    ];
    for (const {section, id, before, recover} of cases) {
        const what = `#${id} set to 1000 code units of 3 bytes`;
        await before();
        await page.locator(`#${id}`).evaluate((input) => {
            input.value = '\u20ac'.repeat(1000);
            input.dispatchEvent(new Event('input'));
        });
        const error = page.locator(`#${section}-error`);
        expect_equal(
            `${what}: says it is too long`,
            (await error.isVisible()) && (await error.innerText()).includes('too long'), true);
        const shown = await page.locator(`#${section}-section`).evaluate((box) => {
            const results = [...box.querySelectorAll('output, td')].map((e) => e.textContent).join('');
            const lines = [...box.querySelectorAll('.note, .negative-only')].filter((e) => !e.hidden).length;
            return {results, lines};
        });
        expect_equal(`${what}: results shown`, shown.results, '');
        expect_equal(`${what}: notes and unsigned lines shown`, shown.lines, 0);
        await recover();
    }
}

// At a phone's 360 pixels the page does not scroll sideways and nothing in
// a section reaches past its padding, with the widest results in every
// section: an 11-character count, fields of 5 digits (65535), the unsigned
// line of a negative count. The date texts there keep both spaces of a day
// below 10, and each result beside its label stays on one line.
async function check_narrow(page, bin_dir) {
    await page.setViewportSize({width: 360, height: 800});
    await check_count(page, bin_dir, {text: '-2145916800'});  // 1902-01-01
    await check_column(page, bin_dir, {date: '-1/-1/-1', time: '-1:-1:-1'});
    await check_six(page, bin_dir, {texts: Array(6).fill('-1'), columns: ['-1/-1/-1', '-1:-1:-1']});
    const layout = await page.evaluate(() => {
        const root = document.documentElement;
        const sections = [...document.querySelectorAll('section')].map((section) => {
            const style = getComputedStyle(section);
            const inside = section.getBoundingClientRect().right - parseFloat(style.borderRightWidth) -
                parseFloat(style.paddingRight);
            const reach =
                Math.max(...[...section.querySelectorAll('*')].map((e) => e.getBoundingClientRect().right));
            return {heading: section.querySelector('h2').textContent, past: reach - inside};
        });
        const results = [...document.querySelectorAll('.results output')]
                            .filter((output) => output.checkVisibility())
                            .map((output) => ({id: output.id, lines: output.getClientRects().length}));
        return {scroll: root.scrollWidth, client: root.clientWidth, sections, results};
    });
    expect_equal(
        `at 360 px, the page is ${layout.scroll} px wide, in ${layout.client} px`,
        layout.scroll <= layout.client, true);
    // Half a pixel for the rounding of fractional widths.
    for (const {heading, past} of layout.sections)
        expect_equal(
            `at 360 px, section "${heading}" holds its content (${past.toFixed(1)} px past it)`, past <= 0.5,
            true);
    expect_equal(
        'at 360 px, the unsigned line shown', layout.results.some((r) => r.id === 'count-unsigned'), true);
    for (const {id, lines} of layout.results) expect_equal(`at 360 px, #${id}: lines`, lines, 1);
    await page.setViewportSize({width: 900, height: 900});
}

async function check_range(page, bin_dir) {
    for (const [end, t] of [['first', '-2147483648'], ['last', '2147483647']]) {
        const epo2cal = native_report(bin_dir, 'epo2cal', [t]);
        expect_equal(`${end} count`, await text_of(page, `#${end}-count`), t);
        expect_equal(`${end} date`, await text_of(page, `#${end}-date`), date_of(epo2cal));
        expect_equal(`${end} formatted`, await text_of(page, `#${end}-formatted`), epo2cal.formatted);
    }
    const past = native_report(bin_dir, 'cal2epo', ['01/19/2038', '03:14:08']);
    expect_equal('one second past the end: date', await text_of(page, '#past-date'), date_of(past));
    expect_equal('one second past the end: count', await text_of(page, '#past-count'), past.repacked);
    const wrapped = native_report(bin_dir, 'epo2cal', [past.repacked]);
    expect_equal(
        'one second past the end: which is', await text_of(page, '#past-formatted'), wrapped.formatted);
    expect_equal(
        'one second past the end: read as unsigned', await text_of(page, '#past-unsigned'),
        '2038-01-19T03:14:08Z');
}

// Every input has a label, Tab reaches them in the page's order, and the
// focused one has an outline.
async function check_keyboard(page) {
    const inputs = await page.$$eval('input', (all) => all.map((input) => {
        const label = input.labels[0]?.textContent.trim() ?? '';
        return {id: input.id, labelled: label !== ''};
    }));
    for (const input of inputs) expect_equal(`#${input.id} has a label`, input.labelled, true);
    await page.locator('h1').click();
    for (const input of inputs) {
        await page.keyboard.press('Tab');
        const focused = await page.evaluate(() => {
            const element = document.activeElement;
            const style = getComputedStyle(element);
            return {
                id: element.id,
                outline: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2
            };
        });
        expect_equal('Tab moves to', focused.id, input.id);
        expect_equal(`#${input.id} shows its focus`, focused.outline, true);
    }
}

// One conversion, the fields and the date text of a count, through the
// module and with JavaScript's Date, in the page: the module's exports
// alone, the page's epocha.js around them (a fields object and a string),
// and Date's UTC getters and toUTCString; also the fields alone. Median of
// five passes over 100000 pseudo-random counts, after one to warm up; Date
// and the module must agree on every field.
async function measure(page) {
    return page.evaluate(async () => {
        const {load} = await import('./epocha.js');
        const epocha = await load();
        const {instance} =
            await WebAssembly.instantiate(await (await fetch('epocha.wasm')).arrayBuffer(), {});
        const raw = instance.exports;
        const raw_fields = new Uint16Array(raw.memory.buffer, raw.fields_area(), 6);
        const n = 100000;
        const counts = new Int32Array(n);
        for (let i = 0, x = 12345; i < n; ++i) counts[i] = x = (Math.imul(x, 1664525) + 1013904223) | 0;
        const date_fields = (d) => ({
            year: d.getUTCFullYear(),
            month: d.getUTCMonth() + 1,
            day: d.getUTCDate(),
            hour: d.getUTCHours(),
            minute: d.getUTCMinutes(),
            second: d.getUTCSeconds(),
        });

        // Each returns a sum of what it computed, so that nothing is left out.
        const ways = {
            'fields: module exports': () => {
                let sum = 0;
                for (let i = 0; i < n; ++i) {
                    raw.unpack(counts[i]);
                    sum += raw_fields[0] + raw_fields[5];
                }
                return sum;
            },
            'fields: epocha.js': () => {
                let sum = 0;
                for (let i = 0; i < n; ++i) {
                    const f = epocha.unpack(counts[i]);
                    sum += f.year + f.second;
                }
                return sum;
            },
            'fields: Date': () => {
                let sum = 0;
                for (let i = 0; i < n; ++i) {
                    const f = date_fields(new Date(counts[i] * 1000));
                    sum += f.year + f.second;
                }
                return sum;
            },
            'fields and text: module exports (bytes)': () => {
                let sum = 0;
                for (let i = 0; i < n; ++i) {
                    raw.unpack(counts[i]);
                    sum += raw_fields[0] + raw.format(counts[i]);
                }
                return sum;
            },
            'fields and text: epocha.js (string)': () => {
                let sum = 0;
                for (let i = 0; i < n; ++i) {
                    const f = epocha.unpack(counts[i]);
                    sum += f.year + epocha.format(counts[i]).length;
                }
                return sum;
            },
            'fields and text: Date (toUTCString)': () => {
                let sum = 0;
                for (let i = 0; i < n; ++i) {
                    const d = new Date(counts[i] * 1000);
                    sum += date_fields(d).year + d.toUTCString().length;
                }
                return sum;
            },
        };
        const ns = {};
        for (const [name, run] of Object.entries(ways)) {
            run();
            const times = [];
            for (let pass = 0; pass < 5; ++pass) {
                const start = performance.now();
                run();
                times.push(performance.now() - start);
            }
            times.sort((a, b) => a - b);
            ns[name] = (times[2] * 1e6) / n;
        }
        let disagree = 0;
        for (const t of counts) {
            const f = epocha.unpack(t);
            const g = date_fields(new Date(t * 1000));
            if (Object.keys(g).some((name) => g[name] !== f[name])) disagree += 1;
        }
        return {ns, n, disagree};
    });
}

function check_module(page_dir) {
    const module = new WebAssembly.Module(readFileSync(join(page_dir, 'epocha.wasm')));
    expect_equal('the module imports', JSON.stringify(WebAssembly.Module.imports(module)), '[]');
}

// The page's scripts hold no calendar of their own: no month or day name,
// no length of a day or year.
function check_scripts(page_dir) {
    const calendar =
        /\b(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec|Mon|Tue|Wed|Thu|Fri|Sat|Sun)\b|86400|3600|31536000|\b36[56]\b/;
    for (const file of readdirSync(page_dir).filter((f) => f.endsWith('.js'))) {
        const found = calendar.exec(readFileSync(join(page_dir, file), 'utf8'));
        expect_equal(`${file} holds no calendar (found ${found?.[0]})`, found, null);
    }
}

async function main() {
    const {page_dir, bin_dir, browser: executablePath, screenshot} = settings();
    check_module(page_dir);
    check_scripts(page_dir);
    const browser = await chromium.launch({
        executablePath,
        args: [
            '--disable-gpu', '--disable-background-networking', '--disable-component-update',
            '--disable-sync', '--no-first-run'
        ],
    });
    const server = await serve(page_dir);
    const origin = `http://127.0.0.1:${server.address().port}`;
    try {
        const page = await browser.newPage({viewport: {width: 900, height: 900}});
        const errors = [];
        page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
        page.on(
            'console', (message) => message.type() === 'error' && errors.push(`console: ${message.text()}`));
        // Offline: the page gets its own files and nothing else.
        await page.route('**/*', (route) => {
            if (route.request().url().startsWith(origin + '/')) return route.continue();
            errors.push(`fetched from elsewhere: ${route.request().url()}`);
            return route.abort();
        });
        await page.goto(origin + '/');
        await page.waitForSelector('body[data-ready="true"]', {timeout: 10000});
        if (screenshot) await page.screenshot({path: screenshot, fullPage: true});
        expect_equal(
            'the note on how to serve the page is hidden', await page.locator('#status').isHidden(), true);

        await check_keyboard(page);
        await check_range(page, bin_dir);
        await check_counts(page, bin_dir);
        await check_columns(page, bin_dir);
        await check_six_fields(page, bin_dir);
        await check_long_texts(page, bin_dir);
        await check_capacity(page);
        await check_too_long(page, bin_dir);
        await check_narrow(page, bin_dir);
        const timing = await measure(page);
        expect_equal('page errors and fetches from elsewhere', errors.join('; '), '');

        expect_equal(
            `Date and the module disagree on the fields of ${timing.disagree} of ${timing.n} counts`,
            timing.disagree, 0);
        console.log(
            `one conversion (fields and date text of a count), per call, median of 5 passes of ${timing.n}:`);
        for (const [name, ns] of Object.entries(timing.ns))
            console.log(`  ${name.padEnd(42)} ${ns.toFixed(1).padStart(7)} ns`);
    } finally {
        await browser.close();
        server.close();
    }
    const rows = count_cases.length + column_cases.length + six_cases.length + long_count_cases.length +
        long_column_cases.length + long_six_cases.length;
    for (const failure of failures) console.log(`FAIL ${failure}`);
    console.log(`page against native programs: ${rows} inputs, ${checks} checks`);
    console.log(`${checks - failures.length} passed, ${failures.length} failed`);
    process.exitCode = failures.length === 0 ? 0 : 1;
}

main().catch((error) => {
    console.error(error);
    process.exitCode = 1;
});
