import type { HostBridge } from '$lib/shell/platform';

interface Call {
  command: string;
  args: unknown;
  headers?: Record<string, string>;
}

/**
 * The desktop bridge with the application-data folder in memory. It answers the five
 * file commands the way the host does; `fail` names commands that reject.
 */
export class FakeHostBridge implements HostBridge {
  readonly files = new Map<string, Uint8Array>();
  readonly calls: Call[] = [];
  readonly fail = new Set<string>();
  /** read_file answers with an array of byte values instead of a buffer */
  answerArrays = false;

  async invoke(command: string, args?: unknown, options?: { headers?: Record<string, string> }) {
    this.calls.push({ command, args, headers: options?.headers });
    if (this.fail.has(command)) throw new Error(`failed: ${command}`);
    const { path, options: opts } = (args ?? {}) as {
      path?: string;
      options?: { baseDir?: number };
    };
    switch (command) {
      case 'plugin:fs|mkdir':
        return null;
      case 'plugin:fs|write_file': {
        const target = decodeURIComponent(options!.headers!.path);
        if (JSON.parse(options!.headers!.options).baseDir !== 14) throw new Error('wrong base');
        this.files.set(target, (args as Uint8Array).slice());
        return null;
      }
      case 'plugin:fs|exists':
        return opts?.baseDir === 14 && this.files.has(path!);
      case 'plugin:fs|read_file': {
        const bytes = this.files.get(path!);
        if (!bytes) throw new Error('failed to open file');
        return this.answerArrays ? Array.from(bytes) : bytes.buffer.slice(0);
      }
      case 'plugin:fs|remove':
        if (!this.files.delete(path!)) throw new Error('failed to remove path');
        return null;
      default:
        throw new Error(`Command ${command} not found`);
    }
  }

  commands(): string[] {
    return this.calls.map((c) => c.command);
  }
}
