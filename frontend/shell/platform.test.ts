import { afterEach, describe, expect, it, vi } from 'vitest';
import { fileStorage } from './file-storage';
import { platformKind, type PlatformKind } from './platform';

const bridge = { invoke: async (): Promise<unknown> => null };
const shell = (native: () => boolean) => ({ Capacitor: { isNativePlatform: native } });
const throwing = (): boolean => {
  throw new Error('no answer');
};

const cases: [string, Record<string, unknown>, PlatformKind][] = [
  ['a plain browser', {}, 'web'],
  ['the desktop bridge', { hostBridge: bridge }, 'desktop'],
  ['a native mobile shell', shell(() => true), 'capacitor'],
  ['a mobile shell in its browser mode', shell(() => false), 'web'],
  ['a mobile shell that throws', shell(throwing), 'web'],
  ['both, where the desktop bridge wins', { hostBridge: bridge, ...shell(() => true) }, 'desktop'],
];

afterEach(() => vi.unstubAllGlobals());

describe('platformKind and fileStorage', () => {
  it.each(cases)('with %s the kind is %s', (_case, globals, kind) => {
    for (const [name, value] of Object.entries(globals)) vi.stubGlobal(name, value);
    expect(platformKind()).toBe(kind);
    expect(fileStorage().kind).toBe(kind);
  });
});
