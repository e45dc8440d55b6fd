// SPDX-License-Identifier: MIT
// The library, compiled to WebAssembly (epocha.wasm), behind a few
// functions. Nothing of the calendar is here: every field, date text and
// count comes from the module. Texts go into its text area as UTF-8 bytes,
// fields into its fields area as six 16-bit values, year first
// (epocha_module.cpp).

// The record's fields in the order of the fields area.
export const field_names = ['year', 'month', 'day', 'hour', 'minute', 'second'];

// Fetches and instantiates the module, which imports nothing.
export async function load(url = new URL('epocha.wasm', import.meta.url)) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
    const {instance} = await WebAssembly.instantiate(await response.arrayBuffer(), {});
    return new Epocha(instance.exports);
}

class Epocha {
    #module;
    #text;
    #fields;
    #encoder = new TextEncoder();

    constructor(exports) {
        exports._initialize?.();
        this.#module = exports;
        // The module allocates nothing and so never grows its memory: these
        // views stay valid.
        const memory = exports.memory.buffer;
        this.#text = new Uint8Array(memory, exports.text_area(), exports.text_capacity());
        this.#fields = new Uint16Array(memory, exports.fields_area(), field_names.length);
    }

    // The number that the text reads as, 0 when it is unreadable.
    read_number(text) { return this.#module.read_number(this.#put(text, 0)); }

    // The fields of Unix time t.
    unpack(t) {
        this.#module.unpack(t);
        return this.#read_fields();
    }

    // The Unix time of the fields, wrapped into 32 bits; each field is taken
    // modulo 2^16, as the record holds it.
    pack(fields) {
        field_names.forEach((name, i) => (this.#fields[i] = fields[name]));
        return this.#module.pack();
    }

    // The 24-character date text of Unix time t.
    format(t) { return this.#ascii(this.#module.format(t)); }

    // The ISO 8601 text of Unix time t, "2009-02-13T23:31:30Z".
    iso(t) { return this.#ascii(this.#module.iso(t)); }

    // The ISO 8601 text of t's 32 bits read as an unsigned count: for -1,
    // 4294967295, "2106-02-07T06:28:15Z".
    iso_unsigned(t) { return this.#ascii(this.#module.iso_unsigned(t)); }

    // The fields of cal2epo's columns, "mm/dd/[cc]yy" and "hh:mm:ss".
    read_date_and_time(date, time) {
        const date_length = this.#put(date, 0);
        this.#module.read_date_and_time(date_length, this.#put(time, date_length));
        return this.#read_fields();
    }

    // The fields of six number texts, year first, each read as number text
    // and kept to its low 16 bits.
    read_fields(texts) {
        texts.forEach((text, i) => this.#module.read_field(i, this.#put(text, 0)));
        return this.#read_fields();
    }

    #read_fields() {
        const f = this.#fields;
        return {year: f[0], month: f[1], day: f[2], hour: f[3], minute: f[4], second: f[5]};
    }

    // The first `length` bytes of the text area, a text of the library's. It
    // is plain ASCII, so each byte is its character.
    #ascii(length) { return String.fromCharCode.apply(null, this.#text.subarray(0, length)); }

    // Writes text into the text area from `at`; returns its length in bytes.
    // Where it does not fit, throws a RangeError before the module is asked
    // to read it.
    #put(text, at) {
        const room = this.#text.subarray(at);
        const {read, written} = this.#encoder.encodeInto(text, room);
        if (read < text.length) {
            const bytes = this.#encoder.encode(text).length;
            throw new RangeError(
                `a text of ${text.length} characters (${bytes} bytes in UTF-8) is too long ` +
                `for the module, which has room for ${room.length} bytes`);
        }
        return written;
    }
}
