// One sequence of bridge calls with the answers the desktop host gives: Vitest runs it against
// FakeHostBridge and the desktop test against the real window, so the fake that the front end's
// tests lean on answers and refuses exactly as the host does. It works in a folder of its own
// below the application-data folder, which must not exist yet.
import type { HostBridge } from '$lib/shell/host-bridge';

type Outcome = { ok: unknown } | { rejected: unknown };

interface Step {
  command: string;
  args?: unknown;
  headers?: Record<string, string>;
  expected: Outcome;
}

const folder = 'vertrag';
const at = (path: string, options: Record<string, unknown> = { baseDir: 14 }) => ({
  path,
  options,
});
const raw = (path: string) => ({
  path: encodeURIComponent(path),
  options: JSON.stringify({ baseDir: 14 }),
});
const missing = 'No such file or directory (os error 2)';
const file = `${folder}/a.pdf`;

export const hostBridgeContract: Step[] = [
  { command: 'plugin:fs|exists', args: at(file), expected: { ok: false } },
  {
    command: 'plugin:fs|write_file',
    args: new Uint8Array([1, 2, 3]),
    headers: raw(file),
    expected: { rejected: `failed to open file at path: ${file} with error: ${missing}` },
  },
  {
    command: 'plugin:fs|read_file',
    args: at(file),
    expected: { rejected: `failed to open file at path: ${file} with error: ${missing}` },
  },
  {
    command: 'plugin:fs|remove',
    args: at(file),
    expected: { rejected: `failed to remove path: ${file} with error: ${missing}` },
  },
  {
    command: 'plugin:fs|mkdir',
    args: at(`${folder}/tief`),
    expected: {
      rejected: `failed to create directory at path: ${folder}/tief with error: ${missing}`,
    },
  },
  {
    command: 'plugin:fs|mkdir',
    args: at(folder, { baseDir: 14, recursive: true }),
    expected: { ok: null },
  },
  {
    command: 'plugin:fs|mkdir',
    args: at(folder, { baseDir: 14, recursive: true }),
    expected: { ok: null },
  },
  {
    command: 'plugin:fs|mkdir',
    args: at(folder),
    expected: {
      rejected: `failed to create directory at path: ${folder} with error: File exists (os error 17)`,
    },
  },
  {
    command: 'plugin:fs|write_file',
    args: new Uint8Array([1, 2, 3]),
    headers: raw(file),
    expected: { ok: null },
  },
  { command: 'plugin:fs|exists', args: at(file), expected: { ok: true } },
  { command: 'plugin:fs|read_file', args: at(file), expected: { ok: [1, 2, 3] } },
  {
    command: 'plugin:fs|write_file',
    args: new Uint8Array([]),
    headers: raw(file),
    expected: { ok: null },
  },
  { command: 'plugin:fs|read_file', args: at(file), expected: { ok: [] } },
  {
    command: 'plugin:fs|read_file',
    args: at('../x'),
    expected: { rejected: 'forbidden path: ../x' },
  },
  {
    command: 'plugin:fs|exists',
    args: at(file, { baseDir: 3 }),
    expected: { rejected: 'unsupported base directory: 3' },
  },
  {
    command: 'plugin:fs|exists',
    args: { options: { baseDir: 14 } },
    expected: { rejected: 'invalid args `path` for command `exists`: missing or not a string' },
  },
  {
    command: 'plugin:fs|write_file',
    args: { path: file },
    headers: raw(file),
    expected: { rejected: 'unexpected invoke body' },
  },
  {
    command: 'plugin:fs|write_file',
    args: new Uint8Array([1]),
    headers: { options: JSON.stringify({ baseDir: 14 }) },
    expected: { rejected: 'missing file path' },
  },
  {
    command: 'plugin:fs|watch',
    args: at(file),
    expected: { rejected: 'Command plugin:fs|watch not found' },
  },
  { command: 'plugin:fs|remove', args: at(file), expected: { ok: null } },
  { command: 'plugin:fs|exists', args: at(file), expected: { ok: false } },
  { command: 'plugin:fs|remove', args: at(folder), expected: { ok: null } },
  { command: 'plugin:fs|exists', args: at(folder), expected: { ok: false } },
];

/** Each step's outcome as the page sees it; bytes as an array of byte values. */
export async function runHostBridgeContract(bridge: HostBridge): Promise<Outcome[]> {
  const outcomes: Outcome[] = [];
  for (const step of hostBridgeContract) {
    try {
      const answer = await bridge.invoke(
        step.command,
        step.args,
        step.headers && { headers: step.headers },
      );
      outcomes.push({ ok: answer instanceof ArrayBuffer ? [...new Uint8Array(answer)] : answer });
    } catch (reason) {
      outcomes.push({ rejected: reason });
    }
  }
  return outcomes;
}
