// SPDX-License-Identifier: MIT
// Runs a WASI (preview 1) program under Node's node:wasi; wasi-run, the
// shell script beside this file, starts it as
//   node wasi-run.mjs open|closed PROGRAM.wasm [ARGUMENT...]
// where the first word says whether standard output was open when the
// script started. The program gets the whole file tree of the host ("/"),
// the environment, and its exit status becomes Node's.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, openSync, readFileSync, rmSync } from 'node:fs';
import { constants, tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { WASI } from 'node:wasi';

const [output, program, ...args] = process.argv.slice(2);

// The command line as bytes. Node hands its arguments over as strings, in
// which every run of bytes that is not UTF-8 has become U+FFFD (EF BF BD);
// on Linux /proc/self/cmdline still holds the bytes as they were given.
// Where it is missing, or does not end in these arguments, the strings
// serve, encoded in UTF-8 again.
function commandLine(strings) {
    const encoded = strings.map((s) => Buffer.from(s));
    let raw;
    try {
        raw = readFileSync('/proc/self/cmdline');
    } catch {
        return encoded;
    }
    const words = [];
    for (let start = 0, end; (end = raw.indexOf(0, start)) >= 0; start = end + 1) {
        words.push(raw.subarray(start, end));
    }
    const ours = words.slice(words.length - strings.length);
    const decoder = new TextDecoder();
    const same = words.length === process.execArgv.length + process.argv.length &&
        ours.every((word, i) => decoder.decode(word) === strings[i]);
    return same ? ours : encoded;
}

// Runs `command` (a .wasm through wasi-run, anything else as it is) with
// the arguments, all given as bytes, and standard output set up as `kind`
// says. Past `capacity` bytes of output it stops reading and ends the
// program with SIGKILL; the bytes read are then more than `capacity`. The
// result is null where this host cannot set that up.
function runChild(kind, limit, command, commandArgs, capacity) {
    const words = [Buffer.from(command), ...commandArgs];
    if (command.endsWith('.wasm')) words.unshift(Buffer.from(fileURLToPath(new URL('wasi-run', import.meta.url))));
    let setup = '';
    let file = null;
    switch (kind) {
        case 'captured':
            break;
        case 'closed':
            setup = 'exec >&-';
            break;
        case 'read_only':
            setup = 'exec 1</dev/null';
            break;
        case 'full_device':
            if (!existsSync('/dev/full')) return null;
            setup = 'exec >/dev/full';
            break;
        case 'broken_pipe':
            // A FIFO opened for reading and writing, then for writing, and
            // the first closed: a pipe whose only reader has gone before
            // the program starts.
            setup = 'd=$(mktemp -d) && mkfifo "$d/p" && exec 3<>"$d/p" >"$d/p" 3<&- && rm -r "$d"';
            break;
        case 'limited_file':
            if (spawnSync('prlimit', ['--version'], { stdio: 'ignore' }).status !== 0) return null;
            file = join(mkdtempSync(join(tmpdir(), 'epocha-')), 'output');
            setup = 'exec >"$0"';
            words.unshift(Buffer.from('prlimit'), Buffer.from(`--fsize=${limit}`), Buffer.from('--'));
            break;
        default:
            throw new Error(`no standard output of kind ${kind}`);
    }
    // spawnSync takes strings, so each word goes over as printf's octal
    // escapes, which give its bytes exactly.
    const octal = (word) => [...word].map((b) => `\\${b.toString(8).padStart(3, '0')}`).join('');
    const script = ['set -e', 'set --',
        ...words.map((word) => `w=$(printf '${octal(word)}x'); set -- "$@" "\${w%x}"`),
        setup, 'exec "$@"'].join('\n');
    const run = spawnSync('/bin/sh', ['-c', script, file ?? 'sh'],
        { stdio: ['ignore', 'pipe', 'inherit'], maxBuffer: capacity, killSignal: 'SIGKILL' });
    // ENOBUFS: the output passed maxBuffer, and the program was ended.
    if (run.error && run.error.code !== 'ENOBUFS') throw run.error;
    let bytes = run.stdout;
    if (file !== null) {
        bytes = readFileSync(file);
        rmSync(dirname(file), { recursive: true });
    }
    return { status: run.status ?? 1000 + constants.signals[run.signal], bytes };
}

let memory = null;
const bytesAt = (at, length) => Buffer.from(memory.buffer, at, length);

// What the program tests import from module epocha_host
// (tools/tests/run_program_wasi.cpp). run_program's request is the kind of
// standard output, the file-size limit, the program and its arguments,
// each ended by a 0 byte. The program's output goes to `output`
// (as much as `capacity` holds, its whole length to `size`; a program
// that writes more is ended, and `size` is then above `capacity`); the
// result is its exit status, 1000 + the signal that ended it, or -1 where
// this host cannot set up that kind of standard output.
const host = {
    run_program(request, requestSize, outputAt, capacity, sizeAt) {
        const fields = [];
        const bytes = bytesAt(request, requestSize);
        for (let start = 0, end; (end = bytes.indexOf(0, start)) >= 0; start = end + 1) {
            fields.push(Buffer.from(bytes.subarray(start, end)));
        }
        const [kind, limit, command, ...commandArgs] = fields;
        const run = runChild(kind.toString(), limit.toString(), command.toString(), commandArgs, capacity);
        if (run === null) return -1;
        run.bytes.copy(bytesAt(outputAt, capacity));
        new DataView(memory.buffer).setUint32(sizeAt, run.bytes.length, true);
        return run.status;
    },
};

const strings = [program, ...args];
const words = commandLine(strings);
const wasi = new WASI({
    version: 'preview1',
    args: strings,
    env: process.env,
    preopens: { '/': '/' },
    // Every write to a descriptor open only for reading fails with EBADF.
    stdout: output === 'closed' ? openSync('/dev/null', 'r') : 1,
});
const imports = wasi.getImportObject();
Object.assign(imports.wasi_snapshot_preview1, {
    args_sizes_get(countAt, sizeAt) {
        const view = new DataView(memory.buffer);
        view.setUint32(countAt, words.length, true);
        view.setUint32(sizeAt, words.reduce((sum, word) => sum + word.length + 1, 0), true);
        return 0;
    },
    args_get(pointersAt, textAt) {
        const view = new DataView(memory.buffer);
        words.forEach((word, i) => {
            view.setUint32(pointersAt + 4 * i, textAt, true);
            word.copy(bytesAt(textAt, word.length));
            view.setUint8(textAt + word.length, 0);
            textAt += word.length + 1;
        });
        return 0;
    },
});
imports.epocha_host = host;

const module = await WebAssembly.compile(readFileSync(program));
const instance = await WebAssembly.instantiate(module, imports);
memory = instance.exports.memory;
process.exitCode = wasi.start(instance);
