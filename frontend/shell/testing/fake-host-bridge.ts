import type { HostBridge } from '$lib/shell/host-bridge';

interface Call {
  command: string;
  args: unknown;
  headers?: Record<string, string>;
}

type PathCall = { path?: unknown; options?: { baseDir?: unknown; recursive?: unknown } };

// What the host answers when the disk itself fails, per command.
const diskFailures: Record<string, (path: string) => string> = {
  'plugin:fs|mkdir': (p) =>
    `failed to create directory at path: ${p} with error: Permission denied (os error 13)`,
  'plugin:fs|write_file': (p) =>
    `failed to write bytes to file at path: ${p} with error: No space left on device (os error 28)`,
  'plugin:fs|exists': (p) =>
    `failed to check path: ${p} with error: Permission denied (os error 13)`,
  'plugin:fs|read_file': (p) =>
    `failed to read file at path: ${p} with error: Input/output error (os error 5)`,
  'plugin:fs|remove': (p) =>
    `failed to remove path: ${p} with error: Permission denied (os error 13)`,
};

const missing = 'No such file or directory (os error 2)';

/**
 * The desktop bridge with the application-data folder in memory. It answers the five file
 * commands the way the host does and rejects with the host's own texts, as a string, the way
 * the real bridge rejects (host-bridge-contract.ts runs one table against both). `fail` names
 * commands whose disk access fails.
 */
export class FakeHostBridge implements HostBridge {
  readonly files = new Map<string, Uint8Array>();
  readonly folders = new Set<string>(['']);
  readonly calls: Call[] = [];
  readonly fail = new Set<string>();
  /** read_file answers with an array of byte values instead of a buffer */
  answerArrays = false;

  async invoke(command: string, args?: unknown, options?: { headers?: Record<string, string> }) {
    this.calls.push({ command, args, headers: options?.headers });
    if (command === 'plugin:fs|write_file') return this.#write(args, options?.headers ?? {});
    if (!(command in diskFailures)) throw `Command ${command} not found`;
    const { path, options: opts } = (args ?? {}) as PathCall;
    if (typeof path !== 'string') {
      throw `invalid args \`path\` for command \`${command.slice(10)}\`: missing or not a string`;
    }
    const target = this.#checked(path, opts?.baseDir);
    if (this.fail.has(command)) throw diskFailures[command](path);
    switch (command) {
      case 'plugin:fs|mkdir':
        return this.#mkdir(path, target, opts?.recursive === true);
      case 'plugin:fs|exists':
        return this.files.has(target) || this.folders.has(target);
      case 'plugin:fs|read_file': {
        const bytes = this.files.get(target);
        if (!bytes) throw `failed to open file at path: ${path} with error: ${missing}`;
        return this.answerArrays ? Array.from(bytes) : bytes.slice().buffer;
      }
      default:
        if (this.files.delete(target) || (this.#empty(target) && this.folders.delete(target))) {
          return null;
        }
        throw `failed to remove path: ${path} with error: ${missing}`;
    }
  }

  commands(): string[] {
    return this.calls.map((c) => c.command);
  }

  // The host's scope check as far as the front end can meet it: base 14, nothing above it.
  #checked(path: string, baseDir: unknown): string {
    if (baseDir !== undefined && baseDir !== 14) throw `unsupported base directory: ${baseDir}`;
    const segments = path.split('/').filter((s) => s !== '' && s !== '.');
    if (baseDir === undefined || path.startsWith('/') || segments.includes('..')) {
      throw `forbidden path: ${path}`;
    }
    return segments.join('/');
  }

  #parent(target: string): string {
    return target.includes('/') ? target.slice(0, target.lastIndexOf('/')) : '';
  }

  #empty(folder: string): boolean {
    const inside = (key: string) => key.startsWith(`${folder}/`);
    return ![...this.files.keys()].some(inside) && ![...this.folders].some(inside);
  }

  #mkdir(path: string, target: string, recursive: boolean): null {
    if (recursive) {
      const segments = target.split('/');
      segments.forEach((_, i) => this.folders.add(segments.slice(0, i + 1).join('/')));
      return null;
    }
    if (this.folders.has(target) || this.files.has(target)) {
      throw `failed to create directory at path: ${path} with error: File exists (os error 17)`;
    }
    if (!this.folders.has(this.#parent(target))) {
      throw `failed to create directory at path: ${path} with error: ${missing}`;
    }
    this.folders.add(target);
    return null;
  }

  #write(args: unknown, headers: Record<string, string>): null {
    if (!(args instanceof Uint8Array)) throw 'unexpected invoke body';
    if (headers.path === undefined) throw 'missing file path';
    const path = decodeURIComponent(headers.path);
    const target = this.#checked(path, JSON.parse(headers.options ?? 'null')?.baseDir);
    if (this.fail.has('plugin:fs|write_file')) throw diskFailures['plugin:fs|write_file'](path);
    if (!this.folders.has(this.#parent(target))) {
      throw `failed to open file at path: ${path} with error: ${missing}`;
    }
    this.files.set(target, args.slice());
    return null;
  }
}
