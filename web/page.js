// SPDX-License-Identifier: MIT
// The page: what the user types goes to the module as text, and what the
// module gives back is shown as it is, on every input event.
import {field_names, load} from './epocha.js';

const $ = (id) => document.getElementById(id);

// A one-row table of the six fields, its cells marked with data-field.
function field_table(table) {
    const head = table.createTHead().insertRow();
    const row = table.createTBody().insertRow();
    for (const name of field_names) {
        const th = document.createElement('th');
        th.scope = 'col';
        th.textContent = name;
        head.append(th);
        row.insertCell().dataset.field = name;
    }
    return (fields) => {
        for (const cell of row.cells) cell.textContent = fields[cell.dataset.field];
    };
}

// The fields as year-month-day hour:minute:second, each number as it is.
function date_of(f) {
    const two = (n) => String(n).padStart(2, '0');
    return `${f.year}-${two(f.month)}-${two(f.day)} ${two(f.hour)}:${two(f.minute)}:${two(f.second)}`;
}

const same_fields = (a, b) => field_names.every((name) => a[name] === b[name]);

// The ISO 8601 text of count t beside its date text; where t is negative,
// also that of the same 32 bits read as an unsigned count, on a line that
// only a negative count shows.
function show_iso(epocha, prefix, t) {
    $(`${prefix}-iso`).textContent = epocha.iso(t);
    const negative = t < 0;
    $(`${prefix}-unsigned`).textContent = negative ? epocha.iso_unsigned(t) : '';
    $(`${prefix}-unsigned-line`).hidden = !negative;
}

function show_count(epocha, show_fields) {
    const t = epocha.read_number($('count').value);
    const fields = epocha.unpack(t);
    $('count-read').textContent = t;
    show_fields(fields);
    $('count-formatted').textContent = epocha.format(t);
    show_iso(epocha, 'count', t);
    $('count-repacked').textContent = epocha.pack(fields);
}

// The count of fields that were typed, and the date that count means; a
// note where that date is not the fields as typed.
function show_packed(epocha, prefix, fields) {
    const t = epocha.pack(fields);
    $(`${prefix}-repacked`).textContent = t;
    $(`${prefix}-means`).textContent = epocha.format(t);
    show_iso(epocha, prefix, t);
    const note = $(`${prefix}-note`);
    note.hidden = same_fields(fields, epocha.unpack(t));
    note.textContent =
        `That count is ${date_of(epocha.unpack(t))}, not the fields as read: a field past its range ` +
        'carried over, or the date lies beyond the 32-bit range and the count wrapped.';
}

// A section's update that never leaves an earlier input's results on show:
// where the module cannot take the input (a text too long for its text
// area), the section's results are emptied and it says why.
function guarded(section, update) {
    const error = section.querySelector('.error');
    return () => {
        try {
            update();
            error.hidden = true;
        } catch (e) {
            for (const shown of section.querySelectorAll('output, td')) shown.textContent = '';
            for (const hideable of section.querySelectorAll('.note, .negative-only')) hideable.hidden = true;
            error.textContent = `No result for this input: ${e.message}.`;
            error.hidden = false;
        }
    };
}

function six_inputs(values) {
    const box = $('six-inputs');
    return field_names.map((name, i) => {
        const p = document.createElement('p');
        p.className = 'field';
        const label = document.createElement('label');
        label.htmlFor = `six-${name}`;
        label.textContent = name;
        const input = document.createElement('input');
        Object.assign(input, {id: `six-${name}`, type: 'text', maxLength: 255, value: values[i], size: 6});
        input.spellcheck = false;
        input.autocomplete = 'off';
        p.append(label, input);
        box.append(p);
        return input;
    });
}

function show_range(epocha) {
    const ends = {first: -2147483648, last: 2147483647};
    for (const [end, t] of Object.entries(ends)) {
        $(`${end}-count`).textContent = t;
        $(`${end}-date`).textContent = date_of(epocha.unpack(t));
        $(`${end}-formatted`).textContent = epocha.format(t);
    }
    const past = epocha.unpack(ends.last);
    past.second += 1;
    const t = epocha.pack(past);
    $('past-date').textContent = date_of(past);
    $('past-count').textContent = t;
    $('past-formatted').textContent = epocha.format(t);
    $('past-unsigned').textContent = epocha.iso_unsigned(t);
}

async function start() {
    // The page says how to serve it until this script runs, which a browser
    // does not do from file://.
    const status = $('status');
    status.hidden = true;
    let epocha;
    try {
        epocha = await load();
    } catch (error) {
        status.textContent = `The page could not load its module epocha.wasm: ${error.message}`;
        status.hidden = false;
        return;
    }

    const count_fields = field_table($('count-fields'));
    const count_changed = guarded($('count-section'), () => show_count(epocha, count_fields));
    $('count').addEventListener('input', count_changed);

    const columns_fields = field_table($('columns-fields'));
    const columns_changed = guarded($('columns-section'), () => {
        const fields = epocha.read_date_and_time($('date').value, $('time').value);
        columns_fields(fields);
        show_packed(epocha, 'columns', fields);
    });
    $('date').addEventListener('input', columns_changed);
    $('time').addEventListener('input', columns_changed);

    const inputs = six_inputs(['2038', '1', '19', '3', '14', '8']);
    const six_fields = field_table($('six-fields'));
    const six_changed = guarded($('six-section'), () => {
        const fields = epocha.read_fields(inputs.map((input) => input.value));
        six_fields(fields);
        show_packed(epocha, 'six', fields);
    });
    for (const input of inputs) input.addEventListener('input', six_changed);

    count_changed();
    columns_changed();
    six_changed();
    show_range(epocha);
    document.body.dataset.ready = 'true';
}

start();
