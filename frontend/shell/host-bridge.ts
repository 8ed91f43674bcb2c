// The one module that speaks to the desktop host. The host injects `hostBridge` before the
// page's scripts run; every command the front end sends is declared in `HostCommands` once, with
// what it takes and what it answers, so a misspelt command or a wrong argument does not compile.
// To add a host command, add its entry here and call it through `invokeHost`.

/** The object the desktop host injects; `invoke` resolves with the answer or rejects with the host's text. */
export interface HostBridge {
  invoke(
    command: string,
    args?: unknown,
    options?: { headers?: Record<string, string> },
  ): Promise<unknown>;
}

/** The host's base directory 14: paths are relative to the application-data folder. */
export const APP_DATA_BASE_DIR = 14;

interface FsOptions {
  baseDir: typeof APP_DATA_BASE_DIR;
  recursive?: boolean;
}

interface PathArgs {
  path: string;
  options: FsOptions;
}

export interface HostCommands {
  /** Creates the folder (and with `recursive` its parents); an existing folder is fine then. */
  'plugin:fs|mkdir': { args: PathArgs; result: null };
  /** The bytes as the raw body; `path` percent-encoded and `options` as JSON text in headers. */
  'plugin:fs|write_file': {
    args: Uint8Array;
    headers: { path: string; options: string };
    result: null;
  };
  /** false for a missing path, never an error for it */
  'plugin:fs|exists': { args: PathArgs; result: boolean };
  /** the whole file, as a buffer or as an array of byte values */
  'plugin:fs|read_file': { args: PathArgs; result: ArrayBuffer | number[] };
  'plugin:fs|remove': { args: PathArgs; result: null };
  /** The one text kept in the operating system's protected storage, or null when none is kept. */
  'plugin:secret|load': { args: Record<string, never>; result: string | null };
  /** Replaces that text (at most 64 KiB); the host only carries it and never reads into it. */
  'plugin:secret|store': { args: { value: string }; result: null };
  /** Removes it; nothing kept is fine too. */
  'plugin:secret|clear': { args: Record<string, never>; result: null };
}

export type HostCommand = keyof HostCommands;

type HeadersOf<C extends HostCommand> = HostCommands[C] extends {
  headers: infer H extends Record<string, string>;
}
  ? [options: { headers: H }]
  : [];

export function invokeHost<C extends HostCommand>(
  bridge: HostBridge,
  command: C,
  args: HostCommands[C]['args'],
  ...options: HeadersOf<C>
): Promise<HostCommands[C]['result']> {
  return bridge.invoke(command, args, ...options) as Promise<HostCommands[C]['result']>;
}

/** The injected bridge, when the page runs in the desktop host. */
export function hostBridge(): HostBridge | undefined {
  return (globalThis as { hostBridge?: HostBridge }).hostBridge;
}
